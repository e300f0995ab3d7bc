#pragma once
// What a loader's callbacks receive: the loader itself, through which the arrived text, the
// streaming sound or the movie's root clip is reached.
#include <string>

#include "platform/events/Event.h"

namespace platform {
class MovieClip;
class Sound;
}  // namespace platform

namespace app {

class LoadFile;

class LoadEvent : public platform::Event {
public:
    LoadEvent(std::string type, LoadFile& loader) : Event(std::move(type)), loader_(loader) {}

    LoadFile& loader() const { return loader_; }
    // The text of a text transfer ("" otherwise).
    const std::string& data() const;
    // The playable sound of a streaming sound transfer (null otherwise).
    platform::Sound* sound() const;
    // The movie's root clip (null before init and for other kinds).
    platform::MovieClip* content() const;

private:
    LoadFile& loader_;
};

}  // namespace app

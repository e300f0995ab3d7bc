#pragma once
// One clip holding many sounds one after the other: a sound runs from the frame label of its
// name to its end label. Only one sound of a strip plays at a time: play() cuts the one playing.
//   Named:  the end label is "end_" + name; at it the strip stops where it is.
//   AnyEnd: the end label is any label starting "end"; at it the strip goes back to frame 1.
#include <functional>
#include <string>

#include "platform/core/Object.h"
#include "platform/timeline/MovieClip.h"

namespace platform {
class Event;
}

namespace app {

class SoundStrip : public platform::Object {
public:
    enum class EndLabel { Named, AnyEnd };

    SoundStrip(platform::MovieClip* strip, EndLabel form);
    ~SoundStrip() override;

    // False (with a trace line) when the strip has no such label.
    bool play(const std::string& name);
    // Back to frame 1 at once; `onEnd` does not run.
    void stop();
    bool playing() const { return !current_.empty(); }
    const std::string& current() const { return current_; }
    platform::MovieClip* clip() const { return strip_.get(); }

    // Runs at the end label of the sound that was playing, with its name.
    std::function<void(const std::string&)> onEnd;

private:
    void frameHandler(platform::Event& e);
    bool isEnd(const std::string& label) const;
    void unwatch();

    platform::WeakRef<platform::MovieClip> strip_;
    EndLabel form_;
    std::string current_;
    int startFrame_ = 0;
};

}  // namespace app

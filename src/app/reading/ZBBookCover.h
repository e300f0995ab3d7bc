#pragma once
// The speaking title buttons on a book's cover: children of the cover's `title` clip named
// "BTN" + sound spec. A press plays the sound (frame 3 while it speaks) and steps through the
// button's further frames on the timetable in its name:
//   spec = sound name ["_step" delay_ms ("_" delay_ms)*], "_" in the sound name standing for "-".
// "theend-vq" comes from /ms/kuddos/, every other sound from /ms/<section>/. While one speaks,
// all title buttons are off; a page change stops everything.
#include <string>
#include <vector>

#include "app/core/LoadRequest.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObjectContainer;
class Event;
class MouseEvent;
class MovieClip;
class Sound;
class SoundChannel;
class Timer;
}  // namespace platform

namespace app {

class LoadEvent;
class LoadFile;

class ZBBookCover : public platform::EventDispatcher {
public:
    static constexpr const char* PREFIX = "BTN";
    static constexpr std::uint32_t LOADER_COLOUR = 0xFFFFE5;

    // What a title button's name asks for.
    struct TitleSpec {
        std::string soundName;
        std::string path;
        std::vector<int> delays;
    };
    static TitleSpec parseName(const std::string& btnName, const std::string& section);

    // loaderHost: where the loading animation goes while a title sound loads (the viewer).
    ZBBookCover(std::string section, platform::DisplayObjectContainer* loaderHost);
    ~ZBBookCover() override;

    // The title clip of the cover now shown (none: the buttons do nothing).
    void setTitle(platform::MovieClip* title);
    platform::MovieClip* title() const { return title_.get(); }
    void titleBtnsOn();
    void titleBtnsOff();
    // The page changes: stop the step timer, the sound and the loading animation.
    void closePage();

    platform::MovieClip* pressed() const { return pressed_.get(); }
    platform::SoundChannel* channel() const { return channel_.get(); }
    platform::Timer* stepTimer() const { return timer_.get(); }
    const std::vector<int>& delays() const { return delays_; }

    void onTitleDown(platform::MouseEvent& e);
    void onStepTick(platform::Event& e);
    void onSoundEnd(platform::Event& e);

private:
    std::vector<platform::MovieClip*> buttons() const;
    void arrived(const platform::Ref<platform::Sound>& sound);
    void failed(const std::string& text);
    void dropTimer();
    void dropSound();

    std::string section_;
    platform::WeakRef<platform::DisplayObjectContainer> loaderHost_;
    platform::Ref<platform::MovieClip> title_;
    platform::Ref<platform::MovieClip> pressed_;
    platform::Ref<platform::SoundChannel> channel_;
    platform::Ref<platform::Timer> timer_;
    platform::Ref<LoadFile> loader_;
    std::vector<int> delays_{250};
    int stepIndex_ = 0;
    int nextFrame_ = 1;
    unsigned loadId_ = 0;  // answers of an earlier page's load are ignored
};

}  // namespace app

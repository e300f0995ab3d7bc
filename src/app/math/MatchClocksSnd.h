#pragma once
// The spoken time of one match-clocks turn: its sound name (3oclock, 12thirty), its sentence
// ("It is three o'clock.") and the sound itself, streamed from the app package's ms/ folder.
// A sound that has not arrived when the sentence is due is skipped: its end follows at once.
#include <functional>
#include <map>
#include <string>

#include "platform/core/Object.h"
#include "platform/events/Event.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"

namespace app {

class MatchClocksSnd : public platform::Object {
public:
    static std::string timeName(int hour, bool halfPast);
    static std::string sentenceFor(int hour, bool halfPast);
    // ms_folder of the registry + "math/narvo/" + name + ".mp3".
    static std::string soundPath(const std::string& name);

    // Names the turn's time and starts its sound load unless that sound is already held.
    void loadTimeSnd(int hour, bool halfPast);
    const std::string& name() const { return name_; }
    const std::string& sentence() const { return sentence_; }
    bool hasSound(const std::string& name) const { return sounds_.count(name) != 0; }

    // Speaks the sentence; onEnd runs when it has finished (at once without a sound).
    void say(std::function<void()> onEnd);
    // Silences the sentence; its onEnd never runs.
    void stop();
    bool speaking() const { return bool(channel_); }

private:
    void loaded(platform::Event& e);
    void failed(platform::Event& e);
    void spoken(platform::Event& e);
    void dropLoad();

    std::string name_;
    std::string sentence_;
    std::map<std::string, platform::Ref<platform::Sound>> sounds_;
    platform::Ref<platform::Sound> pending_;
    std::string pendingName_;
    platform::Ref<platform::SoundChannel> channel_;
    std::function<void()> onEnd_;
};

}  // namespace app

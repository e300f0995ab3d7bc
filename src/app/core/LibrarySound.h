#pragma once
// Plays a sound of the common library ("Beep", "switchToggle", "goodbye") by its class name:
// the one player the shell, the viewers, the activities and math use. A sound that cannot be
// made or played is a trace line ("snd error NAME: ..." with the reason) and gives no channel;
// `onComplete` then runs at once, so a caller waiting for the end is never left waiting.
#include <functional>
#include <string>

#include "platform/core/Object.h"
#include "platform/media/SoundChannel.h"

namespace app {

class LibrarySound {
public:
    LibrarySound() = delete;
    static platform::Ref<platform::SoundChannel> play(const std::string& className);
    // As above; onComplete runs once, when the sound has played to its end.
    static platform::Ref<platform::SoundChannel> play(const std::string& className, std::function<void()> onComplete);
};

}  // namespace app

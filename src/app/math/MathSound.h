#pragma once
// Plays a sound of the common library ("Beep", "switchToggle", "goodbye") once to its end. A
// sound that cannot be made or played is a trace line and gives no channel; `onComplete` then
// runs at once, so a caller waiting for the end is never left waiting.
#include <functional>
#include <string>

#include "platform/core/Object.h"
#include "platform/media/SoundChannel.h"

namespace app {

class MathSound {
public:
    MathSound() = delete;
    static platform::Ref<platform::SoundChannel> play(const std::string& className,
                                                      std::function<void()> onComplete = {});
};

}  // namespace app

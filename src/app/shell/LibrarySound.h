#pragma once
// Plays a sound of the common library by its class name. A sound that cannot be made or played
// is a trace line ("snd error" with the reason) and gives no channel.
#include <string>

#include "platform/core/Object.h"
#include "platform/media/SoundChannel.h"

namespace app {

class LibrarySound {
public:
    LibrarySound() = delete;
    static platform::Ref<platform::SoundChannel> play(const std::string& className);
};

}  // namespace app

#pragma once
// How the text engine gets its files: through the registry's file loader ("loadFile"), and how a
// load answer becomes a playable sound (a streamed sound, or cached MP3 bytes decoded by the
// registry's "loadCompressedSnd", else by the platform's decoder).
#include <string>
#include <string_view>

#include "app/core/LoadFile.h"
#include "app/core/LoadRequest.h"

namespace platform {
class Sound;
}

namespace app {

class LoadEvent;

class SoundLoad {
public:
    // Starts a load through the registry's loader (LoadFile itself when the key is unset).
    // Null when the answer came inside the call.
    static platform::Ref<LoadFile> load(const std::string& path, LoadRequest request, std::string_view check = {});
    // The sound of a load answer; an empty sound when the answer carried neither.
    static platform::Ref<platform::Sound> soundOf(LoadEvent* event, const LoadRequest::Bytes& bytes);
};

}  // namespace app

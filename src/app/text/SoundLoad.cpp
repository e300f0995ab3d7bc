/*
 * Chooses who loads a file and who turns the answer into a sound. The registry is read on every
 * call, so a loader or decoder set later is used from the next call on.
 */
#include "app/text/SoundLoad.h"

#include <functional>
#include <vector>

#include "app/core/GlobalVars.h"
#include "app/core/LoadEvent.h"
#include "app/core/LoadFileService.h"
#include "platform/media/Sound.h"

namespace app {

using platform::Ref;
using platform::Sound;

Ref<LoadFile> SoundLoad::load(const std::string& path, LoadRequest request, std::string_view check) {
    if (auto service = GlobalVars::obj[RegKey::loadFile].service<LoadFileService>())
        return service->load(path, request, check);
    return LoadFile::load(path, request, check);
}

// Bytes take precedence over the event's sound. A registered decoder that is empty or returns null
// falls through to the platform's own.
Ref<Sound> SoundLoad::soundOf(LoadEvent* event, const LoadRequest::Bytes& bytes) {
    if (!bytes.empty()) {
        using Decode = std::function<Ref<Sound>(const std::vector<std::uint8_t>&)>;
        if (const Decode* decode =
                GlobalVars::obj[RegKey::loadCompressedSnd].function<Ref<Sound>(const std::vector<std::uint8_t>&)>())
            if (*decode)
                if (Ref<Sound> s = (*decode)(bytes)) return s;
        return Sound::fromBytes(std::span<const std::uint8_t>(bytes.data(), bytes.size()));
    }
    if (event && event->sound()) return Ref<Sound>(event->sound());
    return platform::make<Sound>();
}

}  // namespace app

/*
 * Holds the registry and its reset, which erases by predicate: a name stays just when it is in the
 * kept list.
 */
#include "app/core/GlobalVars.h"

#include <algorithm>

namespace app {

GlobalTable GlobalVars::obj;

const std::array<RegistryKey, 15>& GlobalVars::keptKeys() {
    using namespace RegKey;
    static constexpr std::array<RegistryKey, 15> keys = {
        viewer,     ms_folder,  showError,  smallScreen, viewerVersion, auto_read,    loadFile,     loadCompressedSnd,
        app_system, deviceInfo, iPadScreen, zblApp,      hybridApp,     hybridAppURL, infoBtnPress,
    };
    return keys;
}

bool GlobalVars::isKept(std::string_view name) {
    const auto& k = keptKeys();
    // The name must match a kept key's text exactly, so a key that differs in case is erased.
    return std::find_if(k.begin(), k.end(), [name](RegistryKey key) { return name == key.name(); }) != k.end();
}

void GlobalVars::reset() {
    obj.eraseIf([](const std::string& name) { return !isKept(name); });
}

}  // namespace app

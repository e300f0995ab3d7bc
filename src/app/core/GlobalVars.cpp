#include "app/core/GlobalVars.h"

#include <algorithm>

namespace app {

GlobalTable GlobalVars::obj;

const std::array<std::string, 15>& GlobalVars::keptKeys() {
    static const std::array<std::string, 15> keys = {
        "viewer",     "ms_folder", "showError",         "smallScreen",  "viewerVersion",
        "auto_read",  "loadFile",  "loadCompressedSnd", "app_system",   "deviceInfo",
        "iPadScreen", "zblApp",    "hybridApp",         "hybridAppURL", "infoBtnPress",
    };
    return keys;
}

bool GlobalVars::isKept(const std::string& key) {
    const auto& k = keptKeys();
    return std::find(k.begin(), k.end(), key) != k.end();
}

void GlobalVars::reset() {
    for (const std::string& key : obj.keys())
        if (!isKept(key)) obj.erase(key);
}

}  // namespace app

#pragma once
// The three base folders the app reads and writes: the cache folder, the storage folder
// (local stores and kept data) and the app package. Each is a setting so tests and the
// program can point it elsewhere; unset, they follow the XDG base-directory rules.
#include <filesystem>

namespace platform {

class StorageLocations {
public:
    // $XDG_CACHE_HOME/zabrel, else ~/.cache/zabrel.
    static std::filesystem::path cacheDirectory();
    // $XDG_DATA_HOME/zabrel, else ~/.local/share/zabrel.
    static std::filesystem::path storageDirectory();
    // The app package: the folder of the running program unless set.
    static std::filesystem::path applicationDirectory();

    static void setCacheDirectory(std::filesystem::path p);
    static void setStorageDirectory(std::filesystem::path p);
    static void setApplicationDirectory(std::filesystem::path p);
    // Back to the defaults above.
    static void reset();
};

}  // namespace platform

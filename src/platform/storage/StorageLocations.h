#pragma once
// The three base folders the app reads and writes: the cache folder, the storage folder
// (local stores and kept data) and the app package. Each is a setting so tests and the
// program can point it elsewhere; unset, they follow the XDG base-directory rules, in a
// folder named by the app id the program gives (the platform does not know the app).
#include <filesystem>
#include <string>

namespace platform {

class StorageLocations {
public:
    // $XDG_CACHE_HOME/ID, else ~/.cache/ID.
    static std::filesystem::path cacheDirectory();
    // $XDG_DATA_HOME/ID, else ~/.local/share/ID.
    static std::filesystem::path storageDirectory();
    // The app package: the folder of the running program unless set.
    static std::filesystem::path applicationDirectory();

    static void setCacheDirectory(std::filesystem::path p);
    static void setStorageDirectory(std::filesystem::path p);
    static void setApplicationDirectory(std::filesystem::path p);
    // The folder name below the XDG bases ("app" until set). A name that is empty or not a
    // single plain folder name is refused (false), so the folders never leave their base.
    static bool setAppId(const std::string& id);
    static std::string appId();
    // Back to the default folders above (the app id stays).
    static void reset();
};

}  // namespace platform

#pragma once
// The file cache folder ("pelloway_v" in the platform's cache folder) that the loaders read
// and keep files in: resolved, and emptied when the registry asks, at start; and the upkeep on
// it (ages, sizes, removing files and folders). A folder that cannot be made leaves the app
// uncached: cacheUsable() is false and the loaders fetch every file.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/storage/File.h"

namespace app {

class FileCache {
public:
    static constexpr const char* CACHE_FOLDER = "pelloway_v";
    // A stamp that asks for no age check (and, given to a load, for no cache at all).
    static constexpr const char* CANCEL_FILE_CHECK = "CancelFileCheck";

    // The folder in the platform's cache folder, whether or not it exists.
    static platform::File folder();
    // Resolves the folder (trace line with its native path), empties it when the registry's
    // clearStorageDir is true, then creates it.
    static void init();
    // Deletes the folder with its contents.
    static void clearDirectory();
    // The folder (invalid before init()); false when the app runs uncached.
    static const platform::File& storageDir();
    static bool cacheUsable();

    // Operations the app itself does not call.
    // Deletes a cached file created before the stamp (YYYYMMDD) and tells whether it is
    // still there; the stamp CANCEL_FILE_CHECK only tells.
    static bool fileCheck(const platform::File& file, const std::string& stamp);
    static std::string checkStorageSize();
    static std::string checkStorageSpace();
    // Empties the folder and makes it again.
    static void clearCache();
    // Deletes the files of these names directly in the folder.
    static void removeFiles(const std::vector<std::string>& names);
    // Deletes the first folder of this name, depth first.
    static void removeDirectory(const std::string& name);
    // "<n> KB" below 1,050,000 bytes, "<n> MB", and "<n.n> GB" from 1024 MB.
    static std::string sizeText(std::uint64_t bytes);

    // Forgets the folder (tests).
    static void resetForTests();
};

}  // namespace app

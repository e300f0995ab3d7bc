#pragma once
// Fetches files into the file cache ahead of need (the sample-content pre-loader). A reduced twin
// of LoadFile, with the same requests, loaders and cache writing, but it only fetches what the
// cache lacks, always from its own base, and never reads a cached file:
//
//   - A path already in the cache is answered by onComplete (null event) inside load(), which
//     then returns null and starts no transfer.
//   - Otherwise a loader fetches base + path; the transfer kind follows the URL as in LoadFile
//     (".xml" text, ".mp3" binary with writeFile, anything else a movie, with the movie
//     extension added to the URL and the cache key).
//   - A path whose cache key would leave the cache folder is never fetched: it fails through
//     onError, since nothing could be kept for it.
//   - A failure is the trace line "file list loaderError: " + the error text and onError; the
//     registry's error hook is never called.
#include <string>
#include <vector>

#include "app/core/LoadFile.h"
#include "app/core/LoadRequest.h"
#include "platform/core/Object.h"
#include "platform/storage/File.h"

namespace app {

class LoadFileList {
public:
    static constexpr const char* ERROR_LINE = "file list loaderError: ";

    // Keeps the base (the site base) and resolves the cache folder; it neither empties nor
    // creates it.
    static void init(const std::string& base);
    // Null when the file is in the cache already, or when the request failed before it started.
    static platform::Ref<LoadFile> load(const std::string& path, LoadRequest& request);
    // Cancels every loader made since the last killAll() and unloads their movies.
    static void killAll();

    static const std::string& base();
    static const platform::File& storageDir();
    static const std::vector<platform::Ref<LoadFile>>& files();
    // Forgets the base, the folder and the list (tests).
    static void resetForTests();
};

}  // namespace app

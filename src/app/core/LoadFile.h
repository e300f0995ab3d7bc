#pragma once
// Fetches every content file: movies, text files (XML, JSON) and sounds (MP3). A request names
// a content path and a LoadRequest. The loader looks in the file cache (FileCache) first;
// otherwise it fetches from the content base (AppFuncs::moreURL), or from the app package for a
// local request, and with writeFile keeps the download.
//
//   - A cached text or sound is answered inside load(), which then returns null.
//   - A cached movie is built from its bytes; its callbacks come later, as for a download.
//   - "CancelFileCheck" as the third argument bypasses the cache (and never overwrites it).
//   - Movie paths are written without the movie file's extension; the loader adds it to the
//     URL and the cache key unless the path ends with it already.
//   - A content path or cache key that could leave its folder is never read or written: a
//     remote request skips the cache, a local one fails through onError.
//   - Cache writes are atomic; a cache that cannot be created, read or written is a trace
//     line and the request goes on as if there were no cache.
//
// Each request gets its own loader, kept in a class-level list until killAll(), which cancels
// every listed loader and unloads their movies. After kill() no callback of the request runs;
// a killed movie that still completes is unloaded at once and never shows.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/FileCache.h"
#include "app/core/LoadRequest.h"
#include "platform/core/Object.h"
#include "platform/storage/File.h"

namespace platform {
class IOErrorEvent;
class Loader;
class MovieClip;
class ProgressEvent;
class Sound;
class Event;
class Transfer;
struct NetError;
}  // namespace platform

namespace app {

class LoadFile : public platform::Object {
public:
    using Bytes = LoadRequest::Bytes;
    enum class Kind { Text, BinarySound, StreamSound, Movie };

    // As the third argument of load(): the cache is neither read nor written.
    static constexpr const char* CANCEL_FILE_CHECK = FileCache::CANCEL_FILE_CHECK;

    // Starts a request; null when it was answered from the cache before returning.
    static platform::Ref<LoadFile> load(const std::string& path, LoadRequest& request, std::string_view check = {});
    static platform::Ref<LoadFile> load(const std::string& path, LoadRequest&& request, std::string_view check = {});
    // Cancels every listed loader and unloads their movies; empties the list.
    static void killAll();
    // What the listed loaders have to fetch and have fetched, in bytes (the app does not ask).
    static std::uint64_t fullTotalBytes();
    static std::uint64_t fullLoadedBytes();

    // The loaders made since the last killAll().
    static const std::vector<platform::Ref<LoadFile>>& files();
    // The movie file's extension.
    static const char* movieExtension();
    // Forgets the list, and the cache folder (FileCache::resetForTests), for tests.
    static void resetForTests();

    // A loader of the given kind that is not in this class's list (the pre-cache list keeps its
    // own), started at once. Its failure line begins with `errorLine` and it never calls the
    // registry's error hook. It only fills the cache: a movie is checked but not built (its
    // events come, with no content()), and once complete it lets go of what it received.
    static platform::Ref<LoadFile> startUnlisted(Kind kind, const std::string& url, const platform::File& cacheFile,
                                                 LoadRequest& request, std::string errorLine);

    // Per loader.
    void kill();
    // What killAll() does to each loader: kills it and unloads its movie, at once or, when the
    // movie's build may still be under way, as soon as it completes.
    void cancel();
    Kind kind() const { return kind_; }
    const std::string& url() const { return url_; }
    // The cache file (invalid when the key was refused).
    const platform::File& cacheFile() const { return cacheFile_; }
    std::uint64_t bytesLoaded() const { return loaded_; }
    std::uint64_t bytesTotal() const { return total_; }
    bool killed() const { return killed_; }
    bool unloadPending() const { return unload_; }
    bool finished() const { return finished_; }

    // What has arrived.
    const std::string& text() const { return text_; }
    platform::Sound* sound() const { return sound_.get(); }
    platform::MovieClip* content() const;
    platform::Loader* movieLoader() const { return movie_.get(); }

    LoadFile(Kind kind, std::string url, platform::File cacheFile, LoadRequest& request);
    ~LoadFile() override;

private:
    static Kind kindOf(const std::string& url, bool writeFile);
    static platform::Ref<LoadFile> begin(const std::string& url, const platform::File& cacheFile, LoadRequest& request);
    void startTransfer();
    void startMovie();
    void fail(const platform::NetError& error);

    void progressed(std::uint64_t loaded, std::uint64_t total);
    void onMovieProgress(platform::ProgressEvent& e);
    void onMovieInit(platform::Event& e);
    void onMovieComplete(platform::Event& e);
    void onMovieError(platform::IOErrorEvent& e);
    // Deletes a cached movie that failed to build and starts its download; false when this
    // loader did not build from the cache or has already fetched again.
    bool refetchBadCache(const platform::NetError& error);
    void detachMovie();
    void completed();
    void keep();
    void unloadMovie();
    // Lets go of everything received (a cache-only loader, once complete).
    void release();

    Kind kind_;
    std::string url_;
    platform::File cacheFile_;
    LoadRequest callbacks_;  // the request's callbacks and flags; bytes moved in
    Bytes received_;         // text or binary sound bytes as they arrive
    std::string text_;
    platform::Ref<platform::Sound> sound_;
    platform::Ref<platform::Loader> movie_;
    std::shared_ptr<platform::Transfer> transfer_;
    std::uint64_t loaded_ = 0;
    std::uint64_t total_ = 0;
    std::string errorLine_ = "loaderError: ";
    bool errorHook_ = true;
    bool killed_ = false;
    bool unload_ = false;
    bool finished_ = false;
    bool fromCache_ = false;  // the movie is being built from the cached file's bytes
    bool cacheOnly_ = false;  // fetched to be kept, never shown (startUnlisted)
};

}  // namespace app

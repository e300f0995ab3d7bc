#pragma once
// Loads a movie from a URL or from bytes into the class space and builds its root clip.
// Events, always later on the event thread, never inside load() or loadBytes():
//   "open", "progress" (ProgressEvent: bytes loaded and total) per chunk,
//   "init" (the root clip exists at frame 1, its children reachable by name),
//   "complete" (content() is the root clip) — init always comes first, in an earlier step;
//   or "ioError" (IOErrorEvent) instead of init/complete: a failed transfer keeps the
//   transfer's id (2032, 2036, 2048); a movie that fails its checks is id 3764 with the
//   checker's message, and nothing of it enters the class space.
// close() cancels: no event follows. unload() releases the root; unloadAndStop() first
// stops every timeline in it (and so its timeline sounds). The root plays until stopped.
// A loader set to check only (a movie fetched to be kept, not shown) makes the same checks, sends
// the same events and puts the movie's symbols into the class space, but builds no root.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/net/NetError.h"
#include "platform/net/URLRequest.h"
#include "platform/timeline/MovieClip.h"

namespace platform {

class MovieLibrary;
class Transfer;

class Loader : public EventDispatcher {
public:
    static constexpr int BAD_MOVIE = 3764;
    enum class Failure { None, Transfer, BadMovie };

    Loader() = default;
    ~Loader() override;

    // A content path with the movie extension added (before any query or fragment), unless it
    // has it already: content paths are written without it.
    static std::string withExtension(const std::string& path);

    void load(const URLRequest& request);
    // Bytes from a cache; `name` stands for the file in messages (the URL it came from).
    void loadBytes(std::vector<std::uint8_t> bytes, std::string name = "bytes");
    void close();
    // Takes effect from the next load.
    void setCheckOnly(bool checkOnly) { checkOnly_ = checkOnly; }
    bool checkOnly() const { return checkOnly_; }
    void unload();
    void unloadAndStop();

    MovieClip* content() const { return content_.get(); }
    // The movie's bytes as received (until releaseBytes()).
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    // Lets go of the bytes once nothing needs them: the movie is built from its parse.
    void releaseBytes() { std::vector<std::uint8_t>().swap(bytes_); }
    std::uint64_t bytesLoaded() const { return loaded_; }
    std::uint64_t bytesTotal() const { return total_; }
    const std::string& url() const { return url_; }
    bool loading() const { return running_; }
    Failure failure() const { return failure_; }
    // The movie's authored stage size and frame rate (0 before init).
    double movieWidth() const { return width_; }
    double movieHeight() const { return height_; }
    double frameRate() const { return frameRate_; }
    // The movie's symbols (null before init).
    const std::shared_ptr<MovieLibrary>& library() const { return library_; }

private:
    void begin(std::string url);
    void later(void (Loader::*step)());
    void opened();
    void progressed(std::uint64_t loaded, std::uint64_t total);
    void received();  // bytes whole: check, build, init
    void completed();
    void failed(const NetError& e, Failure kind);
    void deliverBytesOpen();

    std::shared_ptr<Transfer> transfer_;
    std::shared_ptr<MovieLibrary> library_;
    Ref<MovieClip> content_;
    std::vector<std::uint8_t> bytes_;
    std::uint64_t loaded_ = 0, total_ = 0;
    std::string url_;
    unsigned long serial_ = 0;  // bumps on every load, close and unload; stale steps see it
    bool running_ = false;
    bool checkOnly_ = false;
    Failure failure_ = Failure::None;
    double width_ = 0, height_ = 0, frameRate_ = 0;
};

}  // namespace platform

#pragma once
// The plain record a caller hands to LoadFile::load: the callbacks and two flags. An empty
// callback is not called. `bytes` is written by the loader (a movie found in the file cache)
// and cleared by it on a miss, so a reused record never builds a stale movie.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/net/IOErrorEvent.h"
#include "platform/net/ProgressEvent.h"

namespace app {

class LoadEvent;

struct LoadRequest {
    using Bytes = std::vector<std::uint8_t>;

    // Movies only: the root clip exists (LoadEvent::content()); always before onComplete.
    std::function<void(LoadEvent& event)> onInit;
    // The file is there. `event` is null when the file came from the cache inside load():
    //   text fetched          (event)                      event->data() is the text
    //   sound streamed        (event)                      event->sound() is the playable sound
    //   sound, binary         (event, MP3 bytes, full URL) with writeFile
    //   movie                 (event)                      event->content() is the root clip
    //   text from the cache   (null, UTF-8 bytes, "")      before load() returns
    //   sound from the cache  (null, MP3 bytes, path)      before load() returns
    std::function<void(LoadEvent* event, const Bytes& bytes, const std::string& url)> onComplete;
    std::function<void(const platform::ProgressEvent& event)> onProgress;
    std::function<void(const platform::IOErrorEvent& event)> onError;

    // Keep the download in the file cache; for a sound it also selects the binary transfer.
    bool writeFile = false;
    // The path is inside the app package and is the cache key as given.
    bool localPath = false;
    // Set by the loader for a movie found in the file cache.
    Bytes bytes;
};

}  // namespace app

#pragma once
// Answers from memory: a table of URL -> body (with an HTTP status), or -> error.
// Delivery is controllable: held transfers wait until release(); chunkSize splits a body
// into several data/progress steps. Every request asked for is recorded.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/NetError.h"
#include "platform/net/URLRequest.h"

namespace platform {

class Transfer;

class MemoryTransport {
public:
    // A body served with this status (>= 400 fails with that status; 0: no HTTP status event).
    void serve(const std::string& url, std::string body, int status = 200);
    void serveBytes(const std::string& url, std::vector<std::uint8_t> body, int status = 200);
    void fail(const std::string& url, NetErrorKind kind, const std::string& detail = "");
    void remove(const std::string& url);
    // An unknown URL fails as missing when exclusive; otherwise it goes to the real transports.
    void setExclusive(bool on) { exclusive_ = on; }
    bool exclusive() const { return exclusive_; }

    void setHeld(bool held) { held_ = held; }
    // Lets held transfers go, oldest first; returns how many went.
    std::size_t release(std::size_t count = SIZE_MAX);
    std::size_t heldCount() const;
    void setChunkSize(std::size_t n) { chunk_ = n; }

    const std::vector<URLRequest>& requests() const { return requests_; }
    bool knows(const std::string& url) const;

    // The transfer layer's side (event thread).
    void start(const std::shared_ptr<Transfer>& t);

private:
    struct Entry {
        std::vector<std::uint8_t> body;
        int status = 200;
        std::optional<NetErrorKind> error;
        std::string detail;
    };
    void deliver(const std::shared_ptr<Transfer>& t);
    std::map<std::string, Entry> table_;
    std::deque<std::shared_ptr<Transfer>> held_list_;
    std::vector<URLRequest> requests_;
    bool exclusive_ = false;
    bool held_ = false;
    std::size_t chunk_ = 0;
};

}  // namespace platform

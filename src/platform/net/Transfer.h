#pragma once
// One transfer of bytes, for every area that fetches (URLLoader, the movie loader, the
// streaming sound, the web view, the reachability monitor). Whatever transport serves the
// URL, every handler runs later on the event thread (never inside start()), in this order:
//   onOpen, onHttpStatus (HTTP only, once the response status is known),
//   { onData(chunk), onProgress(loaded, total) } per chunk, then onComplete or onError.
// onComplete and onError are final: nothing follows either. cancel() stops everything:
// no handler runs after it returns. Dropping the handle without cancel() lets the
// transfer run on to its end (fire-and-forget).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/NetError.h"
#include "platform/net/URLRequest.h"

namespace platform {

class EventThreadChannel;

class Transfer : public std::enable_shared_from_this<Transfer> {
public:
    using Bytes = std::vector<std::uint8_t>;
    struct Handlers {
        std::function<void()> onOpen;
        std::function<void(int status)> onHttpStatus;
        std::function<void(const Bytes& chunk)> onData;
        std::function<void(std::uint64_t loaded, std::uint64_t total)> onProgress;  // total 0: unknown
        std::function<void()> onComplete;
        std::function<void(const NetError& error)> onError;
    };

    // Starts the transfer (event thread). Refused URLs fail through onError like any other.
    static std::shared_ptr<Transfer> start(const URLRequest& request, Handlers handlers);

    void cancel();  // event thread; idempotent
    bool cancelled() const { return cancelled_.load(); }
    bool finished() const { return finished_; }
    const std::string& url() const { return url_; }
    std::uint64_t bytesLoaded() const { return loaded_; }
    std::uint64_t bytesTotal() const { return total_; }
    int httpStatus() const { return status_; }
    // The response's Content-Type as sent ("" when the transport or server names none).
    const std::string& contentType() const { return contentType_; }

    // The transport's side. Any thread may call these; each hands its event to the event
    // thread, where it is dropped once the transfer is cancelled or finished.
    void deliverOpen();
    void deliverStatus(int status, std::string contentType = {});
    void deliverData(Bytes chunk, std::uint64_t total);
    void deliverComplete();
    void deliverError(NetError error);
    // A transport polls this to stop work early (worker threads).
    bool wanted() const { return !cancelled_.load() && !overCap_.load(); }
    const URLRequest& request() const { return request_; }

    // Runs fn when cancel() is called (the transport's own clean-up; event thread).
    void setCancelHook(std::function<void()> fn) { cancelHook_ = std::move(fn); }

    Transfer(const URLRequest& request, Handlers handlers, std::shared_ptr<EventThreadChannel> channel);
    ~Transfer();

private:
    void post(std::function<void(Transfer&)> fn);
    void finish();

    URLRequest request_;
    std::string url_;
    Handlers handlers_;
    std::shared_ptr<EventThreadChannel> channel_;
    std::function<void()> cancelHook_;
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> overCap_{false};       // any thread: the answer passed the request's cap
    std::atomic<std::uint64_t> arrived_{0};  // any thread: bytes handed over by the transport
    bool finished_ = false;                  // event thread
    std::uint64_t loaded_ = 0;               // event thread
    std::uint64_t total_ = 0;                // event thread
    int status_ = 0;                         // event thread
    std::string contentType_;                // event thread
};

}  // namespace platform

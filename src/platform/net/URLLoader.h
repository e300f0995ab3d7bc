#pragma once
// Fetches a URL whole, as text or bytes. Events (on the event thread, never inside load()):
// "open", "httpStatus" (HTTP only), "progress" per chunk, then "complete" or "ioError".
// close() cancels: no event follows it. A new load() cancels the one running.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/net/URLLoaderDataFormat.h"
#include "platform/net/URLRequest.h"

namespace platform {

class Transfer;

class URLLoader : public EventDispatcher {
public:
    URLLoader() = default;
    explicit URLLoader(const URLRequest& request) { load(request); }
    ~URLLoader() override;

    void load(const URLRequest& request);
    void close();

    URLLoaderDataFormat dataFormat() const { return format_; }
    void setDataFormat(URLLoaderDataFormat f) { format_ = f; }

    // What has arrived: text() in the Text format once "complete" has come; bytes() in the
    // Binary format, filling as the data arrives.
    const std::string& text() const { return text_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::uint64_t bytesLoaded() const { return loaded_; }
    std::uint64_t bytesTotal() const { return total_; }
    int httpStatus() const { return status_; }
    bool loading() const;

private:
    std::shared_ptr<Transfer> transfer_;
    URLLoaderDataFormat format_ = URLLoaderDataFormat::Text;
    std::string text_;
    std::vector<std::uint8_t> bytes_;
    std::uint64_t loaded_ = 0;
    std::uint64_t total_ = 0;
    int status_ = 0;
};

}  // namespace platform

#pragma once
// What to fetch: the URL, the method, an optional body and extra headers. A URL without a
// scheme is a path inside the app package; "file:", "http:" and "https:" are the other
// transports; anything else is refused with an I/O error event.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/URLRequestHeader.h"

namespace platform {

enum class URLRequestMethod { GET, POST, HEAD };

class URLRequest {
public:
    URLRequest() = default;
    explicit URLRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    void setUrl(std::string url) { url_ = std::move(url); }

    URLRequestMethod method() const { return method_; }
    void setMethod(URLRequestMethod m) { method_ = m; }

    // The body of a POST, sent as given (bytes in a string). Empty: no body.
    const std::string& data() const { return data_; }
    void setData(std::string d) { data_ = std::move(d); }

    // Used for a POST with a body; empty means "application/x-www-form-urlencoded".
    const std::string& contentType() const { return contentType_; }
    void setContentType(std::string t) { contentType_ = std::move(t); }

    const std::vector<URLRequestHeader>& requestHeaders() const { return headers_; }
    void setRequestHeaders(std::vector<URLRequestHeader> h) { headers_ = std::move(h); }
    void addRequestHeader(std::string name, std::string value) {
        headers_.push_back({std::move(name), std::move(value)});
    }

    static const char* methodName(URLRequestMethod m);

    // The most bytes the answer may have: past it the transfer is cancelled and fails, so no
    // server or file can make the app hold more. Callers set the cap of their kind of content.
    static constexpr std::uint64_t kDefaultMaxBytes = 64u << 20;  // movies and other bytes
    static constexpr std::uint64_t kMaxTextBytes = 8u << 20;      // book texts, content lists, pages
    static constexpr std::uint64_t kMaxSoundBytes = 32u << 20;    // MP3 narration and effects
    std::uint64_t maxBytes() const { return maxBytes_; }
    void setMaxBytes(std::uint64_t n) { maxBytes_ = n; }

private:
    std::string url_;
    URLRequestMethod method_ = URLRequestMethod::GET;
    std::string data_;
    std::string contentType_;
    std::vector<URLRequestHeader> headers_;
    std::uint64_t maxBytes_ = kDefaultMaxBytes;
};

}  // namespace platform

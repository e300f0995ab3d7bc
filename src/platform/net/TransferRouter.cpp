/*
 * Chooses who serves a transfer and starts it there. The scheme decides, except that the memory
 * table is asked first. Refusals go through deliverError(), so callers see them as events like
 * other failures.
 */
#include "platform/net/TransferRouter.h"

#include <cctype>

#include "platform/net/CurlTransport.h"
#include "platform/net/FileTransport.h"
#include "platform/net/MemoryTransport.h"
#include "platform/net/NetSettings.h"
#include "platform/net/PackageTransport.h"
#include "platform/net/Transfer.h"
#include "platform/net/URLRequestDefaults.h"

namespace platform {

std::string TransferRouter::schemeOf(const std::string& url) {
    if (url.empty() || !std::isalpha(static_cast<unsigned char>(url[0]))) return "";
    for (std::size_t i = 1; i < url.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        if (c == ':') {
            std::string s = url.substr(0, i);
            for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            return s;
        }
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return "";
    }
    return "";
}

void TransferRouter::route(const std::shared_ptr<Transfer>& t) {
    const NetSettings& s = NetSettings::get();
    const std::string& url = t->url();
    // Comes before the checks on the URL, so the table can answer any URL, whatever its scheme,
    // and an exclusive table receives even an empty one.
    if (s.memory && (s.memory->knows(url) || s.memory->exclusive())) {
        s.memory->start(t);
        return;
    }
    if (url.empty()) {
        t->deliverError(NetError::make(NetErrorKind::Refused, url, "empty URL"));
        return;
    }
    std::string scheme = schemeOf(url);
    if (scheme.empty()) {
        PackageTransport::start(t, s.packageFolder);
    } else if (scheme == "file") {
        FileTransport::start(t, s.fileRoots);
    } else if (scheme == "http" || scheme == "https") {
        // The limits are copied for this transfer, so later changes to NetSettings apply only to
        // transfers started afterwards.
        CurlTransport::Options o;
        o.connectTimeoutMs = s.connectTimeoutMs;
        o.stallTimeoutMs = s.stallTimeoutMs;
        o.deadlineMs = s.deadlineMs;
        o.maxRedirects = s.maxRedirects;
        o.userAgent = URLRequestDefaults::userAgent();
        o.cookies = URLRequestDefaults::manageCookies();
        CurlTransport::instance().start(t, o);
    } else {
        t->deliverError(NetError::make(NetErrorKind::Refused, url, "scheme \"" + scheme + "\" not allowed"));
    }
}

}  // namespace platform

#include "platform/net/SendToURL.h"

#include <memory>

#include "platform/core/Trace.h"
#include "platform/net/Transfer.h"

namespace platform {

void sendToURL(const URLRequest& request) {
    auto status = std::make_shared<int>(0);
    std::string url = request.url();
    Transfer::Handlers h;
    h.onHttpStatus = [status](int s) { *status = s; };
    h.onComplete = [status, url] { traceAll("sendToURL ", url, " status ", *status); };
    h.onError = [url](const NetError& e) { traceAll("sendToURL ", url, " failed: ", e.text); };
    // The handle is dropped: the transfer runs on by itself.
    Transfer::start(request, std::move(h));
}

}  // namespace platform

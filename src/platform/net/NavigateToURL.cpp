/*
 * Checks a URL's scheme against a short list before handing the URL to the browser launcher.
 */
#include "platform/net/NavigateToURL.h"

#include "platform/core/Trace.h"
#include "platform/net/BrowserLauncher.h"
#include "platform/net/TransferRouter.h"

namespace platform {

void navigateToURL(const URLRequest& request, const std::string&) {
    const std::string& url = request.url();
    std::string scheme = TransferRouter::schemeOf(url);
    // schemeOf() returns lower case, so "HTTPS:" passes; a URL without a scheme gives "" and is
    // refused.
    if (scheme != "http" && scheme != "https" && scheme != "mailto") {
        traceAll("navigateToURL refused: ", url);
        return;
    }
    BrowserLauncher::open(url);
}

}  // namespace platform

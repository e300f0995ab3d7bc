#pragma once
#include <string>

#include "platform/net/URLRequest.h"

namespace platform {

// Opens the page in the user's browser (xdg-open, started without a shell). When
// NetSettings::recordBrowser is set the URL is only recorded (BrowserLauncher::opened()).
// Only http:, https: and mailto: pages are opened; anything else is a trace line.
void navigateToURL(const URLRequest& request, const std::string& window = "_blank");

}  // namespace platform

#pragma once
// Hands a page to the desktop's browser, or records it when the settings say so.
#include <string>
#include <vector>

namespace platform {

class BrowserLauncher {
public:
    // True when the page was handed over (or recorded).
    static bool open(const std::string& url);
    static const std::vector<std::string>& opened();  // recorded pages, oldest first
    static void clearRecord();
};

}  // namespace platform

#pragma once
// Settings every later web request uses. The user agent starts as the platform's own;
// the app appends its tag: setUserAgent(platformUserAgent() + " MYAPP 1.0"). Cookie
// handling is off unless turned on (then cookies live only for one transfer's redirects).
#include <string>

namespace platform {

class URLRequestDefaults {
public:
    static std::string platformUserAgent();
    static std::string userAgent();
    static void setUserAgent(std::string agent);
    static bool manageCookies();
    static void setManageCookies(bool on);
    // Back to the platform's user agent and cookies off (tests).
    static void reset();
};

}  // namespace platform

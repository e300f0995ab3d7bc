#pragma once
// Settings every later web request uses. The user agent starts as the platform's own, which
// ends with the runtime tag the program gives (setRuntimeTag("MyRuntime/1.0")); the app then
// appends its own: setUserAgent(platformUserAgent() + " MYAPP 1.0"). Cookie handling is off
// unless turned on (then cookies live only for one transfer's redirects).
#include <string>

namespace platform {

class URLRequestDefaults {
public:
    static std::string platformUserAgent();
    // Names the runtime at the end of the platform's user agent, which becomes the current one.
    static void setRuntimeTag(std::string tag);
    static std::string userAgent();
    static void setUserAgent(std::string agent);
    static bool manageCookies();
    static void setManageCookies(bool on);
    // Back to the platform's user agent and cookies off (tests); the runtime tag stays.
    static void reset();
};

}  // namespace platform

// The user agent: the platform's own ends with the runtime tag the program gives, and a reset
// goes back to it, not to an untagged agent.
#include <gtest/gtest.h>

#include "platform/net/URLRequestDefaults.h"

using platform::URLRequestDefaults;

TEST(URLRequestDefaultsTest, RuntimeTagEndsThePlatformAgentAndSurvivesAReset) {
    URLRequestDefaults::setRuntimeTag("");
    const std::string untagged = URLRequestDefaults::platformUserAgent();
    EXPECT_EQ(untagged.find("Runtime"), std::string::npos);

    URLRequestDefaults::setRuntimeTag("TestRuntime/2.0");
    EXPECT_EQ(URLRequestDefaults::platformUserAgent(), untagged + " TestRuntime/2.0");
    EXPECT_EQ(URLRequestDefaults::userAgent(), untagged + " TestRuntime/2.0");

    URLRequestDefaults::setUserAgent(URLRequestDefaults::platformUserAgent() + " APP 1.0");
    URLRequestDefaults::reset();
    EXPECT_EQ(URLRequestDefaults::userAgent(), untagged + " TestRuntime/2.0");

    URLRequestDefaults::setRuntimeTag("");
    URLRequestDefaults::reset();
}

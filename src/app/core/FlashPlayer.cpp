/*
 * Reduces a comma-separated version text to one number by joining its first two fields with a
 * point.
 */
#include "app/core/FlashPlayer.h"

#include <cstdlib>

#include "platform/system/Capabilities.h"

namespace app {

double FlashPlayer::getVersion() { return parseVersion(platform::Capabilities::version()); }

double FlashPlayer::parseVersion(const std::string& versionText) {
    std::size_t blank = versionText.find(' ');
    // Text without a blank is taken whole, so the leading word is optional.
    std::string nums = blank == std::string::npos ? versionText : versionText.substr(blank + 1);
    std::size_t c1 = nums.find(',');
    std::string major = nums.substr(0, c1);
    std::string minor;
    if (c1 != std::string::npos) {
        std::size_t c2 = nums.find(',', c1 + 1);
        minor = nums.substr(c1 + 1, c2 == std::string::npos ? std::string::npos : c2 - c1 - 1);
    }
    std::string text = major + (minor.empty() ? "" : "." + minor);
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // "WIN 11,2,202" gives 11.2 and "11" gives 11; text with no leading number gives 0.
    return end == text.c_str() ? 0 : v;
}

}  // namespace app

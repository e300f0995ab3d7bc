#pragma once
// The runtime's version as a number, for the usage reports.
#include <string>

namespace app {

class FlashPlayer {
public:
    FlashPlayer() = delete;
    // major.minor of the runtime's version text "<WORD> a,b,c,d" (32,0,... reads as 32).
    static double getVersion();
    static double parseVersion(const std::string& versionText);
};

}  // namespace app

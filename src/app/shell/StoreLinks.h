#pragma once
// The companion app's store links and the referral ping sent before one opens. The device
// letter picks the store: "A" the Apple store, "G" Google Play, "M" Amazon. The referral code
// (letter + "_appZBL_" + the info type) tells the maker's info endpoint which button led there.
#include <string>

namespace platform {
class DisplayObjectContainer;
}

namespace app {

class StoreLinks {
public:
    StoreLinks() = delete;

    // Store hosts and the companion app's ids in each store.
    struct Settings {
        std::string appleHost = "https://apps.apple.com";
        std::string appleStoreId = "1000000000";
        std::string appleProviderToken = "000000";
        std::string googleHost = "https://play.google.com";
        std::string googleAppId = "com.pelloway.companion";
        std::string amazonHost = "https://www.amazon.com";
        std::string amazonAppId = "B000000000";
    };
    static Settings& settings();

    // The info type for a gate asked on the given screen: anything from the first "_" on is cut,
    // then "Math2" (sample screen 2), "VC" (3), "Math1" (4), else the kept value + "_INFO".
    // Forming it again gives the same value.
    static std::string formInfoType(const std::string& current, int sampleScreen);
    static std::string referralCode(const std::string& letter, const std::string& infoType);
    // The store page for the device letter; empty for an unknown letter.
    static std::string storeURL(const std::string& letter, const std::string& infoType);
    // Fire-and-forget POST with no body to siteBase + "/cgi-bin/act-info?ref=" + code.
    static void ping(const std::string& siteBase, const std::string& letter, const std::string& infoType);
    // The ping, then the store page in the browser.
    static void open(const std::string& siteBase, const std::string& letter, const std::string& infoType);
    // In a store badge (IconGetApp or the info screen's icon_get_app) only the device letter's
    // child shows; the badge takes no presses.
    static void showBadge(platform::DisplayObjectContainer& badge, const std::string& letter);
};

}  // namespace app

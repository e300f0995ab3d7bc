/*
 * Turns a one-letter device code and an info type into a referral code and a store address,
 * reports the code to the site and sends the user to the store. open() ties these together: the
 * ping goes first and does not depend on a store being found, so a letter without a store is still
 * reported. The store ids come from one shared settings object, read afresh for each address, so a
 * change there takes effect from the next link.
 */
#include "app/shell/StoreLinks.h"

#include "platform/core/Trace.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/net/NavigateToURL.h"
#include "platform/net/SendToURL.h"
#include "platform/net/URLRequest.h"

using namespace platform;

namespace app {

StoreLinks::Settings& StoreLinks::settings() {
    static Settings s;
    return s;
}

std::string StoreLinks::formInfoType(const std::string& current, int sampleScreen) {
    // Without a "_" find() gives npos and the whole string is kept. "VC_INFO" is cut to "VC"
    // before the suffix goes on again, so repeated calls never pile up suffixes.
    std::string kept = current.substr(0, current.find('_'));
    switch (sampleScreen) {
        case 2:
            return "Math2";
        case 3:
            return "VC";
        case 4:
            return "Math1";
        default:
            return kept + "_INFO";
    }
}

std::string StoreLinks::referralCode(const std::string& letter, const std::string& infoType) {
    return letter + "_appZBL_" + infoType;
}

std::string StoreLinks::storeURL(const std::string& letter, const std::string& infoType) {
    const Settings& s = settings();
    if (letter == "A")
        return s.appleHost + "/app/apple-store/id" + s.appleStoreId + "?pt=" + s.appleProviderToken +
               "&ct=" + referralCode("A", infoType) + "&mt=8";
    // The referrer value is itself a query string, so its "=" and "&" are escaped to stay inside
    // the one parameter: for "VC" it decodes to utm_source=G_appZBL_VC&anid=admob.
    if (letter == "G")
        return s.googleHost + "/store/apps/details?id=" + s.googleAppId + "&referrer=utm_source%3D" +
               referralCode("G", infoType) + "%26anid%3Dadmob";
    // This address carries no referral code; for this letter only the ping reports it.
    if (letter == "M") return s.amazonHost + "/gp/mas/dl/android?p=" + s.amazonAppId;
    return {};
}

void StoreLinks::ping(const std::string& siteBase, const std::string& letter, const std::string& infoType) {
    URLRequest req(siteBase + "/cgi-bin/act-info?ref=" + referralCode(letter, infoType));
    req.setMethod(URLRequestMethod::POST);
    sendToURL(req);
}

void StoreLinks::open(const std::string& siteBase, const std::string& letter, const std::string& infoType) {
    ping(siteBase, letter, infoType);
    std::string url = storeURL(letter, infoType);
    if (url.empty()) {
        trace("StoreLinks: no store for the device letter \"" + letter + "\"");
        return;
    }
    navigateToURL(URLRequest(url));
}

void StoreLinks::showBadge(DisplayObjectContainer& badge, const std::string& letter) {
    static constexpr std::pair<const char*, const char*> CHILDREN[] = {
        {"A", "btn_apple"}, {"G", "btn_google"}, {"M", "btn_amazon"}};
    // An unknown letter hides all three children, and a badge without one of them is simply passed
    // over.
    for (const auto& [l, name] : CHILDREN)
        if (DisplayObject* c = badge.getChildByName(name)) c->setVisible(letter == l);
    badge.setMouseEnabled(false);
    badge.setMouseChildren(false);
}

}  // namespace app

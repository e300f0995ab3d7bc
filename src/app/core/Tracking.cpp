/*
 * Forms report URLs and posts them when sending() allows it. Each report call builds its full URL
 * first and hands it to send(), which traces and posts it or silently drops it. Progress reports
 * share one stored id until resetRndID() and take their usage code from __rateCode, so that must
 * be set before; the other two carry the code they are given and a new random tail.
 */
#include "app/core/Tracking.h"

#include <charconv>

#include "app/core/AppFuncs.h"
#include "app/core/FlashPlayer.h"
#include "app/core/GlobalVars.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/net/SendToURL.h"

namespace app {
using namespace platform;

std::string Tracking::__rateCode;

namespace {
// Made at the first use and returned by reference, so that resetRndID() can replace it.
std::string& storedId() {
    static std::string id = Tracking::randomId();
    return id;
}

std::string num(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

void send(const std::string& url) {
    if (!Tracking::sending()) return;
    trace(url);
    URLRequest req(url);
    req.setMethod(URLRequestMethod::POST);
    sendToURL(req);
}
}  // namespace

std::string Tracking::idFrom(double r) {
    std::string t = num(r);
    // 0.4821937 gives "482193" and 0.5 gives "5"; 0 prints as "0", with nothing after the point,
    // so the id is empty.
    return t.size() > 2 ? t.substr(2, 6) : std::string();
}

std::string Tracking::randomId() { return idFrom(Random::next()); }

void Tracking::resetRndID() { storedId() = randomId(); }

const std::string& Tracking::rndID() { return storedId(); }

std::string Tracking::getOS() {
    std::string os = AppFuncs::os();
    if (os == "ios") return "iOS";
    if (os == "android") return "Android";
    return "desktop";
}

std::string Tracking::setRBV() {
    std::string vv = GlobalVars::obj[RegKey::viewerVersion].text();
    for (char& c : vv)
        if (c == '.') c = '-';
    return getOS() + "." + num(AppFuncs::stageWidth()) + "." + num(AppFuncs::stageHeight()) + "." +
           num(AppFuncs::screenDPI()) + "." + vv;
}

bool Tracking::sending() {
    return GlobalVars::obj[RegKey::viewer].truthy() && !GlobalVars::obj[RegKey::hybridApp].truthy();
}

std::string Tracking::insideFlashURL(const std::string& code) {
    return AppFuncs::siteBase + "/cgi-bin/inside-flash-ok2?v=AIR" + num(FlashPlayer::getVersion()) + "&an=" + code +
           "&rbv=" + setRBV() + "&" + randomId() + "-";
}

std::string Tracking::nRateURL(const std::string& code) {
    return AppFuncs::siteBase + "/cgi-bin/flash-nratebook?an=" + code + "&" + randomId() + "-";
}

std::string Tracking::progressURL(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string u = AppFuncs::siteBase + "/cgi-bin/rcn-progress?an=" + __rateCode + "&id=" + rndID();
    // Fields go in as given, with no escaping: page and 3 add "&page=3".
    for (auto& [n, v] : fields) u += "&" + n + "=" + v;
    return u + "&y=1";
}

void Tracking::insideFlash(const std::string& code) { send(insideFlashURL(code)); }

void Tracking::nRate(const std::string& code) { send(nRateURL(code)); }

void Tracking::cntProgress(const std::vector<std::pair<std::string, std::string>>& fields) {
    send(progressURL(fields));
}

}  // namespace app

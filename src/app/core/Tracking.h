#pragma once
// Usage reports: "opened" and "finished" for a usage code, sent as fire-and-forget POSTs
// below the site base, only in a hosted viewer (registry `viewer` true, `hybridApp` not true).
// Every report is formed either way. Class-level only.
#include <string>
#include <utility>
#include <vector>

namespace app {

class Tracking {
public:
    Tracking() = delete;

    // The usage code of the activity the host is running ("" when none).
    static std::string __rateCode;

    static void insideFlash(const std::string& code);
    static void nRate(const std::string& code);
    // A progress report of name=value fields, in the order given.
    static void cntProgress(const std::vector<std::pair<std::string, std::string>>& fields);

    static void resetRndID();
    static const std::string& rndID();
    // "<os>.<width>.<height>.<dpi>.<viewer version with '.' as '-'>".
    static std::string setRBV();
    // "iOS", "Android" or "desktop".
    static std::string getOS();

    // The URLs the reports go to (a fresh random id in each).
    static std::string insideFlashURL(const std::string& code);
    static std::string nRateURL(const std::string& code);
    static std::string progressURL(const std::vector<std::pair<std::string, std::string>>& fields);
    // Digits of a random number in [0, 1) after "0.", at most six.
    static std::string randomId();
    static std::string idFrom(double r);
    // Whether reports leave the device now.
    static bool sending();
};

}  // namespace app

#pragma once
// The maker's terms page in a web view over the web window frame.
#include "app/shell/WebLicenseWindow.h"

namespace app {

class TermsOfService : public WebLicenseWindow {
public:
    static constexpr const char* PAGE = "/lv/info/terms?ref=viewer";
    explicit TermsOfService(WebWindowHost& host) : WebLicenseWindow(host, false) {}
    const char* kind() const override { return "TermsOfService"; }
    const char* pagePath() const override { return PAGE; }
    platform::Rectangle viewPortRect() const override;
};

}  // namespace app

#pragma once
// The maker's privacy page in a web view over the web window frame.
#include "app/shell/WebLicenseWindow.h"

namespace app {

class PrivacyPolicy : public WebLicenseWindow {
public:
    static constexpr const char* PAGE = "/lv/info/privacy?ref=viewer";
    explicit PrivacyPolicy(WebWindowHost& host) : WebLicenseWindow(host, true) {}
    const char* kind() const override { return "PrivacyPolicy"; }
    const char* pagePath() const override { return PAGE; }
    platform::Rectangle viewPortRect() const override;
};

}  // namespace app

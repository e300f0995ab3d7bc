// The privacy and terms windows: the page loaded opens the view port and drops the loading
// animation; a page error releases the view, tells the host and leaves "Information" working.
#include <gtest/gtest.h>

#include "app/core/Basic.h"
#include "app/shell/PrivacyPolicy.h"
#include "app/shell/TermsOfService.h"
#include "app/core/WebWindowHost.h"
#include "platform/events/MouseEvent.h"
#include "support/LoopbackServer.h"
#include "support/PumpUntil.h"
#include "ZabrelFixture.h"

using namespace app;

namespace {

struct Host : WebWindowHost {
    int infos = 0, errors = 0;
    void infoBtnHandler() override { ++infos; }
    void privacyLoadError() override { ++errors; }
};

class WebWindowTest : public testing_support::ZabrelFixture {
protected:
    void TearDown() override {
        WebLicenseWindow::teacherBase.clear();
        ZabrelFixture::TearDown();
    }
};

TEST_F(WebWindowTest, LoadedPageOpensThePortAndErrorReleasesIt) {
    testing_support::LoopbackServer site;
    site.route("/lv/info/terms?ref=viewer", "<html><head><title>Terms</title></head><body>Be kind.</body></html>");
    WebLicenseWindow::teacherBase = site.url("");
    if (!WebLicenseWindow::teacherBase.empty() && WebLicenseWindow::teacherBase.back() == '/')
        WebLicenseWindow::teacherBase.pop_back();
    AppFuncs::stage = &stage();
    Host host;
    {
        auto terms = platform::make<TermsOfService>(host);
        stage().addChild(terms);
        ASSERT_NE(terms->webView(), nullptr);
        EXPECT_NE(Basic::currentLoader(), nullptr) << "the loading animation shows while the page loads";
        ASSERT_TRUE(testing_support::pumpUntil(rt(), [&] { return terms->webView()->loaded(); }));
        EXPECT_EQ(terms->webView()->title(), "Terms");
        EXPECT_EQ(Basic::currentLoader(), nullptr);
        EXPECT_EQ(terms->webView()->viewPort().y, 70);
        EXPECT_EQ(terms->webView()->viewPort().height, AppFuncs::stageHeight() - 70);
        EXPECT_EQ(host.errors, 0);
        stage().removeChild(terms.get());
    }
    {
        auto privacy = platform::make<PrivacyPolicy>(host);  // not routed: 404
        stage().addChild(privacy);
        ASSERT_TRUE(testing_support::pumpUntil(rt(), [&] { return host.errors == 1; }));
        EXPECT_EQ(privacy->webView(), nullptr) << "released";
        EXPECT_EQ(Basic::currentLoader(), nullptr) << "no animation left spinning";
        bool line = false;
        for (const auto& t : traces()) line = line || t.rfind("ErrorHandler: ", 0) == 0;
        EXPECT_TRUE(line);
        privacy->rebuild();
        EXPECT_NE(privacy->webView(), nullptr);
        stage().removeChild(privacy.get());
    }
}

}  // namespace

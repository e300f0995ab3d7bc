// The privacy and terms windows: the page loaded opens the view port and drops the loading
// animation; a page error releases the view, tells the host and leaves "Information" working.
#include <gtest/gtest.h>

#include "ZabrelFixture.h"
#include "app/core/Basic.h"
#include "app/core/WebWindowHost.h"
#include "app/shell/PrivacyPolicy.h"
#include "app/shell/TermsOfService.h"
#include "platform/events/MouseEvent.h"
#include "support/LoopbackServer.h"
#include "support/PumpUntil.h"

using namespace app;

namespace {

struct Host : WebWindowHost {
    int infos = 0, errors = 0;
    void infoBtnHandler() override { ++infos; }
    void privacyLoadError() override { ++errors; }
};

class WebWindowTest : public testing_support::ZabrelFixture {
protected:
    // The teacher site on loopback with the terms page routed; the windows on this stage.
    void serveTerms(testing_support::LoopbackServer& site) {
        site.route("/lv/info/terms?ref=viewer", "<html><head><title>Terms</title></head><body>Be kind.</body></html>");
        WebLicenseWindow::teacherBase = site.url("");
        if (!WebLicenseWindow::teacherBase.empty() && WebLicenseWindow::teacherBase.back() == '/')
            WebLicenseWindow::teacherBase.pop_back();
        AppFuncs::stage = &stage();
    }
    void TearDown() override {
        WebLicenseWindow::teacherBase.clear();
        ZabrelFixture::TearDown();
    }
};

TEST_F(WebWindowTest, LoadedPageOpensThePortAndErrorReleasesIt) {
    testing_support::LoopbackServer site;
    serveTerms(site);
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

// The terms page fills what the screen shows below the bar, at every screen shape: its view port
// is in the design stage's coordinates, where the web view lies.
TEST_F(WebWindowTest, TermsViewPortFillsTheScreenBelowTheBar) {
    testing_support::LoopbackServer site;
    serveTerms(site);
    Host host;
    struct Case {
        double w, h;
        platform::Rectangle port;
    };
    for (const Case& c : {Case{1024, 768, {0, 70, 1024, 698}}, Case{1280, 800, {-102.4, 70, 1228.8, 698}},
                          Case{1024, 1366, {0, 70, 1024, 1067 - 70}}}) {
        SCOPED_TRACE(c.w);
        stage().setStageSize(c.w, c.h);
        auto terms = platform::make<TermsOfService>(host);
        stage().addChild(terms);
        ASSERT_TRUE(testing_support::pumpUntil(rt(), [&] { return terms->webView()->loaded(); }));
        const platform::Rectangle r = terms->webView()->viewPort();
        EXPECT_NEAR(r.x, c.port.x, 0.01);
        EXPECT_NEAR(r.y, c.port.y, 0.01);
        EXPECT_NEAR(r.width, c.port.width, 0.01);
        EXPECT_NEAR(r.height, c.port.height, 0.01);
        stage().removeChild(terms.get());
    }
}

}  // namespace

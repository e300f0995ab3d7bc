/*
 * Checks the report addresses that Tracking builds and the conditions under which it sends them.
 * The fixture pins what goes into an address: player version, screen, viewer version and site,
 * with random numbers queued by the tests that need them. Sending is asynchronous, so tests pump
 * the runtime until the "sendToURL" trace line appears before they judge the outcome.
 */
#include <deque>

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "app/core/FlashPlayer.h"
#include "app/core/Tracking.h"
#include "support/LoopbackServer.h"
#include "support/PumpUntil.h"

using namespace platform;
using app::AppFuncs;
using app::GlobalVars;
namespace RegKey = app::RegKey;
using app::Tracking;

namespace {

class TrackingTest : public testing_support::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Capabilities::setVersion("AND 32,0,0,100");
        Capabilities::pose(1280, 800, 320);
        // The visible height differs from the 800 of the screen on purpose: the report must carry
        // 752.
        Capabilities::setVisibleBounds({0, 0, 1280, 752});
        GlobalVars::obj.set(RegKey::viewerVersion, "1.34.05");
        AppFuncs::siteBase = "http://site.example";
    }
    // The random source gives these numbers in turn.
    void randoms(std::deque<double> values) {
        // The queue is shared so that copies of the source use up the same numbers; once it is
        // empty, each draw gives 0.25.
        auto q = std::make_shared<std::deque<double>>(std::move(values));
        Random::setSource([q] {
            double v = q->empty() ? 0.25 : q->front();
            if (!q->empty()) q->pop_front();
            return v;
        });
    }
};

TEST_F(TrackingTest, ReportUrlsAreFormedExactly) {
    randoms({0.1234567, 0.9876543, 0.5});
    // The id is the first six decimals, cut and not rounded: 0.1234567 gives 123456. The dots of
    // the viewer version become dashes.
    EXPECT_EQ(Tracking::insideFlashURL("m_measure_matchClocks"),
              "http://site.example/cgi-bin/inside-flash-ok2?v=AIR32&an=m_measure_matchClocks"
              "&rbv=Android.1280.752.320.1-34-05&123456-");
    EXPECT_EQ(Tracking::nRateURL("pintrow"), "http://site.example/cgi-bin/flash-nratebook?an=pintrow&987654-");
    // A short random number gives a short id.
    EXPECT_EQ(Tracking::nRateURL("x"), "http://site.example/cgi-bin/flash-nratebook?an=x&5-");

    randoms({0.4242424242});
    // The progress id is kept between calls, so it is reset after the new number is queued;
    // otherwise an earlier id could show up.
    Tracking::resetRndID();
    Tracking::__rateCode = "m_coins";
    EXPECT_EQ(Tracking::progressURL({{"level", "2"}, {"score", "10"}}),
              "http://site.example/cgi-bin/rcn-progress?an=m_coins&id=424242&level=2&score=10&y=1");
    // The code is static and would carry over into other tests.
    Tracking::__rateCode.clear();
}

TEST_F(TrackingTest, PartsOfTheReports) {
    EXPECT_EQ(Tracking::idFrom(0.5), "5");
    // The digits are handled as text, so the leading zero stays.
    EXPECT_EQ(Tracking::idFrom(0.0625), "0625");
    EXPECT_EQ(Tracking::idFrom(0.123456789), "123456");
    EXPECT_EQ(Tracking::idFrom(0), "");
    EXPECT_EQ(app::FlashPlayer::parseVersion("XXX 32,0,0,100"), 32);
    EXPECT_EQ(app::FlashPlayer::parseVersion("IOS 33,1,0,5"), 33.1);
    EXPECT_EQ(app::FlashPlayer::parseVersion("garbage"), 0);
    for (auto [v, os] : {std::pair{"IOS 1,0,0,0", "iOS"}, {"AND 1,0,0,0", "Android"}, {"DESKTOP 1,0,0,0", "desktop"}}) {
        Capabilities::setVersion(v);
        EXPECT_EQ(Tracking::getOS(), os);
    }
}

TEST_F(TrackingTest, NothingLeavesWhileHybridAppIsTrue) {
    testing_support::LoopbackServer server;
    server.route("/cgi-bin/inside-flash-ok2", "ok");
    AppFuncs::siteBase = server.url("");
    // The report paths begin with a slash, so one at the end of the base would double it.
    if (!AppFuncs::siteBase.empty() && AppFuncs::siteBase.back() == '/') AppFuncs::siteBase.pop_back();

    // hybridApp alone must block both kinds of report, whatever viewer says.
    for (bool viewer : {true, false}) {
        GlobalVars::obj.set(RegKey::viewer, viewer);
        GlobalVars::obj.set(RegKey::hybridApp, true);
        Tracking::insideFlash("m_measure_matchClocks");
        Tracking::nRate("m_measure_matchClocks");
    }
    // With hybridApp off, a false viewer still blocks; a report needs viewer true and hybridApp
    // false.
    GlobalVars::obj.set(RegKey::viewer, false);
    GlobalVars::obj.set(RegKey::hybridApp, false);
    Tracking::insideFlash("m_measure_matchClocks");
    EXPECT_FALSE(traced("/cgi-bin/"));

    // Open the gate: exactly this one report arrives, a POST without a body.
    GlobalVars::obj.set(RegKey::viewer, true);
    Tracking::insideFlash("m_measure_matchClocks");
    EXPECT_TRUE(traced(AppFuncs::siteBase + "/cgi-bin/inside-flash-ok2?v=AIR32&an=m_measure_matchClocks"));
    ASSERT_TRUE(server.waitForFinished(1));
    // The server having finished does not mean the runtime has handled the answer, so both sides
    // are awaited before the requests are counted.
    ASSERT_TRUE(testing_support::pumpUntil(rt(), [&] { return traced("sendToURL"); }));
    auto reqs = server.requests();
    // One request in total also proves that the five earlier calls sent nothing.
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].method, "POST");
    EXPECT_EQ(reqs[0].target.rfind("/cgi-bin/inside-flash-ok2?v=AIR32&an=m_measure_matchClocks&rbv=Android.", 0), 0u);
    EXPECT_EQ(reqs[0].body, "");
}

TEST_F(TrackingTest, AnUnreachableSiteIsOnlyATraceLine) {
    GlobalVars::obj.set(RegKey::viewer, true);
    // Nothing is expected to listen on port 1 of the local machine, so the connection fails
    // without touching a network.
    AppFuncs::siteBase = "http://127.0.0.1:1";
    Tracking::nRate("x");
    ASSERT_TRUE(testing_support::pumpUntil(rt(), [&] { return traced("sendToURL"); }));
    EXPECT_TRUE(traced("failed"));
}

}  // namespace

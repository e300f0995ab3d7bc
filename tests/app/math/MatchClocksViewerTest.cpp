// The match-clocks viewer: its loading order, the registry keys it hands the game, and closing.
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "TestSampleHost.h"
#include "app/core/LoadFixture.h"
#include "app/math/MatchClocksAct.h"
#include "app/math/MatchClocksViewer.h"
#include "app/support/TestFiles.h"
#include "platform/core/Random.h"
#include "platform/core/Today.h"
#include "platform/events/MouseEvent.h"
#include "platform/movie/ClassSpace.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/MovieParser.h"
#include "support/TestLibrary.h"

namespace {

using FakeHost = testing_support::TestSampleHost;

using namespace platform;
using app::GlobalVars;
using app::RegistryKey;
namespace RegKey = app::RegKey;
using app::MatchClocksViewer;

class MatchClocksViewerTest : public testing_support::LoadFixture {
protected:
    static constexpr const char* ACT = "http://site/mi/math/measure/match-clocks_v";
    static constexpr const char* REWARD = "http://site/mi/math/measure/match-clocks-reward_v";

    // The navigation bar and the loader come from the common groups, so both are added before a
    // viewer is made. The fixed seed keeps the drawn turns repeatable.
    void SetUp() override {
        LoadFixture::SetUp();
        initCache();
        app::AppFuncs::moreURL = SITE;
        for (const char* n : {"navbars", "loader"}) ASSERT_TRUE(app_test::addCommonGroup(n));
        Random::seed(3);
    }
    // The viewer is let go before the base class takes down the runtime it lives in, and the clock
    // returns to the system date so that no other test inherits the one set here.
    void TearDown() override {
        viewer = nullptr;
        Today::useSystem();
        LoadFixture::TearDown();
    }

    static std::string url(const std::string& base) { return base + app::LoadFile::movieExtension(); }
    // Looks through the log of requests, so it tells that a movie was asked for, not that it
    // arrived.
    bool requested(const std::string& base) const {
        for (const URLRequest& r : memory->requests())
            if (r.url() == url(base)) return true;
        return false;
    }

    void open(int month, int day) {
        Date d;
        d.month = month;
        d.day = day;
        // The date decides the theme, so it must be set before the viewer starts.
        Today::set(d);
        // The one fake host fills both host roles, so its counters see calls made through either
        // pointer.
        viewer = make<MatchClocksViewer>(&host, &host);
        host.viewer = viewer.get();
        stage().addChild(viewer);
    }

    MovieClip* closeBtn() const { return dynamic_cast<MovieClip*>(viewer->navBar()->getChildByName("close_btn")); }
    void pressClose() {
        MouseEvent press(MouseEvent::MOUSE_DOWN);
        closeBtn()->dispatchEvent(press);
    }

    // The viewer holds this object's address; being declared first, the host is also destroyed
    // last.
    FakeHost host = FakeHost::marking();
    Ref<MatchClocksViewer> viewer;
};

TEST_F(MatchClocksViewerTest, LoadsTheMoviesInTurnAndHandsThemToTheGame) {
    memory->serve(url(ACT), movieText());
    memory->serve(url("http://site/mi/math/objects/clock-spring_v"), movieText(3));
    memory->serve(url(REWARD), movieText());
    // The first of May lies in the spring range, 23 April to 20 June, which is why the spring
    // clock movie is the one served.
    open(5, 1);

    ASSERT_TRUE(viewer->navBar());
    EXPECT_EQ(GlobalVars::obj[RegKey::clock_nav_mc].object().get(), viewer->navBar());
    EXPECT_EQ(GlobalVars::obj[RegKey::clock_main_obj].object().get(), viewer.get());
    ASSERT_TRUE(viewer->loader());
    EXPECT_EQ(viewer->loader()->x(), 512);
    EXPECT_EQ(viewer->loader()->y(), 384);

    ASSERT_TRUE(runUntil([&] { return viewer->ready(); }, 60));
    ASSERT_TRUE(viewer->game());
    EXPECT_EQ(viewer->getChildAt(0), viewer->game()) << "the game goes beneath the bar";
    EXPECT_EQ(viewer->holiday(), "spring");
    EXPECT_EQ(viewer->clockObj().turn(1).clock, "S");
    // Either of spring's two orders, 1 2 3 and 2 1 3, ends in 3, so this holds whatever the draw.
    EXPECT_EQ(viewer->clockObj().turn(3).type, 3);
    EXPECT_FALSE(GlobalVars::obj[RegKey::clock_act_mc].isNone());
    EXPECT_FALSE(GlobalVars::obj[RegKey::clock_anime_mc].isNone());
    EXPECT_FALSE(viewer->loader());

    // The reward waits 10 s after the game's start.
    rt().advance(9000);
    rt().runFrames(1);
    EXPECT_FALSE(requested(REWARD));
    rt().advance(1100);
    ASSERT_TRUE(runUntil([&] { return !GlobalVars::obj[RegKey::clock_reward_mc].isNone(); }, 60));
}

TEST_F(MatchClocksViewerTest, PlainClocksInMidSummer) {
    memory->serve(url(ACT), movieText());
    memory->serve(url("http://site/mi/math/objects/clocks_v"), movieText(8));
    // The fourth of July falls between the themes, so the path without a theme name is asked for
    // straight away and no fallback is involved.
    open(7, 4);
    ASSERT_TRUE(runUntil([&] { return viewer->ready(); }, 60));
    EXPECT_EQ(viewer->holiday(), "");
    EXPECT_EQ(viewer->clockObj().value("clock1"), "");
    EXPECT_EQ(viewer->clockObj().value("color2"), "4");
}

TEST_F(MatchClocksViewerTest, AThemeMovieThatCannotBeLoadedGivesWayToThePlainClocks) {
    memory->serve(url(ACT), movieText());
    memory->serve(url("http://site/mi/math/objects/clocks_v"), movieText(8));
    open(10, 10);  // pumpkin, whose clock movie the site lacks
    ASSERT_TRUE(runUntil([&] { return viewer->ready(); }, 60));
    EXPECT_TRUE(traced("ActivityViewer: /mi/math/objects/clock-pumpkin_v could not be loaded"));
    EXPECT_TRUE(traced("MatchClocksViewer: no pumpkin clocks; the plain clocks stand in"));
    ASSERT_TRUE(viewer->game());
    EXPECT_FALSE(viewer->loader());
    EXPECT_FALSE(GlobalVars::obj[RegKey::clock_anime_mc].isNone());
    // The turns are the plain clocks' own: three different types of 1-8, the bare type as star.
    std::set<int> types;
    // The turns must be drawn afresh along with the movie. Pumpkin turns would carry a letter, a
    // colour and star labels that belong to the themed movie.
    for (int i = 1; i <= 3; ++i) {
        const app::ClockTurn& t = viewer->clockObj().turn(i);
        EXPECT_EQ(t.holiday, "") << i;
        EXPECT_EQ(t.clock, "") << i;
        EXPECT_EQ(t.color, 4) << i;
        EXPECT_EQ(t.star, std::to_string(t.type)) << i;
        EXPECT_TRUE(t.type >= 1 && t.type <= 8) << i;
        types.insert(t.type);
    }
    EXPECT_EQ(types.size(), 3u);
}

TEST_F(MatchClocksViewerTest, WithNoClockMovieAtAllTheLoaderStaysAndCloseLeadsBack) {
    memory->serve(url(ACT), movieText());
    open(10, 10);
    // Only the act movie is served, so both the pumpkin and the plain request fail. Waiting for
    // the second request makes sure the fallback has been reached.
    ASSERT_TRUE(runUntil([&] { return requested("http://site/mi/math/objects/clocks_v"); }, 60));
    // The extra frames give a repeated fallback time to show itself before the trace is counted.
    rt().runFrames(10);
    EXPECT_TRUE(traced("ActivityViewer: /mi/math/objects/clocks_v could not be loaded"));
    EXPECT_EQ(std::count_if(traces().begin(), traces().end(),
                            [](const std::string& l) { return l.find("the plain clocks stand in") != l.npos; }),
              1)
        << "the plain clocks are tried once";
    EXPECT_FALSE(viewer->ready());
    EXPECT_FALSE(viewer->game());
    EXPECT_TRUE(viewer->loader());
    ASSERT_TRUE(closeBtn());
    // With the loader up for good, the close button is the child's only way out and has to work
    // without a game.
    EXPECT_TRUE(closeBtn()->visible());
    pressClose();
    EXPECT_EQ(host.indexCalls, 1);
}

TEST_F(MatchClocksViewerTest, CloseWhileTheClockMovieLoadsNeverStartsTheGame) {
    memory->serve(url(ACT), movieText());
    memory->serve(url("http://site/mi/math/objects/clock-pumpkin_v"), movieText());
    memory->setHeld(true);
    open(10, 10);
    ASSERT_TRUE(runUntil(
        [&] {
            // Responses are let through only until the turns are drawn. After that nothing is
            // released, so the clock movie has been requested but stays pending when the close
            // button is pressed.
            if (!viewer->turnsDrawn()) memory->release();
            return viewer->turnsDrawn();
        },
        60));
    rt().runFrames(2);
    ASSERT_TRUE(requested("http://site/mi/math/objects/clock-pumpkin_v"));

    auto* close = dynamic_cast<MovieClip*>(viewer->navBar()->getChildByName("close_btn"));
    ASSERT_TRUE(close);
    MouseEvent press(MouseEvent::MOUSE_DOWN);
    close->dispatchEvent(press);
    // The return may take some frames, so the test waits for it rather than expecting it in the
    // same call.
    ASSERT_TRUE(runUntil([&] { return host.indexCalls == 1; }, 60));
    EXPECT_FALSE(viewer->ready());
    EXPECT_FALSE(viewer->loader());
    EXPECT_FALSE(viewer->navBar()->visible());

    // The clock movie arriving now changes nothing; a second press does nothing.
    memory->release();
    // A late arrival must find the viewer closed: if it still started the game, the child would be
    // back in an activity already left.
    rt().runFrames(5);
    close->dispatchEvent(press);
    rt().runFrames(5);
    EXPECT_FALSE(viewer->ready());
    EXPECT_EQ(host.indexCalls, 1);
}

TEST_F(MatchClocksViewerTest, AnEarlierVisitsMoviesAreForgotten) {
    // Fills every key the viewer uses with old movies, as if it had been open before.
    for (RegistryKey key : MatchClocksViewer::KEYS) GlobalVars::obj.set(key, make<MovieClip>());
    // With all responses held, no new movie can fill the keys again, so an empty key proves it was
    // cleared on opening.
    memory->setHeld(true);
    open(3, 3);
    EXPECT_TRUE(GlobalVars::obj[RegKey::clock_act_mc].isNone());
    EXPECT_TRUE(GlobalVars::obj[RegKey::clock_anime_mc].isNone());
    EXPECT_TRUE(GlobalVars::obj[RegKey::clock_reward_mc].isNone());
    // The main object's key is not left empty but already points to the new viewer.
    EXPECT_EQ(GlobalVars::obj[RegKey::clock_main_obj].object().get(), viewer.get());
}

#ifdef ZB_CLOCK_FIXTURES
TEST_F(MatchClocksViewerTest, CloseKeepsTheBarUntilGoodbyeHasBeenSaid) {
    const std::string tone = app_test::readFile(std::string(ZB_CLOCK_FIXTURES) + "/tone.mp3");
    // With a goodbye sound in the library the close button has something to wait for; the return
    // then comes when the sound ends.
    testing_support::addLibrary(testing_support::soundLibrary({{"goodbye", tone}}), "sounds");
    memory->setHeld(true);
    open(3, 3);
    pressClose();
    // The button stays on its second frame while the sound plays and goes back to the first on
    // leaving.
    EXPECT_EQ(closeBtn()->currentFrame(), 2);
    EXPECT_TRUE(viewer->navBar()->visible()) << "the bar stays while goodbye plays";
    pressClose();
    // After 300 ms the tone is still playing, so neither press may have led back yet.
    rt().advance(300);
    EXPECT_EQ(host.indexCalls, 0);
    EXPECT_TRUE(viewer->navBar()->visible());
    ASSERT_TRUE(runUntil([&] { return host.indexCalls == 1; }, 200));
    EXPECT_FALSE(viewer->navBar()->visible());
    EXPECT_EQ(closeBtn()->currentFrame(), 1);
    // Thirty more frames give a second return, had the second press queued one, time to happen.
    rt().runFrames(30);
    EXPECT_EQ(host.indexCalls, 1) << "the second press did nothing";
}
#endif

TEST_F(MatchClocksViewerTest, CloseReturnsAtOnceWhenGoodbyeCannotPlay) {
    memory->setHeld(true);
    open(3, 3);
    pressClose();
    // No goodbye sound is added here, so the return happens within the press itself, with no
    // frames run in between.
    EXPECT_EQ(host.indexCalls, 1);
    EXPECT_TRUE(traced("snd error goodbye"));
    EXPECT_FALSE(viewer->navBar()->visible());
    EXPECT_EQ(closeBtn()->currentFrame(), 1);
}

}  // namespace

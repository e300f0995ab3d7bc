// The monkey-mash viewer and its stage host through the real activity host: the start
// handshake, the stages and their loading order, the hint on Next, the rides, and the ways out
// (the close button from every stage, the ride's Next).
#include <gtest/gtest.h>

#include "app/core/HandToggle.h"
#include "app/core/SparkGenPt.h"
#include "app/math/MonkeyMashAct.h"
#include "app/math/MonkeyMashIntro.h"
#include "app/math/MonkeyMashMain.h"
#include "app/math/MonkeyMashReward.h"
#include "app/math/MonkeyMashViewer.h"
#include "app/shell/IndexFixture.h"
#include "support/DeliverUntil.h"

namespace {

using namespace platform;
using app::MonkeyMashAct;
using app::MonkeyMashViewer;

// The smallest content list that holds the entry the viewer looks up; without that entry the
// sample goes back before it asks for a movie.
const char* kList = R"(<?xml version="1.0" encoding="utf-8"?>
<selected2nd><monkeymash><rateVal>math_selected2nd_monkeymash</rateVal></monkeymash></selected2nd>)";

// Builds a movie with the given number of frames and no symbols at all. Its size of 1280 by 800
// matters for the scaling check below.
std::string movieOf(int frames) {
    return R"({"format":"zmovie","version":1,"width":1280,"height":800,"symbols":[],"root":{"frames":)" +
           std::to_string(frames) + "}}";
}

class MonkeyMashActTest : public testing_support::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        memory->serve(std::string(SITE) + "/xml/content/selected2nd.xml", kList);
        serveMovie(MonkeyMashAct::moviePath("intro"), movieOf(60));
        serveMovie(MonkeyMashAct::moviePath("main"), movieOf(3));  // holds none of the game's clips
        serveMovie(MonkeyMashAct::moviePath("bumper"), movieOf(5));
        serveMovie(MonkeyMashAct::moviePath("roller-coaster"), movieOf(5));
        // Does the document class's part: on a reset the viewer is taken off the display list. The
        // parent is checked first because the viewer may already have been removed.
        host->onReset = [this] {
            if (viewer && viewer->parent()) viewer->parent()->removeChild(viewer.get());
        };
    }
    void TearDown() override {
        viewer = nullptr;
        IndexFixture::TearDown();
    }
    void open() {
        viewer = make<MonkeyMashViewer>();
        host->addChild(viewer);
    }
    MonkeyMashAct* act() const { return viewer->act(); }
    // Gives null once the bar is gone, so callers can ask at any stage.
    MovieClip* bar(const char* name) const {
        return as->nav_mc ? dynamic_cast<MovieClip*>(as->nav_mc->getChildByName(name)) : nullptr;
    }
    // The last child is drawn in front, so this is the stage the child sees, or null when the
    // container is empty.
    DisplayObject* top() const {
        Sprite* c = act()->container();
        return c->numChildren() ? c->getChildAt(c->numChildren() - 1) : nullptr;
    }
    bool started() {
        return runUntil([&] { return act() && act()->introController(); }, 60);
    }
    // Lets one held response through at a time until the condition holds.
    bool deliverUntil(const std::function<bool()>& done) {
        return testing_support::deliverUntil(rt(), *memory, done, 200);
    }
    // The dot ends the movie's base name where the extension begins, so a longer name with the
    // same start does not count.
    bool requested(const std::string& name) const { return requestsFor(MonkeyMashAct::moviePath(name) + ".") > 0; }
    // Waits for exactly one reset, so the counter must be at 0 when this is called.
    void closeAndReturn() {
        press(bar("close_btn"));
        EXPECT_TRUE(traced("app closer"));
        ASSERT_TRUE(runUntil([&] { return host->resets == 1; }, 120));
    }

    Ref<MonkeyMashViewer> viewer;
};

TEST_F(MonkeyMashActTest, TheHandshakeStartsTheIntroWithTheBarsNext) {
    open();
    EXPECT_EQ(tintOf(*bg), MonkeyMashViewer::TINT);
    // The intro is in: the listener is there before contentLoaded is set, the start comes later.
    ASSERT_TRUE(runUntil([&] { return app::GlobalVars::obj[app::RegKey::contentLoaded].truthy(); }, 60));
    // The order matters: if contentLoaded were set before the listener is in place, the start
    // event could go out unheard. The listener comes off again once the start has been received.
    EXPECT_TRUE(as->hasEventListener(app::ContentListHost::START_ACTIVITY));
    EXPECT_FALSE(act()->introController());
    ASSERT_TRUE(started());
    EXPECT_FALSE(as->hasEventListener(app::ContentListHost::START_ACTIVITY));
    EXPECT_EQ(top(), act()->introMovie());
    EXPECT_EQ(act()->navBar(), as->nav_mc.get());
    EXPECT_FALSE(act()->mouseEnabled());
    EXPECT_EQ(viewer->getChildIndex(act()->container()), 0) << "the stages lie beneath the bar";
    EXPECT_EQ(viewer->getChildAt(viewer->numChildren() - 1), act());
    // At 0.8 a movie of 1280 by 800 covers 1024 by 640, and the offset of 64 moves it down below
    // the top edge.
    EXPECT_DOUBLE_EQ(act()->container()->scaleX(), 0.8);
    EXPECT_DOUBLE_EQ(act()->container()->y(), 64);
    EXPECT_TRUE(requested("main"));
    // The main is in: its puzzle is drawn while the intro plays.
    ASSERT_TRUE(runUntil([&] { return act()->mainController() != nullptr; }));
    EXPECT_TRUE(traced("GENERATING CASE"));
    EXPECT_TRUE(traced("no case fits the movie"));
    // The served main movie holds none of the clips a case needs, yet the engine must still draw
    // its five equations.
    EXPECT_EQ(act()->mainController()->engine().equations.size(), 5u) << "still a game to play";
    // The main movie has arrived but must not cover the intro, which is still playing.
    EXPECT_EQ(top(), act()->introMovie());
}

// The orb sits on Next's origin in the bar, with a big hand, takes no presses, and goes after a
// minute or at the next press.
TEST_F(MonkeyMashActTest, TheHintOnNextSitsOnTheButtonInTheBar) {
    open();
    ASSERT_TRUE(started());
    MovieClip* next = bar("next_btn");
    ASSERT_TRUE(runUntil([&] { return next->visible(); }, 10));
    // The button is moved before the hint appears, so an orb placed by a fixed position or by one
    // read earlier would miss it.
    next->setX(next->x() + 17);  // wherever the bar has put it
    rt().advance(app::MonkeyMashIntro::HINT_DELAY_MS + 100);
    ASSERT_TRUE(act()->hasHint());
    // The hint has no name to look up, so the first child of its type is searched for in the bar.
    app::SparkGenPt* g = nullptr;
    for (int i = 0; i < as->nav_mc->numChildren() && !g; ++i)
        g = dynamic_cast<app::SparkGenPt*>(as->nav_mc->getChildAt(i));
    ASSERT_TRUE(g && g->spkOrb && g->ht);
    EXPECT_EQ(as->nav_mc->getChildIndex(g), as->nav_mc->numChildren() - 1) << "above the buttons";
    // The hint lies above the button, so it must let presses through or it would block the very
    // button it points to.
    EXPECT_FALSE(g->mouseEnabled());
    EXPECT_FALSE(g->mouseChildren());
    EXPECT_NEAR(g->spkOrb->x(), next->x(), 0.01);
    EXPECT_NEAR(g->spkOrb->y(), next->y(), 0.01);
    EXPECT_DOUBLE_EQ(g->ht->scaleX(), MonkeyMashAct::HAND_SCALE);
    rt().advance(60000);
    EXPECT_FALSE(act()->hasHint());
}

TEST_F(MonkeyMashActTest, NextBeforeTheMainArrivesWaitsOnAnEmptyStage) {
    memory->setHeld(true);
    open();
    // Responses are delivered one at a time and stop as soon as the intro runs, which leaves the
    // main movie still pending for the press on Next.
    ASSERT_TRUE(deliverUntil([&] { return act() && act()->introController(); }));
    ASSERT_TRUE(runUntil([&] { return requested("main"); }));
    press(bar("next_btn"));
    EXPECT_FALSE(act()->introController());
    EXPECT_FALSE(act()->introMovie());
    // The intro goes at once even though nothing can replace it yet; the loader fills the gap
    // until the main movie is in.
    EXPECT_EQ(act()->container()->numChildren(), 0);
    ASSERT_TRUE(act()->loader());
    EXPECT_EQ(act()->loader()->parent(), act());
    EXPECT_DOUBLE_EQ(act()->loader()->x(), 512);

    ASSERT_TRUE(deliverUntil([&] { return act()->mainMovie() != nullptr; }));
    EXPECT_EQ(top(), act()->mainMovie());
    EXPECT_FALSE(act()->loader());
    // Next has already been pressed, so the main movie starts on arrival and does not wait for a
    // second press.
    EXPECT_TRUE(act()->mainMovie()->isPlaying());
    ASSERT_TRUE(runUntil([&] { return requested("roller-coaster"); }));
    EXPECT_TRUE(requested("bumper"));
    const auto& rs = memory->requests();
    // The size of the log means "not found yet", and only the first match of each is kept, so
    // repeated requests do not disturb the comparison.
    std::size_t bumper = rs.size(), roller = rs.size();
    for (std::size_t i = 0; i < rs.size(); ++i) {
        if (rs[i].url().find("-bumper_v") != std::string::npos && bumper == rs.size()) bumper = i;
        if (rs[i].url().find("-roller-coaster_v") != std::string::npos && roller == rs.size()) roller = i;
    }
    EXPECT_LT(bumper, roller);
}

TEST_F(MonkeyMashActTest, TheRidesNextLeavesOnceAndARideNotYetInIsWaitedFor) {
    memory->setHeld(true);
    open();
    ASSERT_TRUE(deliverUntil([&] { return act() && act()->mainMovie(); }));
    press(bar("next_btn"));
    ASSERT_TRUE(runUntil([&] { return requested("roller-coaster"); }));
    // The ping is sent twice to check that a repeat does no harm; neither may send a finished
    // report.
    act()->finalPing();
    act()->finalPing();
    EXPECT_TRUE(act()->finalPinged());
    EXPECT_FALSE(traced("flash-nratebook")) << "no finished report from this sample";

    // Asking for a ride that is not in yet is remembered: the finished game stays on the stage,
    // and the ride starts by itself once its movie arrives.
    act()->playReward("Roller");  // not arrived yet: the ended game waits under the loader
    EXPECT_TRUE(act()->loader());
    EXPECT_EQ(top(), act()->mainMovie());
    ASSERT_TRUE(deliverUntil([&] { return act()->rewardController() != nullptr; }));
    EXPECT_FALSE(act()->loader());
    EXPECT_EQ(top(), act()->rewardMovie("Roller"));
    // The game is let go only when the ride takes over, so the stage is not empty in between.
    EXPECT_FALSE(act()->mainMovie());
    EXPECT_FALSE(act()->mainController());
    MovieClip* next = bar("next_btn");
    EXPECT_DOUBLE_EQ(next->y(), app::MonkeyMashReward::NEXT_Y);
    EXPECT_FALSE(next->visible());
    ASSERT_TRUE(runUntil([&] { return next->visible(); }, 10));
    // Visible but not yet opaque catches the fade under way; 1.1 s later it has to be complete.
    EXPECT_LT(next->alpha(), 1.0) << "it fades in";
    rt().advance(1100);
    EXPECT_DOUBLE_EQ(next->alpha(), 1.0);

    press(next);
    EXPECT_EQ(host->resets, 1);
    // Leaving takes the bar away as well, and the second press below must not lead to another
    // reset.
    EXPECT_FALSE(as->nav_mc);
    press(next);
    EXPECT_EQ(host->resets, 1) << "a second press does nothing";
    // The viewer has already cleaned up by itself, so destroy() has to put up with being called
    // again, and more than once.
    viewer->destroy();  // the document class's call when it removes the sample
    viewer->destroy();
}

TEST_F(MonkeyMashActTest, CloseLeadsBackFromEveryStage) {
    struct Stage {
        const char* name;
        std::function<void()> reach;
    };
    // Each entry drives a freshly opened viewer to one stage; the loop then closes it from there.
    // Loading holds the responses back to stay ahead of the intro, while the others let them
    // arrive.
    const std::vector<Stage> stages = {
        {"loading",
         [&] {
             memory->setHeld(true);
             ASSERT_TRUE(deliverUntil([&] { return as->nav_mc != nullptr; }));
             ASSERT_TRUE(runUntil([&] { return as->nav_mc->visible(); }));
             EXPECT_FALSE(act()->introMovie());
         }},
        {"intro", [&] { ASSERT_TRUE(started()); }},
        {"main",
         [&] {
             ASSERT_TRUE(started());
             ASSERT_TRUE(runUntil([&] { return act()->mainMovie(); }));
             press(bar("next_btn"));
             ASSERT_TRUE(act()->mainController());
         }},
        {"ride",
         [&] {
             ASSERT_TRUE(started());
             ASSERT_TRUE(runUntil([&] { return act()->rewardMovie("Bumper"); }, 60));
             press(bar("next_btn"));
             act()->playReward("Bumper");
             ASSERT_TRUE(act()->rewardController());
         }},
    };
    for (const Stage& s : stages) {
        SCOPED_TRACE(s.name);
        // The counter and the traces are cleared for each stage, since a reset or an "app closer"
        // line left by the previous one would satisfy the checks too early.
        host->resets = 0;
        platform::TraceSink::clear();
        open();
        s.reach();
        closeAndReturn();
        EXPECT_FALSE(viewer->parent());
        // Closing during loading may come before the act exists, so it is checked only when there
        // is one.
        if (act()) {
            EXPECT_FALSE(act()->introController());
            EXPECT_FALSE(act()->mainController());
            EXPECT_FALSE(act()->loader());
        }
        viewer->destroy();  // again, as the document class does
        memory->setHeld(false);
        // Whatever was still on its way arrives now, after the viewer was closed and destroyed,
        // and must not cause a second reset.
        memory->release();
        rt().runFrames(10);
        EXPECT_EQ(host->resets, 1);
        viewer = nullptr;
    }
}

TEST_F(MonkeyMashActTest, AListWithoutTheEntryLeadsBackBeforeAnyMovieIsAsked) {
    // Served again under the same address, this list takes the place of the one from SetUp. It is
    // well formed but lists another sample only.
    memory->serve(std::string(SITE) + "/xml/content/selected2nd.xml",
                  "<selected2nd><robot><navType>Gloss</navType></robot></selected2nd>");
    open();
    ASSERT_TRUE(runUntil([&] { return host->resets == 1; }));
    EXPECT_TRUE(traced("app system: no entry monkeymash in the content list"));
    EXPECT_FALSE(viewer->act());
    EXPECT_EQ(viewer->parent(), nullptr);
    EXPECT_FALSE(requested("intro"));
    // Two more seconds and a few frames give a delayed second return the chance to show.
    rt().advance(2000);
    rt().runFrames(5);
    EXPECT_EQ(host->resets, 1) << "the return runs once";
}

TEST_F(MonkeyMashActTest, AListThatCannotBeReadLeadsBack) {
    // With a 404 there is no list to search, but the outcome is the same as for a missing entry:
    // one return and no act made.
    memory->serve(std::string(SITE) + "/xml/content/selected2nd.xml", "", 404);
    open();
    ASSERT_TRUE(runUntil([&] { return host->resets == 1; }));
    EXPECT_TRUE(traced("ioErrorHandler: "));
    EXPECT_FALSE(viewer->act());
}

}  // namespace

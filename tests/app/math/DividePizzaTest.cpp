// The pizza activity's frame: loading, the nav bar and the change of scene, the title, the step
// clean-up's hints and closing from every scene.
#include <gtest/gtest.h>

#include "PizzaFixture.h"
#include "app/core/SparkleGenerator.h"
#include "app/math/PizzaToppings.h"

using namespace pizza_test;

namespace {
// Adds nothing of its own: create, open, goTo, nav and the other helpers come from PizzaFixture.
class DividePizzaTest : public PizzaFixture {};
}  // namespace

TEST_F(DividePizzaTest, LoadsUnderTheLoaderAndOpensOnSceneOne) {
    // Loads are held before the viewer is created, so the state under the loader can be checked
    // before anything arrives.
    memory->setHeld(true);
    host.markShifts = true;
    create();
    EXPECT_EQ(host.bg->colorTransform().color(), DividePizza::TINT);
    ASSERT_TRUE(viewer->navBar());
    EXPECT_EQ(nav("close_btn")->x(), 1000);
    EXPECT_EQ(nav("next_btn")->x(), 1000);
    EXPECT_EQ(nav("back_btn")->x(), 1000);
    EXPECT_FALSE(nav("next_btn")->visible());
    EXPECT_FALSE(nav("back_btn")->visible());
    EXPECT_TRUE(viewer->loader());
    EXPECT_FALSE(viewer->movie());

    ASSERT_TRUE(runUntil(
        [&] {
            // Letting replies go from inside the condition feeds the load a little on each check
            // until the movie is there.
            memory->release(1);
            return viewer->movie() != nullptr;
        },
        60));
    EXPECT_FALSE(viewer->loader());
    // The movie lies at the bottom and the nav bar on top, so the scenes cannot cover the buttons.
    EXPECT_EQ(viewer->getChildAt(0), viewer->movie());
    EXPECT_EQ(viewer->getChildAt(viewer->numChildren() - 1), viewer->navBar());
    EXPECT_EQ(viewer->frame(), 1);
    EXPECT_EQ(sound(), "makeApizza");
    // The pizza fades in over half a second; Next is there at once, Back is not.
    EXPECT_LT(viewer->pizza()->alpha(), 0.2);
    // Just past the half-second fade, so the alpha must have reached exactly 1.
    seconds(0.6);
    EXPECT_DOUBLE_EQ(viewer->pizza()->alpha(), 1);
    EXPECT_TRUE(nav("next_btn")->visible());
    EXPECT_DOUBLE_EQ(nav("next_btn")->alpha(), 1);
    EXPECT_FALSE(nav("back_btn")->visible());
    EXPECT_FALSE(viewer->writeFile());
}

TEST_F(DividePizzaTest, CloseWhileLoadingCancelsTheLoadAndReturnsOnce) {
    memory->setHeld(true);
    create();
    press(nav("close_btn"));
    EXPECT_EQ(host.indexCalls, 1);
    EXPECT_FALSE(viewer->parent());
    // The reply is let go after the close, and the condition that is never true simply runs the
    // clock for its full 30 turns. A late arrival must neither build the movie nor return to the
    // index a second time.
    memory->release(1);
    runUntil([] { return false; }, 30);
    EXPECT_FALSE(viewer->movie());
    EXPECT_EQ(host.indexCalls, 1);
}

TEST_F(DividePizzaTest, NextAndBackStepOneFrameAndEnterThatScene) {
    open();
    struct Step {
        bool next;
        int frame;
        bool back, nextShown;
        const char* sound;
    };
    // Four steps forward and four back, starting from frame 1. Next is hidden on frames 2 to 5,
    // yet a press on it still steps on, so the test need not do each scene's work first.
    const Step steps[] = {{true, 2, true, false, ""},
                          {true, 3, true, false, ""},
                          {true, 4, true, false, "labelPizza"},
                          {true, 5, true, false, "cutPizza"},
                          {false, 4, true, false, "labelPizza"},
                          {false, 3, true, false, ""},
                          {false, 2, true, false, ""},
                          {false, 1, false, true, "makeApizza"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.frame);
        press(nav(s.next ? "next_btn" : "back_btn"));
        EXPECT_EQ(viewer->frame(), s.frame);
        EXPECT_EQ(nav("back_btn")->visible(), s.back);
        EXPECT_EQ(nav("next_btn")->visible(), s.nextShown);
        // An empty name marks a frame whose sound is not checked.
        if (*s.sound) {
            EXPECT_EQ(sound(), s.sound);
        }
        EXPECT_TRUE(viewer->scene());
    }
    // Back on the first frame stays there.
    press(nav("back_btn"));
    EXPECT_EQ(viewer->frame(), 1);
}

TEST_F(DividePizzaTest, TheTitleReplaysTheScenesSoundOnlyOnceTheStripIsQuiet) {
    open();
    MovieClip* title = viewer->rootClip("title");
    ASSERT_TRUE(title);
    // Locked while "makeApizza" plays: a tap reaches nothing that speaks.
    EXPECT_FALSE(title->mouseEnabled());
    untilQuiet();
    EXPECT_TRUE(title->mouseEnabled());
    tap(title);
    EXPECT_EQ(sound(), "makeApizza");
    // These are the title's sounds, which can differ from the one heard on entering: frame 5 opens
    // with "cutPizza" but its title says "letsCutPizzaTitle".
    for (auto [frame, name] : {std::pair{2, "halves"}, {3, "quarters"}, {4, "labelPizza"}, {5, "letsCutPizzaTitle"}}) {
        goTo(frame);
        // The title is locked while the entry sound plays, so a tap before this would go unheard.
        untilQuiet();
        tap(title);
        EXPECT_EQ(sound(), name) << "frame " << frame;
    }
    // The last frame has no title sound: a press there plays nothing.
    goTo(7);
    untilQuiet(2000);
    press(title);
    EXPECT_FALSE(playing());
}

TEST_F(DividePizzaTest, CloseFromEverySceneLeavesNothingBehind) {
    for (int frame = 1; frame <= 7; ++frame) {
        SCOPED_TRACE(frame);
        // Each round opens a fresh viewer, so the count of returns starts again from zero.
        host.indexCalls = 0;
        open();
        goTo(frame);
        seconds(1);
        press(nav("close_btn"));
        EXPECT_EQ(host.indexCalls, 1);
        EXPECT_FALSE(viewer->parent());
        // The movie may still be held by the viewer, but it must be off the stage.
        EXPECT_FALSE(viewer->movie() && viewer->movie()->stage());
        EXPECT_TRUE(viewer->hints().empty());
        EXPECT_EQ(app::EventHandler::size(), 0u);
        // More than a minute passes after the close, so a timer left running would get its chance
        // to return to the index again.
        seconds(70);
        EXPECT_EQ(host.indexCalls, 1);
        viewer = nullptr;
    }
}

TEST_F(DividePizzaTest, NextOnTheLastFrameReportsFinishedAndCloses) {
    // Comes before opening, because the report of the start is already expected right after it.
    openReportGate();
    open();
    EXPECT_EQ(reports("/cgi-bin/inside-flash"), 1);
    goTo(7);
    EXPECT_EQ(viewer->frame(), 7);
    // Reaching the last frame does not close the activity; the press on Next that follows does.
    EXPECT_EQ(host.indexCalls, 0);
    next();
    EXPECT_EQ(host.indexCalls, 1);
    EXPECT_EQ(reports("nrate"), 1);
}

TEST_F(DividePizzaTest, TheSwayingOrbGoesDownAndBackWithoutEndAndTakesNoPresses) {
    open();
    ASSERT_EQ(viewer->hints().size(), 1u);
    app::SparkleGenerator* orb = viewer->hints()[0].get();
    EXPECT_FALSE(orb->mouseEnabled());
    const double y0 = orb->y();
    // One second of waiting, then four seconds down. The orb is low at 5 seconds, back up at 9 and
    // low again at 13, and that third leg shows the sway repeats. The tolerance of 1 allows for
    // the clock moving in frames.
    seconds(1 + 4);
    EXPECT_NEAR(orb->y(), y0 + app::PizzaToppings::SWAY, 1);
    seconds(4);
    EXPECT_NEAR(orb->y(), y0, 1);
    seconds(4);
    EXPECT_NEAR(orb->y(), y0 + app::PizzaToppings::SWAY, 1);
    // The topping under the orb still takes a finger.
    EXPECT_EQ(under(part("tomato1")), part("tomato1"));
}

// Scenes 5 to 7 of the pizza activity: cutting, recutting, eating with the share left written and
// spoken, and naming the pieces of the closing animation.
#include <gtest/gtest.h>

#include "PizzaFixture.h"
#include "app/core/SparkleGenerator.h"
#include "app/math/PizzaEating.h"
#include "app/math/PizzaNaming.h"
#include "platform/text/TextField.h"

using namespace pizza_test;

namespace {

// Slices are numbered 1 to 8 and are eaten in pairs. Positions are read in the slices' own parent,
// so the tests compare each one with a point noted before the cut.
class PizzaEatingTest : public PizzaFixture {
protected:
    MovieClip* slice(int n) const { return part("slice" + std::to_string(n)); }
    Point at(int n) const { return {slice(n)->x(), slice(n)->y()}; }
    // "(none)" tells a missing field from one that is there but empty, which the eating test
    // expects as "".
    std::string text(const char* name) const {
        platform::TextField* t = viewer->text(name);
        return t ? t->text() : "(none)";
    }
    // A finger on a slice, inside its wedge.
    void bite(int n) {
        MovieClip* s = slice(n);
        // The box is measured in stage coordinates because the pointer calls take them. Its middle
        // is pressed, where tap() would press the slice's origin.
        platform::Rectangle b = s->getBounds(&stage());
        stage().pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage().pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
};

}  // namespace

TEST_F(PizzaEatingTest, ACutMovesTheSlicesStepByStepAndAnotherButtonRecutsFromWhole) {
    open();
    goTo(5);
    EXPECT_EQ(sound(), "cutPizza");
    ASSERT_TRUE(viewer->text("labelTF"));
    // Both points are noted before the cut, as the whole pizza is the base for every offset below.
    const Point s1 = at(1), s3 = at(3);
    tap(part("button4"));
    EXPECT_TRUE(nav("next_btn")->visible()) << "Next at once";
    EXPECT_EQ(text("labelTF"), "fourths");
    EXPECT_EQ(part("button4")->currentLabel(), "_select");
    EXPECT_NE(under(part("button4")), part("button4")) << "the chosen cut takes no second press";
    // The steps are caught one at a time: by 0.55 s slice 1 has moved 10 in x only, and by 1.05 s
    // slices 1 and 3 have also parted by 10 each in y.
    seconds(0.55);
    EXPECT_NEAR(at(1).x, s1.x + 10, 0.01);
    EXPECT_NEAR(at(1).y, s1.y, 0.01);
    EXPECT_EQ(sound(), "scratch");
    seconds(0.5);
    EXPECT_NEAR(at(1).y, s1.y - 10, 0.01);
    EXPECT_NEAR(at(3).y, s3.y + 10, 0.01);
    seconds(0.2);
    EXPECT_EQ(sound(), "fourthsEqual");
    // Another button: back to whole, the earlier sounds cut, cut anew.
    tap(part("button2"));
    // No time has run since the tap, so the return to whole must be immediate and not a movement.
    EXPECT_NEAR(at(1).x, s1.x, 0.01);
    EXPECT_NEAR(at(1).y, s1.y, 0.01);
    EXPECT_FALSE(playing());
    EXPECT_EQ(part("button4")->currentLabel(), "_up");
    EXPECT_EQ(text("labelTF"), "halves");
    // Two seconds outlast the whole cut into 4, so a step left over from it would show here as a
    // change in y.
    seconds(2);
    EXPECT_NEAR(at(1).y, s1.y, 0.01) << "a cut into 2 has one step";
    EXPECT_EQ(viewer->division(), 2);
}

TEST_F(PizzaEatingTest, NextBeforeTheStepsRanStillCutsSceneSixAndEatingSpeaksTheShareLeft) {
    open();
    goTo(5);
    const Point s1 = at(1);
    tap(part("button4"));
    next();  // at once: none of the delayed steps has run
    ASSERT_EQ(viewer->frame(), 6);
    EXPECT_FALSE(viewer->text("labelTF"));
    // Scene 6 draws the pizza 40 further left, and the cut into fourths adds 10 in x and takes 10
    // in y: slice 1 ends at x - 30, y - 10, as if both steps had run.
    EXPECT_NEAR(at(1).x, s1.x - 40 + 10, 0.01);
    EXPECT_NEAR(at(1).y, s1.y - 10, 0.01);
    EXPECT_EQ(sound(), "eatPizza");
    EXPECT_EQ(text("remTF"), "1");
    EXPECT_FALSE(viewer->rootClip("redLine")->visible());
    // No bite while "eatPizza" plays.
    bite(1);
    EXPECT_TRUE(slice(1)->visible());
    untilQuiet();

    struct Bite {
        int slice;
        const char* sound;
        const char* num;
        const char* den;
    };
    // The bites mix even and odd slices to show that either one of a pair takes both. The text
    // counts fourths, so each pair eaten lowers the numerator by one.
    for (const Bite& b :
         {Bite{2, "remains6-8", "3", "4"}, Bite{3, "remains4-82", "2", "4"}, Bite{6, "remains2-8", "1", "4"}}) {
        SCOPED_TRACE(b.sound);
        bite(b.slice);
        // sound() is what plays now and lastSound() the end of the queue, so the share is spoken
        // after the scratch.
        EXPECT_EQ(sound(), "scratch");
        EXPECT_EQ(lastSound(), b.sound);
        EXPECT_EQ(text("numTF"), b.num);
        EXPECT_EQ(text("denomTF"), b.den);
        EXPECT_EQ(text("remTF"), "");
        EXPECT_EQ(viewer->text("numTF")->colorTransform().redOffset, 255);
        EXPECT_TRUE(DividePizza::glowing(viewer->pizza()));
        // The whole pair went, and nothing can be bitten until the share has been said.
        const int pair = (b.slice + 1) / 2 * 2;
        EXPECT_FALSE(slice(pair - 1)->visible());
        EXPECT_FALSE(slice(pair)->visible());
        EXPECT_FALSE(viewer->movie()->mouseChildren());
        untilQuiet();
        EXPECT_TRUE(viewer->movie()->mouseChildren());
        EXPECT_FALSE(DividePizza::glowing(viewer->pizza()));
        EXPECT_TRUE(viewer->text("numTF")->colorTransform().isIdentity());
        // The line's normal state is a transform with no red, not the identity that the texts go
        // back to.
        EXPECT_EQ(viewer->rootClip("redLine")->colorTransform().redMultiplier, 0);
    }
    EXPECT_FALSE(nav("next_btn")->visible());
    // Slice 8 takes 7 with it and nothing is left, so a single 0 replaces the fraction and its
    // line.
    bite(8);
    EXPECT_EQ(lastSound(), "zero");
    EXPECT_EQ(text("remTF"), "0");
    EXPECT_EQ(text("numTF"), "");
    EXPECT_FALSE(viewer->rootClip("redLine")->visible());
    // The last highlight is over by 2.1 s, and Next shows by 3.1 s after the bite.
    seconds(2.1);
    EXPECT_TRUE(viewer->text("remTF")->colorTransform().isIdentity());
    seconds(1);
    EXPECT_TRUE(nav("next_btn")->visible());
    // Back to scene 5 takes the fraction texts away and starts it afresh.
    press(nav("back_btn"));
    EXPECT_FALSE(viewer->text("remTF"));
    EXPECT_TRUE(viewer->text("labelTF"));
}

TEST_F(PizzaEatingTest, TheNamingSceneWaitsForItsAnimationThenEachTapSpeaksAndTakesOnlyItsOrb) {
    open();
    goTo(7);
    auto* naming = dynamic_cast<app::PizzaNaming*>(viewer->scene());
    ASSERT_TRUE(naming);
    EXPECT_EQ(sound(), "pizza");
    EXPECT_FALSE(nav("back_btn")->visible());
    // The wait is capped at 10 frames so that the animation is still running for the press below.
    untilQuiet(10);
    // press() sends the event straight to the clip, past the stage's targeting, so the scene
    // itself has to ignore it.
    press(part("half_mc"));  // during the animation: nothing
    EXPECT_NE(sound(), "oneHalf7");
    for (int i = 0; i < 200 && !naming->animationDone(); ++i) rt().runFrames(1);
    ASSERT_TRUE(naming->animationDone());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(naming->orbOf(i));
    tap(part("rightHalf_mc"));
    EXPECT_EQ(sound(), "oneHalf7");
    EXPECT_FALSE(naming->orbOf(0));
    EXPECT_TRUE(naming->orbOf(1));
    tap(part("quarter_mc"));
    EXPECT_EQ(sound(), "oneFourth7");
    EXPECT_FALSE(naming->orbOf(1));
    EXPECT_TRUE(naming->orbOf(2));
    // No frame has run since the animation ended, so the 3.1 s count from its end with both taps
    // falling inside the wait.
    seconds(3.1);
    EXPECT_TRUE(nav("next_btn")->visible()) << "the taps did not cancel Next";
}

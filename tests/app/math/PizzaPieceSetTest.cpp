// Scenes 1 to 3 of the pizza activity: toppings dropped anywhere, halves and quarters dragged or
// tapped into their cups, the whole-pizza animation and its replay, and the hints.
#include <gtest/gtest.h>

#include "PizzaFixture.h"
#include "app/core/SparkleGenerator.h"
#include "app/math/PizzaPieceSet.h"

using namespace pizza_test;
using app::PizzaPieceSet;

namespace {

class PizzaPieceSetTest : public PizzaFixture {
protected:
    PizzaPieceSet* set() const { return dynamic_cast<PizzaPieceSet*>(viewer->scene()); }
    // The hint containers and what they hold.
    int orbs() const {
        int n = 0;
        for (auto& h : viewer->hints()) n += h->spkOrb ? 1 : 0;
        return n;
    }
    int hands() const {
        int n = 0;
        for (auto& h : viewer->hints()) n += h->ht ? 1 : 0;
        return n;
    }
    Point where(const DisplayObject* o) const { return {o->x(), o->y()}; }
    Point far() const { return {60, 700}; }  // off the pizza, over the movie's background
};

}  // namespace

TEST_F(PizzaPieceSetTest, ToppingsDroppedAnywhereLandOnEverySliceOnceInTheOrderDropped) {
    open();
    drag(part("peppers2"), far());
    EXPECT_EQ(lastSound(), "bell");
    drag(part("tomato1"), {500, 100});
    EXPECT_EQ(viewer->toppings(), (std::vector<std::string>{"peppers2", "tomato1"}));
    EXPECT_FALSE(part("tomato1")->visible());
    MovieClip* circle = part("pizzaCircle");
    for (int s = 1; s <= 8; ++s) {
        auto* slice = circle->getChild<DisplayObjectContainer>("slice" + std::to_string(s));
        EXPECT_DOUBLE_EQ(slice->getChildByName("peppers2")->alpha(), 1);
        EXPECT_DOUBLE_EQ(slice->getChildByName("tomato1")->alpha(), 1);
        EXPECT_DOUBLE_EQ(slice->getChildByName("mushrooms1")->alpha(), 0);
    }
    // A dropped topping is gone: a finger there finds the pizza, not the topping again.
    EXPECT_NE(under(part("tomato1")), part("tomato1"));
    // The pick-up ended the swaying orb for good.
    EXPECT_EQ(orbs(), 0);
    seconds(20);
    EXPECT_EQ(orbs(), 0);

    // Later scenes show exactly those toppings; back on scene 1 the choice starts again.
    next();
    auto* slice = part("rightHalf")->getChild<DisplayObjectContainer>("slice2");
    EXPECT_DOUBLE_EQ(slice->getChildByName("tomato1")->alpha(), 1);
    EXPECT_DOUBLE_EQ(slice->getChildByName("jalapenos1")->alpha(), 0);
    press(nav("back_btn"));
    EXPECT_TRUE(viewer->toppings().empty());
}

TEST_F(PizzaPieceSetTest, HalvesSlideInThenADropOnTheWrongCupFliesBackWithTheHintsLater) {
    open();
    next();
    ASSERT_TRUE(set());
    MovieClip* left = part("leftHalf");
    MovieClip* right = part("rightHalf");
    // Both start at their cups and slide out over ten frames; "halves" when the left one is there.
    EXPECT_NEAR(where(left).x, part("leftHalfCup")->x(), 0.01);
    EXPECT_EQ(orbs(), 1);
    rt().runFrames(11);
    const Point home = where(left);
    EXPECT_GT(home.x, part("leftHalfCup")->x() + 200);
    EXPECT_EQ(sound(), "halves");
    untilQuiet();
    seconds(16);
    EXPECT_EQ(hands(), 1);

    // Onto the other half's cup: no sound, a 1 s flight back, the orb at 5 s and the hand at 15 s.
    drag(left, centre(part("rightHalfCup")));
    EXPECT_EQ(sound(), "click");
    EXPECT_EQ(orbs(), 0);
    EXPECT_FALSE(left->mouseEnabled());
    EXPECT_NE(under(left), left) << "a piece in flight cannot be picked up";
    seconds(1.05);
    EXPECT_NEAR(where(left).x, home.x, 0.01);
    EXPECT_NEAR(where(left).y, home.y, 0.01);
    EXPECT_TRUE(left->mouseEnabled());
    EXPECT_FALSE(set()->in("leftHalf"));
    seconds(4);
    EXPECT_EQ(orbs(), 1);
    // The hint points at the right half first, though the left one was dropped astray.
    EXPECT_NEAR(viewer->hints()[0]->spkOrb->x(), centre(right).x, 1);
    EXPECT_EQ(hands(), 0);
    seconds(10);
    EXPECT_EQ(hands(), 1);
    EXPECT_FALSE(nav("next_btn")->visible());
}

TEST_F(PizzaPieceSetTest, AHalfReleasedOverItsCupGoesInOnceAndTheLastOneBringsTheWholeAndNext) {
    open();
    next();
    rt().runFrames(12);
    MovieClip* right = part("rightHalf");
    drag(right, centre(part("rightHalfCup")));
    EXPECT_TRUE(set()->in("rightHalf"));
    EXPECT_NEAR(where(right).x, part("rightHalfCup")->x(), 0.01);
    // "bell", then the sound of one half in; the release was not also a stray drop.
    EXPECT_EQ(sound(), "bell");
    EXPECT_EQ(lastSound(), "halves1");
    seconds(1.2);
    EXPECT_NEAR(where(right).x, part("rightHalfCup")->x(), 0.01);

    // The other by a tap on its cup: it flies in, glowing, and all in plays the whole.
    MovieClip* left = part("leftHalf");
    tap(part("leftHalfCup"));
    EXPECT_TRUE(set()->in("leftHalf"));
    EXPECT_EQ(lastSound(), "halves2");
    EXPECT_TRUE(DividePizza::glowing(left));
    seconds(1.05);
    EXPECT_NEAR(where(left).x, part("leftHalfCup")->x(), 0.01);
    EXPECT_TRUE(DividePizza::glowing(right)) << "all glow into the whole";
    seconds(0.7);  // 1.75 s: moved together, the glows gone
    EXPECT_NEAR(where(left).x, part("leftHalfCup")->x() + 12, 0.01);
    EXPECT_NEAR(where(right).x, part("rightHalfCup")->x() - 12, 0.01);
    EXPECT_FALSE(DividePizza::glowing(left));
    EXPECT_FALSE(set()->replayArmed());
    seconds(1.5);  // 3.25 s: apart again, Next fading in
    EXPECT_NEAR(where(left).x, part("leftHalfCup")->x(), 0.01);
    EXPECT_TRUE(set()->replayArmed());
    EXPECT_TRUE(nav("next_btn")->visible());
    seconds(0.6);
    EXPECT_DOUBLE_EQ(nav("next_btn")->alpha(), 1);
    // A tap on a piece replays the whole.
    untilQuiet();
    tap(left);
    EXPECT_EQ(sound(), "halves2");
    EXPECT_TRUE(DividePizza::glowing(right));
}

TEST_F(PizzaPieceSetTest, QuarterSoundsCountThePiecesInAndPiecesStillFlyingKeepTheirGlow) {
    open();
    goTo(3);
    rt().runFrames(11);
    EXPECT_EQ(sound(), "quarters");
    struct Step {
        const char* cup;
        const char* in;
    };
    // Whichever quarter goes in first, the sound counts one.
    for (const Step& s :
         {Step{"quarter3Cup", "quarter1"}, Step{"quarter1Cup", "quarter2"}, Step{"quarter4Cup", "quarter3"}}) {
        tap(part(s.cup));
        EXPECT_EQ(lastSound(), s.in) << s.cup;
    }
    // quarter3 and quarter1 still fly when the last goes in: every quarter glows into the whole.
    seconds(0.3);
    tap(part("quarter2Cup"));
    EXPECT_EQ(lastSound(), "quarter4");
    seconds(0.9);
    for (int q = 1; q <= 4; ++q) EXPECT_TRUE(DividePizza::glowing(part("quarter" + std::to_string(q)))) << q;
    seconds(0.8);
    const Point q1 = where(part("quarter1"));
    EXPECT_NEAR(q1.x, part("quarter1Cup")->x() - 12, 0.01);
    EXPECT_NEAR(q1.y, part("quarter1Cup")->y() + 12, 0.01);
}

TEST_F(PizzaPieceSetTest, TheQuarterHintsPointAtTheLowestQuarterNotYetIn) {
    open();
    goTo(3);
    rt().runFrames(11);
    tap(part("quarter1Cup"));
    seconds(5.1);
    ASSERT_EQ(orbs(), 1);
    EXPECT_NEAR(viewer->hints()[0]->spkOrb->x(), centre(part("quarter2")).x, 1);
    // A press on a piece is a step: the pending hints go and come back 5 s and 15 s later.
    EXPECT_EQ(under(part("quarter3")), part("quarter3"));
    drag(part("quarter3"), far());
    EXPECT_EQ(orbs(), 0);
    seconds(5.1);
    EXPECT_EQ(orbs(), 1);
    seconds(10);
    EXPECT_EQ(hands(), 1);
    seconds(30);
    EXPECT_EQ(hands(), 0) << "the hand goes 30 s after it came";
}

TEST_F(PizzaPieceSetTest, NextWhileAPieceIsHeldLeavesNothingOfTheDragBehind) {
    open();
    next();
    rt().runFrames(12);
    const Point p = centre(part("rightHalf"));
    stage().pointerDown(p.x, p.y);
    stage().pointerMove(p.x - 100, p.y);
    ASSERT_TRUE(viewer->dragged());
    next();
    EXPECT_FALSE(viewer->dragged());
    stage().pointerUp(p.x - 100, p.y);  // the old scene's release road is gone
    EXPECT_FALSE(traced("EventHandler Error"));
    rt().runFrames(12);
    MovieClip* q = part("quarter1");
    drag(q, centre(part("quarter1Cup")));
    EXPECT_TRUE(set()->in("quarter1"));
}

/*
 * Checks the on-screen hints, bursts of sparks and a pointing hand, by running frames and reading
 * positions, scales, alpha and parents. Hints come either from the SparkGenPt on the stage, which
 * keeps them in spk, spkOrb and ht and clears them after a time, or from a direct init, in which
 * case the test looks after them. Frame listeners of the hints go through the EventHandler ledger,
 * so clearing it stops their motion. Tests hold their own reference to a hint they want to inspect
 * after the generator has let it go.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "app/core/HandToggle.h"
#include "app/core/Spark.h"
#include "app/core/SparkGenPt.h"
#include "app/core/SparkleGenerator.h"
#include "app/core/Sparkles.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/Tween.h"

using namespace platform;
using app::EventHandler;
using app::HandToggle;
using app::SparkGenPt;
using app::SparkleGenerator;

namespace {

class HintsTest : public testing_support::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        // Has to follow the base SetUp, whose reset() clears ClassSpace and would throw the loaded
        // libraries out again.
        loadKit();
        gen = make<SparkGenPt>();
        stage().addChild(gen);
    }
    void TearDown() override {
        // Lets go of the fixture's reference while the runtime is still up.
        gen = nullptr;
        KitFixture::TearDown();
    }
    // A 100 x 60 button centred on (x, y).
    Ref<Sprite> button(double x, double y) {
        // Drawn around its own origin, so x and y are the centre: a button at (300, 200) covers
        // 250 to 350 across and 170 to 230 down. The hand positions expected below build on these
        // halves, 50 and 30.
        auto b = make<Sprite>();
        b->graphics().beginFill(0x3366CC);
        b->graphics().drawRect(-50, -30, 100, 60);
        b->setX(x);
        b->setY(y);
        stage().addChild(b);
        return b;
    }
    // A hand on the stage, set up as the generator would.
    Ref<HandToggle> hand(DisplayObject* a, DisplayObject* b, const char* dir, int delay, double offset,
                         bool turning = true) {
        // The generator knows nothing of this hand, so clearSparkles will not take it away; a test
        // that needs it gone calls destroy() or removes it from its parent.
        auto h = make<HandToggle>();
        h->init(a, b, dir, delay, offset, turning, 1);
        stage().addChild(h);
        return h;
    }
    Ref<SparkGenPt> gen;
};

TEST_F(HintsTest, BurstWithHandClearsTogetherAfterSixtySeconds) {
    auto btn = button(300, 200);
    gen->addSparkles(btn.get(), 3, 0xFFFFFF, 10, 1);
    gen->handToggle(btn.get(), nullptr, "right", 12, 0);
    ASSERT_TRUE(gen->spk);
    ASSERT_TRUE(gen->ht);
    // Own references, because the generator's fields are empty after the clear while the checks at
    // the end still need both objects.
    auto burst = gen->spk;
    auto ht = gen->ht;
    EXPECT_EQ(burst->x(), 300);
    EXPECT_EQ(burst->y(), 200);
    EXPECT_EQ(burst->scaleX(), 3);
    EXPECT_EQ(burst->colorTransform().color(), 0xFFFFFFu);
    ASSERT_EQ(gen->filters().size(), 1u);
    auto* shadow = std::get_if<DropShadowFilter>(&gen->filters()[0]);
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->distance, 3);
    EXPECT_EQ(shadow->angle, 90);
    EXPECT_EQ(shadow->color, 0x333333u);
    EXPECT_DOUBLE_EQ(shadow->alpha, 0.6);

    // Looks at 59.9 s and again at 60.1 s. By itself a hand with delay 12 would stay for 60 + 12 /
    // 12 = 61 s, so its absence at 60.1 s shows that the burst's clear takes the hand along.
    rt().advance(59900);
    EXPECT_EQ(burst->parent(), gen.get());
    EXPECT_EQ(ht->parent(), gen.get());
    rt().advance(200);
    EXPECT_FALSE(gen->spk);
    EXPECT_FALSE(gen->ht);
    EXPECT_EQ(burst->parent(), nullptr);
    EXPECT_EQ(ht->parent(), nullptr);
    // Being off the stage is not enough: the frame listeners must be gone as well, the hand's on
    // itself and the burst's on its inner clip.
    EXPECT_FALSE(ht->hasEventListener(Event::ENTER_FRAME));
    EXPECT_FALSE(burst->inner().hasEventListener(Event::ENTER_FRAME));
}

TEST_F(HintsTest, HandAloneClearsAfterSixtySecondsPlusItsDelay) {
    auto btn = button(300, 200);
    gen->handToggle(btn.get(), nullptr, "down", 120, 0);  // 60 + 120 / 12 = 70 s
    auto ht = gen->ht;
    rt().advance(69900);
    EXPECT_EQ(ht->parent(), gen.get());
    rt().advance(200);
    EXPECT_EQ(ht->parent(), nullptr);
    EXPECT_FALSE(gen->ht);
}

TEST_F(HintsTest, ClearSparklesLeavesAPendingHandClear) {
    auto btn = button(300, 200);
    gen->handToggle(btn.get(), nullptr, "down", 120, 0);
    rt().advance(10000);
    // Removes the hand but leaves its timed clear running, which the rest of the test relies on.
    gen->clearSparkles();  // the next press: everything goes
    EXPECT_FALSE(gen->ht);
    EXPECT_EQ(gen->numChildren(), 0);
    // A hand made later without an auto-clear of its own is taken by the pending one at 70 s.
    rt().advance(10000);
    // Made at 20 s. After 49.9 s more the clock stands at 69.9 s and the hand is still there; the
    // next 0.2 s pass the 70 s set by the first hand.
    gen->handPt({500, 500}, nullptr, "up", 0, 10);
    auto later = gen->ht;
    rt().advance(49900);
    EXPECT_EQ(later->parent(), gen.get());
    rt().advance(200);
    EXPECT_EQ(later->parent(), nullptr);
}

TEST_F(HintsTest, NextPressRemovesTheHintAndItsAutoClear) {
    struct Owner : Object {
        Ref<SparkleGenerator> gen;
        void onPress(MouseEvent&) { gen->clearSparkles(); }
    };
    auto btn = button(300, 200);
    auto owner = make<Owner>();
    owner->gen = gen;
    btn->addEventListener(MouseEvent::MOUSE_DOWN, owner.get(), &Owner::onPress);
    gen->addSparklesOrb(btn.get(), 2);
    ASSERT_TRUE(gen->spkOrb);
    EXPECT_EQ(gen->spkOrb->className(), "SparklesOrb");
    EXPECT_EQ(gen->spkOrb->scaleX(), 2);
    EXPECT_EQ(gen->spkOrb->x(), 300);
    rt().advance(5000);
    // The middle of the button, underneath the orb, so the press has to pass through the hint
    // before it can clear it.
    stage().pointerDown(300, 200);
    stage().pointerUp(300, 200);
    rt().runFrames(1);
    EXPECT_FALSE(gen->spkOrb);
    EXPECT_EQ(gen->numChildren(), 0);
    // Nothing of it is pending any more: a new hint is not cut short at the old 60 s.
    rt().advance(1000);
    // Made at about 6 s. 55 s later the clock is past 61 s, beyond the old hint's 60 s but short
    // of this one's own end at about 66 s.
    gen->addSparkles(btn.get(), 3, 0, 10, 1);
    rt().advance(55000);
    EXPECT_TRUE(gen->spk);
}

// Every kind of hint, made through the generator or on its own, lies over the button it points
// at, and a pointer press anywhere on the button still reaches the button.
TEST_F(HintsTest, PressesGoThroughEveryHintToTheButtonBelow) {
    struct Counter : Object {
        DisplayObject* button = nullptr;
        int hits = 0;
        // Counts a press only when the button itself is the target.
        void onPress(MouseEvent& e) { hits += e.target() == button; }
    };
    // make fills hold only when the hint stands on the stage by itself; hold stays null for hints
    // inside gen, and the loop picks the object to test accordingly.
    struct Case {
        const char* name;
        std::function<void(DisplayObject* btn, Ref<DisplayObject>& hold)> make;
    };
    const Case cases[] = {
        {"burst", [this](DisplayObject* b, Ref<DisplayObject>&) { gen->addSparkles(b, 3, 0xFFFFFF, 10, 1); }},
        {"orb", [this](DisplayObject* b, Ref<DisplayObject>&) { gen->addSparklesOrb(b, 3); }},
        {"hand on the target",
         [this](DisplayObject* b, Ref<DisplayObject>&) {
             // The negative offset moves the hand onto the button: 300 - 50 + 60 = 310 for its x.
             gen->handToggle(b, nullptr, "right", 0, -60);
             gen->ht->setScale(2);
         }},
        {"points",
         [this](DisplayObject*, Ref<DisplayObject>&) {
             gen->addSparkOrbPt({300, 200}, 3);
             gen->handPt({300, 200}, nullptr, "down", 0, -40, true, 2);
         }},
        {"burst on its own",
         [this](DisplayObject*, Ref<DisplayObject>& hold) {
             auto s = make<app::Sparkles>();
             s->init(10, 1);
             s->setX(300);
             s->setY(200);
             s->setScale(3);
             stage().addChild(s);
             hold = s;
         }},
        {"hand on its own",
         [this](DisplayObject* b, Ref<DisplayObject>& hold) { hold = hand(b, nullptr, "up", 0, -40); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto btn = button(300, 200);
        auto counter = make<Counter>();
        counter->button = btn.get();
        btn->addEventListener(MouseEvent::MOUSE_DOWN, counter.get(), &Counter::onPress);
        Ref<DisplayObject> hold;
        // Each new button is added on top of gen. Without this step it would cover the hints, and
        // the presses would reach it whatever the hints did.
        stage().setChildIndex(gen.get(), stage().numChildren() - 1);
        c.make(btn.get(), hold);
        // Gives the burst time to throw sparks and the hand time to appear.
        rt().runFrames(12);
        // The hint really covers part of the button, so a press there would be lost to it.
        DisplayObject* hint = hold ? hold.get() : gen.get();
        ASSERT_TRUE(hint->hitTestObject(*btn));
        int presses = 0;
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < 9; ++j, ++presses) {
                // A grid of 81 points, x from 252 to 348 and y from 172 to 228, which stays just
                // inside the button's edges.
                double x = 300 - 48 + i * 12, y = 200 - 28 + j * 7;
                stage().pointerDown(x, y);
                stage().pointerUp(x, y);
            }
        EXPECT_EQ(counter->hits, presses);
        // Empties the generator only. A hint of its own is taken off through its parent, and the
        // button goes too, so nothing of this case is left for the next one.
        gen->clearSparkles();
        if (hold && hold->parent()) hold->parent()->removeChild(hold.get());
        stage().removeChild(btn.get());
    }
}

TEST_F(HintsTest, BurstsFollowOneAnother) {
    auto btn = button(300, 200);
    gen->addSparkles(btn.get(), 3, 0, 10, 1);
    auto burst = gen->spk;
    EXPECT_TRUE(burst->colorTransform().isIdentity());  // colour 0: the sparks' own colours
    rt().runFrames(1);
    auto first = burst->sparks();
    int n = static_cast<int>(first.size());
    ASSERT_GE(n, 2);
    ASSERT_LE(n, 7);
    // count() is one higher than the number of live sparks, so a count of 1 means that the burst
    // has died out.
    EXPECT_EQ(burst->count(), n + 1);
    for (auto& s : first) {
        EXPECT_EQ(s->className(), "Spark");
        EXPECT_EQ(s->currentFrame(), 1);
        EXPECT_GE(s->scaleX(), 0.1);
        EXPECT_LE(s->scaleX(), 0.24);
        EXPECT_LE(std::hypot(s->x(), s->y()), 10 + 10 + 4 + 1);
    }
    // No new burst while a spark of this one lives; then one starts on the next tick.
    int ticks = 0;
    // The limit of 2000 ticks keeps a spark that never dies from hanging the test; the assertion
    // after the loop then reports it.
    while (burst->count() > 1 && ticks < 2000) {
        rt().runFrames(1);
        ++ticks;
        if (burst->count() > 1) {
            EXPECT_EQ(burst->sparks(), first);
        }
    }
    ASSERT_EQ(burst->count(), 1);
    for (auto& s : first) EXPECT_EQ(s->parent(), nullptr);
    rt().runFrames(1);
    // first still holds the old sparks, so a new one cannot turn up at an old address and make the
    // lists equal by chance.
    EXPECT_NE(burst->sparks(), first);
    EXPECT_GT(burst->count(), 2);
}

TEST_F(HintsTest, LedgerClearingFreezesTheHintAndDropsItsAutoClear) {
    auto btn = button(300, 200);
    gen->addSparkles(btn.get(), 3, 0xFFFFCC, 10, 1);
    gen->handToggle(btn.get(), nullptr, "right", 0, 0);
    rt().runFrames(5);
    auto sparks = gen->spk->sparks();
    std::vector<double> scales;
    for (auto& s : sparks) scales.push_back(s->scaleX());
    double handX = gen->ht->hand().x();
    // Stops the motion and the pending clear together but takes nothing off the stage.
    EventHandler::removeAllEvents();
    // Longer than the 60 s after which the burst would have cleared itself. Scales and hand
    // position are compared exactly, so even one more tick of movement would show.
    rt().advance(61000);
    ASSERT_TRUE(gen->spk);  // the owner still removes the generator
    for (std::size_t i = 0; i < sparks.size(); ++i) EXPECT_EQ(sparks[i]->scaleX(), scales[i]);
    EXPECT_EQ(gen->ht->hand().x(), handX);
}

TEST_F(HintsTest, HintsOnMissingTargetsAreTraceLines) {
    gen->addSparkles(nullptr, 3, 0, 10, 1);
    auto gone = make<Sprite>();  // made, never shown, or already taken off
    gen->addSparklesOrb(gone.get());
    gen->handToggle(gone.get(), nullptr, "up", 10, 0);
    EXPECT_TRUE(traced("SparkleGenerator: addSparkles: no target"));
    EXPECT_TRUE(traced("SparkleGenerator: addSparklesOrb: no target"));
    EXPECT_TRUE(traced("SparkleGenerator: handToggle: no target"));
    EXPECT_EQ(gen->numChildren(), 0);
    EXPECT_FALSE(gen->spk || gen->ht || gen->spkOrb);
    // Both clears have to cope with a generator that holds no hint.
    gen->clearSparkles();
    gen->clearHandToggle();

    // A hand whose second target went away is a plain poke at the first.
    auto btn = button(300, 200);
    auto h = hand(btn.get(), gone.get(), "right", 0, 0);
    EXPECT_TRUE(traced("HandToggle: second target removed"));
    rt().runFrames(8);
    EXPECT_EQ(h->y(), 200);
}

TEST_F(HintsTest, HandStartPositions) {
    auto btn = button(400, 300);  // 100 x 60: hw 50, hh 30
    // The hand starts outside the target's edge, offset away, on the side it points from. "down"
    // gives y = 300 - 30 - 10 = 260, "left" gives x = 400 + 50 + 10 = 460, and "right" with -60
    // gives x = 400 - 50 + 60 = 410.
    struct Case {
        const char* dir;
        double offset, x, y, rotation;
    };
    const Case cases[] = {
        {"down", 10, 400, 260, 180}, {"left", 10, 460, 300, -90},  {"up", 10, 400, 340, 0},
        {"right", 10, 340, 300, 90}, {"right", -60, 410, 300, 90},  // onto the target, as next buttons do
    };
    for (const Case& c : cases) {
        auto h = hand(btn.get(), nullptr, c.dir, 5, c.offset);
        EXPECT_EQ(h->x(), c.x) << c.dir << " " << c.offset;
        EXPECT_EQ(h->y(), c.y) << c.dir << " " << c.offset;
        EXPECT_EQ(h->hand().rotation(), c.rotation) << c.dir;
        // Just made, with a delay of 5 ticks still to run, so it is hidden and its alpha is 0.
        EXPECT_FALSE(h->visible());
        EXPECT_EQ(h->alpha(), 0);
        // For "left" the clip is mirrored besides being turned; the other directions only turn it.
        EXPECT_EQ(h->handClip().scaleX(), std::string(c.dir) == "left" ? -1 : 1);
        h->destroy();
    }
    // A point of zero size: exactly the offset away.
    gen->handPt({200, 100}, nullptr, "right", 5, 20);
    // A point has no half width to add, so x = 200 - 20 = 180. The second call below replaces ht
    // but leaves the first hand on the stage.
    EXPECT_EQ(gen->ht->x(), 180);
    EXPECT_EQ(gen->ht->y(), 100);
    gen->handPt({200, 100}, nullptr, "down", 5, 20, true, 1.7);
    EXPECT_EQ(gen->ht->y(), 80);
    EXPECT_EQ(gen->ht->handClip().scaleY(), 1.7);
    EXPECT_EQ(gen->numChildren(), 2);  // the two hands; the markers are gone
}

TEST_F(HintsTest, HandAppearsAfterItsDelayAndPokes) {
    auto btn = button(400, 300);
    auto h = hand(btn.get(), nullptr, "right", 60, 0);
    // A delay of 60 means 60 hidden ticks. The next tick shows the hand at alpha 0, and ten more
    // bring it to 1; it is compared with a tolerance because fractional steps may not add up
    // exactly.
    rt().runFrames(60);
    EXPECT_FALSE(h->visible());
    rt().runFrames(1);  // the 61st tick
    EXPECT_TRUE(h->visible());
    EXPECT_EQ(h->alpha(), 0);
    rt().runFrames(9);
    EXPECT_LT(h->alpha(), 1);
    rt().runFrames(1);
    EXPECT_NEAR(h->alpha(), 1, 1e-9);
    // Pokes: 12 ticks each, out to 24 px away from the target (left, for "right") and back.
    auto h2 = hand(btn.get(), nullptr, "right", 0, 0);
    // With delay 0 the first tick only shows the hand, so the 24 recorded after it are two whole
    // pokes: six steps of 4 px out and six back.
    rt().runFrames(1);
    std::vector<double> xs;
    for (int i = 0; i < 24; ++i) {
        rt().runFrames(1);
        xs.push_back(h2->hand().x());
    }
    const std::vector<double> poke{-4, -8, -12, -16, -20, -24, -20, -16, -12, -8, -4, 0};
    EXPECT_EQ(std::vector<double>(xs.begin(), xs.begin() + 12), poke);
    EXPECT_EQ(std::vector<double>(xs.begin() + 12, xs.end()), poke);
    EXPECT_EQ(h2->x(), 350);  // the container stays put
    struct Axis {
        const char* dir;
        bool onY;
        double sign;
    };
    for (Axis a : {Axis{"left", false, 1}, Axis{"down", true, -1}, Axis{"up", true, 1}}) {
        auto h3 = hand(btn.get(), nullptr, a.dir, 0, 0);
        rt().runFrames(7);  // shown, then six steps out
        // Each direction moves along one axis and away from the target, so "down" backs off
        // upwards (-24) and "left" to the right (+24); the other axis must stay at 0.
        EXPECT_EQ(a.onY ? h3->hand().y() : h3->hand().x(), 24 * a.sign) << a.dir;
        EXPECT_EQ(a.onY ? h3->hand().x() : h3->hand().y(), 0) << a.dir;
    }
}

TEST_F(HintsTest, DragHintCycle) {
    auto from = button(200, 300);
    auto to = button(600, 300);
    for (bool turning : {true, false}) {
        SCOPED_TRACE(turning ? "turning" : "not turning");
        auto h = hand(from.get(), to.get(), "right", 0, 0, turning);
        // x is 200 - 50 = 150 and y is 300, the place the hand must come back to at the end of the
        // cycle.
        Point start{h->x(), h->y()};
        rt().runFrames(1);   // shown
        rt().runFrames(36);  // three pokes on x
        EXPECT_EQ(h->x(), start.x);
        EXPECT_EQ(h->hand().x(), 0);
        // The glide: 15 px steps to 30 px above B, turning down on the way when asked.
        int steps = 0;
        double lastRot = h->hand().rotation();
        // Waits for an exact position, so the last step must land on the goal rather than near it.
        // The limit of 100 stops the loop if it never does.
        while (!(h->x() == 600 && h->y() == 270) && steps < 100) {
            rt().runFrames(1);
            ++steps;
            if (turning) {
                EXPECT_GE(h->hand().rotation(), lastRot);
            }
            lastRot = h->hand().rotation();
        }
        ASSERT_LT(steps, 100);
        // From (150, 300) to (600, 270) is about 451 px, and 451 / 15 rounds up to 31 steps; one
        // more or less is accepted.
        EXPECT_NEAR(steps, std::ceil(std::hypot(600 - start.x, 30) / 15), 1);
        EXPECT_EQ(h->hand().rotation(), turning ? 180 : 90);
        // Three pokes at B (on y when turning, else on x), fading in the third.
        double minY = 0, minX = 0;
        // The first two of the three pokes. Alpha has to be still at 1 after them, as the fade
        // belongs to the third.
        for (int i = 0; i < 24; ++i) {
            rt().runFrames(1);
            minY = std::min(minY, h->hand().y());
            minX = std::min(minX, h->hand().x());
        }
        EXPECT_EQ(turning ? minY : minX, -24);
        EXPECT_EQ(turning ? minX : minY, 0);
        EXPECT_EQ(h->alpha(), 1);
        for (int i = 0; i < 11; ++i) rt().runFrames(1);
        // The fade takes 0.12 off per tick and does not stop at zero: after 11 ticks alpha is 1 -
        // 1.32 = -0.32.
        EXPECT_NEAR(h->alpha(), 1 - 11 * 0.12, 1e-9);
        rt().runFrames(1);  // the last tick of the third poke: back to the start, again
        EXPECT_EQ(h->x(), start.x);
        EXPECT_EQ(h->y(), start.y);
        EXPECT_EQ(h->alpha(), 1);
        EXPECT_EQ(h->hand().rotation(), 90);
        // The new round starts poking at once, with no tick spent on showing the hand: six steps
        // of 4 px give -24.
        rt().runFrames(6);
        EXPECT_EQ(h->hand().x(), -24);  // poking at A again
        h->destroy();
        EXPECT_FALSE(h->hasEventListener(Event::ENTER_FRAME));
    }
}

TEST_F(HintsTest, DestroyLeavesNothingInTheLedger) {
    // Later sizes are compared with this one, so entries that exist before the hand is made do not
    // matter.
    std::size_t before = EventHandler::size();
    auto btn = button(400, 300);
    auto h = hand(btn.get(), nullptr, "up", 3, 0);
    EXPECT_EQ(EventHandler::size(), before + 1);
    // The hand waits under one frame handler and pokes under another. As the ledger refuses a
    // second listener of a type on the same object, the first has to be removed before the second
    // is added.
    rt().runFrames(10);  // now poking: a different handler, still one entry
    EXPECT_EQ(EventHandler::size(), before + 1);
    h->destroy();
    EXPECT_EQ(EventHandler::size(), before);
    EXPECT_FALSE(h->hasEventListener(Event::ENTER_FRAME));
    // Read after destroy(): five more frames must leave the hand exactly here.
    double y = h->hand().y();
    rt().runFrames(5);
    EXPECT_EQ(h->hand().y(), y);
}

}  // namespace

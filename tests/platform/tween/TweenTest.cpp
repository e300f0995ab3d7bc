/*
 * Runs tweens, delayed calls and timelines on a clock that moves frame by frame, then compares
 * sprite properties and recorded callbacks with values worked out by hand. The fixture gives a
 * test a fresh sprite and a recorder; a test starts tweens on the sprite, runs frames, and reads
 * back both. Nothing moves between calls that run frames, so the order of starting, advancing and
 * checking is part of what is tested. Linear easing is used where a value is checked midway, which
 * makes the expected number a plain proportion of elapsed time.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenTimeline.h"
#include "support/Recorder.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

using testing_support::Recorder;

// 20 frames a second: 50 ms a frame, so times in tests fall on frames.
class Tweens : public testing_support::TestRuntime {
protected:
    void SetUp() override {
        TestRuntime::SetUp();
        rt().setFrameRate(20);
        box = make<Sprite>();
        stage().addChild(box);
        log = make<Recorder>();
    }
    // Rounds instead of truncating, so a product that lands a hair below a whole number doesn't
    // lose a frame: 0.45 s is 9 frames. A time that isn't a multiple of 0.05 s goes to the nearest
    // frame.
    void seconds(double s) { rt().runFrames(static_cast<int>(std::lround(s * 20))); }
    Ref<Sprite> box;
    Ref<Recorder> log;
};

}  // namespace

// The power curves can be checked by hand: at 0.5, quadIn is 0.5² = 0.25 and strongIn is 0.5⁵ =
// 1/32, and an Out form is one minus the In form of 1 - t. An InOut form joins two half-size
// copies, so cubicInOut gives 4 · 0.25³ = 0.0625 at 0.25 and 1 - 0.0625 = 0.9375 at 0.75.
TEST(Ease, CurvesHitKnownValues) {
    struct Case {
        Ease ease;
        double t;
        double expect;
    };
    // Sine in is 1 - cos(t · π/2); at t = 0.5 that is about 0.2929.
    const double sineIn = 1 - std::cos(M_PI / 4);
    const Case cases[] = {
        {Ease::linear(), 0.3, 0.3},
        {Ease::quadIn(), 0.5, 0.25},
        {Ease::quadOut(), 0.5, 0.75},
        {Ease::cubicIn(), 0.5, 0.125},
        {Ease::cubicOut(), 0.5, 0.875},
        {Ease::quartIn(), 0.5, 0.0625},
        {Ease::strongIn(), 0.5, 1.0 / 32},
        {Ease::strongOut(), 0.5, 31.0 / 32},
        {Ease::sineIn(), 0.5, sineIn},
        {Ease::cubicInOut(), 0.25, 0.0625},
        {Ease::cubicInOut(), 0.5, 0.5},
        {Ease::cubicInOut(), 0.75, 0.9375},
        {Ease::backIn(), 0.5, 0.25 * (2.70158 * 0.5 - 1.70158)},
        {Ease::bounceOut(), 1, 1},
        {Ease::bounceOut(), 0.5, 0.765625},
        {Ease::elasticOut(), 0, 0},
        {Ease::elasticOut(), 1, 1},
        {Ease::quadInOut(), 0.25, 0.125},
        {Ease::sineInOut(), 0.5, 0.5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.ease(c.t), c.expect, 1e-9) << int(c.ease.curve()) << "/" << int(c.ease.mode()) << " at " << c.t;
    // These two curves leave the 0 to 1 range on purpose, so code that uses an ease must not
    // assume its result stays inside it.
    EXPECT_GT(Ease::elasticOut()(0.2), 1.0) << "elastic overshoots";
    EXPECT_LT(Ease::backIn()(0.2), 0.0) << "back pulls back first";
    EXPECT_EQ(Ease{}, Ease::quadOut()) << "the default ease";
}

// The delay shifts the whole run: at 0.75 s the tween is 0.25 s in, so x is 25. The samples at
// 0.25 and 2.0 check that x rests at the start value while waiting and at the end value
// afterwards.
TEST_F(Tweens, ValuesAreAPureFunctionOfElapsedTime) {
    Tween::to(box, 1, {.x = 100, .delay = 0.5, .ease = Ease::linear()});
    struct Step {
        double at;
        double x;
    };
    const Step steps[] = {{0.25, 0}, {0.5, 0}, {0.75, 25}, {1.0, 50}, {1.5, 100}, {2.0, 100}};
    double t = 0;
    for (const auto& s : steps) {
        // The table holds absolute times, while seconds() takes a step, so the time already run is
        // subtracted.
        seconds(s.at - t);
        t = s.at;
        EXPECT_NEAR(box->x(), s.x, 1e-9) << "at " << s.at << " s";
    }
}

TEST_F(Tweens, StartValuesAreReadWhenTheDelayEnds) {
    Tween::to(box, 1, {.x = 100, .delay = 1, .ease = Ease::linear()});
    seconds(0.5);
    box->setX(50);  // moved by someone else while the tween waits
    seconds(1.0);   // 0.5 s into the tween
    // From 50, read when the delay ended, halfway to 100 is 75. A start value read at creation
    // would have been 0 and given 50 here.
    EXPECT_NEAR(box->x(), 75, 1e-9);
}

TEST_F(Tweens, OneLongFrameJumpsStraightToTheEnd) {
    Tween::to(box, 1, {.x = 80, .onComplete = BoundMethod::fromFunction([&] {
                                    // Reads x while the callback runs, so the logged text shows
                                    // what the sprite held at that moment, not what it held after
                                    // the frame.
                                    log->note("done x=" + std::to_string(static_cast<int>(box->x())));
                                })});
    rt().runFrames(0);
    // Moves the clock well past the one-second duration before a single frame runs, so the tween
    // gets no intermediate step and must clamp to its end.
    rt().manualClock()->advance(5000);
    rt().runFrame();
    EXPECT_EQ(box->x(), 80);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"done x=80"})) << "completion after the final values";
}

TEST_F(Tweens, OnCompleteCarriesItsParameters) {
    struct Labels : Recorder {
        void labelDone(int id, std::string name, std::string sound) {
            note("label " + std::to_string(id) + " " + name + " " + sound);
        }
    };
    // The callback is bound to a raw pointer, so this reference has to keep the recorder alive
    // until the tween completes.
    auto labels = make<Labels>();
    Tween::to(box, 0.5,
              {.alpha = 0,
               .onComplete = bind(labels.get(), &Labels::labelDone, 3, std::string("half"), std::string("bell"))});
    seconds(0.5);
    EXPECT_EQ(labels->lines, (std::vector<std::string>{"label 3 half bell"}));
    EXPECT_EQ(box->alpha(), 0);
}

TEST_F(Tweens, FromShowsTheGivenValuesAtOnceAndEndsWhereItWas) {
    box->setX(300);
    box->setY(40);
    Tween::from(box, 0.5, {.x = 10, .y = 20, .ease = Ease::linear()});
    // Checked before any frame has run: the given values are written by the call itself, so the
    // sprite is not drawn for a frame at its old place. The position it had, 300 and 40, becomes
    // the end; halfway, x is 10 + 290 / 2 = 155.
    EXPECT_EQ(box->x(), 10);
    EXPECT_EQ(box->y(), 20);
    seconds(0.25);
    EXPECT_NEAR(box->x(), 155, 1e-9);
    seconds(0.25);
    EXPECT_EQ(box->x(), 300);
    EXPECT_EQ(box->y(), 40);
}

TEST_F(Tweens, FromToFromFramesCounts) {
    // With useFrames the duration of 10 is a count of frames, not seconds, so five frames are half
    // of it.
    Tween::fromTo(box, 10, {.alpha = 0}, {.alpha = 1, .ease = Ease::linear(), .useFrames = true});
    EXPECT_EQ(box->alpha(), 0);
    rt().runFrames(5);
    EXPECT_NEAR(box->alpha(), 0.5, 1e-9);
    rt().runFrames(5);
    EXPECT_EQ(box->alpha(), 1);
}

// A repeat of 1 means one pass more after the first, two in total. With yoyo the second pass runs
// backwards: 1.25 s is a quarter of the way back, so y is 75, and the tween ends at 0, not at 100.
// Completion is reported once, after the last pass.
TEST_F(Tweens, RepeatAndYoyo) {
    auto t = Tween::to(
        box, 1,
        {.y = 100, .ease = Ease::linear(), .repeat = 1, .yoyo = true, .onComplete = bind(log.get(), &Recorder::done)});
    struct Step {
        double at;
        double y;
    };
    const Step steps[] = {{0.5, 50}, {1.0, 100}, {1.25, 75}, {1.5, 50}, {2.0, 0}};
    double now = 0;
    for (const auto& s : steps) {
        seconds(s.at - now);
        now = s.at;
        EXPECT_NEAR(box->y(), s.y, 1e-9) << "at " << s.at;
    }
    EXPECT_EQ(log->lines.size(), 1u);
    EXPECT_FALSE(t->active());
}

// A repeat of -1 has no last pass, so the tween stays active and onComplete is not called. At 6 s
// it is halfway through the return pass, where cubicInOut(0.5) = 0.5 gives 150.
TEST_F(Tweens, RepeatForeverNeverCompletes) {
    auto t = Tween::to(box, 4,
                       {.y = 300,
                        .ease = Ease::cubicInOut(),
                        .repeat = -1,
                        .yoyo = true,
                        .onComplete = bind(log.get(), &Recorder::done)});
    seconds(4);
    EXPECT_NEAR(box->y(), 300, 1e-9);
    seconds(2);
    EXPECT_NEAR(box->y(), 150, 1e-9);
    // One pass takes 4 s, so 32 s is an even number of passes and y is back at 0.
    seconds(26);  // 32 s: eight whole cycles, back at the start
    EXPECT_NEAR(box->y(), 0, 1e-9);
    EXPECT_TRUE(t->active());
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(Tweens, TintAndFiltersTween) {
    Tween::to(box, 1, {.tint = 0x3D7B27u, .ease = Ease::linear()});
    seconds(0.5);
    // A tint blends two things at once: the sprite's own colour fades out as the multiplier goes
    // from 1 to 0, while the offset climbs to the tint's channel value. Halfway, red is 0.5 of the
    // original plus 61 / 2 = 30.5.
    EXPECT_NEAR(box->colorTransform().redMultiplier, 0.5, 1e-9);
    EXPECT_NEAR(box->colorTransform().redOffset, 0x3D / 2.0, 1e-9);
    seconds(0.5);
    ColorTransform full;
    full.setColor(0x3D7B27);
    EXPECT_EQ(box->colorTransform(), full);

    Tween::to(box, 1,
              {.dropShadow = DropShadowVars{.distance = 15, .alpha = 0.8, .blurX = 6, .blurY = 6, .color = 0u},
               .ease = Ease::linear()});
    seconds(0.05);
    // One frame in, the filter must already be there, and just once; later frames have to update
    // it, not add another.
    ASSERT_EQ(box->filters().size(), 1u);
    seconds(0.45);
    auto* d = std::get_if<DropShadowFilter>(&box->filters()[0]);
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(d->distance, 7.5, 1e-9) << "a shadow the tween adds grows from nothing";
    EXPECT_NEAR(d->alpha, 0.4, 1e-9);
    seconds(0.5);
    // Looked up again because the pointer refers to an entry in the sprite's filter list, and the
    // tween has been changing that list in the frames between.
    d = std::get_if<DropShadowFilter>(&box->filters()[0]);
    EXPECT_EQ(d->distance, 15);
    EXPECT_EQ(d->blurX, 6);

    // Replaces the whole list, so the finished shadow is gone and the glow is the sole filter left
    // to remove.
    box->setFilters({GlowFilter{0xFFFF00, 0.85, 10, 10, 2, 1, false, false}});
    Tween::to(box, 0.5, {.glow = GlowVars{.alpha = 0, .remove = true}});
    seconds(0.5);
    EXPECT_TRUE(box->filters().empty()) << "remove takes the glow off at the end";
}

TEST_F(Tweens, ScaleAboutAFixedPoint) {
    box->setX(400);
    box->setY(300);
    const Point fixed{512, 330};
    // The point of the sprite that lies under the fixed stage point at the start, here (112, 30).
    // If x and y follow the scale correctly, it maps back to the fixed point at any moment; at
    // scale 0.01 the sprite must sit at x = 512 - 1.12 = 510.88.
    Point localUnder = box->globalToLocal(fixed);
    Tween::to(box, 1, {.scale = 0.01, .transformAroundPoint = fixed});
    for (int i = 0; i < 4; ++i) {
        seconds(0.25);
        Point p = box->localToGlobal(localUnder);
        EXPECT_NEAR(p.x, fixed.x, 1e-6);
        EXPECT_NEAR(p.y, fixed.y, 1e-6);
    }
    EXPECT_NEAR(box->scaleX(), 0.01, 1e-12);
}

// Takeover goes property by property and happens when the newer tween first runs, not when it is
// made. In that frame the older tween has already moved x to 55, which becomes the newer one's
// start.
TEST_F(Tweens, ANewTweenTakesOverItsPropertiesFromAnOlderOne) {
    auto first = Tween::to(box, 1, {.x = 100, .y = 100, .ease = Ease::linear()});
    seconds(0.5);
    auto second = Tween::to(box, 1, {.x = 0, .ease = Ease::linear()});
    seconds(0.05);  // the newer one starts: it reads x = 55 and takes x over
    EXPECT_EQ(first->props() & Tween::X, 0u);
    EXPECT_NE(first->props() & Tween::Y, 0u);
    seconds(0.45);
    // Half of the newer tween's second has passed since it was made, so x is 27.5.
    EXPECT_NEAR(box->x(), 55 - 55 * 0.5, 1e-9) << "x belongs to the newer tween";
    EXPECT_NEAR(box->y(), 100, 1e-9) << "y ran on in the older";
    // Takes x, the one property the second tween still had. Losing it ends that tween early, which
    // must not count as completion.
    auto solo = Tween::to(box, 1, {.x = 10});
    seconds(0.05);
    EXPECT_FALSE(second->active()) << "a tween left with nothing dies";
    EXPECT_FALSE(second->completed());
}

TEST_F(Tweens, DelayedCallsInSecondsAndFrames) {
    Tween::delayedCall(0.5, bind(log.get(), &Recorder::step, 1));
    Tween::delayedCallFrames(3, bind(log.get(), &Recorder::step, 2));
    rt().runFrames(2);
    EXPECT_TRUE(log->lines.empty());
    rt().runFrames(1);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"step 2"}));
    rt().runFrames(6);
    EXPECT_EQ(log->lines.size(), 1u);
    // The timed call is due on the tenth frame and the counted one on the third, so they fire in
    // the reverse of the order they were made.
    rt().runFrames(1);  // frame 10 = 0.5 s
    EXPECT_EQ(log->lines, (std::vector<std::string>{"step 2", "step 1"}));
}

// A call made while a frame is running counts its ten frames from that frame, giving 10, 20, 30
// with no drift of one frame per hop. Running to 40 would also show a fourth hop if the countdown
// failed to stop.
TEST_F(Tweens, FrameCountedCallsMadeInsideAFrameCountFromThatFrame) {
    struct Chain : Object {
        std::vector<long> at;
        void hop(int left) {
            at.push_back(Runtime::get().frameCount());
            if (left > 0) Tween::delayedCallFrames(10, bind(this, &Chain::hop, left - 1));
        }
    };
    auto c = make<Chain>();
    Tween::delayedCallFrames(10, bind(c.get(), &Chain::hop, 2));
    rt().runFrames(40);
    EXPECT_EQ(c->at, (std::vector<long>{10, 20, 30}));
}

TEST_F(Tweens, KillDelayedCallsToFindsEveryCallOfThatMethodOnThatObject) {
    auto other = make<Recorder>();
    Tween::delayedCall(1, bind(log.get(), &Recorder::note, std::string("clear")));
    Tween::delayedCall(2, bind(log.get(), &Recorder::note, std::string("clear")));
    Tween::delayedCall(1, bind(log.get(), &Recorder::step, 7));
    Tween::delayedCall(1, bind(other.get(), &Recorder::note, std::string("clear")));
    // Matches on object and method together, whatever the delay: both "clear" calls on log go,
    // while step on the same object and note on the other recorder stay.
    Tween::killDelayedCallsTo(bind(log.get(), &Recorder::note, std::string("clear")));
    auto tl = TweenTimeline::create();
    tl->appendCall(bind(log.get(), &Recorder::step, 1), 0.5);
    tl->appendCall(bind(log.get(), &Recorder::step, 2));
    // Reaches the loose call with parameter 7 as well as the two inside the timeline.
    Tween::killDelayedCallsTo(bind(log.get(), &Recorder::step, 0));  // bound parameters do not matter
    seconds(3);
    EXPECT_TRUE(log->lines.empty());
    EXPECT_EQ(other->lines, (std::vector<std::string>{"clear"}));
}

TEST_F(Tweens, KillByHandleAndKillTweensOfLeaveValuesWhereTheyStood) {
    auto other = make<Sprite>();
    auto h = Tween::to(box, 1, {.x = 100, .ease = Ease::linear(), .onComplete = bind(log.get(), &Recorder::done)});
    Tween::to(other, 1, {.x = 100, .ease = Ease::linear()});
    Tween::delayedCall(0.5, bind(log.get(), &Recorder::note, std::string("clear")));
    seconds(0.5);
    EXPECT_TRUE(Tween::isTweening(box.get()));
    // Stops the sprite's tween at 50 without jumping to the end or calling onComplete; the other
    // sprite's tween runs on to 100.
    Tween::killTweensOf(box.get());
    EXPECT_FALSE(Tween::isTweening(box.get()));
    seconds(1);
    EXPECT_NEAR(box->x(), 50, 1e-9);
    EXPECT_EQ(other->x(), 100);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"clear"})) << "a delayed call is no tween of the box";
    auto h2 = Tween::delayedCall(0.5, bind(log.get(), &Recorder::done));
    h2->kill();
    seconds(1);
    EXPECT_EQ(log->lines.size(), 1u);
}

TEST_F(Tweens, KillAllNeverCompletesAnything) {
    auto tl = TweenTimeline::create({.onComplete = bind(log.get(), &Recorder::done)});
    tl->append(Tween::to(box, 1, {.y = 50, .ease = Ease::linear(), .onComplete = bind(log.get(), &Recorder::done)}));
    Tween::to(box, 1, {.x = 100, .ease = Ease::linear(), .onComplete = bind(log.get(), &Recorder::done)});
    Tween::delayedCall(0.5, bind(log.get(), &Recorder::done));
    Tween::delayedCallFrames(2, bind(log.get(), &Recorder::done));
    // One frame of twenty moves x by 100 / 20 = 5 and y by 50 / 20 = 2.5. The call counted in
    // frames is due on the second frame, so it is still pending when everything is killed.
    rt().runFrames(1);
    Tween::killAll();
    seconds(3);
    EXPECT_TRUE(log->lines.empty());
    EXPECT_NEAR(box->x(), 5, 1e-9) << "left where it stood";
    EXPECT_NEAR(box->y(), 2.5, 1e-9);
    EXPECT_EQ(rt().tweens().size(), 0u);
}

TEST_F(Tweens, WeakTargetsAndBadInput) {
    {
        auto gone = make<Sprite>();
        // The sprite's last reference goes at the end of this block. The tween doesn't keep its
        // target alive, so it ends without completing and log stays empty.
        Tween::to(gone, 1, {.x = 10, .onComplete = bind(log.get(), &Recorder::done)});
    }
    Tween::delayedCall(0.2, bind(make<Recorder>().get(), &Recorder::done));  // its object dies at once
    // A null target still returns a handle that can be used, only an inactive one, and leaves a
    // trace message.
    auto none = Tween::to(static_cast<DisplayObject*>(nullptr), 1, {.x = 1});
    EXPECT_TRUE(traced("Tween: no target"));
    EXPECT_FALSE(none->active());
    Tween::to(box, -1, {.x = 7, .delay = std::nan("")});  // a bad duration is 0: done at once
    seconds(2);
    EXPECT_TRUE(log->lines.empty());
    EXPECT_EQ(box->x(), 7);
}

// append places an item after the current end plus an optional gap; insert takes an absolute time.
// The x tweens cover 0 to 0.5 and 0.75 to 1.25, the y tween 0.5 to 1.0, and the appended call sits
// at 1.25, the very end, so it must run before the timeline's own completion.
TEST_F(Tweens, ATimelineRunsItsItemsInSequence) {
    auto tl = TweenTimeline::create({.onComplete = bind(log.get(), &Recorder::done)});
    tl->append(Tween::to(box, 0.5, {.x = 100, .ease = Ease::linear()}))
        .append(Tween::to(box, 0.5, {.x = 0, .ease = Ease::linear()}), 0.25)
        .appendCall(bind(log.get(), &Recorder::step, 1))
        .insertCall(bind(log.get(), &Recorder::step, 0), 0.1)
        .insert(Tween::to(box, 0.5, {.y = 10, .ease = Ease::linear()}), 0.5);
    EXPECT_NEAR(tl->duration(), 1.25, 1e-9);
    seconds(0.25);
    EXPECT_NEAR(box->x(), 50, 1e-9);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"step 0"}));
    seconds(0.5);  // 0.75: the gap
    EXPECT_EQ(box->x(), 100);
    EXPECT_NEAR(box->y(), 5, 1e-9);
    seconds(0.25);  // 1.0
    EXPECT_NEAR(box->x(), 50, 1e-9);
    tl->stop();
    seconds(1);
    EXPECT_NEAR(box->x(), 50, 1e-9) << "stopped";
    // Resumes from 1.0, where it was stopped; the second spent stopped doesn't count.
    tl->play();
    seconds(0.25);
    EXPECT_EQ(box->x(), 0);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"step 0", "step 1", "done"}));
}

TEST_F(Tweens, ClearingATimelineLeavesNothingToRun) {
    auto tl = TweenTimeline::create({.repeat = -1});
    tl->append(Tween::to(box, 0.3, {.scale = 1.2, .ease = Ease::linear()}))
        .append(Tween::to(box, 0.3, {.scale = 1, .ease = Ease::linear()}))
        .appendCall(bind(log.get(), &Recorder::step, 1));
    // One cycle is 0.6 s, so the call at its end runs at 0.6 and 1.2.
    seconds(1.25);  // two cycles and a bit: the call ran twice
    EXPECT_EQ(log->lines.size(), 2u);
    tl->stop();
    tl->clear();
    EXPECT_EQ(tl->size(), 0u);
    double s = box->scaleX();
    seconds(2);
    EXPECT_EQ(box->scaleX(), s);
    EXPECT_EQ(log->lines.size(), 2u);
    Tween::killTweensOf(box.get());  // nothing left to find, no crash
}

TEST_F(Tweens, KillTweensOfReachesIntoTimelines) {
    auto tl = TweenTimeline::create();
    tl->append(Tween::to(box, 1, {.x = 100, .ease = Ease::linear()}));
    tl->appendCall(bind(log.get(), &Recorder::step, 1));
    seconds(0.5);
    Tween::killTweensOf(box.get());
    seconds(1);
    EXPECT_NEAR(box->x(), 50, 1e-9);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"step 1"})) << "the timeline itself runs on";
}

// The items start 0.25 s apart, so the second ends at 0.75, and duration() leaves out the 0.5 s
// delay. While the timeline is paused the delay doesn't run down either: after play() it is still
// waited out in full.
TEST_F(Tweens, ATimelineMadePausedWaitsAndPlayAfterTheEndStartsOver) {
    auto tl = TweenTimeline::create({.delay = 0.5, .paused = true, .onComplete = bind(log.get(), &Recorder::done)});
    tl->appendMultiple({Tween::to(box, 0.5, {.x = 100, .ease = Ease::linear()}),
                        Tween::to(box, 0.5, {.y = 100, .ease = Ease::linear()})},
                       0, 0.25);
    EXPECT_NEAR(tl->duration(), 0.75, 1e-9);
    seconds(2);
    EXPECT_EQ(box->x(), 0) << "made paused";
    tl->play();
    seconds(0.5);  // the delay
    EXPECT_EQ(box->x(), 0);
    seconds(0.75);
    EXPECT_EQ(box->x(), 100);
    EXPECT_EQ(box->y(), 100);
    EXPECT_EQ(log->lines.size(), 1u);
    box->setX(0);
    tl->play();     // completed: from the start, the tweens' start values kept
    // 0.5 s of delay plus 0.25 s of a 0.5 s tween gives x = 50; a replay that skipped the delay
    // would already be at 100.
    seconds(0.75);  // delay and half of the first tween
    EXPECT_NEAR(box->x(), 50, 1e-9);
    seconds(0.5);
    EXPECT_EQ(log->lines.size(), 2u);
}

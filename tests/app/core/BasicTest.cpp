#include <gtest/gtest.h>

#include "KitFixture.h"
#include "app/core/Basic.h"
#include "platform/display/Sprite.h"
#include "platform/movie/ClassSpace.h"
#include "platform/timeline/MovieClip.h"

using namespace platform;
using app::Basic;
using app::EventHandler;

namespace {

struct Calls : Object {
    int a = 0, b = 0;
    void onA() { ++a; }
    void onB() { ++b; }
};

class BasicTest : public testing_support::KitFixture {
protected:
    // A playing clip on the stage with n frames and the given labels.
    Ref<MovieClip> clip(int frames, std::vector<FrameLabel> labels = {}, const std::string& name = "anim") {
        auto t = std::make_shared<Timeline>();
        t->frames(frames);
        t->labels = std::move(labels);
        auto mc = make<MovieClip>(t);
        mc->setName(name);
        stage().addChild(mc);
        return mc;
    }
    // Frames run until the clip stops being watched (at most limit).
    int ticksUntilDone(MovieClip& mc, int limit = 100) {
        for (int i = 1; i <= limit; ++i) {
            rt().runFrames(1);
            if (!mc.hasEventListener(Event::ENTER_FRAME)) return i;
        }
        return -1;
    }
    Ref<Calls> calls = make<Calls>();
};

TEST_F(BasicTest, FramePlayerEndsOnItsFrame) {
    // The last frame: plays from 2 and stops there.
    auto mc = clip(5);
    Basic::playSndMC(mc.get(), bind(calls.get(), &Calls::onA), 5);
    EXPECT_EQ(mc->currentFrame(), 2);
    // A seek holds its frame for one whole frame: the ticks see 2, 3, 4, 5.
    EXPECT_EQ(ticksUntilDone(*mc), 4);
    EXPECT_EQ(mc->currentFrame(), 5);
    EXPECT_FALSE(mc->isPlaying());
    EXPECT_EQ(calls->a, 1);
    EXPECT_TRUE(traced("anim: 5 function false"));
    rt().runFrames(3);
    EXPECT_EQ(mc->currentFrame(), 5);
    EXPECT_EQ(calls->a, 1);

    // Frame 1: one full pass, ending when it wraps back.
    auto loop = clip(5, {}, "loop");
    Basic::playSndMC(loop.get(), bind(calls.get(), &Calls::onB));
    EXPECT_EQ(ticksUntilDone(*loop), 5);  // 2, 3, 4, 5, 1
    EXPECT_EQ(loop->currentFrame(), 1);
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_EQ(calls->b, 1);
}

TEST_F(BasicTest, CountingPlayerStopsWhereItIs) {
    auto mc = clip(20, {{"walk", 5}});
    Basic::playMCDur(mc.get(), 3, "walk", bind(calls.get(), &Calls::onA));
    EXPECT_EQ(mc->currentFrame(), 5);
    EXPECT_EQ(ticksUntilDone(*mc), 3);  // 5, 6, 7
    EXPECT_EQ(mc->currentFrame(), 7);
    EXPECT_FALSE(mc->isPlaying());
    EXPECT_EQ(calls->a, 1);
    // Without a label it plays on from where it stands, and a new count starts from 0.
    Basic::playMCDur(mc.get(), 2);
    EXPECT_EQ(ticksUntilDone(*mc), 2);  // 8, 9
    EXPECT_EQ(mc->currentFrame(), 9);
}

TEST_F(BasicTest, LabelPlayerEndsAtAnyStopLabel) {
    struct Case {
        std::vector<FrameLabel> labels;
        std::string from;
        int startAt, endFrame;
    };
    const Case cases[] = {
        {{{"intro", 1}, {"BigStopHere", 4}}, "intro", 1, 4},  // inside a longer label, capitals
        {{{"go", 2}, {"STOP", 6}}, "go", 1, 6},
        {{{"stop", 3}}, "", 4, 4},  // after the labelled frame: the last label before counts
    };
    for (const Case& c : cases) {
        auto mc = clip(8, c.labels);
        mc->gotoAndStop(c.startAt);
        int before = calls->a;
        Basic::playMC(mc.get(), c.from, bind(calls.get(), &Calls::onA));
        ticksUntilDone(*mc);
        EXPECT_EQ(mc->currentFrame(), c.endFrame) << c.from;
        EXPECT_FALSE(mc->isPlaying());
        EXPECT_EQ(calls->a, before + 1);
    }
}

TEST_F(BasicTest, ExitFlagEndsOnePlayerWithoutItsCallback) {
    auto first = clip(30, {}, "first");
    auto second = clip(30, {}, "second");
    Basic::playMC(first.get(), "", bind(calls.get(), &Calls::onA));
    Basic::playMCDur(second.get(), 50, "", bind(calls.get(), &Calls::onB));
    rt().runFrames(2);
    Basic::exitFlag = true;
    rt().runFrames(1);
    // The first player to see the flag ends and clears it; the other goes on.
    EXPECT_FALSE(Basic::exitFlag);
    EXPECT_NE(first->hasEventListener(Event::ENTER_FRAME), second->hasEventListener(Event::ENTER_FRAME));
    EXPECT_EQ(calls->a + calls->b, 0);
    MovieClip* ended = first->hasEventListener(Event::ENTER_FRAME) ? second.get() : first.get();
    EXPECT_FALSE(ended->isPlaying());

    // The frame player: sent to its frame, no callback.
    EventHandler::removeAllEvents();
    auto cap = clip(10, {}, "caption");
    Basic::playSndMC(cap.get(), bind(calls.get(), &Calls::onA), 1);
    rt().runFrames(2);
    Basic::exitFlag = true;
    rt().runFrames(1);
    EXPECT_EQ(cap->currentFrame(), 1);
    EXPECT_FALSE(cap->isPlaying());
    EXPECT_EQ(calls->a, 0);
    EXPECT_FALSE(Basic::exitFlag);
}

TEST_F(BasicTest, LedgerClearingEndsAPlayerWhereItIs) {
    auto mc = clip(7);
    Basic::playSndMC(mc.get(), bind(calls.get(), &Calls::onA), 6);
    rt().runFrames(2);
    EventHandler::removeAllEvents();
    int at = mc->currentFrame();
    rt().runFrames(20);
    EXPECT_EQ(calls->a, 0);
    EXPECT_FALSE(mc->hasEventListener(Event::ENTER_FRAME));
    EXPECT_NE(mc->currentFrame(), at);  // not moved by the player: it just keeps playing
}

TEST_F(BasicTest, SecondPlayerOnAWatchedClipReplacesTheParameters) {
    auto mc = clip(10, {{"stop", 6}}, "hero");
    Basic::playMC(mc.get(), "", bind(calls.get(), &Calls::onA));
    Basic::playMC(mc.get(), "", bind(calls.get(), &Calls::onB));
    EXPECT_TRUE(traced("EventHandler Error: enterFrame already exists for hero"));
    EXPECT_EQ(mc->listenerCount(Event::ENTER_FRAME), 1u);
    ticksUntilDone(*mc);
    EXPECT_EQ(calls->a, 0);
    EXPECT_EQ(calls->b, 1);
}

TEST_F(BasicTest, BadClipsAreDefinedNoOps) {
    Basic::playSndMC(nullptr, bind(calls.get(), &Calls::onA));
    Basic::playMC(nullptr);
    Basic::playMCDur(nullptr, 3);
    EXPECT_TRUE(traced("playSndMC: no clip"));
    EXPECT_TRUE(traced("playMC: no clip"));
    EXPECT_TRUE(traced("playMCDur: no clip"));
    // A clip with a single (empty) frame ends on the first tick.
    auto flat = make<MovieClip>();
    flat->setName("flat");
    stage().addChild(flat);
    Basic::playSndMC(flat.get(), bind(calls.get(), &Calls::onA));
    EXPECT_EQ(ticksUntilDone(*flat), 1);
    EXPECT_EQ(calls->a, 1);
    // A timeline of no frames at all.
    auto none = clip(0, {}, "none");
    Basic::playSndMC(none.get(), bind(calls.get(), &Calls::onA));
    EXPECT_EQ(ticksUntilDone(*none), 1);
    EXPECT_EQ(calls->a, 2);
    EXPECT_EQ(none->currentFrame(), 1);
    // A clip that dies while watched leaves nothing behind.
    {
        auto gone = clip(5, {}, "gone");
        Basic::playMC(gone.get());
        stage().removeChild(gone.get());
    }
    rt().runFrames(3);
}

TEST_F(BasicTest, LoadingAnimationIsOneAtATime) {
    ClassSpace::get().addFactory("GlimLoader", [] {
        auto mc = make<MovieClip>();
        mc->graphics().beginFill(0x336699);
        mc->graphics().drawRect(-20, -20, 40, 40);
        return Ref<DisplayObject>(mc);
    });
    auto a = Basic::addGlimLoader(0xFF0000);
    stage().addChild(a);
    EXPECT_EQ(a->x(), 512);
    EXPECT_EQ(a->y(), 384);
    EXPECT_EQ(a->colorTransform().redMultiplier, 0);
    EXPECT_EQ(a->colorTransform().color(), 0xFF0000u);

    // Given fields win, the rest keep the defaults; the old one leaves its container.
    app::LoaderProps p;
    p.x = 100;
    auto b = Basic::addGlimLoader(0xFFFFFF, p);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->x(), 100);
    EXPECT_EQ(b->y(), 384);
    stage().addChild(b);

    auto plate = Basic::addUIGlimLoader();
    EXPECT_EQ(b->parent(), nullptr);
    ASSERT_EQ(plate->graphics().figures().size(), 1u);
    const Figure& f = plate->graphics().figures()[0];
    EXPECT_EQ(f.kind, FigureKind::RoundRect);
    EXPECT_EQ(f.rect, (Rectangle{-42.5, -35, 85, 70}));  // 40 + 1.5 * 30 wide, 40 + 30 high, centred
    EXPECT_EQ(f.ellipseW, 60);
    EXPECT_EQ(f.fill->color, 0x000000u);
    EXPECT_DOUBLE_EQ(f.fill->alpha, 0.7);
    ASSERT_EQ(plate->numChildren(), 1);
    EXPECT_EQ(plate->getChildAt(0)->x(), 0);
    EXPECT_EQ(plate->getChildAt(0)->colorTransform().color(), 0xFFFFE5u);
    EXPECT_EQ(plate->x(), 512);
    stage().addChild(plate);

    Basic::rmvGlimLoader();
    EXPECT_EQ(plate->parent(), nullptr);
    EXPECT_EQ(Basic::currentLoader(), nullptr);
    Basic::rmvGlimLoader();  // none: nothing happens

    auto c = Basic::addGlimLoader(0x00FF00);
    stage().addChild(c);
    Basic::exitFlag = true;
    Basic::killAll();
    EXPECT_FALSE(Basic::exitFlag);
    EXPECT_EQ(c->parent(), nullptr);
}

TEST_F(BasicTest, LoaderWithoutTheLibraryStillShows) {
    auto mc = Basic::addGlimLoader(0xFFFFFF);
    ASSERT_TRUE(mc);
    EXPECT_TRUE(traced("GlimLoader: library class not found"));
    EXPECT_GT(mc->width(), 0);
}

TEST_F(BasicTest, DisableAreaCoversMoreThanTheStage) {
    auto area = Basic::drawDisableArea();
    EXPECT_FALSE(area->visible());
    ASSERT_EQ(area->graphics().figures().size(), 1u);
    const Figure& f = area->graphics().figures()[0];
    EXPECT_EQ(f.rect, (Rectangle{-300, -200, 1600, 1000}));
    EXPECT_EQ(f.fill->color, 0xFF0000u);
    EXPECT_EQ(f.fill->alpha, 0);
    // Shown, it catches a press anywhere on the design stage.
    stage().addChild(area);
    area->setVisible(true);
    EXPECT_EQ(stage().targetAt(1, 1), area.get());
    EXPECT_EQ(stage().targetAt(1020, 760), area.get());
}

}  // namespace

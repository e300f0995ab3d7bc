/*
 * Plays the coin sample from its first stage to its close on a movie built in code, so it reads no
 * movie file. The helpers nest timelines as root, stage clip, item slot and spinning coin, with
 * the labels the act steps through. The fixture puts one stage on each of the root's four frames,
 * and each test then makes the act on that root and moves it on with presses and the runtime
 * clock. The random source is pinned to zero before the act exists, so the sequence and the items
 * come out the same on every run.
 */
#include <memory>
#include <string>
#include <vector>

#include "TestSampleHost.h"
#include "app/core/EventHandler.h"
#include "app/math/CoinMonkeyAct.h"
#include "app/math/CoinPlan.h"
#include "platform/core/Random.h"
#include "platform/events/MouseEvent.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/Timeline.h"
#include "support/Pointer.h"
#include "support/TestRuntime.h"

using testing_support::press;

using namespace platform;
using app::CoinMonkeyAct;
using app::CoinPlan;

namespace {

using FakeHost = testing_support::TestSampleHost;

// Both end frames are included: from 1 to 1 is a single frame. The factory is stored instead of a
// finished clip, so one timeline can describe many separate clips.
Placement placed(const std::string& name, int from, int to, std::function<Ref<DisplayObject>()> f) {
    Placement p;
    p.name = name;
    p.startFrame = from;
    p.endFrame = to;
    p.factory = std::move(f);
    return p;
}

// An item slot: coins (with their spin and both faces) on frames below 165, objects above.
Ref<DisplayObject> itemClip() {
    auto t = std::make_shared<Timeline>();
    t->frames(300);
    int f = 10;
    for (const char* coin : {"Penny", "Nickel", "Dime", "Quarter"}) {
        t->label(std::string(coin) + "Spin", f++);
        t->label(std::string(coin) + "H", f++);
        t->label(std::string(coin) + "T", f++);
    }
    // Each object takes two frames, 170 and 171 for Pants up to 202 and 203 for Heart. A
    // twelve-frame run from the last one ends at 215, well inside the 300 frames.
    f = 170;
    for (const char* obj : {"Pants", "Shirt1", "Shirt2", "Shirt3", "Sheet1", "Dish", "RoofVent1", "Flower", "Shoes1",
                            "Shoes2", "Pencil", "Book1", "Book2", "Clover", "Snowflake1", "Pumpkin", "Heart"}) {
        t->label(obj, f++);
        t->label(std::string(obj) + "_play", f++);
    }
    auto spinT = std::make_shared<Timeline>();
    spinT->frames(40);
    t->layers.resize(1);
    t->place(0, placed("spin_mc", 1, 300, [spinT] { return Ref<DisplayObject>(make<MovieClip>(spinT)); }));
    return make<MovieClip>(t);
}

Ref<DisplayObject> plain(int frames) {
    auto t = std::make_shared<Timeline>();
    t->frames(frames);
    return make<MovieClip>(t);
}

// Scene k: "Go<k>", the fly labels of the coins tapped before, "objChoose", a stop. Then the count.
Ref<DisplayObject> stageClip(int scenes, bool countOnly) {
    // Scenes are ten frames apart: scene 1 has objChoose at 5 and tapStop at 6, and Go2 is at 11.
    // Five scenes put CountStart at 51 and CountStop at 63 in a clip of 65 frames. The coin labels
    // repeat in each scene, so a name like coin1 marks several frames.
    auto t = std::make_shared<Timeline>();
    int f = 1;
    if (countOnly) {
        // With no scenes to tap, the clip reaches its count's end on the second of three frames.
        t->label("CountStop", 2);
        f = 3;
    } else {
        for (int k = 1; k <= scenes; ++k) {
            if (k > 1) t->label("Go" + std::to_string(k), f);
            for (int d = 1; d <= 3; ++d) t->label("coin" + std::to_string(d), f + d);
            t->label("objChoose", f + 4);
            t->label("tapStop", f + 5);
            f += 10;
        }
        t->label("CountStart", f);
        for (int d = 1; d <= 3; ++d) t->label("coin" + std::to_string(d), f + d);
        t->label("coinToSlot", f + 5);
        t->label("coinOutSlot", f + 10);
        t->label("CountStop", f + 12);
        f += 14;
    }
    t->frames(f);
    t->layers.resize(1);
    for (int i = 1; i <= 3; ++i) t->place(0, placed("obj" + std::to_string(i), 1, f, itemClip));
    t->place(0, placed("tray", 1, f, [] { return plain(1); }));
    t->place(0, placed("slot", 1, f, [] { return plain(1); }));
    t->place(0, placed("changeNum", 1, f, [] { return plain(40); }));
    return make<MovieClip>(t);
}

class CoinMonkeyActTest : public testing_support::TestRuntime {
protected:
    void SetUp() override {
        TestRuntime::SetUp();
        Random::setSource([] { return 0.0; });  // sequence 1; first picks everywhere
        // One stage per frame, so the root's frame number equals the stage number.
        auto t = std::make_shared<Timeline>();
        t->frames(4);
        t->layers.resize(1);
        t->place(0, placed("Stage1", 1, 1, [] { return stageClip(5, false); }));
        t->place(0, placed("Stage2", 2, 2, [] { return stageClip(0, true); }));
        t->place(0, placed("Stage3", 3, 3, [] { return stageClip(0, true); }));
        t->place(0, placed("StageEnd", 4, 4, [] { return stageClip(1, false); }));
        // The music is longer than the idle test needs: at 24 frames a second a minute is 1440
        // frames, so it cannot reach its end first.
        t->place(0, placed("snd_music", 1, 4, [] { return plain(2000); }));
        root = make<MovieClip>(t);
        stage().addChild(root);
        next = make<MovieClip>(std::make_shared<Timeline>());
        next->setName("next_btn");
        stage().addChild(next);
    }
    void TearDown() override {
        // The act goes before the listeners and the runtime it works with. The random source is
        // global and would carry over into later tests if it were not reset.
        act = nullptr;
        app::EventHandler::removeAllEvents();
        Random::setSource({});
        TestRuntime::TearDown();
    }
    MovieClip* stageItem(int i) {
        // Looks in the act's present stage clip, so an item has to be fetched again after the
        // stage changes.
        return dynamic_cast<MovieClip*>(act->stage()->getChildByName("obj" + std::to_string(i)));
    }
    // Presses every item of the scene that is waiting, coins last, then lets the scene end.
    void playScene() {
        // The number is kept from before the presses, because the last loop ends when the act
        // moves off this scene. Both waits are bounded, so a stuck scene shows up as a failed
        // check later and not as a hang.
        const int scene = act->scene();
        auto waiting = [&] {
            for (int i = 1; i <= 3; ++i)
                if (MovieClip* c = stageItem(i); c && c->mouseEnabled()) return true;
            return false;
        };
        for (int n = 0; n < 30 && !waiting(); ++n) rt().runFrames(1);
        // The enabled state is read again before each press, since an earlier press may have
        // changed it.
        for (int i = 3; i >= 1; --i)
            if (MovieClip* c = stageItem(i); c && c->mouseEnabled()) press(c);
        for (int n = 0; n < 200 && act->scene() == scene; ++n) rt().advance(42);
    }

    FakeHost host;
    Ref<MovieClip> root, next;
    Ref<CoinMonkeyAct> act;
};

}  // namespace

TEST_F(CoinMonkeyActTest, FirstStageDepositsEveryCoinAndNextGoesOn) {
    act = make<CoinMonkeyAct>(&host, root, next, std::string("default"));
    EXPECT_EQ(act->season(), "");
    EXPECT_EQ(act->sequence(), CoinPlan::sequences()[0]);
    ASSERT_NE(act->stage(), nullptr);
    // Eight frames carry the stage past its first tapStop at frame 6.
    rt().runFrames(8);
    // Scene 1 shows one spinning penny.
    MovieClip* first = stageItem(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->currentLabel(), "PennySpin");
    EXPECT_TRUE(first->mouseEnabled());
    for (int s = 0; s < 5; ++s) playScene();
    EXPECT_FALSE(next->visible());
    // The count: five pennies, last in first out, each a second or so.
    for (int n = 0; n < 400 && !next->visible(); ++n) rt().advance(42);
    EXPECT_EQ(act->total(), 5);
    // An empty tray with a total of 5 shows that each penny was both counted and taken out.
    EXPECT_EQ(act->trayCount(), 0u);
    EXPECT_TRUE(traced("snd error count4") || traced("count4")) << "a count is spoken between coins";
    ASSERT_TRUE(next->visible());
    press(next.get());
    EXPECT_FALSE(next->visible());
    EXPECT_EQ(act->stageNumber(), 2);
    EXPECT_EQ(root->currentFrame(), 2);
}

TEST_F(CoinMonkeyActTest, PriceStageTakesOnlyTheRightCoinAndTheLastNextCloses) {
    act = make<CoinMonkeyAct>(&host, root, next, std::string("fall"));
    // Stages 2 and 3 of this movie only count: Next at once.
    for (int n = 0; n < 5 && act->stageNumber() < 4; ++n) {
        // The first pass plays stage 1 through and presses Next, the second goes from 2 to 3 and
        // the third from 3 to 4. Eight frames are enough for a counting stage, whose CountStop is
        // at frame 2.
        rt().runFrames(8);
        press(next.get());
        if (act->stageNumber() == 1) {
            for (int s = 0; s < 5; ++s) playScene();
            for (int k = 0; k < 400 && !next->visible(); ++k) rt().advance(42);
            press(next.get());
        }
    }
    ASSERT_EQ(act->stageNumber(), 4);
    rt().runFrames(8);
    // Sequence 1 asks for 25 with Nickel, Dime, Quarter.
    MovieClip* nickel = stageItem(1);
    MovieClip* quarter = stageItem(3);
    ASSERT_TRUE(nickel && quarter);
    // The prefix alone is compared, as the slot may show the spin or either face of the coin.
    EXPECT_EQ(nickel->currentLabel().substr(0, 6), "Nickel");
    press(nickel);
    EXPECT_FALSE(nickel->mouseEnabled());
    rt().advance(1000);
    EXPECT_EQ(nickel->scaleX(), 0) << "a wrong coin shrinks away";
    EXPECT_EQ(host.closes, 0);
    press(quarter);
    for (int k = 0; k < 400 && !next->visible(); ++k) rt().advance(42);
    ASSERT_TRUE(next->visible());
    // The rejected nickel adds nothing: the total would be 30 if it counted.
    EXPECT_EQ(act->total(), 25) << "the paying coin is counted";
    EXPECT_TRUE(traced("cents25"));
    press(next.get());
    EXPECT_EQ(host.closes, 1);
    press(next.get());
    EXPECT_EQ(host.closes, 1) << "a second press does nothing";
}

// Tapping the coin of a scene plays every object left: each runs its animation for twelve
// frames and stops there, and the scenes' slots keep one press listener each.
TEST_F(CoinMonkeyActTest, ObjectsPlayForTwelveFramesAndStop) {
    act = make<CoinMonkeyAct>(&host, root, next, std::string("default"));
    rt().runFrames(8);
    playScene();  // scene 1: one penny
    // The second scene is up when this reads 1, as the scene number counts from zero.
    ASSERT_EQ(act->scene(), 1);
    for (int n = 0; n < 30 && !(stageItem(3) && stageItem(3)->mouseEnabled()); ++n) rt().runFrames(1);
    // Scene 2 draws objects, objects, coin for an even draw.
    MovieClip* object = stageItem(1);
    MovieClip* coin = stageItem(3);
    ASSERT_TRUE(object && coin);
    ASSERT_EQ(coin->currentLabel(), "PennySpin");
    // The label is saved before the press, because playing moves the object on to its "_play"
    // frames.
    const std::string name = object->currentLabel();
    press(coin);
    rt().runFrames(1);
    EXPECT_TRUE(object->isPlaying());
    int ticks = 1;
    for (; ticks < 40 && object->isPlaying(); ++ticks) rt().runFrames(1);
    EXPECT_FALSE(object->isPlaying());
    // For Pants this is 171 + 12 = 183.
    EXPECT_EQ(object->currentFrame(), object->frameOfLabel(name + "_play") + 12);
    // The later scenes use the same three slots again, which is where a listener added twice would
    // be traced.
    for (int s = 2; s < 5; ++s) playScene();
    EXPECT_FALSE(traced("EventHandler Error"));
}

// Left alone for a minute at a stop, the sample goes still: every clip stops and the music with
// them. The next tap brings the music back.
TEST_F(CoinMonkeyActTest, AMinuteIdleStopsEveryClipAndTheNextTapBringsTheMusicBack) {
    act = make<CoinMonkeyAct>(&host, root, next, std::string("default"));
    auto* music = dynamic_cast<MovieClip*>(root->getChildByName("snd_music"));
    ASSERT_TRUE(music);
    rt().runFrames(8);
    MovieClip* coin = stageItem(1);
    ASSERT_TRUE(coin && coin->mouseEnabled());
    auto* spin = dynamic_cast<MovieClip*>(coin->getChildByName("spin_mc"));
    ASSERT_TRUE(spin);
    EXPECT_TRUE(spin->isPlaying());
    EXPECT_TRUE(music->isPlaying());
    // The two steps stand on either side of the minute: at 59 seconds everything still runs, at 61
    // it has stopped.
    rt().advance(59000);
    EXPECT_TRUE(spin->isPlaying());
    EXPECT_TRUE(music->isPlaying());
    rt().advance(2000);
    EXPECT_FALSE(spin->isPlaying());
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(act->stage()->isPlaying());
    press(coin);
    EXPECT_TRUE(music->isPlaying());
    // Frame 2 shows the tune starting over; going on from where it stopped would give a frame far
    // beyond that.
    EXPECT_EQ(music->currentFrame(), 2);
}

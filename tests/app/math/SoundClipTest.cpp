/*
 * Checks how a single sound clip and a labelled sound strip play, end and are cut short. Each test
 * builds a timeline clip, wraps it in a player, runs frames by hand and compares the clip's frame
 * with the number of end calls. The two strip tests differ in the form of end label, which also
 * decides where the strip rests.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/core/EventHandler.h"
#include "app/math/SoundClip.h"
#include "app/math/SoundStrip.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/Timeline.h"
#include "support/Clips.h"
#include "support/TestRuntime.h"

using namespace platform;
using app::SoundClip;
using app::SoundStrip;

namespace {

using testing_support::clip;

class SoundClipTest : public testing_support::TestRuntime {
protected:
    void TearDown() override {
        // Listeners are kept in static state, so they are removed before the runtime goes and
        // cannot reach the next test.
        app::EventHandler::removeAllEvents();
        testing_support::TestRuntime::TearDown();
    }
};

}  // namespace

TEST_F(SoundClipTest, RunsToItsLastFrameThenRestsOnFrameOneAndEndsOnce) {
    Ref<MovieClip> c = clip(6);
    stage().addChild(c);
    auto snd = make<SoundClip>(c.get());
    int ends = 0;
    snd->onEnd = [&] { ++ends; };
    snd->play();
    EXPECT_EQ(c->currentFrame(), 2);
    // From frame 2 this reaches frame 4 of 6, so the sound is still running.
    rt().runFrames(2);
    EXPECT_TRUE(snd->playing());
    EXPECT_EQ(ends, 0);
    // A replay while it plays restarts from frame 2 under the same watch.
    snd->play();
    EXPECT_EQ(c->currentFrame(), 2);
    EXPECT_FALSE(traced("EventHandler Error")) << "the replay asks for no second watch";
    // More frames than are left, so a second end or a loop would show up in the checks.
    rt().runFrames(10);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_FALSE(c->isPlaying());
    EXPECT_FALSE(snd->playing());
    // Played again after its end it starts from the beginning and ends again.
    snd->play();
    EXPECT_EQ(c->currentFrame(), 2);
    rt().runFrames(10);
    EXPECT_EQ(ends, 2);
}

TEST_F(SoundClipTest, StopEarlyRestsWithoutAnEnd) {
    Ref<MovieClip> c = clip(6);
    auto snd = make<SoundClip>(c.get());
    int ends = 0;
    snd->onEnd = [&] { ++ends; };
    snd->play();
    rt().runFrames(2);
    snd->stop();
    EXPECT_EQ(c->currentFrame(), 1);
    rt().runFrames(10);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(c->currentFrame(), 1);
}

TEST_F(SoundClipTest, AClipThatIsGoneIsNoFault) {
    // The only reference to the clip is a temporary that dies with this statement, so every call
    // below works without its clip.
    auto snd = make<SoundClip>(clip(4).get());
    snd->play();
    snd->stop();
    rt().runFrames(3);
    EXPECT_FALSE(snd->playing());
}

TEST_F(SoundClipTest, NamedStripStopsOnItsEndLabelAndASecondPlayCutsTheFirst) {
    Ref<MovieClip> strip = clip(30, "", {{"one", 2}, {"end_one", 6}, {"two", 10}, {"end_two", 14}});
    stage().addChild(strip);
    auto s = make<SoundStrip>(strip.get(), SoundStrip::EndLabel::Named);
    std::vector<std::string> ended;
    s->onEnd = [&](const std::string& n) { ended.push_back(n); };
    ASSERT_TRUE(s->play("one"));
    rt().runFrames(2);
    // The first sound spans frames 2 to 6 and is cut after two frames, so its end is never
    // reported.
    ASSERT_TRUE(s->play("two"));
    rt().runFrames(10);
    EXPECT_EQ(ended, std::vector<std::string>{"two"});
    EXPECT_EQ(strip->currentFrame(), 14);
    EXPECT_FALSE(strip->isPlaying());
}

TEST_F(SoundClipTest, AnyEndStripGoesBackToFrameOne) {
    Ref<MovieClip> strip = clip(30, "", {{"kudos1", 2}, {"endK1", 5}, {"kudos2", 8}, {"endK2", 12}});
    stage().addChild(strip);
    auto s = make<SoundStrip>(strip.get(), SoundStrip::EndLabel::AnyEnd);
    std::vector<std::string> ended;
    s->onEnd = [&](const std::string& n) { ended.push_back(n); };
    ASSERT_TRUE(s->play("kudos2"));
    rt().runFrames(10);
    // The end label endK2 does not contain the sound's name, yet the name reported is the one that
    // was asked for.
    EXPECT_EQ(ended, std::vector<std::string>{"kudos2"});
    EXPECT_EQ(strip->currentFrame(), 1);
    EXPECT_FALSE(strip->isPlaying());
    EXPECT_FALSE(s->play("kudos9"));
    EXPECT_TRUE(traced("no sound kudos9"));
}

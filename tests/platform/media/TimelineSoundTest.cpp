#include <gtest/gtest.h>

#include "MediaFixtures.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundMixer.h"
#include "platform/media/TimelineSoundPlayer.h"
#include "platform/timeline/MovieClip.h"
#include "support/TestRuntime.h"

using namespace platform;

// A sound clip as content movies carry them: it rests on frame 1; one sound runs from
// frame 2 to the last frame, tied to the playhead.
class TimelineSoundTest : public testing_support::TestRuntime {
protected:
    void SetUp() override {
        TestRuntime::SetUp();
        sound = Sound::fromBytes(media_test::readFile(media_test::fixture("hello.mp3")));
        hook = std::make_shared<TimelineSoundPlayer>(sound);
        Timeline tl;
        tl.frames(30).sound({"hello", 2, 20, hook});
        timeline = std::make_shared<Timeline>(tl);
        clip = makeClip();
    }
    Ref<MovieClip> makeClip() {
        auto c = make<MovieClip>(timeline);
        c->gotoAndStop(1);
        stage().addChild(c);
        rt().runFrames(1);  // a new clip first steps in the frame after it shows
        return c;
    }
    bool sounding(const MovieClip* c) const { return hook->channelFor(c) != nullptr; }

    Ref<Sound> sound;
    std::shared_ptr<TimelineSoundPlayer> hook;
    std::shared_ptr<Timeline> timeline;
    Ref<MovieClip> clip;
};

TEST_F(TimelineSoundTest, PlayedFromFrameTwoItSoundsSentToFrameOneItFallsSilent) {
    rt().runFrames(3);
    EXPECT_FALSE(sounding(clip.get()));  // at rest
    clip->gotoAndPlay(2);
    ASSERT_TRUE(sounding(clip.get()));
    rt().runFrames(6);
    EXPECT_EQ(clip->currentFrame(), 8);
    EXPECT_NEAR(hook->channelFor(clip.get())->position(), 6 * rt().frameMs(), 1e-6);
    EXPECT_GT(SoundMixer::lastMixPeak(), 0.0f);

    clip->gotoAndStop(1);
    EXPECT_FALSE(sounding(clip.get()));
    EXPECT_TRUE(SoundMixer::channels().empty());
    rt().runFrames(1);
    EXPECT_EQ(SoundMixer::lastMixPeak(), 0.0f);
}

TEST_F(TimelineSoundTest, SentBackToTheFirstFrameAndPlayedItRestartsFromTheBeginning) {
    clip->gotoAndPlay(2);
    rt().runFrames(5);
    SoundChannel* first = hook->channelFor(clip.get());
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->position(), 0.0);
    clip->gotoAndPlay(2);
    SoundChannel* again = hook->channelFor(clip.get());
    ASSERT_NE(again, nullptr);
    EXPECT_DOUBLE_EQ(again->position(), 0.0);
    EXPECT_EQ(SoundMixer::channels().size(), 1u);  // the first playback is gone, not doubled
}

TEST_F(TimelineSoundTest, LeavingTheFramesOrStoppingInsideThemSilencesIt) {
    clip->gotoAndPlay(2);
    rt().runFrames(19);  // 2 + 19 = 21: past the sound's last frame (20)
    EXPECT_EQ(clip->currentFrame(), 21);
    EXPECT_FALSE(sounding(clip.get()));

    clip->gotoAndPlay(2);
    rt().runFrames(2);
    clip->stop();
    EXPECT_FALSE(sounding(clip.get()));
    EXPECT_TRUE(SoundMixer::channels().empty());
}

TEST_F(TimelineSoundTest, StopAllSilencesTimelineSoundsWithoutMovingAnyPlayhead) {
    auto other = makeClip();
    clip->gotoAndPlay(2);
    rt().runFrames(2);
    other->gotoAndPlay(2);
    rt().runFrames(1);
    ASSERT_TRUE(sounding(clip.get()));
    ASSERT_TRUE(sounding(other.get()));  // one player, one channel per clip
    EXPECT_EQ(SoundMixer::channels().size(), 2u);

    SoundMixer::stopAll();
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_EQ(other->currentFrame(), 3);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_FALSE(sounding(clip.get()));
    EXPECT_FALSE(sounding(other.get()));
    // The clips play on and their sounds stay silent.
    rt().runFrames(4);
    EXPECT_EQ(clip->currentFrame(), 9);
    EXPECT_FALSE(sounding(clip.get()));
    EXPECT_EQ(SoundMixer::lastMixPeak(), 0.0f);
    // Until the playhead reaches the sound's first frame again.
    clip->gotoAndPlay(2);
    EXPECT_TRUE(sounding(clip.get()));
}

TEST_F(TimelineSoundTest, AClipThatGoesAwayTakesItsSoundWithIt) {
    clip->gotoAndPlay(2);
    ASSERT_TRUE(sounding(clip.get()));
    stage().removeChild(clip.get());
    clip.reset();
    EXPECT_TRUE(SoundMixer::channels().empty());
}

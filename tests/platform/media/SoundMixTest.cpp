#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "MediaFixtures.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundMixer.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

struct Peaks {
    float left = 0, right = 0;
};

Peaks lastPeaks() {
    Peaks p;
    const auto& m = SoundMixer::lastMix();
    for (std::size_t i = 0; i + 1 < m.size(); i += 2) {
        p.left = std::max(p.left, std::fabs(m[i]));
        p.right = std::max(p.right, std::fabs(m[i + 1]));
    }
    return p;
}

}  // namespace

class SoundMixTest : public testing_support::TestRuntime {
protected:
    Ref<Sound> s = Sound::fromBytes(media_test::readFile(media_test::fixture("hello.mp3")));
};

TEST_F(SoundMixTest, TheNullSinkMixCoversEachFrameAndFallsSilentAtTheEnd) {
    EXPECT_EQ(SoundMixer::output(), SoundMixer::Output::Null);
    s->play();
    rt().runFrames(6);  // into the speech
    EXPECT_GT(SoundMixer::lastMixPeak(), 0.01f);
    // Blocks join up: a frame's block is the output frames that came due since the last one.
    std::size_t total = 0;
    for (int i = 0; i < 24; ++i) {
        rt().runFrames(1);
        total += SoundMixer::lastMix().size() / 2;
    }
    EXPECT_EQ(total, static_cast<std::size_t>(SoundMixer::kRate));  // 24 frames at 24 fps: one second
    rt().advance(s->length());
    rt().runFrames(1);
    EXPECT_EQ(SoundMixer::lastMixPeak(), 0.0f);
}

// A window runs no frames while nothing plays; the sound that ends such a spell must not wait
// behind the spell's silence.
TEST_F(SoundMixTest, ASoundAfterAQuietSpellWithoutFramesIsMixedFromNow) {
    s->play()->stop();  // the mixer is running
    rt().runFrames(2);
    rt().manualClock()->set(rt().now() + 3000);
    s->play();
    rt().runFrames(1);
    const double blockMs = 1000.0 * double(SoundMixer::lastMix().size() / 2) / SoundMixer::kRate;
    EXPECT_LE(blockMs, rt().frameMs() + 1.5);
    EXPECT_GT(blockMs, 0);
}

TEST_F(SoundMixTest, ChannelVolumeAndPanApplyWhilePlaying) {
    // The same sound twice, in step: one hard left, one hard right. Turning the right one
    // down mid-play must scale the right side of the mix exactly.
    auto left = s->play(0, 0, SoundTransform(1.0, -1.0));
    auto right = s->play(0, 0, SoundTransform(1.0, 1.0));
    rt().runFrames(6);
    Peaks before = lastPeaks();
    ASSERT_GT(before.left, 0.01f);
    EXPECT_FLOAT_EQ(before.right, before.left);
    right->setVolume(0.5);
    EXPECT_DOUBLE_EQ(right->soundTransform().volume, 0.5);
    rt().runFrames(1);
    Peaks after = lastPeaks();
    ASSERT_GT(after.left, 0.01f);
    EXPECT_FLOAT_EQ(after.right, after.left * 0.5f);
    right->setSoundTransform(SoundTransform(0.0, 1.0));
    rt().runFrames(1);
    after = lastPeaks();
    EXPECT_GT(after.left, 0.0f);
    EXPECT_EQ(after.right, 0.0f);
}

TEST_F(SoundMixTest, GlobalVolumeScalesEverySound) {
    s->play();
    rt().runFrames(6);
    ASSERT_GT(SoundMixer::lastMixPeak(), 0.01f);
    SoundMixer::setSoundTransform(SoundTransform(0.0));
    rt().runFrames(1);
    EXPECT_EQ(SoundMixer::lastMixPeak(), 0.0f);
    SoundMixer::setSoundTransform(SoundTransform(1.0));
    rt().runFrames(1);
    EXPECT_GT(SoundMixer::lastMixPeak(), 0.0f);
    // Volume does not move positions: the sound still ends on time.
    auto c = SoundMixer::channels().at(0);
    EXPECT_NEAR(c->position(), 8 * rt().frameMs(), 1e-6);
}

TEST_F(SoundMixTest, AMissingAudioDeviceIsATraceLineAndTheNullSinkStays) {
    // The test environment sets SDL_AUDIODRIVER=dummy; a driver that does not exist has no device.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SoundMixer::setOutput(SoundMixer::Output::Device);
    EXPECT_EQ(SoundMixer::output(), SoundMixer::Output::Null);
    EXPECT_TRUE(traced("sound: no audio device"));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    s->play();
    rt().runFrames(3);
    EXPECT_EQ(SoundMixer::channels().size(), 1u);
}

TEST_F(SoundMixTest, TheDeviceSinkPlaysTheSameClockDrivenMix) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SoundMixer::setOutput(SoundMixer::Output::Device);
    if (SoundMixer::output() != SoundMixer::Output::Device) GTEST_SKIP() << "no SDL dummy audio driver";
    auto c = s->play();
    rt().advance(s->length() + 100);
    EXPECT_FALSE(c->isPlaying());
    SoundMixer::setOutput(SoundMixer::Output::Null);
    EXPECT_EQ(SoundMixer::output(), SoundMixer::Output::Null);
}

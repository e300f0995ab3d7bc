#include <gtest/gtest.h>

#include "MediaFixtures.h"
#include "platform/media/PcmBuffer.h"
#include "platform/media/Sound.h"
#include "support/TestRuntime.h"

using namespace platform;

class SoundDecodeTest : public testing_support::TestRuntime {};

TEST_F(SoundDecodeTest, RealMp3DecodesToTheEncodedSampleCount) {
    auto wav = media_test::wavInfo(media_test::fixture("hello.wav"));
    ASSERT_GT(wav.frames, 0u);
    auto s = Sound::fromBytes(media_test::readFile(media_test::fixture("hello.mp3")));
    // Gapless decoding: lame's delay and padding are gone, so the count is the WAV's.
    EXPECT_EQ(s->pcm().frames(), wav.frames);
    EXPECT_EQ(s->pcm().rate(), wav.rate);
    EXPECT_EQ(s->pcm().channels(), 1);
    EXPECT_DOUBLE_EQ(s->length(), wav.frames * 1000.0 / wav.rate);
    EXPECT_FALSE(s->isBuffering());
    EXPECT_TRUE(traces().empty());
}

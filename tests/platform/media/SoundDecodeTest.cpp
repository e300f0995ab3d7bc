/*
 * Checks MP3 decoding against the figures of hello.wav, then against copies of the MP3 cut to a
 * share of their bytes. Each cut goes in both ways, whole through fromBytes and piecemeal through
 * streaming, appendBytes and finishStream, and has to give a shorter sound plus a trace line with
 * both lengths.
 */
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
    // Length is in milliseconds: 22050 frames at a rate of 44100 would give 500.
    EXPECT_DOUBLE_EQ(s->length(), wav.frames * 1000.0 / wav.rate);
    EXPECT_FALSE(s->isBuffering());
    EXPECT_TRUE(traces().empty());
}

TEST_F(SoundDecodeTest, FileCutShortPlaysWhatItHoldsAndSaysItEndedShort) {
    const std::string whole = media_test::readFile(media_test::fixture("hello.mp3"));
    const auto wholeMs = Sound::fromBytes(whole)->length();
    ASSERT_TRUE(traces().empty());
    struct Case {
        double keep;  // share of the file's bytes kept
        bool streamed;
    };
    for (Case c : {Case{0.5, false}, Case{0.9, false}, Case{0.5, true}, Case{0.9, true}}) {
        SCOPED_TRACE(testing::Message() << c.keep << (c.streamed ? " streamed" : " whole"));
        // The whole and streamed cases with the same share expect the same line, so a trace left
        // by the first could satisfy the second.
        platform::TraceSink::clear();
        const std::string cut = whole.substr(0, static_cast<std::size_t>(whole.size() * c.keep));
        Ref<Sound> s;
        if (c.streamed) {
            s = Sound::streaming("http://127.0.0.1/cut.mp3");
            s->appendBytes(
                std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(cut.data()), cut.size()));
            s->finishStream();
        } else {
            s = Sound::fromBytes(cut);
        }
        EXPECT_GT(s->length(), 0.0);
        EXPECT_LT(s->length(), wholeMs);
        // Both lengths are cut to whole milliseconds, so 812.7 reads 812. The second is the full
        // file's length, though the decoder was given only part of it.
        EXPECT_TRUE(traced("sound: ended short: " + std::to_string(static_cast<long>(s->length())) + " of " +
                           std::to_string(static_cast<long>(wholeMs))))
            << testing::PrintToString(traces());
    }
}

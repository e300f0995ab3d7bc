/*
 * Drives a streaming Sound by hand, with the test itself in the place of the transport:
 * appendBytes supplies data, then finishStream or failStream ends it. A channel that reaches the
 * end of the data waits while the stream is open and ends once it is finished or failed. The same
 * holds for a stream that never held an MP3, which ends with length 0.
 */
#include <gtest/gtest.h>

#include "MediaFixtures.h"
#include "platform/core/BoundMethod.h"
#include "platform/media/PcmBuffer.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundMixer.h"
#include "support/TestRuntime.h"

using namespace platform;

class SoundStreamTest : public testing_support::TestRuntime {
protected:
    std::string bytes = media_test::readFile(media_test::fixture("hello.mp3"));
    // Sends the bytes from `from` up to but not including `to`, in pieces of at most 700. The last
    // piece is shortened to stay inside the range: 0 to 1500 gives 700, 700 and 100.
    void feed(Sound& s, std::size_t from, std::size_t to) {
        auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
        for (std::size_t at = from; at < to; at += 700)
            s.appendBytes(std::span<const std::uint8_t>(p + at, std::min<std::size_t>(700, to - at)));
    }
};

TEST_F(SoundStreamTest, PlaysWhileItFillsAndWaitsWhereTheDataEnds) {
    auto whole = Sound::fromBytes(bytes);
    auto s = Sound::streaming("http://127.0.0.1/hello.mp3");
    int loaded = 0, ended = 0;
    s->addEventListener(Event::COMPLETE, BoundMethod::fromFunction([&] { ++loaded; }));
    feed(*s, 0, bytes.size() / 3);
    EXPECT_TRUE(s->isBuffering());
    const double have = s->length();
    ASSERT_GT(have, 0.0);
    ASSERT_LT(have, whole->length());

    auto c = s->play();
    c->addEventListener(Event::SOUND_COMPLETE, BoundMethod::fromFunction([&] { ++ended; }));
    rt().advance(whole->length() * 2);  // far past what has arrived
    EXPECT_DOUBLE_EQ(c->position(), have);
    EXPECT_TRUE(c->isPlaying());
    EXPECT_EQ(ended, 0);

    // Starts at the very offset where the first feed stopped, so no byte is skipped or sent twice
    // and the frame count can match the whole file's.
    feed(*s, bytes.size() / 3, bytes.size());
    s->finishStream();
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(s->isBuffering());
    EXPECT_EQ(s->pcm().frames(), whole->pcm().frames());
    // Playback goes on from where it waited.
    rt().runFrames(1);
    // Measured from the channel's position, because the clock ran on while the channel waited.
    // Stopping 20 ms short shows that it does not end early.
    const double rest = whole->length() - c->position();
    rt().advance(rest - 20);
    EXPECT_EQ(ended, 0);
    rt().advance(20 + rt().frameMs());
    EXPECT_EQ(ended, 1);
}

TEST_F(SoundStreamTest, AFailedOrBrokenStreamEndsWithWhatArrived) {
    auto s = Sound::streaming("http://127.0.0.1/cut.mp3");
    int errors = 0;
    s->addEventListener(Sound::IO_ERROR, BoundMethod::fromFunction([&] { ++errors; }));
    feed(*s, 0, bytes.size() / 2);
    auto c = s->play();
    s->failStream("connection reset");
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(traced("sound: stream failed: http://127.0.0.1/cut.mp3 (connection reset)"));
    rt().advance(s->length() + rt().frameMs());
    EXPECT_FALSE(c->isPlaying());

    auto junk = Sound::streaming("http://127.0.0.1/junk.mp3");
    // The text has 6 + 9 + 7 = 22 characters, the byte count in the trace line.
    std::string text = "<html>not found</html>";
    junk->appendBytes(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    junk->finishStream();
    EXPECT_EQ(junk->length(), 0.0);
    EXPECT_TRUE(traced("sound: not an MP3 (22 bytes): http://127.0.0.1/junk.mp3"));
    int ended = 0;
    auto jc = junk->play();
    // Added after play() and still in time, since a sound with nothing to play ends on a later
    // frame and not inside play().
    jc->addEventListener(Event::SOUND_COMPLETE, BoundMethod::fromFunction([&] { ++ended; }));
    rt().runFrames(1);
    EXPECT_EQ(ended, 1);
}

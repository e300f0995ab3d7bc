/*
 * Runs SoundStream::load against an in-memory transport, so a transfer moves with the frames the
 * test runs and needs no server. The fixture installs the transport in the shared network settings
 * and resets them afterwards, and watch() counts how each load ends. The tests cover a full load,
 * a 404 and a cancelled transfer.
 */
#include <gtest/gtest.h>

#include "MediaFixtures.h"
#include "platform/core/BoundMethod.h"
#include "platform/media/PcmBuffer.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundStream.h"
#include "platform/net/MemoryTransport.h"
#include "platform/net/NetSettings.h"
#include "platform/net/URLRequest.h"
#include "support/TestRuntime.h"

using namespace platform;

class SoundStreamLoadTest : public testing_support::TestRuntime {
protected:
    void SetUp() override {
        TestRuntime::SetUp();
        // The reset comes before the transport is installed, so it cannot undo that setting.
        NetSettings::reset();
        memory = std::make_shared<MemoryTransport>();
        memory->setExclusive(true);
        // A body longer than 500 bytes arrives in several pieces, so the sound has to be built up
        // across chunk borders.
        memory->setChunkSize(500);
        NetSettings::get().memory = memory;
        std::string b = media_test::readFile(media_test::fixture("hello.mp3"));
        bytes.assign(b.begin(), b.end());
    }
    void TearDown() override {
        NetSettings::reset();
        TestRuntime::TearDown();
    }
    struct Seen {
        int complete = 0, error = 0;
    };
    // The listeners hold `seen` by reference, so it has to outlive any event the sound can still
    // send.
    void watch(Sound& s, Seen& seen) {
        s.addEventListener(Event::COMPLETE, BoundMethod::fromFunction([&seen] { ++seen.complete; }));
        s.addEventListener(Sound::IO_ERROR, BoundMethod::fromFunction([&seen] { ++seen.error; }));
    }
    std::shared_ptr<MemoryTransport> memory;
    std::vector<std::uint8_t> bytes;
};

TEST_F(SoundStreamLoadTest, AStreamedUrlFillsTheSoundAndCompletes) {
    const std::string url = "http://127.0.0.1:9/ms/words/hello.mp3";
    memory->serveBytes(url, bytes);
    auto s = SoundStream::load(URLRequest(url));
    Seen seen;
    watch(*s, seen);
    // Nothing has been delivered yet, which is why listeners added after load() miss no event.
    EXPECT_TRUE(s->isBuffering());
    auto c = s->play();  // playable before anything arrived
    rt().runFrames(2);
    EXPECT_EQ(seen.complete, 1);
    EXPECT_EQ(seen.error, 0);
    EXPECT_FALSE(s->isBuffering());
    EXPECT_EQ(s->pcm().frames(), Sound::fromBytes(std::span<const std::uint8_t>(bytes))->pcm().frames());
    EXPECT_EQ(s->bytesLoaded(), bytes.size());
    rt().advance(s->length() + 2 * rt().frameMs());
    EXPECT_FALSE(c->isPlaying());
}

TEST_F(SoundStreamLoadTest, AFailedTransferIsAnIoErrorAndATraceLine) {
    const std::string url = "http://127.0.0.1:9/missing.mp3";
    // The response has a body, but the 404 makes it a failure: its four bytes count neither as
    // sound nor as completion.
    memory->serve(url, "gone", 404);
    auto s = SoundStream::load(URLRequest(url));
    Seen seen;
    watch(*s, seen);
    auto c = s->play();
    int ended = 0;
    c->addEventListener(Event::SOUND_COMPLETE, BoundMethod::fromFunction([&] { ++ended; }));
    rt().runFrames(2);
    EXPECT_EQ(seen.error, 1);
    EXPECT_EQ(seen.complete, 0);
    EXPECT_TRUE(traced("sound: stream failed: " + url));
    EXPECT_EQ(s->length(), 0.0);
    EXPECT_EQ(ended, 1);  // nothing to play: its play ends
}

TEST_F(SoundStreamLoadTest, CloseCancelsTheTransfer) {
    const std::string url = "http://127.0.0.1:9/held.mp3";
    memory->serveBytes(url, bytes);
    // Holding the response makes sure close() comes before delivery; the later release() would let
    // the data through if the cancel had not worked.
    memory->setHeld(true);
    auto s = SoundStream::load(URLRequest(url));
    Seen seen;
    watch(*s, seen);
    s->close();
    EXPECT_FALSE(s->isBuffering());
    memory->release();
    rt().runFrames(2);
    // A cancel is silent, so neither counter may move.
    EXPECT_EQ(seen.complete + seen.error, 0);
    EXPECT_EQ(s->length(), 0.0);
    // A sound dropped while it streams cancels its transfer too.
    auto dropped = SoundStream::load(URLRequest(url));
    // No expectation follows: the point is that running on after the release does not reach the
    // sound that has gone.
    dropped.reset();
    memory->release();
    rt().runFrames(2);
}

/*
 * Streams an MP3 from a loopback server and plays it before or after the transfer is cut off. In
 * one test the server stalls halfway, so the channel has to wait at the end of the data until
 * release() lets the rest through; in the other the connection closes midway and the sound ends
 * with what came. The network is waited for with pumpUntil, while playback is moved on with
 * advance().
 */
#include <gtest/gtest.h>

#include "MediaFixtures.h"
#include "platform/core/BoundMethod.h"
#include "platform/media/PcmBuffer.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundStream.h"
#include "platform/net/NetSettings.h"
#include "platform/net/URLRequest.h"
#include "support/LoopbackServer.h"
#include "support/PumpUntil.h"
#include "support/TestRuntime.h"

using namespace platform;
using testing_support::LoopbackServer;

// The streaming sound over real HTTP: a server on 127.0.0.1 that this test starts.
class SoundStreamHttpTest : public testing_support::TestRuntime {
protected:
    void SetUp() override {
        TestRuntime::SetUp();
        NetSettings::reset();
        ASSERT_TRUE(server.running());
    }
    void TearDown() override {
        // A test that fails an ASSERT can leave before its own release(), so a stalled response is
        // let go here, before the runtime shuts down.
        server.release();
        NetSettings::reset();
        TestRuntime::TearDown();
    }
    std::string mp3 = media_test::readFile(media_test::fixture("hello.mp3"));
    LoopbackServer server;
};

TEST_F(SoundStreamHttpTest, PlaysWhatHasArrivedAndWaitsForTheRest) {
    LoopbackServer::Response r;
    r.body = mp3;
    r.headers = {{"Content-Type", "audio/mpeg"}};
    r.behaviour = LoopbackServer::Behaviour::StallAfter;
    r.stallAfter = mp3.size() / 2;
    server.route("/ms/hello.mp3", r);
    auto whole = Sound::fromBytes(mp3);

    auto s = SoundStream::load(URLRequest(server.url("/ms/hello.mp3")));
    int complete = 0;
    s->addEventListener(Event::COMPLETE, BoundMethod::fromFunction([&] { ++complete; }));
    // Half the body is all the server sends before it stalls, so a higher threshold would not be
    // reached here.
    ASSERT_TRUE(testing_support::pumpUntil(rt(), [&] { return s->bytesLoaded() >= mp3.size() / 2; }));
    EXPECT_TRUE(s->isBuffering());
    const double have = s->length();
    EXPECT_GT(have, 0.0);
    EXPECT_LT(have, whole->length());

    auto c = s->play();
    rt().advance(whole->length() * 2);
    EXPECT_DOUBLE_EQ(c->position(), have);  // waiting where the data ends
    EXPECT_TRUE(c->isPlaying());

    server.release();
    ASSERT_TRUE(testing_support::pumpUntil(rt(), [&] { return !s->isBuffering(); }));
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(s->pcm().frames(), whole->pcm().frames());
    // The channel has already played `have`, so the full length is more than what remains; the
    // extra frame leaves room for the end to be noticed.
    rt().advance(whole->length() + rt().frameMs());
    EXPECT_FALSE(c->isPlaying());
}

TEST_F(SoundStreamHttpTest, AConnectionClosedMidwayKeepsWhatArrived) {
    LoopbackServer::Response r;
    r.body = mp3;
    r.behaviour = LoopbackServer::Behaviour::CloseMidway;
    server.route("/cut.mp3", r);
    auto s = SoundStream::load(URLRequest(server.url("/cut.mp3")));
    int errors = 0;
    s->addEventListener(Sound::IO_ERROR, BoundMethod::fromFunction([&] { ++errors; }));
    // Buffering ends on failure as well as on success, so this wait does not tell which it was;
    // the error count does.
    ASSERT_TRUE(testing_support::pumpUntil(rt(), [&] { return !s->isBuffering(); }));
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(traced("sound: stream failed: " + server.url("/cut.mp3")));
    EXPECT_LT(s->length(), Sound::fromBytes(mp3)->length());
    auto c = s->play();
    rt().advance(s->length() + rt().frameMs());
    EXPECT_FALSE(c->isPlaying());
}

/*
 * Plays a short MP3 through channels and checks position, end and completion events while the
 * tests move the clock themselves with advance() and single frames. A counter attached to a
 * channel records how often completion came and in which frame, which tells a natural end from a
 * stop. The channel list of the mixer is checked alongside, since ended channels must leave it.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "MediaFixtures.h"
#include "platform/core/BoundMethod.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundMixer.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

struct Counter {
    int completes = 0;
    long frame = -1;
    void watch(SoundChannel& c) {
        // The listener captures this, so the counter has to stay where it is for as long as the
        // channel may still complete.
        c.addEventListener(Event::SOUND_COMPLETE, BoundMethod::fromFunction([this] {
                               ++completes;
                               frame = Runtime::get().frameCount();
                           }));
    }
};

Ref<Sound> hello() { return Sound::fromBytes(media_test::readFile(media_test::fixture("hello.mp3"))); }

}  // namespace

class SoundChannelTest : public testing_support::TestRuntime {};

TEST_F(SoundChannelTest, PositionAndEndFollowTheClock) {
    auto s = hello();
    const double len = s->length();
    // The steps below need room for a start at 200, 100 ms of play and a stop 30 ms before the
    // end.
    ASSERT_GT(len, 500.0);
    auto c = s->play(200);
    Counter n;
    n.watch(*c);
    EXPECT_DOUBLE_EQ(c->position(), 200.0);
    rt().advance(100);
    EXPECT_DOUBLE_EQ(c->position(), 300.0);
    rt().advance(len - 200 - 100 - 30);  // 30 ms short of the end
    EXPECT_NEAR(c->position(), len - 30, 1e-6);
    EXPECT_EQ(n.completes, 0);
    EXPECT_TRUE(c->isPlaying());
    // The extra frame makes sure that one completion phase comes after the sound has run out.
    rt().advance(30 + rt().frameMs());
    EXPECT_EQ(n.completes, 1);
    EXPECT_FALSE(c->isPlaying());
    EXPECT_DOUBLE_EQ(c->position(), len);
    EXPECT_TRUE(SoundMixer::channels().empty());
    // Running on shows that completion is sent once and not again in later frames.
    rt().advance(5000);
    EXPECT_EQ(n.completes, 1);
}

TEST_F(SoundChannelTest, StopEndsSilentlyAndFreezesThePosition) {
    auto s = hello();
    auto c = s->play();
    Counter n;
    n.watch(*c);
    rt().advance(250);
    c->stop();
    EXPECT_FALSE(c->isPlaying());
    // Twice the length would have finished the sound for sure, so 250 ms and no completion can
    // only come from the stop.
    rt().advance(s->length() * 2);
    EXPECT_DOUBLE_EQ(c->position(), 250.0);
    EXPECT_EQ(n.completes, 0);
    EXPECT_TRUE(SoundMixer::channels().empty());
}

TEST_F(SoundChannelTest, LoopsPlayTheSoundThatManyTimes) {
    struct Case {
        double start;
        int loops;
        int plays;
    };
    // The count means plays, not repeats, so 0 and 1 both play once. In the last case both passes
    // begin at 400, which is why span leaves out the part before the start.
    for (Case k : {Case{0, 0, 1}, Case{0, 1, 1}, Case{0, 3, 3}, Case{400, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << "start " << k.start << " loops " << k.loops);
        auto s = hello();
        const double span = s->length() - k.start;
        auto c = s->play(k.start, k.loops);
        Counter n;
        n.watch(*c);
        // For three plays this is two full passes and half of the third, so the position is back
        // at start + span / 2.
        rt().advance(span * (k.plays - 1) + span / 2);
        EXPECT_NEAR(c->position(), k.start + span / 2, 1e-6);  // inside the last pass
        rt().advance(span / 2 - 20);
        EXPECT_EQ(n.completes, 0);
        rt().advance(20 + rt().frameMs());
        EXPECT_EQ(n.completes, 1);
    }
}

TEST_F(SoundChannelTest, CompletionComesInTheNextCompletionPhaseNeverInsidePlay) {
    // A start past the end has nothing to play: it ends at once, but not before play() returns.
    auto s = hello();
    auto c = s->play(s->length() + 1000);
    Counter n;
    n.watch(*c);
    EXPECT_EQ(n.completes, 0);
    bool postedRan = false;
    // The flag becomes true only if the posted function runs and finds no completion yet, which
    // fixes the order of the two within one frame.
    rt().post([&] { postedRan = n.completes == 0; });  // queued completions run first, then sound ends
    rt().runFrame();
    EXPECT_TRUE(postedRan);
    EXPECT_EQ(n.completes, 1);
    EXPECT_EQ(n.frame, rt().frameCount());
}

TEST_F(SoundChannelTest, StopAllEndsEveryChannelWithoutCompletions) {
    auto s = hello();
    Counter n;
    std::vector<Ref<SoundChannel>> cs;
    // After 100 ms the latest channel is at 400 ms, so all three are still playing when they are
    // counted.
    for (double start : {0.0, 100.0, 300.0}) {
        cs.push_back(s->play(start));
        n.watch(*cs.back());
    }
    rt().advance(100);
    EXPECT_EQ(SoundMixer::channels().size(), 3u);
    SoundMixer::stopAll();
    EXPECT_TRUE(SoundMixer::channels().empty());
    for (auto& c : cs) EXPECT_FALSE(c->isPlaying());
    rt().advance(s->length() * 2);
    EXPECT_EQ(n.completes, 0);
    EXPECT_EQ(SoundMixer::lastMixPeak(), 0.0f);
}

TEST_F(SoundChannelTest, BrokenOrEmptyMp3GivesAnEmptySoundThatEndsAtOnce) {
    std::string real = media_test::readFile(media_test::fixture("hello.mp3"));
    struct Case {
        const char* name;
        std::string bytes;
    };
    for (const Case& k : {Case{"empty", ""}, Case{"text", "this is not an mp3 file, only words"},
                          Case{"zeros", std::string(4096, '\0')}, Case{"header only", real.substr(0, 40)}}) {
        SCOPED_TRACE(k.name);
        // Each input has to leave its own trace line; one from the input before must not count.
        platform::TraceSink::clear();
        auto s = Sound::fromBytes(k.bytes);
        EXPECT_EQ(s->length(), 0.0);
        EXPECT_FALSE(traces().empty());
        auto c = s->play();
        Counter n;
        n.watch(*c);
        EXPECT_EQ(n.completes, 0);
        rt().runFrames(1);
        EXPECT_EQ(n.completes, 1);
        EXPECT_EQ(c->position(), 0.0);
    }
    // The lines were cleared at the start of each pass, so this one comes from the last input, the
    // first 40 bytes of the real file.
    EXPECT_TRUE(traced("sound: not an MP3"));
}

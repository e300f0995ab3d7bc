// Sound strips asked for several sounds at once: each plays to its own end label, then the
// next; only the last end runs the end actions.
#include <memory>
#include <string>
#include <vector>

#include "app/core/EventHandler.h"
#include "app/math/SoundStrip.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/Timeline.h"
#include "support/TestRuntime.h"

using namespace platform;
using app::SoundStrip;

namespace {

class SoundStripTest : public testing_support::TestRuntime {
protected:
    void TearDown() override {
        // Removes the static listeners before the base class takes the runtime down.
        app::EventHandler::removeAllEvents();
        testing_support::TestRuntime::TearDown();
    }

    // Three named sounds: a (2-5), b (8-12), c (14-18), and three of the any-end form.
    Ref<MovieClip> strip(SoundStrip::EndLabel form) {
        auto t = std::make_shared<Timeline>();
        t->frames(30);
        const bool named = form == SoundStrip::EndLabel::Named;
        // The first entry spells out std::tuple so that the braced entries after it can take the
        // same type.
        for (auto [name, from, to] : {std::tuple{"a", 2, 5}, {"b", 8, 12}, {"c", 14, 18}}) {
            t->label(name, from);
            // The two forms differ by the underscore alone: sound a ends on "end_a" in the named
            // form and on "enda" in the other.
            t->label(named ? std::string("end_") + name : std::string("end") + name, to);
        }
        Ref<MovieClip> c = make<MovieClip>();
        c->setTimeline(t);
        c->gotoAndStop(1);
        stage().addChild(c);
        return c;
    }

    // Runs n frames and notes which sound played on each.
    std::vector<std::string> run(SoundStrip& s, int n) {
        // Steps one frame at a time and adds a name only when it differs from the last one heard.
        // The result is the order of the sounds, not their length, and the same sound twice in a
        // row counts once.
        std::vector<std::string> heard;
        for (int i = 0; i < n; ++i) {
            rt().runFrames(1);
            if (s.playing() && (heard.empty() || heard.back() != s.current())) heard.push_back(s.current());
        }
        return heard;
    }
};

}  // namespace

TEST_F(SoundStripTest, SeveralNamesPlayInOrderEachToItsOwnEndAndOnlyTheLastEnds) {
    struct Case {
        SoundStrip::EndLabel form;
        // The named form stays on the last sound's end label, frame 18 for c, while the any-end
        // form goes back to frame 1.
        int restsOn;
    };
    for (const Case c : {Case{SoundStrip::EndLabel::Named, 18}, Case{SoundStrip::EndLabel::AnyEnd, 1}}) {
        SCOPED_TRACE(c.restsOn);
        Ref<MovieClip> clip = strip(c.form);
        auto s = make<SoundStrip>(clip.get(), c.form);
        std::vector<std::string> ended;
        s->onEnd = [&](const std::string& n) { ended.push_back(n); };
        // The order asked for is not the order on the strip: after b ends on frame 12 the strip
        // has to jump back to frame 2 for a.
        ASSERT_TRUE(s->play({"b", "a", "c"}));
        EXPECT_EQ(s->current(), "b");
        EXPECT_EQ(s->last(), "c");
        // The three sounds need far fewer than 40 frames, so a sound played again or a second end
        // would be seen.
        std::vector<std::string> heard = run(*s, 40);
        EXPECT_EQ(heard, (std::vector<std::string>{"b", "a", "c"}));
        EXPECT_EQ(ended, std::vector<std::string>{"c"});
        EXPECT_EQ(clip->currentFrame(), c.restsOn);
        EXPECT_FALSE(clip->isPlaying());
        EXPECT_FALSE(s->playing());
    }
}

TEST_F(SoundStripTest, ANameTheStripLacksIsSkippedWithATraceLine) {
    Ref<MovieClip> clip = strip(SoundStrip::EndLabel::Named);
    auto s = make<SoundStrip>(clip.get(), SoundStrip::EndLabel::Named);
    std::vector<std::string> ended;
    s->onEnd = [&](const std::string& n) { ended.push_back(n); };
    // One missing name stands first and one in the middle, so both the start and the step to the
    // next sound have to pass over a gap. One known name is enough for play to return true.
    ASSERT_TRUE(s->play({"nope", "a", "gone", "c"}));
    EXPECT_EQ(run(*s, 40), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(ended, std::vector<std::string>{"c"});
    EXPECT_TRUE(traced("no sound nope"));
    EXPECT_TRUE(traced("no sound gone"));
    // The last name missing: the end is the one before it, once.
    ended.clear();
    ASSERT_TRUE(s->play({"a", "gone"}));
    run(*s, 20);
    EXPECT_EQ(ended, std::vector<std::string>{"a"});
    // None at all: nothing starts and nothing ends.
    ended.clear();
    EXPECT_FALSE(s->play({"gone", "nope"}));
    // Frames are run even though play returned false, to show that no end arrives late.
    run(*s, 20);
    EXPECT_TRUE(ended.empty());
}

TEST_F(SoundStripTest, ANewPlayOrAStopCutsTheSoundAndTheOnesWaiting) {
    Ref<MovieClip> clip = strip(SoundStrip::EndLabel::Named);
    auto s = make<SoundStrip>(clip.get(), SoundStrip::EndLabel::Named);
    std::vector<std::string> ended;
    s->onEnd = [&](const std::string& n) { ended.push_back(n); };
    ASSERT_TRUE(s->play({"a", "b"}));
    run(*s, 2);
    // The new play drops b, which was still waiting behind a, as well as the sound that was
    // running.
    ASSERT_TRUE(s->play("c"));
    EXPECT_EQ(run(*s, 40), std::vector<std::string>{"c"});
    EXPECT_EQ(ended, std::vector<std::string>{"c"});
    ended.clear();
    ASSERT_TRUE(s->play({"a", "b"}));
    run(*s, 5);  // into b
    EXPECT_EQ(s->current(), "b");
    // A stop goes to frame 1 even in the named form, which rests on its end label when a sound
    // runs out by itself.
    s->stop();
    run(*s, 40);
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(clip->currentFrame(), 1);
}

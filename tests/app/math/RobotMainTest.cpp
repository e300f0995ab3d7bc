// The robot main game: the answer table, judging digits on the key pad, the empty-column sounds,
// the Next stops, the bins and the hand-over to the reward.
#include <gtest/gtest.h>

#include "RobotFixture.h"
#include "app/core/SparkleGenerator.h"
#include "app/math/RobotMain.h"

namespace {

using namespace robot_test;
using app::RobotMain;
using app::SoundClip;

// Holds one game at a time. The host and the Next button come from RobotFixture and outlive a
// game, so a test that starts a second one has to destroy the first itself.
class RobotMainTest : public RobotFixture {
protected:
    // Returns with the movie at its first stop, where question 1 waits for a digit.
    void start(int mainNo) {
        movie = mainMovie();
        host->addChild(movie);
        game = make<RobotMain>(host.get(), movie.get(), mainNo, next.get());
        game->playMain();
        runUntilStopped(*movie);
    }
    MovieClip* key(int d) { return child(child(movie.get(), "numberKeys_mc"), "key" + std::to_string(d) + "_mc"); }
    std::string shown() { return dynamic_cast<TextField*>(movie->getChildByName("txtPressedKey"))->text(); }
    // Answers every question up to and including `upTo` with the right digit, pressing Next on
    // the way, and leaves the movie at the following stop.
    void answerThrough(int mainNo, int upTo) {
        // The answer number moves on only as the movie plays toward the next question, so each
        // pass deals with one stop, either a Next or a question, and then runs on.
        while (game->answerNo() <= upTo) {
            if (next->visible()) {
                game->nextHandler();
            } else {
                // A failed ASSERT leaves only this helper, not the test that called it.
                ASSERT_TRUE(game->keyboardEnabled()) << "frame " << movie->currentFrame();
                press(key(RobotMain::expectedDigit(mainNo, game->answerNo())));
                // Returns right after the last press, with the movie still playing; callers run it
                // to the next stop themselves.
                if (game->answerNo() == upTo) return;
            }
            runUntilStopped(*movie);
        }
    }
    SoundClip& snd(const char* name) { return *game->sound(name); }

    Ref<MovieClip> movie;
    Ref<RobotMain> game;
};

TEST(RobotMainTable, ExpectedDigitsAndEmptyColumns) {
    // Answers count from 1 to 12. Outside that range, or for a fourth main, the digit is 0 and the
    // column is not empty, so a digit of 0 alone does not tell an empty column; emptyColumn does.
    struct Case {
        int main, answer, digit;
        bool empty;
    } cases[] = {{1, 1, 3, false}, {1, 5, 0, true},   {1, 10, 9, false}, {2, 1, 6, false},
                 {2, 4, 0, true},  {2, 11, 4, false}, {3, 5, 0, true},   {3, 12, 8, false},
                 {3, 4, 3, false}, {1, 0, 0, false},  {2, 13, 0, false}, {4, 1, 0, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(RobotMain::expectedDigit(c.main, c.answer), c.digit) << c.main << "/" << c.answer;
        EXPECT_EQ(RobotMain::emptyColumn(c.main, c.answer), c.empty) << c.main << "/" << c.answer;
    }
}

TEST_F(RobotMainTest, AWrongDigitBloopsAndTheKeyComesUpLater) {
    start(2);
    EXPECT_EQ(movie->currentFrame(), 17);
    EXPECT_EQ(game->answerNo(), 1);
    EXPECT_TRUE(game->keyboardEnabled());
    EXPECT_TRUE(snd("snd_tubeappear").playing());
    // The right digit here is 6. On a key, frame 3 is the pressed look and frame 1 the raised one.
    press(key(4));
    EXPECT_TRUE(snd("snd_bloop").playing());
    EXPECT_EQ(key(4)->currentFrame(), 3);
    EXPECT_EQ(shown(), "4");
    EXPECT_FALSE(movie->isPlaying());
    // The same key again while it is down does nothing; another key takes over, and the first
    // comes back up at once, so only one key ever looks pressed.
    press(key(4));
    EXPECT_EQ(game->pressedKey(), 4);
    press(key(5));
    EXPECT_EQ(game->pressedKey(), 5);
    EXPECT_EQ(key(4)->currentFrame(), 1);
    EXPECT_EQ(key(5)->currentFrame(), 3);
    // By 450 ms the wrong key has been let go: -1 means no key is down, the shown digit is cleared
    // and the same question waits at frame 17.
    rt().advance(450);
    EXPECT_EQ(game->pressedKey(), -1);
    EXPECT_EQ(key(5)->currentFrame(), 1);
    EXPECT_EQ(key(4)->currentFrame(), 1);
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(child(movie.get(), "blink_mc")->visible());
    EXPECT_EQ(movie->currentFrame(), 17);
}

TEST_F(RobotMainTest, ARightDigitStaysDownAndPlaysOn) {
    start(2);
    press(key(6));
    EXPECT_TRUE(snd("snd_ding").playing());
    EXPECT_FALSE(game->keyboardEnabled());
    EXPECT_TRUE(movie->isPlaying());
    // Unlike a wrong key, the right one stays down while the movie plays, and comes up only for
    // the next question.
    rt().runFrames(10);
    EXPECT_EQ(key(6)->currentFrame(), 3);
    runUntilStopped(*movie);
    EXPECT_EQ(shown(), "6");
    EXPECT_EQ(game->answerNo(), 2);
    EXPECT_EQ(movie->currentFrame(), 45);
    EXPECT_EQ(key(6)->currentFrame(), 1) << "the next question starts with every key up";
}

TEST_F(RobotMainTest, TheEmptyColumnRemarkFollowsTheTubeAndStopsAtThePress) {
    start(1);
    answerThrough(1, 4);
    runUntilStopped(*movie);
    ASSERT_EQ(game->answerNo(), 5);
    EXPECT_TRUE(snd("snd_tubeappear").playing());
    // A sound clip rests on frame 1 and sounds on 2 to 5, so four ticks bring the tube back to
    // rest, and the remark takes over.
    rt().runFrames(4);
    EXPECT_FALSE(snd("snd_tubeappear").playing());
    EXPECT_TRUE(snd("snd_nothing").playing());
    press(key(7));  // wrong, but it still silences the remark
    EXPECT_FALSE(snd("snd_nothing").playing());
    EXPECT_EQ(child(movie.get(), "snd_nothing")->currentFrame(), 1);
}

// An answer to the empty column given after the tube and the remark have ended leaves nothing
// behind: the next question's tube sound is heard whole.
TEST_F(RobotMainTest, ALateEmptyColumnAnswerLeavesTheNextTubeSoundWhole) {
    for (int mainNo : {1, 2, 3}) {
        SCOPED_TRACE(mainNo);
        start(mainNo);
        const int empty = mainNo == 2 ? 4 : 5;
        answerThrough(mainNo, empty - 1);
        runUntilStopped(*movie);
        // A Next stop can lie before the empty column, and it has to be passed before the question
        // opens.
        if (next->visible()) {
            game->nextHandler();
            runUntilStopped(*movie);
        }
        ASSERT_EQ(game->answerNo(), empty);
        // The tube and the remark last four ticks each, so 20 ticks outlast both.
        rt().runFrames(20);
        ASSERT_FALSE(snd("snd_tubeappear").playing());
        ASSERT_FALSE(snd("snd_nothing").playing());
        press(key(5));  // a wrong digit first: still nothing to silence
        rt().advance(450);
        press(key(0));
        runUntilStopped(*movie);
        ASSERT_EQ(game->answerNo(), empty + 1);
        // A silencing left over from the empty column would send the clip back to frame 1; heard
        // whole, it shows frames 2, 3 and 4 on these ticks.
        for (int f = 0; f < 3; ++f) {
            EXPECT_TRUE(snd("snd_tubeappear").playing()) << "tick " << f;
            EXPECT_EQ(child(movie.get(), "snd_tubeappear")->currentFrame(), 2 + f);
            rt().runFrames(1);
        }
        // The next round calls start again while TearDown runs only after the last, so the old
        // game and its movie have to go here.
        game->destroy();
        host->removeChild(movie.get());
    }
}

TEST_F(RobotMainTest, AFullRunShowsNextThreeTimesAndHandsTheChosenBinOver) {
    // A fixed draw makes the run repeatable; TearDown clears the source again.
    Random::setSource([] { return 0.999; });
    start(3);
    // Stars start at answer 1, never on key 9, and go at the first judged press.
    ASSERT_TRUE(game->starHolder());
    EXPECT_EQ(game->starHolder()->name(), "starSprite");
    // The stars land on the host because RecordingHost returns itself as the hint layer.
    EXPECT_EQ(game->starHolder()->parent(), host.get());
    int nexts = 0;
    int tubesFrom10 = 0;
    while (movie->currentFrame() < RobotMain::BINS_FRAME) {
        if (next->visible()) {
            ++nexts;
            game->nextHandler();
            EXPECT_FALSE(next->visible());
        } else {
            ASSERT_TRUE(game->keyboardEnabled()) << movie->currentFrame();
            // From question 10 on no tube sound may be playing at the stop. It is checked before
            // the press, since judging a digit can silence sounds.
            if (game->answerNo() >= 10 && snd("snd_tubeappear").playing()) ++tubesFrom10;
            press(key(RobotMain::expectedDigit(3, game->answerNo())));
            EXPECT_FALSE(game->starHolder());
        }
        runUntilStopped(*movie);
    }
    EXPECT_EQ(nexts, 3);
    EXPECT_EQ(tubesFrom10, 0);
    EXPECT_EQ(game->answerNo(), 12);
    EXPECT_EQ(host->pings, 1);
    int lit = 0;  // both bins sparkle
    // The sparkles are added straight to the host, so its direct children are counted by type, one
    // for each bin.
    for (int i = 0; i < host->numChildren(); ++i)
        if (dynamic_cast<app::SparkleGenerator*>(host->getChildAt(i))) ++lit;
    EXPECT_EQ(lit, 2);
    press(child(movie.get(), "mcPurpleBin"));
    EXPECT_FALSE(host->hasHint());
    runUntilStopped(*movie);
    EXPECT_EQ(movie->currentFrame(), RobotMain::HANDOVER_FRAME);
    EXPECT_FALSE(child(movie.get(), "mcBlueBin")->visible());
    EXPECT_TRUE(child(movie.get(), "mcPurpleBin")->visible());
    // The size is asserted first because the next line would read past the end of an empty list.
    ASSERT_EQ(host->rewards.size(), 1u);
    EXPECT_EQ(host->rewards[0], "Purple");
}

TEST_F(RobotMainTest, TheNextStopHintsAfterFourSeconds) {
    start(1);
    answerThrough(1, 3);
    runUntilStopped(*movie);
    ASSERT_TRUE(next->visible());
    // 3900 and 200 ms make 4100, so the two checks stand on either side of the four-second mark.
    rt().advance(3900);
    EXPECT_FALSE(host->hasHint());
    rt().advance(200);
    EXPECT_TRUE(host->hasHint());
}

TEST_F(RobotMainTest, StarHintsGoAfterAMinuteAndAtDestroy) {
    start(1);
    ASSERT_TRUE(game->starHolder());
    rt().advance(61000);
    EXPECT_FALSE(game->starHolder());
    // The stars must leave the host's display list as well, not only the game's own reference.
    EXPECT_FALSE(host->getChildByName("starSprite"));

    game->destroy();
    movie = mainMovie();
    host->addChild(movie);
    game = make<RobotMain>(host.get(), movie.get(), 1, next.get());
    game->playMain();
    runUntilStopped(*movie);
    // Without stars present at this point, the check after destroy would pass without proving
    // anything.
    ASSERT_TRUE(game->starHolder());
    game->destroy();
    EXPECT_FALSE(host->getChildByName("starSprite"));
    EXPECT_FALSE(next->visible());
}

}  // namespace

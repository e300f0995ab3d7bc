// The match-clocks game: the hands' end angles, the draws of a turn, and three turns played
// on hand-built movies with the manual clock.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "ClocksFixture.h"
#include "app/math/ClockHands.h"
#include "app/math/ClockRound.h"
#include "app/math/MatchClocksSnd.h"
#include "app/math/SoundStrip.h"

namespace {

using namespace clocks_test;
using app::ClockHands;
using app::ClockRound;
using Phase = app::MatchClocksAct::Phase;

// Both tables follow one rule. A full hour takes 6 frames for each hour, and half past adds 6
// more, so 3:00 is 18 frames and 3:30 is 24. The hour hand ends at 30 degrees an hour plus 15 for
// the half, folded into the half-open range above -180 up to 180: 7:00 gives 210, stored as -150,
// and 12:30 gives 375, stored as 15.
TEST(ClockHandsTest, TheSpinEndsWhereARealClockStands) {
    struct Case {
        int hour;
        bool half;
        int frames;
        double minute, hourHand;
    };
    const Case cases[] = {
        {1, false, 6, 0, 30},    {3, false, 18, 0, 90},   {6, false, 36, 0, 180},   {7, false, 42, 0, -150},
        {12, false, 72, 0, 0},   {3, true, 24, 180, 105}, {6, true, 42, 180, -165}, {9, true, 60, 180, -75},
        {12, true, 78, 180, 15}, {1, true, 12, 180, 45},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClockHands::spinFrames(c.hour, c.half), c.frames) << c.hour << (c.half ? ":30" : ":00");
        const app::HandAngles a = ClockHands::end(c.hour, c.half);
        EXPECT_DOUBLE_EQ(a.minute, c.minute) << c.hour << (c.half ? ":30" : ":00");
        EXPECT_DOUBLE_EQ(a.hour, c.hourHand) << c.hour << (c.half ? ":30" : ":00");
    }
}

// During full hours the minute hand turns 60 degrees a frame and the hour hand 5. The closing half
// hour runs at half that speed: for 4:30, frame 24 stands at 4:00, frame 27 has the minute hand at
// 90 and frame 30 at 180. Frames outside the spin are clamped, so 99 gives the end position and -3
// the start.
TEST(ClockHandsTest, TheMinuteHandGoesRoundEverySixFramesWhileTheHourHandWalks) {
    struct Case {
        int frame, hour;
        bool half;
        double minute, hourHand;
    };
    const Case cases[] = {
        {0, 4, false, 0, 0},     {3, 4, false, 180, 15}, {6, 4, false, 0, 30},
        {9, 4, false, 180, 45},  {24, 4, true, 0, 120},  {27, 4, true, 90, 127.5},
        {30, 4, true, 180, 135}, {99, 4, false, 0, 120}, {-3, 4, false, 0, 0},
    };
    for (const Case& c : cases) {
        const app::HandAngles a = ClockHands::at(c.frame, c.hour, c.half);
        EXPECT_DOUBLE_EQ(a.minute, c.minute) << "frame " << c.frame;
        EXPECT_DOUBLE_EQ(a.hour, c.hourHand) << "frame " << c.frame;
    }
    // The lower edge is folded up: -180 becomes 180, so a hand pointing straight down has a single
    // value to compare with.
    EXPECT_DOUBLE_EQ(ClockHands::fold(-180), 180);
    EXPECT_DOUBLE_EQ(ClockHands::fold(540), 180);
    EXPECT_DOUBLE_EQ(ClockHands::fold(-190), 170);
}

TEST(ClockRoundTest, ThreeDifferentHoursAndTheRightOneAnywhere) {
    const std::pair<int, bool> times[] = {{3, false}, {12, true}, {1, true}, {10, false}};
    const char* texts[] = {"3:00", "12:30", "1:30", "10:00"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(ClockRound::digital(times[i].first, times[i].second), texts[i]);

    // A fixed seed makes the 300 draws repeatable, so the count at the end cannot fail by chance.
    Random::seed(5);
    int at[3] = {0, 0, 0};
    for (int n = 0; n < 300; ++n) {
        ClockRound r = ClockRound::draw(n % 2 == 0);
        // The set drops duplicates, so a size of 3 proves the hours differ. It must be an ASSERT,
        // because the next lines dereference the set's ends.
        std::set<int> hours(r.hours().begin(), r.hours().end());
        ASSERT_EQ(hours.size(), 3u);
        EXPECT_GE(*hours.begin(), 1);
        EXPECT_LE(*hours.rbegin(), 12);
        ++at[r.right()];
        // The text at the right place must agree with the time the hands are to show, otherwise no
        // answer on the screen would match the clock.
        EXPECT_EQ(r.digitalAt(r.right()), ClockRound::digital(r.hour(), r.halfPast()));
    }
    // An even spread puts about 100 of the 300 at each place; 60 leaves wide room for chance but
    // catches a place that is rarely used.
    for (int n : at) EXPECT_GT(n, 60) << "each place comes up about a third of the time";
    // This test has no fixture to reset the shared random source in its TearDown, so it does that
    // itself.
    Random::setSource({});
}

class MatchClocksActTest : public ClocksFixture {};

TEST_F(MatchClocksActTest, ThreeTurnsWithWrongAndRightPicksThenTheReward) {
    start("spring");
    int halfPast = 0;
    for (int turn = 0; turn < 3; ++turn) {
        // A press while the clocks still grow is not an answer.
        ASSERT_TRUE(runUntil([&] { return game->turn() == turn && dc(0)->visible(); }, 400));
        // Each turn has its own round, so the right place is read only after the turn number has
        // moved on.
        const int right = game->round().right();
        press(dc(right));
        EXPECT_EQ(game->phase(), Phase::Showing);

        ASSERT_TRUE(waitFor(Phase::Answering));
        // The angles are compared exactly: once answering opens, the spin must have landed on the
        // end position and not near it.
        const app::HandAngles end = ClockHands::end(game->round().hour(), game->round().halfPast());
        EXPECT_DOUBLE_EQ(hand("minute")->rotation(), end.minute);
        EXPECT_DOUBLE_EQ(hand("hour")->rotation(), end.hour);
        if (game->round().halfPast()) ++halfPast;
        for (int i = 0; i < 3; ++i) {
            auto* txt = dynamic_cast<TextField*>(dc(i)->getChildByName("txt"));
            EXPECT_EQ(txt->text(), game->round().digitalAt(i));
            EXPECT_EQ(dc(i)->y(), 665);
            EXPECT_DOUBLE_EQ(dc(i)->scaleX(), 1.6);
            EXPECT_EQ(dc(i)->currentFrame(), 3) << "the spring clocks are colour 3";
        }

        // A wrong pick shakes that clock and lets the child try again a second later.
        const int wrong = (right + 1) % 3;
        // The home position is taken before the press, because the shake moves the clock and has
        // to bring it back to this very x.
        const double home = dc(wrong)->x();
        press(dc(wrong));
        EXPECT_FALSE(game->inputOpen());
        // At 0.6 s the shake is over but input is still shut; the further 0.5 s makes 1.1 s, just
        // past the one-second lock.
        runFor(0.6);
        EXPECT_DOUBLE_EQ(dc(wrong)->x(), home);
        EXPECT_FALSE(game->inputOpen());
        runFor(0.5);
        EXPECT_TRUE(game->inputOpen());
        EXPECT_EQ(game->phase(), Phase::Answering);

        EXPECT_FALSE(game->hintShown()) << "a wrong pick also ends the turn's hint";
        // The turn counter starts at 0 and indexes the praise order directly, while stars and turn
        // lists are numbered from 1.
        const std::string kudos = "kudos" + std::to_string(game->praiseOrder()[static_cast<std::size_t>(turn)]);
        press(dc(right));
        EXPECT_EQ(game->phase(), Phase::Answered);
        EXPECT_FALSE(dc(wrong)->mouseEnabled());
        // By the time the praise starts, the chosen clock has already reached its place and size
        // and the others have faded, so the checks below need no further waiting.
        ASSERT_TRUE(runUntil([&] { return game->kudos()->playing(); }, 60));
        EXPECT_EQ(game->kudos()->current(), kudos);
        EXPECT_DOUBLE_EQ(dc(right)->x(), 500);
        EXPECT_DOUBLE_EQ(dc(right)->y(), 645);
        EXPECT_DOUBLE_EQ(dc(right)->scaleX(), 2);
        EXPECT_DOUBLE_EQ(dc(wrong)->alpha(), 0);

        // The phase has been Answered since the press, so it is the finished turn count and the
        // resting strip below that show the praise is over.
        ASSERT_TRUE(waitFor(Phase::Answered));
        EXPECT_EQ(game->turnsDone(), turn + 1);
        EXPECT_EQ(game->kudos()->clip()->currentFrame(), 1) << "the strip goes back to rest at its end label";
        EXPECT_EQ(timeText()->text(), app::MatchClocksSnd::sentenceFor(game->round().hour(), game->round().halfPast()));
        EXPECT_EQ(timeText()->textColor(), 0x330000u);
        MovieClip* s = game->star(turn + 1);
        EXPECT_EQ(s->currentFrame(), s->frameOfLabel(turns.turn(turn + 1).star)) << "the star of the turn shows";
        ASSERT_TRUE(next()->visible());
        EXPECT_EQ(next()->x(), 935);
        EXPECT_EQ(next()->y(), 645);
        press(next());
        EXPECT_EQ(game->phase(), Phase::Leaving);
        EXPECT_FALSE(next()->visible());
        EXPECT_FALSE(dc(right)->visible());
    }
    // Which turn gets the half hour may vary, so only the total over the three turns can be
    // checked.
    EXPECT_EQ(halfPast, 1) << "exactly one turn is at half past";

    // The stars fade and the reward plays to its first stop; Next opens there.
    ASSERT_TRUE(runUntil([&] { return game->phase() == Phase::Reward; }, 200));
    for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(game->star(i)->alpha(), 0);
    MovieClip* animeClip =
        child(dynamic_cast<MovieClip*>(app::GlobalVars::obj[app::RegKey::clock_reward_mc].object().get()), "anime_mc");
    ASSERT_TRUE(animeClip);
    EXPECT_TRUE(animeClip->isPlaying());
    // Input stays shut while the animation runs and opens at its stop label, so an early press
    // cannot skip the reward.
    ASSERT_TRUE(runUntil([&] { return game->inputOpen(); }, 60));
    EXPECT_EQ(animeClip->currentFrameLabel(), "initEnd");
    EXPECT_FALSE(animeClip->isPlaying());
    EXPECT_TRUE(next()->visible());
    // A press on the animation plays it again from "replay" to "replayEnd".
    press(animeClip);
    EXPECT_EQ(animeClip->currentFrame(), animeClip->frameOfLabel("replay"));
    ASSERT_TRUE(runUntil([&] { return game->inputOpen(); }, 60));
    EXPECT_EQ(animeClip->currentFrameLabel(), "replayEnd");
    press(next());
    EXPECT_EQ(game->phase(), Phase::Gone);
    EXPECT_EQ(host.indexCalls, 1);
    // Once the game is Gone, another press must not call the index a second time.
    press(next());
    EXPECT_EQ(host.indexCalls, 1);
}

// With no reward movie there is no animation to wait for, so Next must be there at full alpha as
// soon as the Reward phase begins; otherwise the child would be stuck.
TEST_F(MatchClocksActTest, WithTheRewardMissingNextShowsAtOnceAndLeaves) {
    // The plain clocks, too: colour 4 and the star on frame type + 1.
    start("", nullptr);
    for (int turn = 0; turn < 3; ++turn) {
        pickRight();
        EXPECT_EQ(dc(game->round().right())->currentFrame(), 4);
        EXPECT_EQ(game->star(turn + 1)->currentFrame(), turns.turn(turn + 1).type + 1);
        press(next());
    }
    ASSERT_TRUE(runUntil([&] { return game->phase() == Phase::Reward; }, 200));
    EXPECT_TRUE(next()->visible());
    EXPECT_DOUBLE_EQ(next()->alpha(), 1);
    press(next());
    EXPECT_EQ(host.indexCalls, 1);
}

TEST_F(MatchClocksActTest, TheHintComesOnceATurnAndNotAfterAPress) {
    start("pumpkin");
    ASSERT_TRUE(waitFor(Phase::Answering));
    // The two runs bracket the limit: nothing at 4.9 s, the hint at 5.1 s.
    runFor(4.9);
    EXPECT_FALSE(game->hintShown());
    runFor(0.2);
    ASSERT_TRUE(game->hintShown()) << "five seconds in the first turn";
    const int right = game->round().right();
    press(dc((right + 1) % 3));
    EXPECT_FALSE(game->hintShown());
    // Twenty seconds is longer than the delay of either turn, so a restarted hint timer would show
    // itself here.
    runFor(20);
    EXPECT_FALSE(game->hintShown()) << "a wrong pick does not bring it back";
    press(dc(right));
    ASSERT_TRUE(waitFor(Phase::Answered));
    press(next());

    // Turn 2 waits ten seconds; a press before then cancels it.
    ASSERT_TRUE(waitFor(Phase::Answering));
    runFor(9);
    EXPECT_FALSE(game->hintShown());
    press(dc((game->round().right() + 1) % 3));
    // Nine seconds plus five passes the ten-second mark, which proves that the press cancelled the
    // hint rather than the test ending too early.
    runFor(5);
    EXPECT_FALSE(game->hintShown());
}

#ifdef ZB_CLOCK_FIXTURES
TEST_F(MatchClocksActTest, AfterTheAnswerTheClockAndTheChosenTimeReplayIt) {
    voiceClocks();
    start("winter");
    pickRight();
    // A missing recording would end the sentence at once, and the checks on the red text and the
    // waiting music would then mean nothing.
    EXPECT_FALSE(traced("ioErrorHandler"));
    const int right = game->round().right();
    // The casts give both parts one common pointer type, which the braced list needs.
    for (DisplayObject* part : {static_cast<DisplayObject*>(game->clock()), static_cast<DisplayObject*>(dc(right))}) {
        press(part);
        EXPECT_FALSE(game->inputOpen());
        EXPECT_EQ(timeText()->textColor(), 0xFF0000u) << "red while the time is spoken";
        rt().runFrames(2);
        EXPECT_FALSE(game->music()->playing()) << "the music waits for the spoken time";
        ASSERT_TRUE(runUntil([&] { return game->music()->playing(); }, 60));
        ASSERT_TRUE(waitFor(Phase::Answered));
        // A replay returns to the same answered state without counting as another turn.
        EXPECT_EQ(game->turnsDone(), 1);
    }
    // The other clocks take no part in it.
    press(dc((right + 1) % 3));
    // Input staying open shows that no replay was started by this press.
    EXPECT_TRUE(game->inputOpen());
    // Next during a replay still moves on.
    press(game->clock());
    // Input is shut by the replay, yet Next has to work; the music must not start afterwards in
    // the turn being left.
    press(next());
    EXPECT_EQ(game->phase(), Phase::Leaving);
    EXPECT_FALSE(game->music()->playing());
    ASSERT_TRUE(runUntil([&] { return game->turn() == 1; }, 100));
}
#endif

}  // namespace

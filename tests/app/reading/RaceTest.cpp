/*
 * Drives the race game through its start button, its two player buttons, its apples and its timer,
 * on a clip built from text and a clock advanced frame by frame. Each test gets a fresh clip and
 * game, and makeGame() can replace both midway with another timer length. The tests press buttons,
 * run frames, then read the count, the runners' places and the record left in chargeParams().
 * Presses before start() or after stop() must leave the count alone.
 */
#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "app/reading/ZBRace.h"

using app::ZBRace;
using platform::make;
using platform::MovieClip;
using platform::Ref;

namespace minigame_test {

class RaceTest : public MiniGameFixture {
protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        makeGame(48);
    }
    // The viewer stops every clip of the page before it makes the game.
    void makeGame(int timerFrames) {
        // A test may call this again after SetUp, so the previous game is stopped before its clip
        // is replaced.
        if (game) game->stop();
        clip = place(raceSymbols(timerFrames), "race");
        ASSERT_TRUE(clip);
        platform::MovieClip::stopAll(*clip);
        game = make<ZBRace>(clip, app::BookMiniGame::Options{"ZBRace"});
    }
    void TearDown() override {
        game = nullptr;
        clip = nullptr;
        MiniGameFixture::TearDown();
    }
    // Looks inside the clip of the current frame, so the names differ once the race is over;
    // btnStart sits on the outer clip and is fetched from there.
    MovieClip* f(const char* name) { return child(game->frameClip(), name); }
    void start() { press(child(clip.get(), "btnStart")); }
    void boys(int n) {
        for (int i = 0; i < n; ++i) press(f("btnBoy"));
    }
    // Runs until the timer clip ends and the winner clip is shown.
    void runOut() { rt().runFrames(60); }

    Ref<MovieClip> clip;
    Ref<ZBRace> game;
};

TEST_F(RaceTest, WaitsForStartThenRunsWithTheTimer) {
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(child(clip.get(), "btnStart")->visible());
    boys(3);  // not racing yet
    EXPECT_EQ(game->count(), 0);
    rt().runFrames(5);
    EXPECT_EQ(f("timer")->currentFrame(), 1);
    start();
    EXPECT_FALSE(child(clip.get(), "btnStart")->visible());
    EXPECT_FALSE(f("btnApple1")->mouseChildren());
    rt().runFrames(5);
    for (const char* n : {"girl", "boy", "bg", "timer"}) EXPECT_TRUE(f(n)->isPlaying()) << n;
    // The runners loop over their run.
    rt().runFrames(30);
    // 35 frames have run since the start, so a runner that did not loop would be past 26.
    EXPECT_LE(f("boy")->currentFrame(), 26);
}

TEST_F(RaceTest, PressesMoveTheRunnersWithinTheCount) {
    start();
    const double boyX = f("boy")->x(), girlX = f("girl")->x();
    press(f("btnGirl"));  // at 0: nothing
    EXPECT_EQ(game->count(), 0);
    EXPECT_EQ(f("boy")->x(), boyX);
    boys(10);  // the tenth changes nothing
    EXPECT_EQ(game->count(), 9);
    // Each counted press shifts both runners by 18 in opposite directions: 9 * 18 = 162, and one
    // girl press takes it back to 8 * 18 = 144.
    EXPECT_EQ(f("boy")->x(), boyX - 162);
    EXPECT_EQ(f("girl")->x(), girlX + 162);
    press(f("btnGirl"));
    EXPECT_EQ(game->count(), 8);
    EXPECT_EQ(f("boy")->x(), boyX - 144);
    EXPECT_EQ(f("girl")->x(), girlX + 144);
}

TEST_F(RaceTest, TheLeaderAtTheTimersEndWins) {
    struct Case {
        int boyPresses, girlPresses;
        int frame;
        const char* winner;
        const char* clipName;
    };
    // The boy needs a final count of at least 5: 7 - 2 = 5 wins for him, 6 - 2 = 4 does not. No
    // case goes over 9, so the upper limit does not blur the result.
    for (const Case& c : {Case{4, 0, 3, "girl", "f3"}, Case{5, 0, 2, "boy", "f2"}, Case{7, 2, 2, "boy", "f2"},
                          Case{6, 2, 3, "girl", "f3"}}) {
        SCOPED_TRACE(c.boyPresses);
        makeGame(48);
        start();
        boys(c.boyPresses);
        for (int i = 0; i < c.girlPresses; ++i) press(f("btnGirl"));
        runOut();
        EXPECT_EQ(clip->currentFrame(), c.frame);
        ASSERT_TRUE(game->frameClip());
        EXPECT_EQ(game->frameClip()->name(), c.clipName);
        ASSERT_TRUE(game->chargeParams());
        EXPECT_EQ(*game->chargeParams()->winner, c.winner);
        // The winner clip plays once and rests at its last frame.
        EXPECT_EQ(game->frameClip()->currentFrame(), game->frameClip()->totalFrames());
        EXPECT_FALSE(game->frameClip()->isPlaying());
    }
}

TEST_F(RaceTest, RecordsNameEachHalfOfTheNextPage) {
    app::PageRecord girl = ZBRace::girlRecord(), boy = ZBRace::boyRecord();
    ASSERT_EQ(girl.clearWords->size(), 27u);
    EXPECT_EQ(girl.clearWords->front(), 1);
    EXPECT_EQ(girl.clearWords->back(), 27);
    ASSERT_EQ(boy.clearWords->size(), 39u);
    EXPECT_EQ(boy.clearWords->front(), 28);
    EXPECT_EQ(boy.clearWords->back(), 66);
    EXPECT_EQ(*girl.clearReads, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(*boy.clearReads, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(*girl.mcShow, *boy.mcHide);
    EXPECT_EQ(*girl.mcHide, *boy.mcShow);
    EXPECT_EQ(girl.mcShow->front(), "animate_btn_11_s50t47");
    // Leaving before the end hands over the girl's record.
    start();
    // A count of 8 would win for the boy at the timer's end, so the girl's record can only come
    // from the early stop.
    boys(8);
    game->stop();
    ASSERT_TRUE(game->chargeParams());
    EXPECT_EQ(*game->chargeParams()->winner, "girl");
}

TEST_F(RaceTest, AnAppleRunsTheStretchOnceOnlyWhileTheBoyIsNotFarAhead) {
    // The stretch outlasts a 48-frame timer, which would end the race before the runners came
    // back.
    makeGame(400);
    start();
    boys(5);
    press(f("btnApple1"));  // at 5: stays and does nothing
    EXPECT_TRUE(f("btnApple1")->visible());
    rt().runFrames(2);
    EXPECT_LT(f("boy")->currentFrame(), 26);
    press(f("btnGirl"));  // back to 4
    press(f("btnApple2"));
    EXPECT_FALSE(f("btnApple2")->visible());
    EXPECT_EQ(f("boy")->currentFrame(), 26);
    rt().runFrames(20);
    EXPECT_GT(f("boy")->currentFrame(), 26);
    EXPECT_GT(f("girl")->currentFrame(), 26);
    // At the stretch's end both go back to the run and loop there again.
    bool backToRun = false;
    // About 20 frames into the 54 of the stretch, some 34 remain, so 40 are enough.
    for (int i = 0; i < 40 && !backToRun; ++i) {
        rt().runFrames(1);
        backToRun = f("boy")->currentFrame() < 26;
    }
    EXPECT_TRUE(backToRun);
    EXPECT_EQ(f("girl")->currentFrame(), f("boy")->currentFrame());
}

TEST_F(RaceTest, StopRemovesItsListenersAndShowsStart) {
    start();
    game->stop();
    boys(3);
    EXPECT_EQ(game->count(), 0);
    EXPECT_TRUE(child(clip.get(), "btnStart")->visible());
    EXPECT_EQ(app::EventHandler::size(), 0u);
    runOut();
    EXPECT_EQ(clip->currentFrame(), 1);  // no longer watching the timer
}

}  // namespace minigame_test

/*
 * Drives ZBChinese, one class that runs two mini games, against small movies written as JSON text.
 * The number game is played by clicking buttons and advancing the test clock, and is checked
 * through its level, fade step, lock and the state of its clips. The dragon game is played by
 * pressing a clip and sending pointer moves to the page's parent. Each fixture places its movie,
 * stops it and only then builds the game, so a clip found playing afterwards was set going by the
 * game.
 */
#include <gtest/gtest.h>

#include "MiniGameFixture.h"
#include "app/reading/ZBChinese.h"

using app::ZBChinese;
using platform::make;
using platform::MouseEvent;
using platform::MovieClip;
using platform::Ref;

namespace minigame_test {

namespace {
// `places` collects the instances of the root clip morning, and the symbols they refer to are
// written around it. The steal symbol is given no stop action, so the loop checked later has to
// come from the game, whereas stars, winner and winnerSnd carry their own stops.
std::string numberSymbols() {
    std::string places;
    // Puts a comma before an instance unless the list is still empty, so the JSON array has no
    // leading or trailing comma.
    auto add = [&](const char* sym, const std::string& name, int x = 0, int y = 0) {
        places += std::string(places.empty() ? "" : ",") + R"({"symbol":")" + sym + R"(","name":")" + name +
                  R"(","x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) + "}";
    };
    int x = 0;
    // The first button lands at x = 50 and each next one 50 further, so _eleven_btn is at 200 and
    // _thirteen_btn at 300. The two must differ, or the swap in the third stage could not be seen.
    for (const char* b : {"_six_btn", "_seven_btn", "_eight_btn", "_eleven_btn", "_twelve_btn", "_thirteen_btn"})
        add("numBtn", b, x += 50, 600);
    for (const char* a : {"up_6", "down_6", "up_7", "down_7", "up_8", "down_8", "up_11", "down_11", "up_12", "down_12",
                          "up_13", "down_13", "up_11_3", "down_11_3", "up_12_3", "down_12_3"})
        add("answer", a);
    for (const char* g : {"_34_monkey", "_56_monkey", "_48_monkey"}) add("group", g);
    add("answer", "star_monkey");
    for (const char* f : {"formula1", "formula2", "formula3", "ck1", "ck2", "bMask"}) add("plain", f);
    add("levelBtn", "level");
    add("stars", "stars");
    add("steal", "steal");
    add("winner", "winner");
    add("winnerSnd", "winner_snd");
    return clipSymbol("plain", 1) + "," + clipSymbol("numBtn", 2) + "," + clipSymbol("answer", 8) + "," +
           clipSymbol("monkey", 4) + "," + clipSymbol("levelBtn", 2) + "," +
           clipSymbol("stars", 31,
                      R"(,"actions":[{"frame":11,"do":"stop"},{"frame":21,"do":"stop"},{"frame":31,"do":"stop"}])") +
           "," + clipSymbol("steal", 50) + "," +
           clipSymbol("winnerSnd", 22, R"(,"actions":[{"frame":22,"do":"stop"}])") + "," +
           R"({"id":"group","kind":"clip","frames":1,"layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"monkey","name":"m1"}]}]}]},)"
           R"({"id":"winner","kind":"clip","frames":30,"actions":[{"frame":27,"do":"stop"}],"layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"stars","name":"stars"}]}]}]},)"
           R"({"id":"morning","kind":"clip","frames":1,"layers":[{"keyframes":[{"frame":1,"place":[)" +
           places + "]}]}]}";
}

// Nests the dragon inside a 100-frame clip that sits on the page. The outer clip's frame follows
// the pointer, while the inner 10-frame clip plays by itself during a drag.
std::string dragonSymbols() {
    return clipSymbol("dragonArt", 10) + "," +
           R"({"id":"yay","kind":"clip","frames":100,"layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"dragonArt","name":"dragon"}]}]}]},)"
           R"({"id":"page","kind":"clip","frames":1,"layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"yay","name":"minigame_ZBYayGung"}]}]}]})";
}
}  // namespace

// Each of the three stages takes two right answers, so the level goes from 1 to 3, 3 to 5 and 5 to
// 7.
class NumberGameTest : public MiniGameFixture {
protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        clip = place(numberSymbols(), "morning");
        ASSERT_TRUE(clip);
        platform::MovieClip::stopAll(*clip);
        game = make<ZBChinese>(clip, app::BookMiniGame::Options{"ZBMorning"});
    }
    void TearDown() override {
        // The game is released before the clip it was built on, and both before the base fixture
        // is torn down.
        game = nullptr;
        clip = nullptr;
        MiniGameFixture::TearDown();
    }
    MovieClip* c(const std::string& n) { return child(clip.get(), n); }
    void click(const std::string& n) { press(c(n), MouseEvent::CLICK); }
    // A click once the lock is off.
    void answer(const std::string& n) {
        // A right answer locks for three seconds and a wrong one for about one, so this wait
        // covers both. Fades and stage ends that fall due in that time run as well.
        rt().advance(3000);
        click(n);
    }
    // The stage ends 2.5 s after the second right answer and shows the level button. The click on
    // it comes half a second before the answer lock ends, so the level button has to work while
    // the answers are still locked.
    void toStage2() {
        answer("_seven_btn");
        answer("_seven_btn");
        rt().advance(2500);
        click("level");
    }
    // Here _eleven_btn is right both times, taking the level from 3 to 5.
    void toStage3() {
        toStage2();
        answer("_eleven_btn");
        answer("_eleven_btn");
        rt().advance(2500);
        click("level");
    }

    Ref<MovieClip> clip;
    Ref<ZBChinese> game;
};

TEST_F(NumberGameTest, SetsUpTheFirstSum) {
    EXPECT_TRUE(game->numberGame());
    EXPECT_EQ(game->level(), 1);
    for (const char* v : {"_six_btn", "_seven_btn", "_eight_btn", "up_6", "star_monkey"})
        EXPECT_TRUE(c(v)->visible()) << v;
    for (const char* h : {"_eleven_btn", "_56_monkey", "level", "up_7", "winner", "formula3"})
        EXPECT_FALSE(c(h)->visible()) << h;
    EXPECT_EQ(c("up_6")->currentFrame(), 8);
    EXPECT_EQ(child(c("winner"), "stars")->currentFrame(), 31);
    // SetUp stopped every clip, so m1 plays only because the game started it again.
    EXPECT_TRUE(child(c("_34_monkey"), "m1")->isPlaying());
    press(c("_six_btn"), MouseEvent::ROLL_OVER);
    EXPECT_EQ(c("_six_btn")->currentFrame(), 2);
    press(c("_six_btn"), MouseEvent::ROLL_OUT);
    EXPECT_EQ(c("_six_btn")->currentFrame(), 1);
    EXPECT_FALSE(game->chargeParams());
}

TEST_F(NumberGameTest, AWrongButtonPlaysItsAnswerAndLocksForASecond) {
    click("_six_btn");
    EXPECT_EQ(game->level(), 1);
    EXPECT_TRUE(c("up_6")->isPlaying());
    // Ten steps outlast the 8-frame clip, whose symbol has no stop action; left alone it would
    // wrap round to frame 1.
    rt().runFrames(10);
    // The answer clip holds at its last frame.
    EXPECT_EQ(c("up_6")->currentFrame(), 8);
    EXPECT_FALSE(c("up_6")->isPlaying());
    // The ten frames have already used part of the lock, so 500 ms more stays inside it and the
    // next 600 ms goes past its end.
    rt().advance(500);
    click("_seven_btn");  // still locked
    EXPECT_EQ(game->level(), 1);
    rt().advance(600);
    click("_seven_btn");
    EXPECT_EQ(game->level(), 2);
    EXPECT_TRUE(c("up_7")->visible());
    EXPECT_EQ(c("ck1")->alpha(), 0);
    EXPECT_FALSE(c("bMask")->visible());
}

TEST_F(NumberGameTest, TheFirstStageEndsAfterTheDownwardAnswer) {
    answer("_seven_btn");
    // At level 2 a wrong button plays its down clip; at level 1 it plays the up clip.
    answer("_eight_btn");
    EXPECT_TRUE(c("down_8")->isPlaying());
    EXPECT_EQ(game->level(), 2);
    answer("_seven_btn");
    EXPECT_EQ(game->level(), 3);
    EXPECT_EQ(game->fadeStep(), 1);
    EXPECT_TRUE(c("down_7")->visible());
    EXPECT_EQ(c("ck2")->alpha(), 0);
    rt().advance(1000);
    EXPECT_DOUBLE_EQ(c("_34_monkey")->alpha(), 0);
    EXPECT_DOUBLE_EQ(c("star_monkey")->alpha(), 1);
    // No click is taken for three seconds after the right answer.
    rt().advance(1900);
    EXPECT_TRUE(game->locked());
    rt().advance(100);
    EXPECT_FALSE(game->locked());
    // The stage ended 2.5 s after the answer.
    EXPECT_EQ(game->fadeStep(), 2);
    EXPECT_TRUE(c("level")->visible());
    EXPECT_FALSE(c("star_monkey")->visible());
    for (const char* b : {"_six_btn", "_seven_btn", "_eight_btn"}) EXPECT_FALSE(c(b)->visible()) << b;
    EXPECT_TRUE(c("steal")->isPlaying());
    // From frame 1 the stars need ten steps to their own stop at 11, so running 12 also shows that
    // they hold there.
    rt().runFrames(12);
    EXPECT_EQ(c("stars")->currentFrame(), 11);
    EXPECT_DOUBLE_EQ(c("formula1")->alpha(), 0);
    // Thirty seconds on every clip stops.
    rt().advance(30000);
    EXPECT_FALSE(c("steal")->isPlaying());
}

TEST_F(NumberGameTest, TheSecondStageStealLoopsAndTheThirdSwapsTwoButtons) {
    toStage2();
    EXPECT_EQ(game->level(), 3);
    EXPECT_TRUE(c("_eleven_btn")->visible());
    EXPECT_TRUE(c("formula2")->visible());
    EXPECT_FALSE(c("level")->visible());
    // The button shows its second frame for this stage, while ck1 and bMask, cleared by the first
    // right answer, are put back for the new sum.
    EXPECT_EQ(c("level")->currentFrame(), 2);
    EXPECT_EQ(c("ck1")->alpha(), 1);
    EXPECT_TRUE(c("bMask")->visible());
    answer("_twelve_btn");
    EXPECT_TRUE(c("up_12")->isPlaying());
    answer("_eleven_btn");
    answer("_eleven_btn");
    EXPECT_EQ(game->level(), 5);
    EXPECT_EQ(game->fadeStep(), 3);
    rt().advance(2500);
    EXPECT_EQ(game->fadeStep(), 4);
    EXPECT_TRUE(c("steal")->visible());
    // Forty steps bring the 50-frame clip into its loop from 32 to 47. The loop is 16 frames long,
    // so the 30 single steps below pass its wrap at least once.
    rt().runFrames(40);
    for (int i = 0; i < 30; ++i) {
        rt().runFrames(1);
        EXPECT_GE(c("steal")->currentFrame(), 32);
        EXPECT_LE(c("steal")->currentFrame(), 47);
    }
    // Both positions are read before the click because the swap overwrites them: 200 and 300
    // become 300 and 200.
    const double elevenX = c("_eleven_btn")->x(), thirteenX = c("_thirteen_btn")->x();
    click("level");
    // Opening the next stage leaves the level alone; the right answers have already raised it to
    // 5.
    EXPECT_EQ(game->level(), 5);
    EXPECT_EQ(c("_eleven_btn")->x(), thirteenX);
    EXPECT_EQ(c("_thirteen_btn")->x(), elevenX);
    EXPECT_TRUE(c("_48_monkey")->visible());
    EXPECT_FALSE(c("up_12_3")->visible());
    EXPECT_FALSE(c("steal")->visible());
}

TEST_F(NumberGameTest, TheThirdStageEndsInTheWin) {
    toStage3();
    answer("_thirteen_btn");
    EXPECT_TRUE(c("up_13")->isPlaying());
    answer("_twelve_btn");
    answer("_twelve_btn");
    EXPECT_EQ(game->level(), 7);
    EXPECT_EQ(game->fadeStep(), 5);
    rt().advance(2500);
    EXPECT_EQ(game->fadeStep(), 6);
    EXPECT_TRUE(c("winner")->visible());
    EXPECT_TRUE(c("winner")->isPlaying());
    EXPECT_FALSE(c("stars")->visible());
    EXPECT_EQ(c("stars")->currentFrame(), 31);
    for (const char* b : {"_eleven_btn", "_twelve_btn", "_thirteen_btn"}) EXPECT_FALSE(c(b)->visible()) << b;
    // Thirty frames are enough for the winner to reach its own stop at 27 and the sound clip to
    // reach 22.
    rt().runFrames(30);
    EXPECT_EQ(c("winner")->currentFrame(), 27);
    EXPECT_EQ(c("winner_snd")->currentFrame(), 22);
    EXPECT_DOUBLE_EQ(c("steal")->alpha(), 0);
    // Further clicks change nothing.
    answer("_twelve_btn");
    EXPECT_EQ(game->level(), 7);
}

TEST_F(NumberGameTest, EndAnimationFinishesFadesCutShortByARead) {
    answer("_seven_btn");
    answer("_seven_btn");
    rt().advance(300);
    // Killing the tweens leaves the alphas part of the way, and endAnimation has to bring them to
    // their end values, first at fade step 1 and later at step 2.
    platform::Tween::killAll();  // a read starts
    ASSERT_EQ(game->fadeStep(), 1);
    EXPECT_GT(c("_34_monkey")->alpha(), 0);
    game->endAnimation();
    EXPECT_EQ(c("_34_monkey")->alpha(), 0);
    EXPECT_EQ(c("star_monkey")->alpha(), 1);
    // This makes 300 + 2300 = 2600 ms since the answer. The stage end at 2500 still happens, so
    // killAll stops the fades but not the game's timers.
    rt().advance(2300);  // the stage ends; its fades start
    ASSERT_EQ(game->fadeStep(), 2);
    rt().advance(100);
    platform::Tween::killAll();
    EXPECT_GT(c("formula1")->alpha(), 0);
    game->endAnimation();
    for (const char* n : {"formula1", "up_7", "down_7"}) EXPECT_EQ(c(n)->alpha(), 0) << n;
}

TEST_F(NumberGameTest, StopRemovesItsListenersAndTimers) {
    click("_six_btn");
    game->stop();
    // Twice the lock time of a wrong answer, so a timer still running would have cleared the lock
    // by now.
    rt().advance(2000);
    EXPECT_TRUE(game->locked());  // the lock timer was cancelled with the rest
    press(c("_seven_btn"), MouseEvent::ROLL_OVER);
    EXPECT_EQ(c("_seven_btn")->currentFrame(), 1);
    EXPECT_EQ(app::EventHandler::size(), 3u);  // only the timers' own listeners
}

class DragonGameTest : public MiniGameFixture {
protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        page = place(dragonSymbols(), "page");
        ASSERT_TRUE(page);
        clip = Ref<MovieClip>(child(page.get(), "minigame_ZBYayGung"));
        platform::MovieClip::stopAll(*page);
        game = make<ZBChinese>(clip, app::BookMiniGame::Options{"ZBYayGung"});
    }
    void TearDown() override {
        game = nullptr;
        clip = page = nullptr;
        MiniGameFixture::TearDown();
    }
    // The pointer moves over the page's parent, which the game listens on.
    void moveTo(double y) {
        MouseEvent e(MouseEvent::MOUSE_MOVE, true, 10, y);
        holder->dispatchEvent(e);
    }
    // The release goes to the page's parent and not to the clip, so a drag also ends when the
    // button goes up elsewhere.
    void release() {
        MouseEvent e(MouseEvent::MOUSE_UP, true, 10, 0);
        holder->dispatchEvent(e);
    }
    Ref<MovieClip> page, clip;
    Ref<ZBChinese> game;
};

TEST_F(DragonGameTest, DraggingMovesTheDragonThroughTheFrames) {
    EXPECT_FALSE(game->numberGame());
    moveTo(200);  // no drag yet
    EXPECT_EQ(clip->currentFrame(), 1);
    press(clip.get());
    EXPECT_TRUE(child(clip.get(), "dragon")->isPlaying());
    struct Case {
        double y;
        int frame;
    };
    // The expected frames fit (y - 100) / 1.5, rounded and held within 1 to 100: 175 gives 75 /
    // 1.5 = 50, 249.3 gives 99.5 and so 100, and 101 gives 0.7 and so 1. The last case, 150,
    // leaves the clip at 33, away from both ends, for the check after the release.
    for (Case c :
         {Case{50, 1}, Case{101, 1}, Case{103, 2}, Case{175, 50}, Case{249.3, 100}, Case{400, 100}, Case{150, 33}}) {
        moveTo(c.y);
        EXPECT_EQ(clip->currentFrame(), c.frame) << c.y;
        EXPECT_EQ(ZBChinese::dragonFrame(c.y), c.frame) << c.y;
    }
    EXPECT_FALSE(clip->isPlaying());
    release();
    EXPECT_FALSE(child(clip.get(), "dragon")->isPlaying());
    // During a drag 300 would give frame 100, so staying at 33 shows that the move was ignored.
    moveTo(300);
    EXPECT_EQ(clip->currentFrame(), 33);
    // A new press drags again.
    press(clip.get());
    moveTo(300);
    EXPECT_EQ(clip->currentFrame(), 100);
}

TEST_F(DragonGameTest, StopEndsTheDrag) {
    press(clip.get());
    // Stopping in mid-drag has to drop the drag's move listening and also the press listener; the
    // second press and move below check the latter.
    game->stop();
    moveTo(300);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(child(clip.get(), "dragon")->isPlaying());
    press(clip.get());
    moveTo(300);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(app::EventHandler::size(), 0u);
}

}  // namespace minigame_test

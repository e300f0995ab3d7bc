// The mini-games inside the book viewer: made when their page shows, stopped when it closes,
// and the race's record changing the next page.
#include <gtest/gtest.h>

#include "BookFixture.h"
#include "RaceFixture.h"
#include "app/core/EventHandler.h"
#include "app/reading/ZBChinese.h"
#include "app/reading/ZBMaze.h"
#include "app/reading/ZBRace.h"
#include "support/MovieText.h"

using platform::MovieClip;

namespace book_test {

namespace {
// Page 1 the race, page 2 the page its winner changes, page 3 the number game and a maze.
std::string gameBookMovie() {
    using namespace testing_support::movie_text;
    MovieText m(800, 800);
    // The race's symbols as the mini-game fixtures write them.
    for (auto& s : MovieJson::parse("[" + std::string(minigame_test::DOT) + "," + minigame_test::raceSymbols() + "]"))
        m.symbol(s);
    m.clip("anim", 5, {place("dot")});
    m.clip("abtn", 1, {place("dot")});
    m.clip("title", 1, {place("dot")});
    auto& book = m.clip("book", 3);
    keyframe(book, 1, {place("race", "minigame_ZBRace", 100, 100)});
    keyframe(book, 2,
             {place("abtn", "animate_btn_10_s35t32"), place("anim", "animation_10"),
              place("abtn", "animate_btn_11_s50t47"), place("anim", "animation_11")});
    keyframe(book, 3, {place("title", "minigame_ZBMaze"), place("title", "minigame_ZBMorning")});
    coverThenBook(m);
    return m.text();
}
}  // namespace

class MiniGameBookTest : public BookFixture {
protected:
    void SetUp() override {
        BookFixture::SetUp();
        app::ZBRace::registerClass();
        app::ZBMaze::registerClass();
        app::ZBChinese::registerClass();
        serveBook(3);
        memory->serve(std::string("/mi/tovel/demo/testbook_v") + app::LoadFile::movieExtension(), gameBookMovie());
        ASSERT_TRUE(open());
        next();
        settle();
    }
    app::ZBRace* race() const { return dynamic_cast<app::ZBRace*>(book->miniGame()); }
    MovieClip* raceClip() const { return bookChild("minigame_ZBRace"); }
    MovieClip* f1(const char* name) const {
        auto* f = dynamic_cast<MovieClip*>(raceClip()->getChildByName("f1"));
        return f ? dynamic_cast<MovieClip*>(f->getChildByName(name)) : nullptr;
    }
    void runRace(int boyPresses) {
        press(raceClip()->getChildByName("btnStart"));
        for (int i = 0; i < boyPresses; ++i) press(f1("btnBoy"));
        rt().runFrames(60);
    }
    int shownWords() const {
        int n = 0;
        for (auto& w : book->textPage()->word_arr) n += w->btn && w->btn->visible();
        return n;
    }
};

TEST_F(MiniGameBookTest, TheBoysWinShowsHisHalfOfTheNextPage) {
    ASSERT_TRUE(race());
    EXPECT_FALSE(race()->takesSentenceCalls());
    runRace(5);
    ASSERT_EQ(raceClip()->currentFrame(), 2);
    next();
    settle();
    EXPECT_EQ(book->pageNumber(), 2);
    EXPECT_EQ(book->miniGame(), nullptr);
    EXPECT_EQ(book->raceWinner(), "boy");
    EXPECT_TRUE(bookChild("animation_10")->visible());
    EXPECT_FALSE(bookChild("animation_11")->visible());
    // Page 2's three words are all in the girl's half, so all show.
    EXPECT_EQ(shownWords(), static_cast<int>(book->textPage()->word_arr.size()));
}

TEST_F(MiniGameBookTest, LeavingTheRaceEarlyHandsOverTheGirlsRecordAndStopsIt) {
    press(raceClip()->getChildByName("btnStart"));
    app::ZBRace* game = race();
    ASSERT_TRUE(game);
    next();
    settle();
    EXPECT_EQ(book->raceWinner(), "girl");
    EXPECT_EQ(shownWords(), 0);
    EXPECT_TRUE(bookChild("animation_11")->visible());
    EXPECT_FALSE(bookChild("animation_10")->visible());
    // Turning on from a page without a game clears the winner.
    next();
    settle();
    EXPECT_EQ(book->raceWinner(), "");
}

TEST_F(MiniGameBookTest, EachGameClipMakesItsClassAndTheLastOneIsCurrent) {
    next();
    settle();
    next();
    settle();
    ASSERT_EQ(book->pageNumber(), 3);
    auto* game = dynamic_cast<app::ZBChinese*>(book->miniGame());
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->numberGame());
    EXPECT_TRUE(game->takesSentenceCalls());
    EXPECT_FALSE(book->pageRecord());
    // Back applies no record and keeps the winner.
    back();
    settle();
    EXPECT_EQ(book->pageNumber(), 2);
    EXPECT_FALSE(book->pageRecord());
}

}  // namespace book_test

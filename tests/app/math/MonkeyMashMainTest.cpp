// The monkey-mash game on a hand-built main movie: the readings and their order, right and wrong
// taps, the pegboard, the opening hint and the way to the ride signs.
#include <gtest/gtest.h>

#include "MonkeyMashFixture.h"
#include "app/core/SparkleGenerator.h"
#include "platform/tween/Tween.h"

namespace {

using namespace platform;
using app::MonkeyMashMain;
using monkey_test::mainMovie;
using robot_test::child;

// Case 0 of the table: 9-3=6, 17-9=8, 10-3=7, 11-8=3, 8-3=5 on the board 8 9 1 / 4 5 3 / 10 6 7.
class MonkeyMashMainTest : public robot_test::RobotFixture {
protected:
    // The source of 0.0 has to be in place before the game is made and played, as it makes the
    // draw land on case 0. The log is bound before playMain(), so sounds from the very start are
    // caught.
    void start(Ref<MovieClip> m = mainMovie()) {
        Random::setSource([] { return 0.0; });
        movie = m;
        host->addChild(movie);
        game = make<MonkeyMashMain>(host.get(), movie.get());
        log = std::make_unique<monkey_test::SoundLog>(*movie);
        game->playMain();
    }
    // The game was handed raw pointers to the host and the movie, so it is destroyed while both
    // still exist.
    void TearDown() override {
        if (game) game->destroy();
        game = nullptr;
        movie = nullptr;
        RobotFixture::TearDown();
    }
    // Runs one frame at a time so that the log sees each of them. Calling runFrames(n) directly
    // would hide short sounds and blur the recorded times.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            rt().runFrames(1);
            log->poll(rt().now());
        }
    }
    // The condition is tested before the first frame, so one that already holds costs no time. It
    // is asked once more for the result and so must not change anything.
    bool until(const std::function<bool()>& done, int n = 400) {
        for (int i = 0; i < n && !done(); ++i) frames(1);
        return done();
    }
    MovieClip* tile(int n) { return game->tile(n); }
    void tap(int n) { robot_test::press(tile(n)); }
    DisplayObject* inPack(const char* name) { return child(movie.get(), "bananaPack")->getChildByName(name); }
    std::string text(const char* clip, const char* field = "txt") {
        auto* holder = dynamic_cast<DisplayObjectContainer*>(inPack(clip));
        return dynamic_cast<TextField*>(holder->getChildByName(field))->text();
    }
    bool peg(const char* colour, int k) {
        return child(movie.get(), "pegboard")->getChildByName(colour + std::to_string(k))->visible();
    }
    // Runs until the current equation's reading has started and ended again.
    void readOnce() {
        // The wait for the start comes first: a reading begins after a delay, and waiting only for
        // its end would succeed at once, before anything was read.
        ASSERT_TRUE(until([&] { return game->readingEquation(); }));
        ASSERT_TRUE(until([&] { return !game->readingEquation(); }));
    }
    int started(const std::string& name) const {
        int n = 0;
        for (auto& s : log->names()) n += s == name;
        return n;
    }

    Ref<MovieClip> movie;
    Ref<MonkeyMashMain> game;
    std::unique_ptr<monkey_test::SoundLog> log;
};

TEST_F(MonkeyMashMainTest, EquationsAreReadInOrderWithThePegboardOnTheThirdReading) {
    start();
    EXPECT_FALSE(tile(2)->visible()) << "2 is not on the board";
    ASSERT_TRUE(until([&] { return game->currentEquationNo() == 0; }));
    EXPECT_EQ(text("numberA"), "9");
    EXPECT_EQ(text("minusB"), "3");
    EXPECT_TRUE(child(movie.get(), "bananaPack")->visible());
    // homePosition takes row and column from 0, and 6 is the middle tile of the bottom row, 10 6
    // 7.
    EXPECT_EQ(tile(6)->x(), MonkeyMashMain::homePosition(2, 1).x);
    readOnce();
    EXPECT_EQ(log->names(), (std::vector<std::string>{"snd_Equation", "snd_A9", "snd_Minus", "snd_B3"}));
    // The 50 ms of slack is needed because the log notes times once per frame, not at the exact
    // moment a sound starts.
    EXPECT_NEAR(log->when("snd_A9") - log->when("snd_Equation"), 750, 50);

    for (int reading = 2; reading <= 4; ++reading) {
        SCOPED_TRACE(reading);
        // A tap during the wrong sound is ignored and would ask for no reading, so the loop waits
        // for it to finish first.
        ASSERT_TRUE(until([&] { return !child(movie.get(), "snd_Wrong")->isPlaying(); }));
        tap(8);
        ASSERT_TRUE(until([&] { return game->readingEquation(); }));
        EXPECT_EQ(game->readCounter(), reading);
        const bool pegs = reading == 3;
        EXPECT_EQ(child(movie.get(), "pegboard")->visible(), pegs);
        EXPECT_EQ(child(movie.get(), "bananaPack")->visible(), !pegs);
        if (pegs) {
            // Nine green pegs stand for the minuend 9, numbered 0 to 8.
            for (int k : {0, 8}) EXPECT_TRUE(peg("greenPeg", k)) << k;
            for (int k : {9, 19}) EXPECT_FALSE(peg("greenPeg", k)) << k;
            EXPECT_FALSE(peg("redPeg", 6));
            ASSERT_TRUE(until([&] { return child(movie.get(), "snd_B3")->isPlaying(); }));
            // Taking 3 from 9 marks the last three of the nine pegs, 6 to 8, and leaves pegs 0 to
            // 5, as many as the answer. The marks appear only once the subtrahend is being read,
            // which is why peg 6 was still unmarked above.
            for (int k : {6, 8}) EXPECT_TRUE(peg("redPeg", k)) << "taken away: " << k;
            for (int k : {5, 9}) EXPECT_FALSE(peg("redPeg", k)) << k;
            EXPECT_DOUBLE_EQ(child(movie.get(), "pegboard")->scaleX(), 1.1);
        }
        ASSERT_TRUE(until([&] { return !game->readingEquation(); }));
    }
    // One reading came by itself and three were asked for by wrong taps.
    EXPECT_EQ(started("snd_A9"), 4);
    EXPECT_EQ(started("snd_B3"), 4);
}

TEST_F(MonkeyMashMainTest, ARightTapCutsTheReadingThenTheAnswerTheJumpAndTheNextEquation) {
    start();
    ASSERT_TRUE(until([&] { return child(movie.get(), "snd_A9")->isPlaying(); }));
    tap(6);
    const double tapped = rt().now();
    EXPECT_DOUBLE_EQ(tile(6)->scaleX(), 1.2);
    frames(1);
    EXPECT_FALSE(child(movie.get(), "snd_A9")->isPlaying());
    // The cut sound is rewound to its resting frame as well as stopped, so the clip is ready to be
    // played from its start again.
    EXPECT_EQ(child(movie.get(), "snd_A9")->currentFrame(), 1);
    ASSERT_TRUE(until([&] { return game->currentEquationNo() == 1; }));
    EXPECT_EQ(started("snd_Minus"), 0) << "nothing more of the cut reading";
    // Both delays count from the tap, not from each other: the answer is read after 0.2 s and the
    // praise follows 1.2 s after the tap.
    EXPECT_NEAR(log->when("snd_C6") - tapped, 200, 50);
    EXPECT_NEAR(log->when("snd_Right") - tapped, 1200, 50);
    EXPECT_FALSE(tile(6)->visible());
    EXPECT_TRUE(child(movie.get(), "yellowInsideDeeper21")->visible());
    EXPECT_FALSE(child(movie.get(), "blackInside21")->visible());
    EXPECT_EQ(child(movie.get(), "jump21")->currentFrame(), 6) << "the jump stays on its last frame";
    EXPECT_EQ(text("numberA"), "17");
}

// A right tap before the pulse of the pack is over: the pack is back to its size at once, and
// the next pulse ends exactly there too.
TEST_F(MonkeyMashMainTest, ARightTapWithinHalfASecondLeavesNoScaleBehind) {
    start();
    ASSERT_TRUE(until([&] { return game->currentEquationNo() == 0; }));
    // Three frames are enough for the pulse to begin and few enough that the first number has not
    // been read yet.
    frames(3);
    DisplayObject* pack = child(movie.get(), "bananaPack");
    EXPECT_GT(pack->scaleX(), 1.0);
    tap(6);
    // No frame runs between the tap and this check, so the tap itself must restore the scale. If
    // it stayed enlarged, the next pulse would start from the wrong size.
    EXPECT_DOUBLE_EQ(pack->scaleX(), 1.0);
    ASSERT_TRUE(until([&] { return game->currentEquationNo() == 1; }));
    EXPECT_EQ(started("snd_A9"), 0) << "the pending reading went with the tap";
    frames(20);
    EXPECT_DOUBLE_EQ(pack->scaleX(), 1.0);
    EXPECT_DOUBLE_EQ(tile(6)->scaleX(), 1.0);
}

TEST_F(MonkeyMashMainTest, WrongTapsShakeAndAskForOneReadingAtATime) {
    start();
    tap(8);  // during the opening: ignored, but it counts as a tap
    EXPECT_TRUE(game->startedToClick());
    ASSERT_TRUE(until([&] { return child(movie.get(), "snd_A9")->isPlaying(); }));
    EXPECT_EQ(started("snd_Wrong"), 0);

    tap(8);  // during a reading: the reading goes on, none is added
    frames(1);
    EXPECT_NE(tile(8)->x(), MonkeyMashMain::homePosition(0, 0).x) << "it shakes";
    tap(9);  // during the wrong sound: ignored
    frames(1);
    EXPECT_EQ(started("snd_Wrong"), 1);
    ASSERT_TRUE(until([&] { return !game->readingEquation(); }));
    // The extra frames give a reading that was queued by mistake the time to start, which would
    // raise the counter to 2.
    frames(40);
    EXPECT_EQ(game->readCounter(), 1);
    EXPECT_FALSE(game->openingHint()) << "the early tap kept the opening hint away";
    EXPECT_EQ(tile(8)->x(), MonkeyMashMain::homePosition(0, 0).x) << "the shake ends at home";

    tap(8);  // after the reading: one more, 0.75 s later
    const double tapped = rt().now();
    readOnce();
    EXPECT_EQ(game->readCounter(), 2);
    // Index 1 picks the second start of snd_A9, the one this tap asked for.
    EXPECT_NEAR(log->when("snd_A9", 1) - tapped, 750, 50);
}

// A wrong sound shorter than the wait: a second wrong tap before the reading starts adds none.
TEST_F(MonkeyMashMainTest, AScheduledReadingCountsAsOneInProgress) {
    // With two frames the wrong sound is over long before the 0.75 s wait. That opens a gap in
    // which nothing sounds and nothing is being read, yet a reading is already scheduled.
    start(mainMovie(2));
    readOnce();
    tap(8);
    ASSERT_TRUE(until([&] { return !child(movie.get(), "snd_Wrong")->isPlaying(); }, 5));
    ASSERT_FALSE(game->readingEquation());
    // The second tap is accepted, as its wrong sound shows, but the counter ends at 2: the opening
    // reading and a single repeat.
    tap(9);
    frames(1);
    EXPECT_EQ(started("snd_Wrong"), 2);
    readOnce();
    frames(60);
    EXPECT_EQ(game->readCounter(), 2);
}

TEST_F(MonkeyMashMainTest, TheOpeningHintVisitsNineTilesThenStops) {
    std::vector<double> rs = {0.0, 0.99, 0.5};
    std::size_t i = 0;
    start();
    // Replaced only after start(), which needs its own source of 0.0 to draw case 0.
    Random::setSource([&] { return rs[i++ % rs.size()]; });  // the draw is done; the cells: 0, 7, 4, 0, ...
    readOnce();
    // The Ref keeps the holder alive after the game lets it go, so its parent can still be checked
    // at the end.
    Ref<Sprite> holder(game->openingHint());
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->parent(), host.get());
    EXPECT_FALSE(holder->mouseEnabled());
    // With no orb on show it returns (-1, -1), so the position checks fail cleanly instead of
    // following a null pointer.
    auto orbAt = [&]() -> Point {
        auto* g = dynamic_cast<app::SparkleGenerator*>(holder->numChildren() ? holder->getChildAt(0) : nullptr);
        return g && g->spkOrb ? Point{g->spkOrb->x(), g->spkOrb->y()} : Point{-1, -1};
    };
    // Cells are numbered row by row: cell 7 is row 2, column 1, and cell 4 is row 1, column 1.
    const Point cells[] = {MonkeyMashMain::homePosition(0, 0), MonkeyMashMain::homePosition(2, 1),
                           MonkeyMashMain::homePosition(1, 1)};
    for (int orb = 0; orb < 9; ++orb) {
        SCOPED_TRACE(orb);
        const Point want = cells[orb % 3];
        EXPECT_NEAR(orbAt().x, want.x, 0.01);
        EXPECT_NEAR(orbAt().y, want.y, 0.01);
        DisplayObject* shown = holder->getChildAt(0);
        const double since = rt().now();
        // The old child's pointer is only compared, not followed, because the object may be gone
        // by then. The wait also ends when the holder is empty, as it is after the ninth orb.
        ASSERT_TRUE(until([&] { return !holder->numChildren() || holder->getChildAt(0) != shown; }, 400));
        EXPECT_NEAR(rt().now() - since, 6500, 100) << "5 s shown, 1 s shadow, 0.5 s fade";
    }
    EXPECT_EQ(holder->numChildren(), 0) << "after nine orbs the hint stops";
    // Two full turns of 6.5 s, long enough for a tenth orb to have shown itself.
    rt().advance(13000);
    EXPECT_EQ(holder->numChildren(), 0);
    tap(8);
    EXPECT_FALSE(game->openingHint());
    EXPECT_FALSE(holder->parent());
}

TEST_F(MonkeyMashMainTest, FiveRightAnswersLeadThroughTheEndingToTheSigns) {
    start();
    for (int eq = 0; eq < 5; ++eq) {
        ASSERT_TRUE(until([&] { return game->currentEquationNo() == eq; }));
        // Answers are tapped as soon as each equation appears, in the order 6, 8, 7, 3, 5, so most
        // readings are cut short.
        tap(game->engine().equations[eq][2]);
    }
    ASSERT_TRUE(until([&] { return host->pings == 1; }));
    EXPECT_EQ(movie->currentLabel(), "TYPE_IIA");
    EXPECT_EQ(started("snd_A7"), 1) << "the answer 7 is read with snd_A7";
    EXPECT_EQ(started("snd_B9"), 0) << "cut before the subtrahend";
    tap(5);
    EXPECT_EQ(started("snd_Wrong"), 0) << "taps after the last answer do nothing";
    ASSERT_TRUE(until([&] { return game->signsShown(); }, 40));
    EXPECT_EQ(movie->currentFrame(), 20);
    EXPECT_FALSE(movie->isPlaying());
    // The orbs are children of the host, not of the movie, and are told apart from its other
    // children by type: one for each of the two ride signs.
    int orbs = 0;
    for (int k = 0; k < host->numChildren(); ++k)
        orbs += dynamic_cast<app::SparkleGenerator*>(host->getChildAt(k)) != nullptr;
    EXPECT_EQ(orbs, 2);
    robot_test::press(child(movie.get(), "cyclone"));
    EXPECT_EQ(host->rewards, std::vector<std::string>{"Roller"});
    orbs = 0;
    for (int k = 0; k < host->numChildren(); ++k)
        orbs += dynamic_cast<app::SparkleGenerator*>(host->getChildAt(k)) != nullptr;
    EXPECT_EQ(orbs, 0);
    // The first choice stands: pressing the other sign afterwards adds no second reward.
    robot_test::press(child(movie.get(), "bumper"));
    EXPECT_EQ(host->rewards.size(), 1u);
    EXPECT_EQ(host->pings, 1);
}

}  // namespace

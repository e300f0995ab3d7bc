// The built monkey-mash demo movies: every stored case fits the main movie's clips, the movies
// hold what the game drives, and a whole game plays through the activity host to a ride and
// back to the sample screen.
#include <filesystem>

#include <gtest/gtest.h>

#include "app/math/MonkeyMashAct.h"
#include "app/math/MonkeyMashEngine.h"
#include "app/math/MonkeyMashIntro.h"
#include "app/math/MonkeyMashMain.h"
#include "app/math/MonkeyMashViewer.h"
#include "app/shell/IndexFixture.h"

namespace {

using namespace platform;
using app::MonkeyMashAct;

// The first character of moviePath's result is dropped before the join: in std::filesystem, a
// right-hand operand that starts with a slash would replace the build directory instead of being
// appended to it.
std::filesystem::path builtMovie(const std::string& name) {
    return std::filesystem::path(ZB_BINARY_DIR) / "content/site" /
           (MonkeyMashAct::moviePath(name).substr(1) + app::LoadFile::movieExtension());
}

class MonkeyMashDemoMovieTest : public testing_support::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        // All four movies must exist, even for a test that opens only one of them. GTEST_SKIP
        // returns from SetUp and the test body is not run, so a build without the demo site
        // reports skips rather than failures.
        for (const char* m : {"intro", "main", "bumper", "roller-coaster"})
            if (!std::filesystem::exists(builtMovie(m)))
                GTEST_SKIP() << "the demo site is not built (target demo_content)";
    }
    // Reads the file again on each call, so a test that moves the playhead changes only its own
    // copy. Keep the returned Ref for as long as raw child pointers taken from it are in use.
    Ref<MovieClip> root(const std::string& name) { return movie(readFile(builtMovie(name))); }
};

TEST_F(MonkeyMashDemoMovieTest, EveryStoredCaseFitsTheMainMovie) {
    Ref<MovieClip> main = root("main");
    ASSERT_TRUE(main);
    // dynamic_cast of a null pointer gives null, so a missing child and a child that is no
    // MovieClip both count as absent.
    auto hasClip = [&](const std::string& n) { return dynamic_cast<MovieClip*>(main->getChildByName(n)) != nullptr; };
    const auto& table = app::MonkeyMashCases::all();
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        // The engine's fields are filled by hand instead of through generate(), so verify() judges
        // exactly case i and no random draw comes into it.
        app::MonkeyMashEngine e(hasClip, {table[i]});
        e.animationLabel = table[i].type;
        e.equations = table[i].equations;
        e.grid = table[i].board;
        EXPECT_TRUE(e.verify());
        // The ending of its type runs to its end label, then to "END" and the last frame.
        const int from = main->frameOfLabel(table[i].type);
        EXPECT_GT(from, main->frameOfLabel("END_INTRO"));
        EXPECT_GT(main->frameOfLabel("END_" + table[i].type), from);
    }
    // Strictly less, so at least one frame follows the "END" label for the movie to run on to.
    EXPECT_LT(main->frameOfLabel("END"), main->totalFrames());
}

TEST_F(MonkeyMashDemoMovieTest, TheMoviesHoldWhatTheGameDrives) {
    EXPECT_GE(root("intro")->totalFrames(), app::MonkeyMashIntro::STOP_FRAME);
    Ref<MovieClip> main = root("main");
    for (int n = 1; n <= 10; ++n) {
        auto* tile = dynamic_cast<MovieClip*>(main->getChildByName("number" + std::to_string(n)));
        ASSERT_TRUE(tile) << n;
        auto* txt = dynamic_cast<TextField*>(tile->getChildByName("txt"));
        ASSERT_TRUE(txt) << n;
        EXPECT_EQ(txt->text(), std::to_string(n));
    }
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const std::string rc = std::to_string(r) + std::to_string(c);
            for (const char* p : {"yellowInside", "yellowInsideDeeper", "blackInside"})
                EXPECT_TRUE(main->getChildByName(p + rc)) << p << rc;
            auto* jump = dynamic_cast<MovieClip*>(main->getChildByName("jump" + rc));
            ASSERT_TRUE(jump) << rc;
            // The touch has to fall strictly inside the jump, with at least one frame before it
            // and one after it.
            const int touch = jump->frameOfLabel("touch");
            EXPECT_GT(touch, 1);
            EXPECT_LT(touch, jump->totalFrames());
        }
    auto* pack = dynamic_cast<DisplayObjectContainer*>(main->getChildByName("bananaPack"));
    ASSERT_TRUE(pack);
    // minusB appears twice because it holds two separate text fields, the number and the minus
    // sign, while numberA holds just one.
    for (auto [clip, field] : {std::pair{"numberA", "txt"}, std::pair{"minusB", "txt"}, std::pair{"minusB", "minus"}}) {
        auto* holder = dynamic_cast<DisplayObjectContainer*>(pack->getChildByName(clip));
        ASSERT_TRUE(holder) << clip;
        EXPECT_TRUE(dynamic_cast<TextField*>(holder->getChildByName(field))) << clip << "." << field;
    }
    auto* pegs = dynamic_cast<DisplayObjectContainer*>(main->getChildByName("pegboard"));
    ASSERT_TRUE(pegs);
    // Pegs are numbered from 0, so the largest minuend, 18, needs pegs 0 to 17 and fits within
    // these 20.
    for (int k = 0; k < 20; ++k)
        for (const char* p : {"greenPeg", "redPeg"}) EXPECT_TRUE(pegs->getChildByName(p + std::to_string(k))) << p << k;
    for (const char* s : {"snd_Equation", "snd_Minus", "snd_Right", "snd_Wrong"}) {
        auto* clip = dynamic_cast<MovieClip*>(main->getChildByName(s));
        ASSERT_TRUE(clip) << s;
        EXPECT_GT(clip->totalFrames(), 2) << s;
    }
    // Children are looked up on the current frame, so the playhead goes to the last frame first:
    // that is where the ride signs have to be.
    main->gotoAndStop(main->totalFrames());
    EXPECT_TRUE(main->getChildByName("bumper"));
    EXPECT_TRUE(main->getChildByName("cyclone"));
}

// From the viewer's start to the ride's Next, with a finger's right answers.
TEST_F(MonkeyMashDemoMovieTest, AWholeGamePlaysThroughToARideAndBack) {
    // The content list comes from the source tree and the movies from the build tree. Both are
    // served before the viewer is made, so that its first requests find them.
    memory->serve(std::string(SITE) + "/xml/content/selected2nd.xml",
                  readFile(std::string(ZB_SOURCE_DIR) + "/content/site/xml/content/selected2nd.xml"));
    for (const char* m : {"intro", "main", "bumper", "roller-coaster"})
        serveMovie(MonkeyMashAct::moviePath(m), readFile(builtMovie(m)));
    Ref<app::MonkeyMashViewer> viewer = make<app::MonkeyMashViewer>();
    host->addChild(viewer);
    // The host's reset takes the viewer off the stage. The local Ref keeps the object alive after
    // that, which lets the last check ask for its parent.
    host->onReset = [&] { host->removeChild(viewer.get()); };
    // Looked up anew on each call, because the navigation clip may not be there yet while the
    // runUntil below is polling.
    auto next = [&] { return as->nav_mc ? as->nav_mc->getChildByName("next_btn") : nullptr; };
    ASSERT_TRUE(runUntil([&] { return next() && next()->visible(); }, 200));
    // Next is pressed only once the main controller exists, since the pointer is read right after
    // the press with no frames run in between.
    ASSERT_TRUE(runUntil([&] { return viewer->act()->mainController() != nullptr; }, 200));
    press(next());
    app::MonkeyMashMain* game = viewer->act()->mainController();
    ASSERT_TRUE(game);
    // The engine traces this text when it refuses a case for a missing sound clip, so its absence
    // shows that the built movie met no such refusal.
    EXPECT_FALSE(traced("doesn't exist"));
    for (int eq = 0; eq < 5; ++eq) {
        // Each tap waits until its own equation is current, and the answer tile is asked for again
        // each time because it changes with the equation.
        ASSERT_TRUE(runUntil([&] { return game->currentEquationNo() == eq; }, 400)) << eq;
        press(game->answerTile());
    }
    ASSERT_TRUE(runUntil([&] { return game->signsShown(); }, 600));
    // Each answered cell shows its deeper look, with the monkey that jumped in.
    MovieClip* board = viewer->act()->mainMovie();
    for (const auto& q : game->engine().equations)
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                // The board's nine numbers differ, so one cell per equation gets past this line.
                // An answer in row 2, column 1 gives the suffix "21".
                if (game->engine().grid[r][c] != q[2]) continue;
                const std::string rc = std::to_string(r) + std::to_string(c);
                EXPECT_TRUE(board->getChildByName("yellowInsideDeeper" + rc)->visible()) << rc;
                EXPECT_FALSE(board->getChildByName("yellowInside" + rc)->visible()) << rc;
                EXPECT_FALSE(board->getChildByName("blackInside" + rc)->visible()) << rc;
                EXPECT_FALSE(game->tile(q[2])->visible()) << q[2];
            }
    press(viewer->act()->mainMovie()->getChildByName("bumper"));
    // Checked with no frames run: the press on the sign must create the reward controller at once.
    ASSERT_TRUE(viewer->act()->rewardController());
    ASSERT_TRUE(runUntil([&] { return next()->visible(); }, 400));
    press(next());
    EXPECT_EQ(host->resets, 1);
    EXPECT_FALSE(viewer->parent());
}

}  // namespace

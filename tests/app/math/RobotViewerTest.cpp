// The robot viewer: its loading order, the shared Next across the stages, the finished report
// and the close road.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "TestSampleHost.h"
#include "app/core/HandToggle.h"
#include "app/core/LoadFixture.h"
#include "app/core/SparkleGenerator.h"
#include "app/math/RobotMain.h"
#include "app/math/RobotReward.h"
#include "app/math/RobotViewer.h"
#include "app/support/TestFiles.h"
#include "platform/core/Random.h"
#include "platform/events/MouseEvent.h"
#include "platform/movie/ClassSpace.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/MovieParser.h"
#include "support/DeliverUntil.h"
#include "support/Pointer.h"

using testing_support::press;

namespace {

using FakeHost = testing_support::TestSampleHost;

using namespace platform;
using app::RobotViewer;

// Serves stub movies from memory and pins the random source, so each test runs the viewer against
// known answers. SetUp prepares the loading environment, open() builds the viewer and puts it on
// the stage, and the small queries below read back requests, trace lines and the display list.
class RobotViewerTest : public testing_support::LoadFixture {
protected:
    void SetUp() override {
        LoadFixture::SetUp();
        initCache();
        app::AppFuncs::moreURL = SITE;
        // The shared clip groups go in before open(), since the tests look up the bar's buttons as
        // soon as the viewer exists.
        for (const char* n : {"navbars", "loader"}) ASSERT_TRUE(app_test::addCommonGroup(n));
        // getMainNO turns the random value into 1 + int(r * 3), so 0.5 gives 1 + int(1.5) = 2. The
        // tests that expect main2, or that pass 2 to expectedDigit, rest on this value.
        Random::setSource([] { return 0.5; });  // main 2
        // The first-letter test picks out the intro, the one name here that begins with "i"; the
        // other five get the larger value. Every movie is served under url(), the same address
        // requestIndex compares against.
        for (const char* m : {"intro", "main1", "main2", "main3", "reward-purple", "reward-blue"})
            memory->serve(url(m), movieText(m[0] == 'i' ? 220 : 990));
    }
    void TearDown() override {
        // The fixture's own reference goes first, so it does not outlast the loading environment
        // that the base TearDown takes apart.
        viewer = nullptr;
        // The random source is static and would carry over into the next test, so it is emptied
        // here.
        Random::setSource({});
        LoadFixture::TearDown();
    }

    static std::string url(const std::string& name) {
        return SITE + RobotViewer::moviePath(name) + app::LoadFile::movieExtension();
    }
    // Gives the position of the first request for the movie, or -1 when it was never asked for.
    // Comparing two positions therefore gives the order of loading, and -1 proves that a movie was
    // left alone.
    int requestIndex(const std::string& name) const {
        const auto& rs = memory->requests();
        for (std::size_t i = 0; i < rs.size(); ++i)
            if (rs[i].url() == url(name)) return static_cast<int>(i);
        return -1;
    }
    // Usage reports leave only from a viewer outside the hybrid app; each is a trace line.
    void openReportGate() {
        // Tests call this at the point from which reports should count: before open() to catch
        // those made while loading, or after loading to leave them out.
        app::GlobalVars::obj.set(app::RegKey::viewer, true);
        app::GlobalVars::obj.set(app::RegKey::hybridApp, false);
        app::AppFuncs::siteBase = SITE;
    }
    // Counts the trace lines that hold both the given address part and the rate code, so a line
    // with just one of them is not counted.
    int reports(const std::string& kind) {
        int n = 0;
        for (const std::string& l : traces())
            if (l.find(kind) != std::string::npos && l.find(RobotViewer::RATE_CODE) != std::string::npos) ++n;
        return n;
    }

    // The one host object fills both constructor arguments. It also gets the viewer's raw pointer,
    // because its setIndex takes the viewer off the parent, which is how a test sees the close on
    // the display list.
    void open() {
        viewer = make<RobotViewer>(&host, &host);
        host.viewer = viewer.get();
        stage().addChild(viewer);
    }
    // Needs a viewer whose bar already exists. The result is null when the child is missing or is
    // not a MovieClip.
    MovieClip* navChild(const char* name) { return dynamic_cast<MovieClip*>(viewer->navBar()->getChildByName(name)); }
    // The last child in a container is drawn above its siblings, so this is the movie the child
    // sees in front. An empty container gives null.
    DisplayObject* top() {
        Sprite* c = viewer->container();
        return c->numChildren() ? c->getChildAt(c->numChildren() - 1) : nullptr;
    }
    // Lets one held response through at a time until the condition holds.
    bool deliverUntil(const std::function<bool()>& done) {
        return testing_support::deliverUntil(rt(), *memory, done, 120);
    }

    // Declared before the viewer, and members are destroyed in reverse order, so the host outlives
    // the fixture's reference to a viewer that was built with its address.
    FakeHost host = FakeHost::marking();
    Ref<RobotViewer> viewer;
};

TEST_F(RobotViewerTest, NextOnTheIntroBeforeTheMainArrivesWaitsUnderTheLoader) {
    // Responses are held before the viewer opens, so that each stage can be looked at before the
    // next movie arrives.
    memory->setHeld(true);
    openReportGate();
    open();
    ASSERT_TRUE(viewer->navBar());
    // 1000 is no layout position: the marking host puts each object it is asked to shift at x
    // 1000. The check shows that both buttons went through shiftObjX.
    EXPECT_EQ(navChild("close_btn")->x(), 1000);
    EXPECT_EQ(navChild("next_btn")->x(), 1000);
    EXPECT_FALSE(navChild("next_btn")->visible());
    EXPECT_TRUE(viewer->loader());

    ASSERT_TRUE(deliverUntil([&] { return viewer->introMovie() != nullptr; }));
    EXPECT_EQ(top(), viewer->introMovie());
    EXPECT_FALSE(viewer->loader());
    EXPECT_EQ(viewer->mainNo(), 2);
    // The intro is on the screen, and the main movie is asked for while it shows. That response is
    // still held, so the press below comes too early for the main stage.
    ASSERT_TRUE(runUntil([&] { return requestIndex("main2") >= 0; }));
    EXPECT_EQ(reports("/cgi-bin/inside-flash"), 1);

    // The press ends the intro's controller at once, but its movie stays in front under the loader
    // until there is something to replace it.
    press(navChild("next_btn"));
    EXPECT_FALSE(viewer->introController());
    EXPECT_TRUE(viewer->loader());
    EXPECT_EQ(top(), viewer->introMovie());

    // Letting the held main movie through completes the earlier press: it comes to the front
    // already playing, with no second press, and the intro and the loader go.
    ASSERT_TRUE(deliverUntil([&] { return viewer->mainMovie() != nullptr; }));
    EXPECT_EQ(top(), viewer->mainMovie());
    EXPECT_FALSE(viewer->introMovie());
    EXPECT_FALSE(viewer->loader());
    EXPECT_TRUE(viewer->mainMovie()->isPlaying());
    ASSERT_TRUE(runUntil([&] { return requestIndex("reward-blue") >= 0; }));
    EXPECT_LT(requestIndex("reward-purple"), requestIndex("reward-blue"));
    // The random pick chose main 2, and main1 must not be fetched beside it.
    EXPECT_EQ(requestIndex("main1"), -1);
}

TEST_F(RobotViewerTest, TheRewardsNextClosesOnceAndTheFinishedReportIsGivenOnce) {
    open();
    // Both rewards are in before the gate opens, so the counts below hold no reports from the
    // loading.
    ASSERT_TRUE(runUntil([&] { return viewer->rewardMovie("Blue") && viewer->rewardMovie("Purple"); }, 120));
    openReportGate();
    press(navChild("next_btn"));  // the intro's Next: the main movie is already there
    EXPECT_EQ(top(), viewer->mainMovie());

    viewer->finalPing();
    rt().runFrames(3);
    // One ping may leave more than one trace line, so the first count is kept as the measure. The
    // second ping must leave it unchanged.
    const int once = reports("/cgi-bin/flash-nratebook");
    EXPECT_GT(once, 0);
    viewer->finalPing();
    rt().runFrames(3);
    EXPECT_EQ(reports("/cgi-bin/flash-nratebook"), once);

    // Choosing a reward that has already arrived swaps the stages within the call: the reward is
    // in front and the main movie and its controller are gone, with no frame run between.
    viewer->playReward("Blue");
    EXPECT_EQ(top(), viewer->rewardMovie("Blue"));
    EXPECT_FALSE(viewer->mainMovie());
    EXPECT_FALSE(viewer->mainController());
    ASSERT_TRUE(viewer->rewardController());

    // The same button served the intro above; now it belongs to the reward stage, where it closes
    // the viewer through the host's setIndex.
    press(navChild("next_btn"));
    EXPECT_EQ(host.indexCalls, 1);
    EXPECT_FALSE(viewer->navBar()->visible());
    EXPECT_EQ(navChild("close_btn")->currentFrame(), 1);
    EXPECT_FALSE(viewer->rewardController());
    // The second press finds no stage to act for, so the count of returns stays at 1.
    press(navChild("next_btn"));
    EXPECT_EQ(host.indexCalls, 1);
}

TEST_F(RobotViewerTest, ARewardChosenBeforeItArrivesShowsWhenItComes) {
    memory->setHeld(true);
    open();
    ASSERT_TRUE(deliverUntil([&] { return viewer->mainMovie() != nullptr; }));
    press(navChild("next_btn"));
    // With the main movie in, the two requests still held are the rewards, so the choice below is
    // made before either has arrived.
    ASSERT_TRUE(runUntil([&] { return memory->heldCount() == 2; }));
    // The choice is remembered rather than lost: the loader comes up over the main movie, which
    // stays in front until the blue reward is there.
    viewer->playReward("Blue");
    EXPECT_TRUE(viewer->loader());
    EXPECT_EQ(top(), viewer->mainMovie());
    // The controller is the sign that the reward has really started; its movie is then in front
    // and the main movie has been let go.
    ASSERT_TRUE(deliverUntil([&] { return viewer->rewardController() != nullptr; }));
    EXPECT_EQ(top(), viewer->rewardMovie("Blue"));
    EXPECT_FALSE(viewer->loader());
    EXPECT_FALSE(viewer->mainMovie());
}

TEST_F(RobotViewerTest, CloseDuringTheMainTearsTheStagesDown) {
    open();
    ASSERT_TRUE(runUntil([&] { return viewer->mainMovie() != nullptr; }, 120));
    // Leaves the intro, so that the close below meets a running main controller.
    press(navChild("next_btn"));
    ASSERT_TRUE(viewer->mainController());
    press(navChild("close_btn"));
    EXPECT_EQ(host.indexCalls, 1);
    EXPECT_FALSE(viewer->mainController());
    EXPECT_FALSE(viewer->introController());
    EXPECT_FALSE(viewer->loader());
    EXPECT_FALSE(navChild("next_btn")->visible());
    // The host's setIndex removed the viewer from the stage. The fixture still holds a reference,
    // which is why it can be questioned after that.
    EXPECT_FALSE(viewer->parent());
    // A movie arriving after the close is dropped.
    rt().runFrames(10);
    EXPECT_EQ(host.indexCalls, 1);
}

// The built demo movies carry every clip the game drives: a whole run with right answers reaches
// the chosen maze.
TEST_F(RobotViewerTest, TheDemoMoviesPlayThroughToTheMaze) {
    const auto site = std::filesystem::path(ZB_BINARY_DIR) / "content/site";
    for (const char* m : {"intro", "main1", "main2", "main3", "reward-purple", "reward-blue"}) {
        // The first character of the movie path is dropped because joining a path that starts with
        // a slash would replace the site folder instead of extending it.
        const auto file = site / (RobotViewer::moviePath(m).substr(1) + app::LoadFile::movieExtension());
        if (!std::filesystem::exists(file)) GTEST_SKIP() << "the demo site is not built (target demo_content)";
        // Serves the built movie at the address where SetUp put a stub. It has to happen before
        // open(), which starts the loading.
        memory->serve(url(m), app_test::readFile(file.string()));
    }
    open();
    ASSERT_TRUE(runUntil([&] { return viewer->rewardMovie("Blue") && viewer->rewardMovie("Purple"); }, 120));
    ASSERT_TRUE(runUntil([&] { return navChild("next_btn")->visible(); }, 400));
    press(navChild("next_btn"));
    app::RobotMain* game = viewer->mainController();
    ASSERT_TRUE(game);
    MovieClip* movie = viewer->mainMovie();
    auto* keys = dynamic_cast<MovieClip*>(movie->getChildByName("numberKeys_mc"));
    ASSERT_TRUE(keys);
    // Plays the questions one frame at a time until the bins appear. The guard ends a run that has
    // stalled, and the check on answerNo after the loop then reports it.
    for (int guard = 0; guard < 3000 && movie->currentFrame() < app::RobotMain::BINS_FRAME; ++guard) {
        if (navChild("next_btn")->visible()) {
            press(navChild("next_btn"));
        } else if (game->keyboardEnabled() && !movie->isPlaying()) {
            // The 2 is the main number that the pinned random source gives; another main movie
            // would need its own number here.
            const int d = app::RobotMain::expectedDigit(2, game->answerNo());
            press(keys->getChildByName("key" + std::to_string(d) + "_mc"));
        }
        rt().runFrames(1);
    }
    ASSERT_EQ(game->answerNo(), 12);
    press(movie->getChildByName("mcBlueBin"));
    ASSERT_TRUE(runUntil([&] { return viewer->rewardController() != nullptr; }, 40));
    MovieClip* maze = viewer->rewardMovie("Blue");
    EXPECT_EQ(top(), maze);
    // The board does not take presses as soon as the reward starts, so the arrow press waits for
    // it to be enabled.
    ASSERT_TRUE(runUntil([&] { return viewer->rewardController()->boardEnabled(); }, 200));
    auto* board = dynamic_cast<MovieClip*>(maze->getChildByName("mazeCtrlBoard"));
    ASSERT_TRUE(board);
    press(board->getChildByName("rightArrowHolder"));
    EXPECT_TRUE(viewer->rewardController()->robotMoving());
}

// A whole run on the demo movies and the demo library, as a child plays it: a wrong digit now and
// then, every question answered, the purple bin, the maze walked with the finger lifted off the
// arrows, the celebration and the Next. Every sound it asks for is there and no listener is asked
// for twice.
TEST_F(RobotViewerTest, TheDemoPlaysWholeWithEverySoundAndNoLedgerFault) {
    const auto site = std::filesystem::path(ZB_BINARY_DIR) / "content/site";
    const auto library = std::filesystem::path(ZB_BINARY_DIR) / "content/package/mi/common/app-common.zmv";
    if (!std::filesystem::exists(library)) GTEST_SKIP() << "the demo package is not built (target demo_content)";
    for (const char* m : {"intro", "main1", "main2", "main3", "reward-purple", "reward-blue"}) {
        const auto file = site / (RobotViewer::moviePath(m).substr(1) + app::LoadFile::movieExtension());
        if (!std::filesystem::exists(file)) GTEST_SKIP() << "the demo site is not built (target demo_content)";
        memory->serve(url(m), app_test::readFile(file.string()));
    }
    // The class space is shared by the whole process, so it is emptied first and the demo library
    // is the one library added to it.
    ClassSpace::get().clear();
    auto lib = MovieParser::parse(app_test::readFile(library.string()), "app-common");
    ASSERT_TRUE(lib) << lib.error;
    ClassSpace::get().add(MovieLibrary::create(lib.movie));
    open();
    ASSERT_TRUE(runUntil([&] { return navChild("next_btn")->visible(); }, 400));
    press(navChild("next_btn"));
    ASSERT_TRUE(runUntil([&] { return viewer->mainController() != nullptr && top() == viewer->mainMovie(); }, 200));
    app::RobotMain* game = viewer->mainController();
    MovieClip* movie = viewer->mainMovie();
    auto* keys = dynamic_cast<MovieClip*>(movie->getChildByName("numberKeys_mc"));
    ASSERT_TRUE(keys);
    int wrongs = 0, lastWrong = 0;
    for (int guard = 0; guard < 5000 && movie->currentFrame() < app::RobotMain::BINS_FRAME; ++guard) {
        if (navChild("next_btn")->visible()) {
            press(navChild("next_btn"));
        } else if (game->keyboardEnabled() && !movie->isPlaying() && game->pressedKey() < 0) {
            const int d = app::RobotMain::expectedDigit(2, game->answerNo());
            // Questions 1, 5 and 9 leave remainder 1 and get a wrong digit first, which is where
            // the three expected wrongs come from. lastWrong makes the next pass over the same
            // question give the right digit, so the run moves on.
            if (game->answerNo() % 4 == 1 && lastWrong != game->answerNo()) {
                lastWrong = game->answerNo();
                ++wrongs;
                // The wrong digit is the next one up and wraps round, so 9 gives key 0 and the
                // name always belongs to a key from 0 to 9.
                press(keys->getChildByName("key" + std::to_string((d + 1) % 10) + "_mc"));
            } else {
                press(keys->getChildByName("key" + std::to_string(d) + "_mc"));
            }
        }
        rt().advance(42);
    }
    ASSERT_EQ(game->answerNo(), 12);
    EXPECT_GE(wrongs, 3);
    ASSERT_TRUE(runUntil([&] { return movie->currentFrame() == app::RobotMain::BINS_FRAME; }, 100));
    press(movie->getChildByName("mcPurpleBin"));
    ASSERT_TRUE(runUntil([&] { return viewer->rewardController() != nullptr; }, 100));
    app::RobotReward* maze = viewer->rewardController();
    MovieClip* reward = viewer->rewardMovie("Purple");
    ASSERT_TRUE(runUntil([&] { return maze->boardEnabled(); }, 400));
    auto* board = dynamic_cast<MovieClip*>(reward->getChildByName("mazeCtrlBoard"));
    auto* robot = dynamic_cast<MovieClip*>(reward->getChildByName("robot"));
    ASSERT_TRUE(board && robot);
    // The links run from start to goal: the first end of the first link is the start dot, and the
    // second end of the last link is the goal.
    const auto start = app::RobotReward::mazeLinks("Purple").front().first;
    EXPECT_DOUBLE_EQ(robot->x(), start.x) << "the robot stands on the start dot";
    EXPECT_DOUBLE_EQ(robot->y(), start.y);
    const char* arrows[4] = {"rightArrowHolder", "downArrowHolder", "leftArrowHolder", "upArrowHolder"};
    // Each number is an index into arrows: 0 right, 1 down, 2 left, 3 up. The sixteen presses are
    // six right, five down, one left and four up, and their order follows the purple maze, so a
    // change to its links needs a new list.
    for (int d : {0, 1, 1, 0, 1, 0, 3, 3, 2, 3, 3, 0, 0, 1, 0, 1}) {
        press(board->getChildByName(arrows[d]));
        MouseEvent up(MouseEvent::MOUSE_UP);
        reward->dispatchEvent(up);  // lifted over the maze, not the arrow
        // The robot needs these frames to finish its step before the next arrow is pressed.
        rt().runFrames(8);
    }
    ASSERT_TRUE(maze->atGoal());
    const auto goal = app::RobotReward::mazeLinks("Purple").back().second;
    EXPECT_DOUBLE_EQ(robot->x(), goal.x) << "the robot stands on the goal's star";
    EXPECT_DOUBLE_EQ(robot->y(), goal.y);
    ASSERT_TRUE(runUntil([&] { return navChild("next_btn")->visible(); }, 400));
    press(navChild("next_btn"));
    EXPECT_EQ(host.indexCalls, 1);
    // Time runs on after the close, so that anything still pending can leave its trace line before
    // the two checks read the trace.
    rt().advance(2000);
    EXPECT_FALSE(traced("no such library sound"));
    EXPECT_FALSE(traced("EventHandler Error"));
}

TEST_F(RobotViewerTest, HintsSkipHiddenTargetsAndBringABigHand) {
    open();
    MovieClip* next = navChild("next_btn");
    // The Next button is still hidden here, and a hint for a target that cannot be seen is not
    // made.
    viewer->addSparkles(next, 3, 0xFFFFCC, 10, true, 1);
    EXPECT_FALSE(viewer->hasHint());
    next->setVisible(true);
    viewer->addSparkles(next, 3, 0xFFFFCC, 10, true, 1);
    ASSERT_TRUE(viewer->hasHint());
    app::SparkleGenerator* g = nullptr;
    // The generator is a direct child of the viewer; the search stops at the first one.
    for (int i = 0; i < viewer->numChildren() && !g; ++i)
        g = dynamic_cast<app::SparkleGenerator*>(viewer->getChildAt(i));
    ASSERT_TRUE(g && g->ht);
    EXPECT_DOUBLE_EQ(g->ht->scaleX(), RobotViewer::HAND_SCALE);
    // This reference keeps the generator alive past clearSparkles, so that its missing parent can
    // be checked on a living object.
    Ref<app::SparkleGenerator> held(g);
    viewer->clearSparkles();
    EXPECT_FALSE(viewer->hasHint());
    EXPECT_FALSE(held->parent());

    // A hint goes by itself a minute later, unless a clear came first and a later hint restarted it.
    viewer->addSparkles(next, 3, 0xFFFFCC, 10, false, 1);
    rt().advance(30000);
    viewer->clearSparkles();
    viewer->addSparkles(next, 3, 0xFFFFCC, 10, false, 1);
    // The second hint is now 40 seconds old, but 70 seconds have passed since the first. Had the
    // first hint's minute kept running, it would have taken the second one away by now.
    rt().advance(40000);
    EXPECT_TRUE(viewer->hasHint());
    // Brings the second hint to 61 seconds, just past its own minute.
    rt().advance(21000);
    EXPECT_FALSE(viewer->hasHint());
}

TEST_F(RobotViewerTest, MainNumberIsOneTwoOrThree) {
    // The values sit on both sides of each third: 0.33 * 3 = 0.99 gives 1, 0.34 * 3 = 1.02 gives
    // 2, 0.66 still gives 2 and 0.67 gives 3. The last one stays below 1.0, which would give 4.
    for (double r : {0.0, 0.33, 0.34, 0.66, 0.67, 0.999}) {
        Random::setSource([r] { return r; });
        const int n = RobotViewer::getMainNO();
        EXPECT_EQ(n, 1 + static_cast<int>(r * 3)) << r;
    }
}

}  // namespace

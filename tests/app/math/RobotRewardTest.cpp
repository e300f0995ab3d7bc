// The robot maze reward: choosing a link by the arrow's direction, walking and bumping, reaching
// the goal, and the end with its replay and Next.
#include <gtest/gtest.h>

#include "RobotFixture.h"
#include "app/math/RobotReward.h"

namespace {

using namespace robot_test;
using app::RobotReward;

TEST(RobotRewardMaze, ChoosesTheClosestLinkWithinFortyFiveDegrees) {
    const std::vector<RobotReward::Link> links = {
        {{0, 0}, {100, 0}},     // right
        {{0, 0}, {100, 100}},   // exactly 45 degrees down-right
        {{0, 100}, {0, 0}},     // down, given the other way round
        {{0, 0}, {-100, -30}},  // left and a little up
    };
    struct Case {
        int dir, link;
    } cases[] = {{0, 0}, {1, 2}, {2, 3}, {3, -1}};
    for (const Case& c : cases) EXPECT_EQ(RobotReward::chooseLink(links, {0, 0}, c.dir), c.link) << c.dir;
    // 45 degrees is never taken, even when nothing else is near.
    const std::vector<RobotReward::Link> diagonal = {{{0, 0}, {50, 50}}};
    EXPECT_EQ(RobotReward::chooseLink(diagonal, {0, 0}, 0), -1);
    EXPECT_EQ(RobotReward::chooseLink(diagonal, {0, 0}, 1), -1);
    // On a tie the first link in order wins.
    const std::vector<RobotReward::Link> tie = {{{0, 0}, {100, 10}}, {{0, 0}, {100, -10}}};
    EXPECT_EQ(RobotReward::chooseLink(tie, {0, 0}, 0), 0);
    EXPECT_EQ(RobotReward::mazeLinks("Blue").size(), 48u);
    EXPECT_EQ(RobotReward::mazeLinks("Purple").size(), 30u);
}

class RobotRewardTest : public RobotFixture {
protected:
    void start(const std::string& kind) {
        blue = kind == "Blue";
        movie = clip(blue ? 470 : 505);
        board = clip(5, "mazeCtrlBoard",
                     {{"RightDown", 2}, {"BottomDown", 3}, {"LeftDown", 4}, {"UpDown", 5}, {"None", 1}});
        for (const char* a : {"rightArrowHolder", "downArrowHolder", "leftArrowHolder", "upArrowHolder"})
            board->addChild(clip(1, a));
        movie->addChild(board);
        robot = clip(4, "robot");
        const auto start = RobotReward::mazeLinks(kind).front().first;
        robot->setX(start.x);
        robot->setY(start.y);
        movie->addChild(robot);
        movie->addChild(clip(1, "buttonHolder"));
        for (const char* s : {"snd_correctmove", "snd_wrongmove"}) movie->addChild(clip(5, s));
        host->addChild(movie);
        reward = make<RobotReward>(host.get(), movie.get(), kind, next.get());
        EXPECT_FALSE(child(movie.get(), "buttonHolder")->visible());
        movie->play();
        runUntilStopped(*movie);
    }
    MovieClip* arrow(const char* name) { return child(board.get(), name); }
    void walk(int d) {
        reward->pressArrow(d);
        reward->releaseArrow();
        rt().runFrames(8);
    }

    bool blue = true;
    Ref<MovieClip> movie, board, robot;
    Ref<RobotReward> reward;
};

TEST_F(RobotRewardTest, TheBlueMazeStartsOnItsFrameAndWalksAlongALink) {
    start("Blue");
    EXPECT_EQ(movie->currentFrame(), 113);
    EXPECT_TRUE(reward->boardEnabled());
    EXPECT_TRUE(host->hasHint());  // on the right arrow
    press(arrow("rightArrowHolder"));
    EXPECT_FALSE(host->hasHint());
    EXPECT_TRUE(reward->robotMoving());
    EXPECT_EQ(board->currentFrame(), 2);
    EXPECT_EQ(reward->currentPoint(), (Point{286, 346}));
    // A press while the robot walks is ignored.
    press(arrow("upArrowHolder"));
    EXPECT_EQ(reward->currentPoint(), (Point{286, 346}));
    press(arrow("rightArrowHolder"), MouseEvent::MOUSE_UP);
    EXPECT_EQ(board->currentFrame(), 1);
    rt().runFrames(4);
    EXPECT_FALSE(reward->robotMoving());
    EXPECT_DOUBLE_EQ(robot->x(), 286);
    EXPECT_DOUBLE_EQ(robot->y(), 346);
}

TEST_F(RobotRewardTest, TheBlueShortestWayTakesThirtyTwoPresses) {
    start("Blue");
    for (int d : {0, 0, 0, 3, 2, 2, 3, 3, 0, 0, 0, 1, 1, 1, 2, 1, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 1, 1, 0, 3}) walk(d);
    EXPECT_FALSE(reward->atGoal());
    walk(3);
    EXPECT_TRUE(reward->atGoal());
    EXPECT_DOUBLE_EQ(robot->x(), 510);
    EXPECT_DOUBLE_EQ(robot->y(), 491);
    runUntilStopped(*movie);
    EXPECT_EQ(movie->currentFrame(), 464);
}

TEST_F(RobotRewardTest, AHeldArrowWithNoWayBumpsTwiceThenStaysSilent) {
    start("Blue");
    press(arrow("upArrowHolder"));
    EXPECT_EQ(reward->bumps(), 1);
    EXPECT_EQ(child(movie.get(), "snd_wrongmove")->currentFrame(), 2);
    rt().runFrames(1);
    EXPECT_DOUBLE_EQ(robot->x(), 165);  // bumped to the right in the Blue maze
    rt().runFrames(20);
    EXPECT_EQ(reward->bumps(), 2);
    EXPECT_FALSE(reward->robotMoving());
    EXPECT_DOUBLE_EQ(robot->x(), 155);
    EXPECT_EQ(reward->currentPoint(), (Point{155, 346}));
    reward->releaseArrow();
    EXPECT_EQ(reward->bumps(), 0);
}

// A hold ends wherever the finger is lifted: over something that is not an arrow, or over
// nothing at all. The held arrow then repeats no more, and the next press is not blocked.
TEST_F(RobotRewardTest, AHoldEndsOnAReleaseAnywhere) {
    start("Blue");
    struct Case {
        const char* name;
        DisplayObject* where;
    } cases[] = {{"over the next button", next.get()}, {"over nothing", &stage()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Point from = reward->currentPoint();
        press(arrow("upArrowHolder"));  // no link upwards anywhere on the first stretch
        rt().runFrames(8);
        EXPECT_EQ(reward->bumps(), 2);
        press(c.where, MouseEvent::MOUSE_UP);
        EXPECT_EQ(board->currentFrame(), 1);
        EXPECT_EQ(reward->bumps(), 0);
        rt().runFrames(30);
        EXPECT_EQ(reward->bumps(), 0) << "the released arrow repeats no more";
        EXPECT_EQ(reward->currentPoint(), from);
        press(arrow("rightArrowHolder"));
        EXPECT_TRUE(reward->robotMoving());
        press(c.where, MouseEvent::MOUSE_UP);
        rt().runFrames(30);
        EXPECT_EQ(reward->currentPoint(), RobotReward::mazeLinks("Blue")[c.where == next.get() ? 0 : 1].second)
            << "one step only";
    }
}

// The robot faces its way after every turn: in the Blue maze by the angle of the link it takes
// (straight up or down faces right; with no link, up and left face left), in the Purple maze by
// the arrow (up and down keep the facing).
TEST_F(RobotRewardTest, TheRobotFacesItsWayAfterEachTurn) {
    struct Run {
        const char* kind;
        std::vector<int> bumps;  // arrows pressed at the start, where none has a way
        const char* bumpFacing;
        std::vector<int> way;  // the shortest way to the goal
        const char* facing;
    } runs[] = {
        {"Blue",
         {3, 1, 2},
         "LRL",
         {0, 0, 0, 3, 2, 2, 3, 3, 0, 0, 0, 1, 1, 1, 2, 1, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 1, 1, 0, 3, 3},
         "RRRRLLRRRRRRRRLRRLLLLLLLLLRRRRLL"},
        {"Purple", {2, 3, 1}, "LLL", {0, 1, 1, 0, 1, 0, 3, 3, 2, 3, 3, 0, 0, 1, 0, 1}, "RRRRRRRRLLLRRRRR"},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.kind);
        start(r.kind);
        auto facing = [&] { return robot->currentFrame() >= 3 ? 'L' : 'R'; };
        for (std::size_t i = 0; i < r.bumps.size(); ++i) {
            walk(r.bumps[i]);
            EXPECT_EQ(facing(), r.bumpFacing[i]) << "bump " << i;
        }
        EXPECT_EQ(reward->currentPoint(), RobotReward::mazeLinks(r.kind).front().first);
        for (std::size_t i = 0; i < r.way.size(); ++i) {
            walk(r.way[i]);
            EXPECT_EQ(facing(), r.facing[i]) << "move " << i;
        }
        EXPECT_TRUE(reward->atGoal());
        reward->destroy();
        host->removeChild(movie.get());
    }
}

TEST_F(RobotRewardTest, ThePurpleGoalPlaysTheCelebrationAndEndsOnReplayAndNext) {
    start("Purple");
    EXPECT_EQ(movie->currentFrame(), 302);
    // The shortest way: 16 presses.
    for (int d : {0, 1, 1, 0, 1, 0, 3, 3, 2, 3, 3, 0, 0, 1, 0}) walk(d);
    EXPECT_FALSE(movie->isPlaying());
    EXPECT_FALSE(reward->atGoal());
    walk(1);
    EXPECT_TRUE(reward->atGoal());
    EXPECT_FALSE(reward->boardEnabled());
    EXPECT_TRUE(movie->isPlaying());
    press(arrow("leftArrowHolder"));  // the arrows do nothing after the goal
    EXPECT_FALSE(reward->robotMoving());
    runUntilStopped(*movie);
    EXPECT_EQ(movie->currentFrame(), 499);
    EXPECT_TRUE(child(movie.get(), "buttonHolder")->visible());
    EXPECT_TRUE(next->visible());
    rt().advance(4100);
    EXPECT_TRUE(host->hasHint());
    press(child(movie.get(), "buttonHolder"));
    EXPECT_FALSE(next->visible());
    EXPECT_FALSE(host->hasHint());
    EXPECT_EQ(movie->currentFrame(), 346);
    EXPECT_TRUE(movie->isPlaying());
    runUntilStopped(*movie);
    EXPECT_EQ(movie->currentFrame(), 499);
    EXPECT_TRUE(next->visible());
    reward->destroy();
    EXPECT_FALSE(next->visible());
}

}  // namespace

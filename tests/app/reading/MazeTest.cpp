/*
 * Drives ZBMaze on the manual clock, with a small maze clip whose symbols are written out as JSON.
 * A test presses a direction button, lets 500 ms pass for a cell's walk, then reads the game's
 * cell, direction and rope, or which clips are shown and playing. SetUp builds a game on the small
 * layout, and a test that needs another goal calls makeGame again. The layout test at the end
 * needs no clip: it searches the standard maze from its start cell.
 */
#include <gtest/gtest.h>

#include "MiniGameFixture.h"
#include "app/reading/ZBMaze.h"

using app::ZBMaze;
using platform::make;
using platform::MovieClip;
using platform::Ref;

namespace minigame_test {

namespace {
// The placed names are the ones the tests look up as children. All thirty stars start at (300,
// 300), which lets the goal test measure how far one has been scattered.
std::string mazeSymbols() {
    std::string places = R"({"symbol":"tile","name":"tile1"},{"symbol":"tile","name":"tile2"},)"
                         R"({"symbol":"ropeH","name":"ropeH"},{"symbol":"ropeV","name":"ropeV"},)"
                         R"({"symbol":"btn","name":"btnLeft"},{"symbol":"btn","name":"btnRight"},)"
                         R"({"symbol":"btn","name":"btnUp"},{"symbol":"btn","name":"btnBottom"},)"
                         R"({"symbol":"wob","name":"wobleft"},{"symbol":"wob","name":"wobright"},)"
                         R"({"symbol":"wob","name":"wobup"},{"symbol":"wob","name":"wobdown"},)"
                         R"({"symbol":"monster","name":"monster"})";
    for (int k = 1; k <= 30; ++k)
        places += R"(,{"symbol":"star","name":"starss)" + std::to_string(k) + R"(","x":300,"y":300})";
    // The frame counts matter to the timing tests: the monster's 12 frames make a fire of half a
    // second, and the star's 6 and the maze's 10 are played through within the 12 frames the goal
    // test waits.
    return clipSymbol("tile", 1) + "," + clipSymbol("btn", 1) + "," + clipSymbol("wob", 8) + "," +
           clipSymbol("monster", 12) + "," + clipSymbol("star", 6) + "," +
           R"({"id":"hbar","kind":"shape","figures":[{"type":"rect","x":0,"y":0,"width":35,"height":6}]},)"
           R"({"id":"vbar","kind":"shape","figures":[{"type":"rect","x":0,"y":0,"width":6,"height":35}]},)"
           R"({"id":"ropeH","kind":"clip","frames":1,"layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"hbar"}]}]}]},)"
           R"({"id":"ropeV","kind":"clip","frames":1,"layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"vbar"}]}]}]},)"
           R"({"id":"maze","kind":"clip","frames":10,"layers":[{"keyframes":[{"frame":1,"place":[)" +
           places + "]}]}]}";
}

// A corridor along row 3 from the start at its right end to the wall at column 0, a loop round
// a wall above it, and the goal at (1, 1) unless given.
ZBMaze::Layout smallMaze(std::vector<ZBMaze::Cell> goals = {{1, 1}}) {
    ZBMaze::Layout l;
    // Rows are y and columns x, so Cell{x, y} is cells[y][x]. Only 1 can be walked on; 0 and 2
    // both block and both get a tile.
    l.cells = {
        {0, 0, 0, 0, 0, 0, 0}, {0, 1, 1, 1, 1, 1, 0}, {0, 1, 2, 2, 2, 1, 0},
        {0, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0},
    };
    l.start = {6, 3};
    l.goals = std::move(goals);
    return l;
}
}  // namespace

class MazeTest : public MiniGameFixture {
protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        makeGame(smallMaze());
    }
    // The game goes before the clip it runs on, and both before the base clears the tweens and
    // takes the holder off the stage.
    void TearDown() override {
        game = nullptr;
        clip = nullptr;
        MiniGameFixture::TearDown();
    }
    // Can be called again within a test: the earlier game is stopped first, so that it does not go
    // on running beside the new one. It returns void because ASSERT_TRUE needs that.
    void makeGame(ZBMaze::Layout layout) {
        if (game) game->stop();
        clip = place(mazeSymbols(), "maze");
        ASSERT_TRUE(clip);
        // Clips with several frames would play by themselves; halted here, a clip that plays later
        // was started by the game.
        platform::MovieClip::stopAll(*clip);
        game = make<ZBMaze>(clip, app::BookMiniGame::Options{"ZBMaze"}, std::move(layout));
    }
    void go(const char* button) { press(child(clip.get(), button)); }
    // One cell's walk.
    void walkCell() { rt().advance(500); }
    int ropeCount() const { return static_cast<int>(game->rope().size()); }

    Ref<MovieClip> clip;
    Ref<ZBMaze> game;
};

TEST_F(MazeTest, DrawsTheWallsAndStartsTheHeroAtTheStart) {
    int tiles = 0;
    // Wall tiles made by the game carry no name, which tells them from the placed clips. The 13
    // path cells are 5 in row 1, 2 in row 2 and 6 in row 3, leaving 22 tiles.
    for (const auto& c : clip->children())
        if (c->name().empty() && c->asMovieClip()) ++tiles;
    EXPECT_EQ(tiles, 7 * 5 - 13);  // every cell that is not path
    EXPECT_FALSE(child(clip.get(), "tile1")->visible());
    EXPECT_EQ(game->hero()->name(), "wobleft");
    // The hero's coordinates are the corner of his cell: (6, 3) gives 210 and 105.
    EXPECT_EQ(game->hero()->x(), 6 * 35);
    EXPECT_EQ(game->hero()->y(), 3 * 35);
    EXPECT_FALSE(child(clip.get(), "wobup")->visible());
    EXPECT_EQ(game->direction(), "stop");
    EXPECT_FALSE(game->chargeParams());
}

TEST_F(MazeTest, WalksOnUntilAWallAndLaysRopeBehind) {
    // The position is the cell being entered, set as the step begins: it reads (5, 3) right after
    // the press, before any time has passed.
    go("btnLeft");
    EXPECT_TRUE(game->moving());
    // The first step from the start lays nothing.
    EXPECT_EQ(game->position(), (ZBMaze::Cell{5, 3}));
    EXPECT_EQ(ropeCount(), 0);
    walkCell();
    EXPECT_EQ(game->position(), (ZBMaze::Cell{4, 3}));
    EXPECT_EQ(ropeCount(), 1);
    // Rope trails the position by a cell: on the way into (1, 3) the segments lie in columns 5, 4,
    // 3 and 2.
    for (int i = 0; i < 3; ++i) walkCell();
    EXPECT_EQ(game->position(), (ZBMaze::Cell{1, 3}));
    EXPECT_EQ(ropeCount(), 4);
    EXPECT_TRUE(game->moving());
    // This walk completes the step into column 1; column 0 is wall, so no new step begins.
    walkCell();
    // The border stops him at once.
    EXPECT_EQ(game->position(), (ZBMaze::Cell{1, 3}));
    EXPECT_FALSE(game->moving());
    EXPECT_EQ(game->direction(), "stop");
    EXPECT_EQ(game->ropeDirection(), "stop");
    EXPECT_EQ(game->hero()->x(), 35);
    // Segments sit at the centres of the cells walked through, the horizontal piece from there on.
    const auto& first = *game->rope().front();
    EXPECT_EQ(first.x(), 5 * 35 + 17);
    EXPECT_EQ(first.y(), 3 * 35 + 17);
    ASSERT_EQ(first.numChildren(), 1);
    EXPECT_EQ(first.children()[0]->x(), 0);
    // The bar is 6 high, so -3 centres it on the segment's point at (192, 122).
    EXPECT_EQ(first.children()[0]->y(), -3);
}

TEST_F(MazeTest, WalkingBackRewindsTheRope) {
    go("btnLeft");
    // Five walks bring him to rest at (1, 3); the sixth finds him standing and changes nothing.
    for (int i = 0; i < 6; ++i) walkCell();
    ASSERT_EQ(ropeCount(), 4);
    go("btnRight");
    EXPECT_EQ(game->hero()->name(), "wobright");
    EXPECT_FALSE(child(clip.get(), "wobleft")->visible());
    // The first cell back removes nothing, each further cell the last segment.
    EXPECT_EQ(ropeCount(), 4);
    std::vector<int> counts;
    // The steps go into columns 3, 4, 5 and 6, and the last of them empties the rope.
    for (int i = 0; i < 4; ++i) {
        walkCell();
        counts.push_back(ropeCount());
    }
    EXPECT_EQ(counts, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(game->position(), (ZBMaze::Cell{6, 3}));
    // Past the start is outside the maze: he stops.
    walkCell();
    EXPECT_FALSE(game->moving());
}

TEST_F(MazeTest, APressWhileMovingTurnsAtTheNextCell) {
    go("btnLeft");
    walkCell();
    walkCell();
    rt().advance(250);
    go("btnUp");  // half way from (4, 3) to (3, 3): taken on arrival
    EXPECT_EQ(game->direction(), "up");
    // The new direction is stored at the press, but the hero's clip changes only when a step that
    // way begins.
    EXPECT_EQ(game->hero()->name(), "wobleft");
    rt().advance(250);
    EXPECT_EQ(game->position(), (ZBMaze::Cell{3, 3}));
    EXPECT_FALSE(game->moving());  // the wall above stops him at once
    // From (1, 3) up runs the left side of the loop, laying vertical rope.
    go("btnLeft");
    walkCell();
    walkCell();
    go("btnUp");
    rt().advance(250);
    // The step into (1, 2) has begun, so the upward clip is now the shown one.
    EXPECT_EQ(game->hero()->name(), "wobup");
    walkCell();
    walkCell();
    EXPECT_EQ(game->position(), (ZBMaze::Cell{1, 1}));
}

TEST_F(MazeTest, TheGoalEndsTheGameWithStars) {
    // With the goal at (4, 3), the second walk after the press ends on it.
    makeGame(smallMaze({{4, 3}}));
    go("btnLeft");
    walkCell();
    walkCell();
    EXPECT_TRUE(game->finished());
    EXPECT_TRUE(game->gameOver());
    for (const char* b : {"btnLeft", "btnRight", "btnUp", "btnBottom"}) EXPECT_FALSE(child(clip.get(), b)->visible());
    auto* star = child(clip.get(), "starss7");
    EXPECT_TRUE(star->isPlaying());
    EXPECT_NEAR(star->x(), 300, 50);
    EXPECT_GE(star->alpha(), 0);
    EXPECT_LE(star->alpha(), 1);
    EXPECT_EQ(clip->getChildIndex(child(clip.get(), "starss30")), clip->numChildren() - 1);
    EXPECT_TRUE(clip->isPlaying());
    go("btnRight");  // the buttons are off
    EXPECT_FALSE(game->moving());
    // Clip and star play through once and rest on frame 1; the further 12 frames below show that
    // the clip does not start again.
    rt().runFrames(12);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(star->currentFrame(), 1);
    rt().runFrames(12);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(MazeTest, TheMonsterFiresEveryFiveSecondsUntilThirtyFiveSeconds) {
    auto* monster = child(clip.get(), "monster");
    std::vector<int> fires;  // ms at which a fire began
    bool was = false;
    // Looking every 50 ms can notice a start slightly late, hence the tolerances of 60 and 120 ms.
    for (int t = 50; t <= 60000; t += 50) {
        rt().advance(50);
        bool now = monster->isPlaying();
        if (now && !was) fires.push_back(t);
        was = now;
    }
    ASSERT_GE(fires.size(), 3u);
    EXPECT_NEAR(fires[0], 5000, 60);
    // A fire lasts its 12 frames (0.5 s); the next comes 5 s after it ends.
    EXPECT_NEAR(fires[1] - fires[0], 5500, 120);
    // With starts about 5.5 s apart from 5 s on, one near 32.5 s still fits and the next, near 38
    // s, would be too late.
    EXPECT_LE(fires.back(), 35000);
    EXPECT_FALSE(monster->isPlaying());
    EXPECT_EQ(monster->currentFrame(), 1);
}

TEST_F(MazeTest, StopEndsWalkingAndTheMonster) {
    go("btnLeft");
    rt().advance(250);
    game->stop();
    EXPECT_FALSE(game->moving());
    const double x = game->hero()->x();
    rt().advance(1000);
    EXPECT_EQ(game->hero()->x(), x);
    go("btnUp");
    // A press after stop() is ignored: the direction keeps the value it had when the walk was cut
    // off.
    EXPECT_EQ(game->direction(), "left");
    rt().advance(10000);
    EXPECT_FALSE(child(clip.get(), "monster")->isPlaying());
}

TEST(MazeLayout, TheBookMazeLeadsFromTheStartToTheGoal) {
    ZBMaze::Layout l = ZBMaze::Layout::standard();
    ASSERT_EQ(l.cells.size(), 20u);
    EXPECT_EQ(l.cells[18], (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1}));
    for (std::size_t y = 0; y < 20; ++y) {
        ASSERT_EQ(l.cells[y].size(), 15u);
        for (std::size_t x = 0; x < 15; ++x)
            if (y == 0 || y == 19 || x == 0 || (x == 14 && y != 18)) {
                EXPECT_EQ(l.cells[y][x], 0) << x << "," << y;
            }
    }
    // A depth-first search over path cells, indexed [y][x]. Marking a cell as it is pushed keeps
    // it from being queued twice, so the loop ends.
    std::vector<std::vector<bool>> seen(20, std::vector<bool>(15, false));
    std::vector<ZBMaze::Cell> todo{l.start};
    seen[18][14] = true;
    while (!todo.empty()) {
        ZBMaze::Cell c = todo.back();
        todo.pop_back();
        for (ZBMaze::Cell d : {ZBMaze::Cell{1, 0}, ZBMaze::Cell{-1, 0}, ZBMaze::Cell{0, 1}, ZBMaze::Cell{0, -1}}) {
            ZBMaze::Cell n{c.x + d.x, c.y + d.y};
            // The range check comes before the lookup, since the start on the right edge has a
            // neighbour at x = 15.
            if (n.x < 0 || n.x >= 15 || n.y < 0 || n.y >= 20) continue;
            if (l.cells[n.y][n.x] != 1 || seen[n.y][n.x]) continue;
            seen[n.y][n.x] = true;
            todo.push_back(n);
        }
    }
    // These are the cells (6, 7) and (6, 8), row first.
    EXPECT_TRUE(seen[7][6]);
    EXPECT_TRUE(seen[8][6]);
}

}  // namespace minigame_test

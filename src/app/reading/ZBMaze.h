#pragma once
// The maze on a book page: four direction buttons walk the hero from cell to cell, laying a
// rope behind him that rewinds when he walks back over it, while a monster breathes fire now
// and then; reaching the goal ends the game with a burst of stars. It hands the next page
// nothing.
#include <optional>
#include <string>
#include <vector>

#include "app/reading/BookMiniGame.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"

namespace platform {
class Event;
}

namespace app {

class ZBMaze : public BookMiniGame {
public:
    static constexpr const char* CLASS_NAME = "viewer.reading.ZBMaze";
    static constexpr int BORDER = 0, PATH = 1, WALL = 2;
    static constexpr double CELL = 35;
    static constexpr double MOVE_S = 0.5;
    static constexpr double FIRST_FIRE_S = 5, REFIRE_S = 5, FIRE_STOP_S = 30;
    static constexpr int STARS = 30;

    struct Cell {
        int x = 0, y = 0;  // column, row
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    // Cell codes by [row][column], the cell the hero starts on and the cells that end the game.
    struct Layout {
        std::vector<std::vector<int>> cells;
        Cell start;
        std::vector<Cell> goals;
        static Layout standard();  // 20 rows x 15 columns
    };

    static void registerClass();

    ZBMaze(platform::Ref<platform::MovieClip> clip, Options options = {});
    ZBMaze(platform::Ref<platform::MovieClip> clip, Options options, Layout layout);

    void stop() override;
    std::optional<PageRecord> chargeParams() const override { return std::nullopt; }

    Cell position() const { return pos_; }
    const std::string& direction() const { return dir_; }
    const std::string& ropeDirection() const { return ropeDir_; }
    const std::vector<platform::Ref<platform::Sprite>>& rope() const { return rope_; }
    platform::MovieClip* hero() const { return hero_.get(); }
    bool moving() const { return move_ && move_->active(); }
    bool gameOver() const { return gameOver_; }
    bool finished() const { return finished_; }

    static platform::Point place(Cell c) { return {c.x * CELL, c.y * CELL}; }
    static platform::Point centre(Cell c) { return {c.x * CELL + 17, c.y * CELL + 17}; }

private:
    platform::MovieClip* child(const std::string& name) const;
    platform::Ref<platform::MovieClip> picture(const std::string& name) const;
    bool isPath(Cell c) const;
    bool isGoal(Cell c) const;
    void drawMaze();

    void onLeft(platform::Event& e);
    void onRight(platform::Event& e);
    void onUp(platform::Event& e);
    void onDown(platform::Event& e);
    void press(const std::string& dir);
    void step();
    void onArrive();
    void layRope();
    void ropeFromLast();
    void toTop(platform::DisplayObject* o);

    void fire();
    void fireStop();
    void onMonsterTick(platform::Event& e);
    void unwatchMonster();

    void finale();
    void onFinaleTick(platform::Event& e);

    platform::Ref<platform::MovieClip> mc_;
    Layout layout_;
    Cell pos_, prev_, probe_;
    std::string dir_ = "stop";
    std::string ropeDir_ = "left";
    std::vector<platform::Ref<platform::Sprite>> rope_;
    bool rewind_ = false;
    bool gameOver_ = false;
    bool finished_ = false;
    platform::Ref<platform::MovieClip> hero_;
    platform::Ref<platform::Tween> move_;
    platform::Ref<platform::MovieClip> monsterWatched_;
    bool finaleWatched_ = false;
};

}  // namespace app

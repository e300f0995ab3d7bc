#pragma once
// Scene 4: the pizza stands as a half, a quarter and an eighth beside the labels 1/4, 1/8 and
// 1/2. The child puts each label on its piece in that order, by pressing the label or the piece
// in its turn; out of turn is a "bloop". A landed label and its piece then speak the fraction's
// name whenever either is tapped.
#include <array>

#include "app/math/PizzaScene.h"

namespace platform {
class Event;
}

namespace app {

class PizzaLabels : public PizzaScene {
public:
    static constexpr double FLY_DELAY_S = 0.5;
    static constexpr double FLY_S = 1;
    static constexpr double HUSH_S = 0.6;
    static constexpr int OPEN_FRAMES = 30;
    static constexpr int RESTORE_FRAMES = 30;
    static constexpr double VALUE_FADE_S = 1;

    using PizzaScene::PizzaScene;
    void enter() override;
    platform::DisplayObject* hintPiece() const override;
    platform::DisplayObject* hintGoal() const override;

    bool picked(int turn) const { return picked_[static_cast<std::size_t>(turn)]; }
    int pendingRestore() const { return pending_; }

private:
    platform::MovieClip* label(int turn) const;
    platform::MovieClip* piece(int turn) const;
    platform::MovieClip* value(int turn) const;
    void setValueRed(int turn, bool red);
    void listen(int turn, const platform::BoundMethod& fn);
    void unlisten(int turn, const platform::BoundMethod& fn);
    static int turnOfTarget(platform::Event& e);

    void onPick(platform::Event& e);
    void hush();
    void landed(int turn);
    void open(int turn);
    void onTap(platform::Event& e);
    void restore(int turn);

    std::array<bool, 3> picked_{};
    int pending_ = -1;  // the turn whose tap restore is pending
};

}  // namespace app

#pragma once
// Scene 6: the pizza comes back cut as in scene 5 and the child eats it piece by piece. Each
// bite takes a piece with a puff; the share left is written beside the pizza as a fraction and
// spoken, until nothing is left.
#include <array>

#include "app/math/PizzaScene.h"

namespace platform {
class Event;
}

namespace app {

class PizzaEating : public PizzaScene {
public:
    static constexpr double SHIFT_LEFT = 40;
    static constexpr double SHAKE = 10;
    static constexpr double SHAKE_S = 0.2;
    static constexpr double COLOURS_BACK_S = 2;

    using PizzaScene::PizzaScene;
    void enter() override;

    // The share left, in eighths.
    int remaining() const { return remaining_; }

private:
    void onSlice(platform::Event& e);
    void smokeFrame(platform::Event& e);
    void shakeBack(double x);
    void submitRemaining(const std::string& first);
    void coloursBack();

    int remaining_ = 8;
    std::array<bool, 8> eaten_{};
};

}  // namespace app

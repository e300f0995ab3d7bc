#pragma once
// Scene 1: the child drags toppings onto the pizza. There is no drop target: a topping dropped
// anywhere lands on the pizza, once, and the frame keeps the order they were dropped in.
#include <array>

#include "app/math/PizzaScene.h"

namespace platform {
class Event;
}

namespace app {

class PizzaToppings : public PizzaScene {
public:
    static constexpr std::array<const char*, 8> TOPPINGS = {"tomato1",    "tomato2",    "mushrooms1", "mushrooms2",
                                                            "jalapenos1", "jalapenos2", "peppers1",   "peppers2"};
    static constexpr double FADE_IN_S = 0.5;
    static constexpr double SWAY = 300;

    using PizzaScene::PizzaScene;
    void enter() override;
    void leave() override;

private:
    void drag(platform::Event& e);
    void dragUp(platform::Event& e);
};

}  // namespace app

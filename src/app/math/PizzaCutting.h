#pragma once
// Scene 5: the child cuts the whole pizza into halves, fourths or eighths with one of three
// buttons. The slices move apart step by step, the cut's name is written under the pizza and a
// sound says that the pieces are equal; another button undoes the cut and cuts anew.
#include "app/math/PizzaScene.h"

namespace platform {
class Event;
}

namespace app {

class PizzaCutting : public PizzaScene {
public:
    static constexpr double SWAY = 400;
    static constexpr double STEP_AT_S[3] = {0.5, 1.0, 1.5};

    using PizzaScene::PizzaScene;
    void enter() override;

    // Moves every slice by the offsets of cutting step k (1..3), and says so unless `quiet`.
    static void cutStep(DividePizza& frame, int step, bool quiet);

private:
    void onButton(platform::Event& e);
    void stepDue(int step);
    void equalDue(int division);
    void undoCut();
};

}  // namespace app

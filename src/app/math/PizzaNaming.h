#pragma once
// Scene 7: the pizza plays a closing animation that shows a half, a quarter and an eighth with
// their fractions; then a tap on a piece or its fraction says its name, and Next (3 s after the
// animation) ends the activity.
#include <string>

#include "app/math/PizzaScene.h"

namespace platform {
class Event;
}

namespace app {

class SparkleGenerator;

class PizzaNaming : public PizzaScene {
public:
    struct Piece {
        const char* piece;
        const char* fraction;
        const char* sound;
    };
    static const Piece PIECES[3];

    using PizzaScene::PizzaScene;
    void enter() override;
    void leave() override;

    bool animationDone() const { return done_; }
    SparkleGenerator* orbOf(int i) const { return orbs_[i].get(); }

private:
    void pizzaFrame(platform::Event& e);
    void onPiece(platform::Event& e);

    bool done_ = false;
    platform::Ref<SparkleGenerator> orbs_[3];
};

}  // namespace app

#pragma once
// Scenes 2 and 3: the child puts the pieces of a set (two halves, or four quarters) into their
// cups, by dragging a piece onto its own cup or by tapping the cup. Once all are in, the pieces
// move together and apart while the set's sound says that they make one whole; a press on any
// of them afterwards plays that again. The two scenes are one design; a Spec says what differs.
#include <string>
#include <vector>

#include "app/math/PizzaScene.h"

namespace platform {
class Event;
}

namespace app {

class PizzaPieceSet : public PizzaScene {
public:
    struct Spec {
        std::vector<std::string> pieces;  // each goes into the cup named after it + "Cup"
        int slices = 0;                   // slices per piece that show the toppings
        bool halves = false;
    };
    static Spec halves();
    static Spec quarters();

    static constexpr int SLIDE_FRAMES = 10;
    static constexpr double FLIGHT_S = 1;
    static constexpr double TOGETHER_AT_S = 1.1;
    static constexpr double APART_AT_S = 2.6;
    static constexpr double MOVE_S = 0.5;

    PizzaPieceSet(DividePizza& frame, Spec spec);
    void enter() override;
    void leave() override;
    platform::DisplayObject* hintPiece() const override;
    platform::DisplayObject* hintGoal() const override;

    bool in(const std::string& piece) const;
    int countIn() const;
    bool replayArmed() const { return replayArmed_; }

private:
    int indexOf(const std::string& piece) const;
    platform::MovieClip* cupOf(const std::string& piece) const;
    std::string pieceOfCup(const std::string& cup) const;
    std::string nextPiece() const;
    bool allIn() const { return countIn() == static_cast<int>(spec_.pieces.size()); }
    std::string inSound() const;
    std::string allInSound() const;
    void detachPiece(const std::string& piece);

    void onPiece(platform::Event& e);
    void onCup(platform::Event& e);
    void dropIntoCup(platform::Event& e);
    void strayDrop(platform::Event& e);
    void endDrag(platform::MovieClip* cup);
    void flightDone(std::string piece);
    void backDone(std::string piece);
    void slideDone(std::string piece);
    void setSound();
    void wholeAnimation(bool afterBell);
    void moveTogether();
    void moveApart();
    void apartDone();
    void replay(platform::Event& e);

    Spec spec_;
    std::vector<bool> in_;
    bool replayArmed_ = false;
};

}  // namespace app

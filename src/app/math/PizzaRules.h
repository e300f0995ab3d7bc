#pragma once
// The rules of the pizza fractions activity that need no stage: the share left after a bite,
// the cutting steps, the order of the fraction labels, the sounds chosen by count, which piece
// the hints point at, the title sound of each frame and what the end of a strip sound frees.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

namespace app {

class PizzaRules {
public:
    PizzaRules() = delete;

    static constexpr int SLICES = 8;
    static constexpr double CUT_STEP = 10;

    // The share left, as the texts show it and the sound says it.
    struct Share {
        std::string sound;
        std::string numerator, denominator;  // empty at 0
        std::string whole;                   // "0" at 0, else empty
    };
    // `eighths` is the share left counted in eighths (0..7); `division` the cut (2, 4 or 8).
    static Share shareLeft(int eighths, int division);

    // What one bite on `slice` (1..8) takes with the pizza cut into `division`: the slices it
    // hides, the bite animation that plays, and the eighths eaten.
    struct Bite {
        std::vector<int> slices;
        std::string smoke;
        int eighths = 0;
    };
    static Bite bite(int division, int slice);

    // How many of the three cutting steps a cut takes (0 for a division that is no cut).
    static int cutSteps(int division);
    // How far slice n (1..8) moves in step k (1..3).
    static platform::Point cutOffset(int step, int slice);
    // "halves", "fourths", "eighths"; "" for no cut.
    static std::string cutName(int division);
    // "halvesEqual" after 0.7 s, "fourthsEqual" after 1.2 s, "eighthsEqual" after 1.7 s.
    static std::string equalSound(int division);
    static double equalDelay(int division);

    // The sound when `countIn` quarters (1..4) are in their cups, whichever they are.
    static std::string quarterSound(int countIn);
    // The piece the hints of the halves point at.
    static std::string nextHalf(bool rightIn);
    // The lowest-numbered quarter (1..4) not yet in; 0 when all are in.
    static int nextQuarter(const std::array<bool, 4>& in);
    // How far a piece moves toward the middle in the whole-pizza animation.
    static platform::Point stepToMiddle(const std::string& piece);

    // The fraction labels, in their turn order.
    struct LabelTurn {
        const char* label;
        const char* piece;
        const char* fraction;
        const char* id;
    };
    static const std::array<LabelTurn, 3>& labelTurns();
    // The turn (0..2) of a label or of its piece; -1 for neither.
    static int turnOf(const std::string& labelOrPiece);
    // True when every label before `turn` has been picked.
    static bool inTurn(int turn, const std::array<bool, 3>& picked);
    // The first turn not yet picked; -1 when all are.
    static int nextTurn(const std::array<bool, 3>& picked);

    // The title sound of a root frame (1..6); "" where the frame has none.
    static std::string titleSound(int frame);

    // What the end of a strip sound frees: nothing, the pizza after a share ("remains"), or the
    // movie's children ("eatPizza", "zero").
    enum class EndAction { None, Remains, FreeChildren };
    static EndAction endAction(const std::string& endLabel);
};

}  // namespace app

/*
 * Answers the pizza activity's questions by table lookup and small sums. The methods are static
 * and keep no state between calls, so a result depends on the arguments alone. Cuts are counted in
 * eighths, which lets halves, quarters and eighths share one slice numbering from 1 to 8. Input
 * out of range mostly gets a neutral result, such as an empty string, a zero offset or -1, which
 * callers can test for. The label methods all work on turn numbers that are positions in one
 * table.
 */
#include "app/math/PizzaRules.h"

namespace app {
using platform::Point;

namespace {
// Ordered by title frame: titleSound() reads entry frame - 1, so moving a name changes which frame
// it sounds on.
constexpr std::array<const char*, 6> TITLE_SOUNDS = {"makeApizza",        "halves",  "quarters", "labelPizza",
                                                     "letsCutPizzaTitle", "eatPizza"};

// Per step, per slice: the direction of the move, in units of CUT_STEP.
constexpr int CUT[3][8][2] = {
    {{1, 0}, {1, 0}, {1, 0}, {1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}},
    {{0, -1}, {0, -1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, -1}, {0, -1}},
    {{0, -1}, {1, 0}, {1, 0}, {0, 1}, {0, 1}, {-1, 0}, {-1, 0}, {0, -1}},
};

// These divisions split the eight slices evenly, so SLICES / division in bite() has no remainder
// and never divides by zero.
bool validDivision(int d) { return d == 2 || d == 4 || d == 8; }
}  // namespace

PizzaRules::Share PizzaRules::shareLeft(int eighths, int division) {
    switch (eighths) {
        case 7:
            return {"remains7-8", "7", "8", ""};
        case 6:
            return {"remains6-8", "3", "4", ""};
        case 5:
            return {"remains5-8", "5", "8", ""};
        case 4:
            // The only share whose wording depends on the cut: four eighths read 2/4 on a pizza
            // cut in quarters, else 1/2. The other reducible shares, 6 and 2, are always given in
            // lowest terms.
            return division == 4 ? Share{"remains4-82", "2", "4", ""} : Share{"remains4-8", "1", "2", ""};
        case 3:
            return {"remains3-8", "3", "8", ""};
        case 2:
            return {"remains2-8", "1", "4", ""};
        case 1:
            return {"remains1-8", "1", "8", ""};
        default:
            break;
    }
    // Nothing left (or a count that cannot be: shown as nothing rather than as a wrong share).
    return {"zero", "", "", "0"};
}

PizzaRules::Bite PizzaRules::bite(int division, int slice) {
    Bite b;
    // An invalid cut or slice gives a bite with no slices, no animation name and 0 eighths.
    if (!validDivision(division) || slice < 1 || slice > SLICES) return b;
    const int size = SLICES / division;    // slices per piece
    // With division 4 and slice 5, size is 2 and piece is (5 - 1) / 2 = 2, so slices 5 and 6 go
    // and the animation is "smoke43".
    const int piece = (slice - 1) / size;  // 0-based piece of the cut
    for (int s = piece * size + 1; s <= (piece + 1) * size; ++s) b.slices.push_back(s);
    b.eighths = size;
    // The halves are named against the slice order: slices 1 to 4 use "smoke22" and slices 5 to 8
    // use "smoke21", so piece + 1 would pick the wrong one.
    if (division == 2)
        b.smoke = slice <= 4 ? "smoke22" : "smoke21";
    else if (division == 4)
        b.smoke = "smoke4" + std::to_string(piece + 1);
    else
        b.smoke = "smoke8" + std::to_string(slice);
    return b;
}

int PizzaRules::cutSteps(int division) {
    switch (division) {
        case 2:
            return 1;
        case 4:
            return 2;
        case 8:
            return 3;
        default:
            return 0;
    }
}

Point PizzaRules::cutOffset(int step, int slice) {
    if (step < 1 || step > 3 || slice < 1 || slice > SLICES) return {0, 0};
    // Both arguments count from 1 and the table from 0. Step 3 of slice 1 reads {0, -1} and gives
    // (0, -10); the result is the move of that step alone, not a running total.
    const int* d = CUT[step - 1][slice - 1];
    return {d[0] * CUT_STEP, d[1] * CUT_STEP};
}

std::string PizzaRules::cutName(int division) {
    switch (division) {
        case 2:
            return "halves";
        case 4:
            return "fourths";
        case 8:
            return "eighths";
        default:
            return "";
    }
}

std::string PizzaRules::equalSound(int division) {
    const std::string n = cutName(division);
    // An empty name stays empty, so an unknown division does not yield a bare "Equal".
    return n.empty() ? n : n + "Equal";
}

double PizzaRules::equalDelay(int division) {
    switch (division) {
        case 2:
            return 0.7;
        case 4:
            return 1.2;
        case 8:
            return 1.7;
        default:
            return 0;
    }
}

std::string PizzaRules::quarterSound(int countIn) {
    // Out-of-range counts are clamped rather than refused: 0 gives "quarter1" and 5 gives
    // "quarter4".
    if (countIn < 1) countIn = 1;
    if (countIn > 4) countIn = 4;
    return "quarter" + std::to_string(countIn);
}

std::string PizzaRules::nextHalf(bool rightIn) { return rightIn ? "leftHalf" : "rightHalf"; }

int PizzaRules::nextQuarter(const std::array<bool, 4>& in) {
    // Order of placing does not matter: with quarters 1 and 3 in, the answer is 2.
    for (int q = 0; q < 4; ++q)
        if (!in[static_cast<std::size_t>(q)]) return q + 1;
    return 0;
}

Point PizzaRules::stepToMiddle(const std::string& piece) {
    if (piece == "leftHalf") return {12, 0};
    if (piece == "rightHalf") return {-12, 0};
    if (piece == "quarter1") return {-12, 12};
    if (piece == "quarter2") return {12, 12};
    if (piece == "quarter3") return {12, -12};
    if (piece == "quarter4") return {-12, -12};
    return {0, 0};
}

const std::array<PizzaRules::LabelTurn, 3>& PizzaRules::labelTurns() {
    // Built once and kept for the whole run, so the returned reference stays valid. The position
    // of an entry is its turn number, which turnOf() returns.
    static const std::array<LabelTurn, 3> turns = {{{"label14", "quarter", "oneFourth", "14"},
                                                    {"label18", "eighth", "oneEighth", "18"},
                                                    {"label12", "half", "oneHalf", "12"}}};
    return turns;
}

int PizzaRules::turnOf(const std::string& labelOrPiece) {
    const auto& t = labelTurns();
    // Compares the label and piece names only, not the fraction or id: "label18" and "eighth" both
    // give 1, "oneEighth" gives -1.
    for (std::size_t i = 0; i < t.size(); ++i)
        if (labelOrPiece == t[i].label || labelOrPiece == t[i].piece) return static_cast<int>(i);
    return -1;
}

bool PizzaRules::inTurn(int turn, const std::array<bool, 3>& picked) {
    if (turn < 0 || turn > 2) return false;
    // Looks only at earlier turns, so turn 0 always passes, and a turn already picked passes too.
    // With only the first label picked, turn 1 is allowed and turn 2 is not.
    for (int i = 0; i < turn; ++i)
        if (!picked[static_cast<std::size_t>(i)]) return false;
    return true;
}

int PizzaRules::nextTurn(const std::array<bool, 3>& picked) {
    for (int i = 0; i < 3; ++i)
        if (!picked[static_cast<std::size_t>(i)]) return i;
    return -1;
}

std::string PizzaRules::titleSound(int frame) {
    if (frame < 1 || frame > static_cast<int>(TITLE_SOUNDS.size())) return "";
    return TITLE_SOUNDS[static_cast<std::size_t>(frame - 1)];
}

PizzaRules::EndAction PizzaRules::endAction(const std::string& endLabel) {
    // Matches anywhere in the label, so every "remains..." sound from shareLeft() counts, whatever
    // its numbers. This test comes first and wins if a label holds several of the words.
    if (endLabel.find("remains") != std::string::npos) return EndAction::Remains;
    if (endLabel.find("eatPizza") != std::string::npos || endLabel.find("zero") != std::string::npos)
        return EndAction::FreeChildren;
    return EndAction::None;
}

}  // namespace app

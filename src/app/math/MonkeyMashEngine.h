#pragma once
// The puzzle store of the monkey-mash game: draws one case of the table for a game and checks it
// against the main movie before the game uses it. It has no display of its own: the movie is
// seen only through a question, "does the movie hold a clip of this name?".
//
// A draw never repeats a case, so a movie that fails every case ends the draws after the last
// one (with a trace line) and the game goes on with the last case drawn.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/math/MonkeyMashCases.h"

namespace app {

class MonkeyMashEngine {
public:
    static constexpr int MAX_EQUATIONS = 5;
    static constexpr const char* TYPE_IA = "TYPE_IA";
    static constexpr const char* TYPE_IB = "TYPE_IB";
    static constexpr const char* TYPE_IIA = "TYPE_IIA";
    static constexpr const char* TYPE_IIB = "TYPE_IIB";

    using ClipCheck = std::function<bool(const std::string& name)>;

    explicit MonkeyMashEngine(ClipCheck hasClip, std::vector<MonkeyMashCase> table = MonkeyMashCases::all());

    // The drawn case; empty (and "TYPE_IA") before generate().
    std::vector<std::array<int, 3>> grid;
    std::vector<std::array<int, 3>> equations;
    std::string animationLabel = TYPE_IA;

    // Draws cases until one passes verify(), or none is left.
    void generate();
    // Checks the case in the fields; the first failure writes its trace line and returns false.
    bool verify() const;

    // The sound clips that read a minuend, a subtrahend and an answer.
    static std::string clipOfA(int a);
    static std::string clipOfB(int b);
    static std::string clipOfC(int c);
    // The 1-cells of a type's ending pattern, rows top to bottom; all zero for an unknown type.
    static std::array<std::array<int, 3>, 3> pattern(const std::string& type);

private:
    ClipCheck hasClip_;
    std::vector<MonkeyMashCase> table_;
};

}  // namespace app

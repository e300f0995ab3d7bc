#pragma once
// One line of a script, as read. A line that could not be read keeps its text and what was
// expected, and fails when its turn comes.
#include <string>

namespace platform {

enum class StepKind {
    Broken,
    Frames,
    Wait,
    Press,
    Release,
    Click,
    Tap,
    Drag,
    Move,
    Expect,
    ExpectNot,
    Screenshot,
    Tree,
    Screen,
    Today,
    Seed,
    Activate,
    Deactivate
};

struct ScriptStep {
    StepKind kind = StepKind::Broken;
    int line = 0;          // 1-based line number in the script
    std::string source;    // the line as written, trimmed
    std::string text;      // PATH, TEXT or FILE
    double a = 0, b = 0;   // N, MS, X Y (move, drag) or W H
    std::string expected;  // Broken: what the line should have looked like
};

}  // namespace platform

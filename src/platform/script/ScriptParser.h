#pragma once
// Reads a script: one step a line; blank lines and lines starting with '#' are skipped.
#include <istream>
#include <string>
#include <vector>

#include "platform/script/ScriptStep.h"

namespace platform {

class ScriptParser {
public:
    static std::vector<ScriptStep> parse(std::istream& in);
    static std::vector<ScriptStep> parse(const std::string& text);
    static ScriptStep parseLine(const std::string& line, int lineNumber);
};

}  // namespace platform

#pragma once
// The monkey-mash puzzle table: 79 cases, each a type (the name of its ending pattern and of the
// ending animation's frame label), five subtractions {a, b, c} in play order and a 3 x 3 board,
// rows top to bottom. The table itself is written by tools/monkey_cases.py.
#include <array>
#include <string>
#include <vector>

namespace app {

struct MonkeyMashCase {
    std::string type;
    std::vector<std::array<int, 3>> equations;
    std::vector<std::array<int, 3>> board;
};

class MonkeyMashCases {
public:
    MonkeyMashCases() = delete;
    static const std::vector<MonkeyMashCase>& all();
};

}  // namespace app

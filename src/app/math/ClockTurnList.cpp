/*
 * Chooses a theme from the date and builds the three turns of a visit. A theme name is looked up
 * in one table for its letter and colours, while a separate function draws the order of the clock
 * types. The build step copies all of this into the turns, which are then read by number or by
 * text key. A name missing from the table is handled as the plain clocks throughout.
 */
#include "app/math/ClockTurnList.h"

#include <utility>
#include <vector>

#include "app/core/Shuffle.h"

namespace app {

namespace {

struct Range {
    int fromMonth, fromDay;
    const char* theme;
};

// Start of each range, in the order of the year; a date belongs to the last range started.
constexpr Range kRanges[] = {
    {1, 1, "winter"}, {1, 15, "valentine"}, {2, 22, "clover"},  {3, 22, "earth"},  {4, 23, "spring"},
    {6, 21, ""},      {8, 1, "fall"},       {10, 1, "pumpkin"}, {12, 1, "winter"},
};

struct Theme {
    const char* name;
    const char* letter;
    int colors[3];
};

constexpr Theme kThemes[] = {
    {"pumpkin", "P", {1, 1, 1}}, {"winter", "W", {2, 5, 5}}, {"valentine", "V", {7, 7, 7}}, {"clover", "C", {1, 7, 7}},
    {"earth", "E", {1, 7, 6}},   {"spring", "S", {3, 3, 3}}, {"fall", "F", {4, 4, 4}},
};

const Theme* findTheme(const std::string& name) {
    for (const Theme& t : kThemes)
        if (name == t.name) return &t;
    return nullptr;
}

// One of two fixed orders, even chance.
std::vector<int> either(std::vector<int> a, std::vector<int> b) {
    return platform::Random::below(2) == 0 ? std::move(a) : std::move(b);
}

std::vector<int> orderFor(const std::string& theme) {
    if (theme == "pumpkin") return Shuffle::listA(3);
    if (theme == "winter" || theme == "valentine" || theme == "clover") {
        std::vector<int> o = Shuffle::listA(3);
        // Type 2 never comes last: it moves to the front, the other two keep their order.
        if (o.back() == 2) {
            // For example 1, 3, 2 becomes 2, 1, 3.
            o.pop_back();
            o.insert(o.begin(), 2);
        }
        return o;
    }
    if (theme == "earth") return either({1, 3, 2}, {3, 1, 2});
    if (theme == "spring") return either({1, 2, 3}, {2, 1, 3});
    if (theme == "fall") return either({3, 2, 1}, {2, 1, 3});
    std::vector<int> all = Shuffle::listA(8);
    return {all[0], all[1], all[2]};
}

}  // namespace

std::string ClockTurnList::themeOn(int month, int day) {
    std::string theme = "winter";
    // There is no early exit: each range already started overwrites the one before, so the table
    // must stay in date order. March 25 passes winter, valentine and clover and ends on earth.
    for (const Range& r : kRanges)
        if (month > r.fromMonth || (month == r.fromMonth && day >= r.fromDay)) theme = r.theme;
    return theme;
}

std::string ClockTurnList::letterOf(const std::string& theme) {
    const Theme* t = findTheme(theme);
    return t ? t->letter : "";
}

int ClockTurnList::colorOf(const std::string& theme, int type) {
    const Theme* t = findTheme(theme);
    // Types count from 1 and the colour array from 0, so the range is checked before indexing.
    // Whatever has no colour in the table gets 4.
    if (!t || type < 1 || type > 3) return 4;
    return t->colors[type - 1];
}

std::string ClockTurnList::clockMoviePath(const std::string& theme) {
    if (!findTheme(theme)) return "/mi/math/objects/clocks_v";
    return "/mi/math/objects/clock-" + theme + "_v";
}

ClockTurnList ClockTurnList::build(const std::string& theme) {
    // Replacing an unknown name first keeps the order, letter, colour and star of a turn on the
    // same theme.
    const std::string name = findTheme(theme) ? theme : "";
    const std::vector<int> order = orderFor(name);
    ClockTurnList list;
    for (int i = 0; i < kTurns; ++i) {
        ClockTurn& t = list.turns_[static_cast<std::size_t>(i)];
        t.holiday = name;
        t.clock = letterOf(name);
        t.type = order[static_cast<std::size_t>(i)];
        t.color = colorOf(name, t.type);
        t.star = name + std::to_string(t.type);
    }
    return list;
}

std::string ClockTurnList::value(const std::string& key) const {
    static const char* kKeys[] = {"holiday", "clock", "type", "color", "star"};
    for (const char* k : kKeys) {
        const std::string prefix = k;
        // The key must be the prefix plus exactly one character: type2 has 5 = 4 + 1, while type12
        // fits no prefix and gives the empty result.
        if (key.size() != prefix.size() + 1 || key.compare(0, prefix.size(), prefix) != 0) continue;
        const int i = key.back() - '0';
        // A last character that is not a digit also lands outside 1 to 3, so this check covers it
        // too.
        if (i < 1 || i > kTurns) return "";
        const ClockTurn& t = turn(i);
        if (prefix == "holiday") return t.holiday;
        if (prefix == "clock") return t.clock;
        if (prefix == "type") return std::to_string(t.type);
        if (prefix == "color") return std::to_string(t.color);
        return t.star;
    }
    return "";
}

}  // namespace app

#pragma once
// The clock theme of a visit to the match-clocks game and its three turns.
// The theme follows its own date rule (not the coins' seasons): eight ranges of the year, one of
// them ("", mid-summer) with the plain clocks.
#include <array>
#include <string>

#include "platform/core/Today.h"

namespace app {

struct ClockTurn {
    std::string holiday;  // theme name, "" for the plain clocks
    std::string clock;    // theme letter, "" for the plain clocks
    int type = 1;         // frame of the clock movie
    int color = 4;        // frame of the digital clocks
    std::string star;     // theme name + type ("winter2"), or the bare type ("5")
};

class ClockTurnList {
public:
    static constexpr int kTurns = 3;

    // Theme of a local date (month 1-12, day 1-31).
    static std::string themeOn(int month, int day);
    static std::string themeOn(const platform::Date& d) { return themeOn(d.month, d.day); }
    // "P", "W", "V", "C", "E", "S", "F"; "" for the plain clocks or an unknown name.
    static std::string letterOf(const std::string& theme);
    // Colour of clock type 1..3 in a theme (4 for the plain clocks).
    static int colorOf(const std::string& theme, int type);
    // Content path of the theme's clock movie.
    static std::string clockMoviePath(const std::string& theme);

    // Draws the order of the three turns from app::Shuffle.
    static ClockTurnList build(const std::string& theme);

    const ClockTurn& turn(int i) const { return turns_.at(static_cast<std::size_t>(i - 1)); }  // i = 1..3
    // The registry-style key lookup the game reads: holiday<i>, clock<i>, type<i>, color<i>, star<i>.
    std::string value(const std::string& key) const;

private:
    std::array<ClockTurn, kTurns> turns_;
};

}  // namespace app

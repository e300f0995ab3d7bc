#pragma once
// One turn of the match-clocks game: three different hours for the three digital clocks, the
// one the analog clock shows, and whether the turn is the one at half past.
#include <string>
#include <vector>

namespace app {

class ClockRound {
public:
    static constexpr int kChoices = 3;

    // Draws the hours (three of 1..12) and the right place (each equally likely).
    static ClockRound draw(bool halfPast);
    // "3:00", "12:30": the hour without a leading zero.
    static std::string digital(int hour, bool halfPast);

    const std::vector<int>& hours() const { return hours_; }
    int right() const { return right_; }
    int hour() const { return hours_.at(static_cast<std::size_t>(right_)); }
    bool halfPast() const { return halfPast_; }
    std::string digitalAt(int i) const { return digital(hours_.at(static_cast<std::size_t>(i)), halfPast_); }

private:
    std::vector<int> hours_{12, 3, 6};
    int right_ = 0;
    bool halfPast_ = false;
};

}  // namespace app

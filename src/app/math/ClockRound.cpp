/*
 * Fills a round from two separate draws, the hours and the index of the right one, and formats
 * hours as text.
 */
#include "app/math/ClockRound.h"

#include "app/core/Shuffle.h"

namespace app {

ClockRound ClockRound::draw(bool halfPast) {
    ClockRound r;
    r.hours_ = Shuffle::listB(12, kChoices);
    r.right_ = platform::Random::below(kChoices);
    r.halfPast_ = halfPast;
    return r;
}

std::string ClockRound::digital(int hour, bool halfPast) { return std::to_string(hour) + (halfPast ? ":30" : ":00"); }

}  // namespace app

#include "app/math/ClockRound.h"

#include "app/core/Random.h"

namespace app {

ClockRound ClockRound::draw(bool halfPast) {
    ClockRound r;
    r.hours_ = Random::listB(12, kChoices);
    r.right_ = static_cast<int>(Random::pick(kChoices));
    r.halfPast_ = halfPast;
    return r;
}

std::string ClockRound::digital(int hour, bool halfPast) {
    return std::to_string(hour) + (halfPast ? ":30" : ":00");
}

}  // namespace app

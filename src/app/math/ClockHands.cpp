/*
 * Turns a frame number into two hand angles: the frame is limited to the spin, split into its
 * whole-hour and half-past parts, and both angles are folded into one turn.
 */
#include "app/math/ClockHands.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
constexpr double kMinutePerFrame = 360.0 / ClockHands::kFramesPerHour;
constexpr double kHourPerFrame = 30.0 / ClockHands::kFramesPerHour;
}  // namespace

int ClockHands::spinFrames(int hour, bool halfPast) { return hourFrames(hour) + (halfPast ? kFramesPerHour : 0); }

double ClockHands::fold(double degrees) {
    // The remainder keeps the sign of its input and stays within one turn, so one correction is
    // enough: 270 becomes -90 and -180 becomes 180.
    double d = std::fmod(degrees, 360.0);
    if (d <= -180) d += 360;
    if (d > 180) d -= 360;
    return d;
}

HandAngles ClockHands::at(int frame, int hour, bool halfPast) {
    frame = std::clamp(frame, 0, spinFrames(hour, halfPast));
    const int whole = std::min(frame, hourFrames(hour));
    HandAngles a;
    a.minute = whole * kMinutePerFrame;
    a.hour = whole * kHourPerFrame;
    if (const int half = frame - whole; half > 0) {
        // Half an hour: the minute hand half round, the hour hand half of its 30 degrees.
        a.minute = half * (180.0 / kFramesPerHour);
        a.hour = hour * 30.0 + half * (15.0 / kFramesPerHour);
    }
    a.minute = fold(a.minute);
    a.hour = fold(a.hour);
    return a;
}

}  // namespace app

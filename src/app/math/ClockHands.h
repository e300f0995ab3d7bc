#pragma once
// Where the two hands of a spinning clock stand, frame by frame. The minute hand goes round once
// every 6 frames, as many times as the hour, while the hour hand walks to hour x 30 degrees
// (5 degrees a frame). At half past, 6 more frames take the minute hand to 180 and the hour hand
// half-way to the next hour, as on a real clock. Angles are folded into (-180, 180], as the
// display keeps them.
namespace app {

struct HandAngles {
    double minute = 0;
    double hour = 0;
};

class ClockHands {
public:
    static constexpr int kFramesPerHour = 6;

    // Frames of the whole spin, the half-past part included.
    static int spinFrames(int hour, bool halfPast);
    // Frames of the whole-hour part alone; the half-past part follows.
    static int hourFrames(int hour) { return kFramesPerHour * hour; }
    // The hands after `frame` frames of the spin (0: both at 12); clamped to the spin's end.
    static HandAngles at(int frame, int hour, bool halfPast);
    // Where the spin leaves them.
    static HandAngles end(int hour, bool halfPast) { return at(spinFrames(hour, halfPast), hour, halfPast); }
    static double fold(double degrees);
};

}  // namespace app

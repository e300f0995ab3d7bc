/*
 * Maps progress to eased progress from one "in" formula per curve. "Out" is that formula turned
 * round, and "in-out" joins half of each at t = 0.5. For Quad at 0.25 they give 0.0625, 0.4375 and
 * 0.125.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace platform {
namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kBack = 1.70158;

// Four parabolas that meet at height 1. The second has its low point, 0.75, at t = 1.5 / 2.75 and
// climbs back to 1 at 2 / 2.75.
double bounceOut(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

// The "in" form of each curve; out and in-out are made from it.
double easeIn(Ease::Curve c, double t) {
    switch (c) {
        case Ease::Curve::Linear:
            return t;
        case Ease::Curve::Quad:
            return t * t;
        case Ease::Curve::Cubic:
            return t * t * t;
        case Ease::Curve::Quart:
            return t * t * t * t;
        case Ease::Curve::Quint:
            return t * t * t * t * t;
        case Ease::Curve::Sine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::Curve::Back:
            // Negative until t is about 0.63, which makes the backward pull.
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::Curve::Elastic: {
            // The formula gives about -0.0005 at t = 0, so the ends are returned directly.
            if (t <= 0 || t >= 1) return t;
            const double p = 0.3, s = p / 4;
            double u = t - 1;
            return -(std::pow(2, 10 * u) * std::sin((u - s) * (2 * kPi) / p));
        }
        case Ease::Curve::Bounce:
            return 1 - bounceOut(1 - t);
    }
    return t;
}
}  // namespace

double Ease::operator()(double t) const {
    // Pins both ends, so a finished tween lands exactly on its end value.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (mode_) {
        case Mode::In:
            return easeIn(curve_, t);
        case Mode::Out:
            return 1 - easeIn(curve_, 1 - t);
        case Mode::InOut:
            return t < 0.5 ? easeIn(curve_, 2 * t) / 2 : 1 - easeIn(curve_, 2 - 2 * t) / 2;
    }
    return t;
}

}  // namespace platform

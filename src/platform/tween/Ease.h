/*
 * Describes an easing as a pair of curve and mode, a small value that can be built at compile
 * time, copied and compared. Calling it with a progress runs the formula for that pair. The named
 * makers below are shorthand for the pairs in common use.
 */
#pragma once
// Easing curves: a progress in [0, 1] to an eased progress (back and elastic overshoot).
namespace platform {

// Holds no progress of its own, so one Ease can serve many tweens at the same time.
class Ease {
public:
    enum class Curve { Linear, Quad, Cubic, Quart, Quint, Sine, Back, Elastic, Bounce };
    enum class Mode { In, Out, InOut };

    constexpr Ease() = default;  // quad ease-out, the default of every tween
    constexpr Ease(Curve c, Mode m) : curve_(c), mode_(m) {}

    // Input at or below 0 gives 0 and at or above 1 gives 1. Between them the result may leave [0,
    // 1], so callers with a limited range must clamp.
    double operator()(double t) const;
    Curve curve() const { return curve_; }
    Mode mode() const { return mode_; }
    // Compares curve and mode, not shape: Linear with Mode::Out differs from linear() though both
    // return t.
    friend bool operator==(const Ease&, const Ease&) = default;

    // The mode makes no difference to the shape of a straight line; In is the one that needs no
    // mirroring.
    static constexpr Ease linear() { return {Curve::Linear, Mode::In}; }
    static constexpr Ease quadIn() { return {Curve::Quad, Mode::In}; }
    static constexpr Ease quadOut() { return {Curve::Quad, Mode::Out}; }
    static constexpr Ease quadInOut() { return {Curve::Quad, Mode::InOut}; }
    static constexpr Ease cubicIn() { return {Curve::Cubic, Mode::In}; }
    static constexpr Ease cubicOut() { return {Curve::Cubic, Mode::Out}; }
    static constexpr Ease cubicInOut() { return {Curve::Cubic, Mode::InOut}; }
    static constexpr Ease quartIn() { return {Curve::Quart, Mode::In}; }
    static constexpr Ease quartOut() { return {Curve::Quart, Mode::Out}; }
    static constexpr Ease quartInOut() { return {Curve::Quart, Mode::InOut}; }
    static constexpr Ease quintIn() { return {Curve::Quint, Mode::In}; }
    static constexpr Ease quintOut() { return {Curve::Quint, Mode::Out}; }
    static constexpr Ease quintInOut() { return {Curve::Quint, Mode::InOut}; }
    // "Strong" is the quintic curve.
    static constexpr Ease strongIn() { return quintIn(); }
    static constexpr Ease strongOut() { return quintOut(); }
    static constexpr Ease strongInOut() { return quintInOut(); }
    static constexpr Ease sineIn() { return {Curve::Sine, Mode::In}; }
    static constexpr Ease sineOut() { return {Curve::Sine, Mode::Out}; }
    static constexpr Ease sineInOut() { return {Curve::Sine, Mode::InOut}; }
    // Dips to about -0.1 before it rises; backOut mirrors this and passes 1 by as much.
    static constexpr Ease backIn() { return {Curve::Back, Mode::In}; }
    static constexpr Ease backOut() { return {Curve::Back, Mode::Out}; }
    static constexpr Ease backInOut() { return {Curve::Back, Mode::InOut}; }
    static constexpr Ease elasticIn() { return {Curve::Elastic, Mode::In}; }
    static constexpr Ease elasticOut() { return {Curve::Elastic, Mode::Out}; }
    static constexpr Ease elasticInOut() { return {Curve::Elastic, Mode::InOut}; }
    // Touches the ends several times but stays within [0, 1], unlike back and elastic.
    static constexpr Ease bounceIn() { return {Curve::Bounce, Mode::In}; }
    static constexpr Ease bounceOut() { return {Curve::Bounce, Mode::Out}; }
    static constexpr Ease bounceInOut() { return {Curve::Bounce, Mode::InOut}; }

private:
    // These two initialisers are what the default constructor yields, so changing them changes
    // each tween that names no ease.
    Curve curve_ = Curve::Quad;
    Mode mode_ = Mode::Out;
};

}  // namespace platform

#pragma once
// Tweens of display properties and delayed calls, in seconds or frames, run in the
// frame driver's timer phase on the runtime clock.
//
//   Tween::to(clip, 0.5, {.alpha = 1, .delay = 1});
//   Tween::from(piece, 10, {.x = cup.x(), .y = cup.y(), .useFrames = true});
//   Tween::to(orb, 4, {.y = 400, .ease = Ease::cubicInOut(), .repeat = -1, .yoyo = true});
//   auto h = Tween::delayedCall(60, bind(this, &Game::clearSparkles));
//   Tween::killDelayedCallsTo(bind(this, &Game::clearSparkles));  // every pending one
//
// Targets are weak: a tween whose target died ends quietly. Values are a pure function
// of start, end, easing and elapsed time; start values are read when the delay ends
// (from/fromTo set theirs at once). onComplete runs after the final values are
// applied. Killing never completes anything.
#include <cstdint>
#include <vector>

#include "platform/core/BoundMethod.h"
#include "platform/display/ColorTransform.h"
#include "platform/tween/Animation.h"
#include "platform/tween/TweenVars.h"

namespace platform {

class DisplayObject;

class Tween : public Animation {
public:
    static Ref<Tween> to(DisplayObject* target, double duration, const TweenVars& vars);
    static Ref<Tween> from(DisplayObject* target, double duration, const TweenVars& vars);
    // Timing, easing and callbacks come from toVars.
    static Ref<Tween> fromTo(DisplayObject* target, double duration, const TweenVars& fromVars,
                             const TweenVars& toVars);
    template <class T>
    static Ref<Tween> to(const Ref<T>& t, double d, const TweenVars& v) {
        return to(t.get(), d, v);
    }
    template <class T>
    static Ref<Tween> from(const Ref<T>& t, double d, const TweenVars& v) {
        return from(t.get(), d, v);
    }
    template <class T>
    static Ref<Tween> fromTo(const Ref<T>& t, double d, const TweenVars& f, const TweenVars& v) {
        return fromTo(t.get(), d, f, v);
    }

    // fn (with its bound parameters) once after delay seconds, or frames.
    static Ref<Tween> delayedCall(double delay, const BoundMethod& fn, bool useFrames = false);
    static Ref<Tween> delayedCallFrames(int frames, const BoundMethod& fn) { return delayedCall(frames, fn, true); }

    // Kill without completing: the tweens of a target (not delayed calls), the delayed
    // calls equal to fn (same object and method; bound parameters do not matter), or
    // everything, timelines included. Tweens inside timelines are found too.
    static void killTweensOf(const DisplayObject* target);
    static void killDelayedCallsTo(const BoundMethod& fn);
    static void killAll();
    static std::vector<Ref<Tween>> getTweensOf(const DisplayObject* target);
    static bool isTweening(const DisplayObject* target);

    DisplayObject* target() const;
    double duration() const { return duration_; }
    double delay() const { return delay_; }
    bool isDelayedCall() const { return delayedCall_; }
    double nextChangeAt() const override;
    const BoundMethod& callback() const { return vars_.onComplete; }
    double totalDuration() const override;
    bool renderAt(double localTime) override;
    void rewind() override;

    // Bits of the tweened properties (for overwriting).
    enum Prop : std::uint32_t {
        X = 1,
        Y = 2,
        ScaleX = 4,
        ScaleY = 8,
        Alpha = 16,
        Rotation = 32,
        Tint = 64,
        Shadow = 128,
        Glow = 256
    };
    std::uint32_t props() const { return props_; }
    bool startedRunning() const { return initialised_; }
    // Drops properties that a newer tween of the same target takes over; dies when none remain.
    void dropProps(std::uint32_t props);

    Tween();  // inert; made by the factories above

private:
    struct Values {
        double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1, rotation = 0;
        ColorTransform color;
        double sh[6] = {0, 0, 0, 0, 0, 0};  // distance, angle, alpha, blurX, blurY, strength
        std::uint32_t shColor = 0;
        double gl[4] = {0, 0, 0, 0};  // alpha, blurX, blurY, strength
        std::uint32_t glColor = 0;
    };
    static Ref<Tween> create(DisplayObject* target, double duration, const TweenVars& vars, bool delayedCall);
    void init();  // reads start values
    void setEnds(const TweenVars& v, Values& out, std::uint32_t& props) const;
    Values read() const;
    void apply(double eased);
    void applyValues(const Values& v, std::uint32_t props);
    void finish();

    WeakRef<DisplayObject> target_;
    bool hasTarget_ = false;
    double duration_ = 0;
    double delay_ = 0;
    bool delayedCall_ = false;
    TweenVars vars_;
    std::uint32_t props_ = 0;
    bool initialised_ = false;
    bool started_ = false;
    bool fromStart_ = false;  // from/fromTo: start values are given, not read
    Values start_, end_;
    Point aroundLocal_;
    int lastCycle_ = 0;
    double lastTime_ = -1;
};

}  // namespace platform

/*
 * Moves a display object's properties from start values to end values over time, with delay,
 * repeats, yoyo and callbacks. The factories go through create(), which adds the tween to the
 * runtime's engine; renderAt() then turns local time into a cycle and a progress, eases it, and
 * apply() blends start_ and end_ and writes the result. The bits in props_ say which properties
 * this tween writes. to() reads its start values when the delay ends, while from() and fromTo()
 * fix theirs at creation. A delayed call is a tween with no target and no length.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <limits>

#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/TweenEngine.h"

namespace platform {
namespace {
double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Blends each 8-bit channel by itself: 0x000000 to 0xFF8000 at 0.5 gives 0x804000. The clamp
// matters because back and elastic eases leave [0, 1], and a channel outside 0 to 255 would spill
// into its neighbours.
std::uint32_t lerpColor(std::uint32_t a, std::uint32_t b, double t) {
    std::uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        auto c = static_cast<std::uint32_t>(std::lround(std::clamp(lerp(ca, cb, t), 0.0, 255.0)));
        out |= c << shift;
    }
    return out;
}

// The pointer leads into the list, so it must not be used after the list has grown.
template <class F>
F* firstFilter(FilterList& list) {
    for (auto& f : list)
        if (auto* p = std::get_if<F>(&f)) return p;
    return nullptr;
}

TweenEngine* engine() {
    Runtime* rt = Runtime::current();
    return rt ? &rt->tweens() : nullptr;
}
}  // namespace

Tween::Tween() = default;

// Hands back a killed tween rather than null when there is no target or no runtime, so callers can
// use the result without a check. A negative, NaN or infinite duration or delay becomes 0.
Ref<Tween> Tween::create(DisplayObject* target, double duration, const TweenVars& vars, bool delayedCall) {
    Ref<Tween> t = make<Tween>();
    t->delayedCall_ = delayedCall;
    t->vars_ = vars;
    t->useFrames_ = vars.useFrames;
    t->duration_ = std::isfinite(duration) && duration > 0 ? duration : 0;
    t->delay_ = std::isfinite(vars.delay) && vars.delay > 0 ? vars.delay : 0;
    if (!delayedCall) {
        if (!target) {
            trace("Tween: no target");
            t->killed_ = true;
            return t;
        }
        // Held weakly: a tween does not keep its target alive, and renderAt() ends it once the
        // target is gone.
        t->target_ = WeakRef<DisplayObject>(target);
        t->hasTarget_ = true;
    }
    TweenEngine* e = engine();
    if (!e) {
        trace("Tween: no runtime");
        t->killed_ = true;
        return t;
    }
    t->startTime_ = e->now(t->useFrames_);
    e->add(Ref<Animation>(t.get()));
    return t;
}

Ref<Tween> Tween::to(DisplayObject* target, double duration, const TweenVars& vars) {
    Ref<Tween> t = create(target, duration, vars, false);
    if (t->hasTarget_) {
        // The values are thrown away; what counts here is props_, the record of which properties
        // are named. init() works out the real ends later, from where the target stands by then.
        Values v{};
        t->setEnds(vars, v, t->props_);
    }
    return t;
}

Ref<Tween> Tween::from(DisplayObject* target, double duration, const TweenVars& vars) {
    Ref<Tween> t = create(target, duration, vars, false);
    // Without a target there is nothing to show. A tween killed for lack of a runtime still goes
    // on and puts its start values on the target.
    if (t->killed_ && !t->hasTarget_) return t;
    // The given values are the start; the current ones the end. Shown at once.
    t->end_ = t->read();
    t->start_ = t->end_;
    t->setEnds(vars, t->start_, t->props_);
    // Tells init() to keep start_ and end_ as set here instead of reading the target again.
    t->fromStart_ = true;
    t->init();
    t->apply(0);
    return t;
}

Ref<Tween> Tween::fromTo(DisplayObject* target, double duration, const TweenVars& fromVars, const TweenVars& toVars) {
    Ref<Tween> t = create(target, duration, toVars, false);
    if (t->killed_ && !t->hasTarget_) return t;
    Values now = t->read();
    // Both ends begin as the current values, so a property named on one side runs between that
    // value and the current one: x = 0 in fromVars alone, with the target at 50, moves from 0 to
    // 50.
    t->start_ = now;
    t->end_ = now;
    std::uint32_t fp = 0, tp = 0;
    t->setEnds(fromVars, t->start_, fp);
    t->setEnds(toVars, t->end_, tp);
    t->props_ = fp | tp;
    t->fromStart_ = true;
    t->init();
    t->apply(0);
    return t;
}

// With duration 0, the first render at or after the delay completes the tween, and finish() calls
// fn.
Ref<Tween> Tween::delayedCall(double delay, const BoundMethod& fn, bool useFrames) {
    TweenVars v;
    v.delay = delay;
    v.useFrames = useFrames;
    v.onComplete = fn;
    v.overwrite = false;
    return create(nullptr, 0, v, true);
}

void Tween::killTweensOf(const DisplayObject* target) {
    if (TweenEngine* e = engine()) e->killTweensOf(target);
}

void Tween::killDelayedCallsTo(const BoundMethod& fn) {
    if (TweenEngine* e = engine()) e->killDelayedCallsTo(fn);
}

void Tween::killAll() {
    if (TweenEngine* e = engine()) e->killAll();
}

std::vector<Ref<Tween>> Tween::getTweensOf(const DisplayObject* target) {
    TweenEngine* e = engine();
    return e ? e->tweensOf(target) : std::vector<Ref<Tween>>{};
}

bool Tween::isTweening(const DisplayObject* target) { return !getTweensOf(target).empty(); }

DisplayObject* Tween::target() const { return target_.get(); }

double Tween::totalDuration() const {
    // -1 stands for a tween that repeats forever.
    if (vars_.repeat < 0) return -1;
    // The repeat delay lies between cycles, not after the last: delay 1, duration 2, repeat 3 and
    // repeatDelay 0.5 make 1 + 8 + 1.5 = 10.5.
    return delay_ + duration_ * (vars_.repeat + 1) + vars_.repeatDelay * vars_.repeat;
}

// Overlays the named values on out and adds their bits to props. Whatever is not named, or not
// finite, stays as it was, so out should hold the current values first. The order counts: scale is
// set before scaleX and scaleY, so scale 2 with scaleX 3 gives 3 by 2.
void Tween::setEnds(const TweenVars& v, Values& out, std::uint32_t& props) const {
    auto set = [&](const std::optional<double>& src, double& dst, std::uint32_t bit) {
        if (src && std::isfinite(*src)) {
            dst = *src;
            props |= bit;
        }
    };
    set(v.x, out.x, X);
    set(v.y, out.y, Y);
    set(v.scale, out.scaleX, ScaleX);
    set(v.scale, out.scaleY, ScaleY);
    set(v.scaleX, out.scaleX, ScaleX);
    set(v.scaleY, out.scaleY, ScaleY);
    set(v.alpha, out.alpha, Alpha);
    set(v.rotation, out.rotation, Rotation);
    // When both are given, tint wins over removeTint. Removing a tint leaves the alpha multiplier
    // and offset alone.
    if (v.tint || v.removeTint) {
        ColorTransform c = out.color;
        if (v.tint) {
            c.setColor(*v.tint);
        } else {
            c.redMultiplier = c.greenMultiplier = c.blueMultiplier = 1;
            c.redOffset = c.greenOffset = c.blueOffset = 0;
        }
        out.color = c;
        props |= Tint;
    }
    if (v.dropShadow) {
        const auto& d = *v.dropShadow;
        // This order is the index order of sh, which read() and applyValues() must share; gl below
        // works the same way.
        const std::optional<double>* f[6] = {&d.distance, &d.angle, &d.alpha, &d.blurX, &d.blurY, &d.strength};
        for (int i = 0; i < 6; ++i)
            if (*f[i] && std::isfinite(**f[i])) out.sh[i] = **f[i];
        if (d.color) out.shColor = *d.color;
        props |= Shadow;
    }
    if (v.glow) {
        const auto& g = *v.glow;
        const std::optional<double>* f[4] = {&g.alpha, &g.blurX, &g.blurY, &g.strength};
        for (int i = 0; i < 4; ++i)
            if (*f[i] && std::isfinite(**f[i])) out.gl[i] = **f[i];
        if (g.color) out.glColor = *g.color;
        props |= Glow;
    }
}

Tween::Values Tween::read() const {
    Values v;
    DisplayObject* t = target_.get();
    // A dead target yields default values.
    if (!t) return v;
    v.x = t->x();
    v.y = t->y();
    v.scaleX = t->scaleX();
    v.scaleY = t->scaleY();
    v.alpha = t->alpha();
    v.rotation = t->rotation();
    v.color = t->colorTransform();
    FilterList fl = t->filters();
    if (auto* d = firstFilter<DropShadowFilter>(fl)) {
        double vals[6] = {d->distance, d->angle, d->alpha, d->blurX, d->blurY, d->strength};
        std::copy(vals, vals + 6, v.sh);
        v.shColor = d->color;
    } else {
        // A shadow the tween adds grows from nothing visible.
        double vals[6] = {0, vars_.dropShadow && vars_.dropShadow->angle ? *vars_.dropShadow->angle : 45, 0, 0, 0, 1};
        std::copy(vals, vals + 6, v.sh);
        v.shColor = vars_.dropShadow && vars_.dropShadow->color ? *vars_.dropShadow->color : 0;
    }
    if (auto* g = firstFilter<GlowFilter>(fl)) {
        double vals[4] = {g->alpha, g->blurX, g->blurY, g->strength};
        std::copy(vals, vals + 4, v.gl);
        v.glColor = g->color;
    } else {
        // Alpha and blur 0 make a new glow fade in from nothing. Its colour starts at the
        // requested one, so it does not blend up from black.
        double vals[4] = {0, 0, 0, 1};
        std::copy(vals, vals + 4, v.gl);
        v.glColor = vars_.glow && vars_.glow->color ? *vars_.glow->color : 0;
    }
    return v;
}

// Fixes both ends before the first values are written. For to() this happens at the first render
// past the delay, so changes made to the target during the delay are respected.
void Tween::init() {
    initialised_ = true;
    DisplayObject* t = target_.get();
    if (!t) return;
    if (!fromStart_) {
        start_ = read();
        end_ = start_;
        std::uint32_t p = 0;
        setEnds(vars_, end_, p);
        // Keeps a property dropped during the delay from coming back: if to() recorded X and Y and
        // dropProps() took X, X|Y masked with Y leaves Y. With nothing recorded, the mask lets all
        // bits through.
        props_ = p & (props_ ? props_ : ~0u);
    }
    if (vars_.transformAroundPoint) {
        Matrix m = Matrix::fromTransform(t->x(), t->y(), t->scaleX(), t->scaleY(), t->rotation());
        // The point is given in the parent's coordinates. Its place inside the target is stored
        // once, because applyValues() needs the same local point for each later scale and
        // rotation.
        aroundLocal_ = m.inverted().apply(*vars_.transformAroundPoint);
    }
    // Comes after props_ is settled, since the engine is handed this tween to compare with others.
    if (vars_.overwrite)
        if (TweenEngine* e = engine()) e->overwrite(*this);
}

void Tween::applyValues(const Values& v, std::uint32_t props) {
    DisplayObject* t = target_.get();
    if (!t) return;
    if (props & X) t->setX(v.x);
    if (props & Y) t->setY(v.y);
    if (props & ScaleX) t->setScaleX(v.scaleX);
    if (props & ScaleY) t->setScaleY(v.scaleY);
    if (props & Alpha) t->setAlpha(v.alpha);
    if (props & Rotation) t->setRotation(v.rotation);
    if (props & Tint) t->setColorTransform(v.color);
    if (props & (Shadow | Glow)) {
        // Works on a local copy of the list and sets it back whole, so filters of other kinds keep
        // their values and places.
        FilterList fl = t->filters();
        if (props & Shadow) {
            DropShadowFilter* d = firstFilter<DropShadowFilter>(fl);
            if (!d) {
                fl.push_back(DropShadowFilter{});
                d = std::get_if<DropShadowFilter>(&fl.back());
            }
            d->distance = v.sh[0];
            d->angle = v.sh[1];
            d->alpha = v.sh[2];
            d->blurX = v.sh[3];
            d->blurY = v.sh[4];
            d->strength = v.sh[5];
            d->color = v.shColor;
        }
        if (props & Glow) {
            // Looked up after the shadow step, as adding a shadow may have moved the list's
            // elements.
            GlowFilter* g = firstFilter<GlowFilter>(fl);
            if (!g) {
                fl.push_back(GlowFilter{});
                g = std::get_if<GlowFilter>(&fl.back());
            }
            g->alpha = v.gl[0];
            g->blurX = v.gl[1];
            g->blurY = v.gl[2];
            g->strength = v.gl[3];
            g->color = v.glColor;
        }
        t->setFilters(std::move(fl));
    }
    // Must follow the scale and rotation above, and replaces any x and y written there. With the
    // point at (100, 50) and local point (10, 0), scale 2 gives q = (20, 0), so the target goes to
    // (80, 50).
    if (vars_.transformAroundPoint) {
        Matrix m = Matrix::fromTransform(0, 0, t->scaleX(), t->scaleY(), t->rotation());
        Point q = m.apply(aroundLocal_);
        t->setX(vars_.transformAroundPoint->x - q.x);
        t->setY(vars_.transformAroundPoint->y - q.y);
    }
}

// e is the eased progress and may lie outside [0, 1], in which case the plain numbers run past
// their ends. The simple fields are blended whether used or not; props_ decides what reaches the
// target.
void Tween::apply(double e) {
    if (!hasTarget_) return;
    Values v;
    v.x = lerp(start_.x, end_.x, e);
    v.y = lerp(start_.y, end_.y, e);
    v.scaleX = lerp(start_.scaleX, end_.scaleX, e);
    v.scaleY = lerp(start_.scaleY, end_.scaleY, e);
    v.alpha = lerp(start_.alpha, end_.alpha, e);
    v.rotation = lerp(start_.rotation, end_.rotation, e);
    if (props_ & Tint) {
        const ColorTransform &a = start_.color, &b = end_.color;
        v.color.redMultiplier = lerp(a.redMultiplier, b.redMultiplier, e);
        v.color.greenMultiplier = lerp(a.greenMultiplier, b.greenMultiplier, e);
        v.color.blueMultiplier = lerp(a.blueMultiplier, b.blueMultiplier, e);
        v.color.alphaMultiplier = lerp(a.alphaMultiplier, b.alphaMultiplier, e);
        v.color.redOffset = lerp(a.redOffset, b.redOffset, e);
        v.color.greenOffset = lerp(a.greenOffset, b.greenOffset, e);
        v.color.blueOffset = lerp(a.blueOffset, b.blueOffset, e);
        v.color.alphaOffset = lerp(a.alphaOffset, b.alphaOffset, e);
    }
    if (props_ & Shadow) {
        for (int i = 0; i < 6; ++i) v.sh[i] = lerp(start_.sh[i], end_.sh[i], e);
        v.shColor = lerpColor(start_.shColor, end_.shColor, e);
    }
    if (props_ & Glow) {
        for (int i = 0; i < 4; ++i) v.gl[i] = lerp(start_.gl[i], end_.gl[i], e);
        v.glColor = lerpColor(start_.glColor, end_.glColor, e);
    }
    applyValues(v, props_);
}

void Tween::dropProps(std::uint32_t props) {
    props_ &= ~props;
    // A tween left with no property has nothing to do. Delayed calls never have one, so they are
    // exempt.
    if (!props_ && !delayedCall_) kill();
}

// Resets the cycle count so that onRepeat can run again. initialised_, start_ and end_ stay, so a
// replay uses the values of the first play.
void Tween::rewind() {
    Animation::rewind();
    lastCycle_ = 0;
    lastTime_ = -1;
}

void Tween::finish() {
    DisplayObject* t = target_.get();
    if (t && ((vars_.dropShadow && vars_.dropShadow->remove) || (vars_.glow && vars_.glow->remove))) {
        FilterList fl = t->filters();
        bool dropShadow = vars_.dropShadow && vars_.dropShadow->remove, dropGlow = vars_.glow && vars_.glow->remove;
        // Removes all filters of the kind, not just the first one that the tween was changing.
        std::erase_if(fl, [&](const BitmapFilter& f) {
            return (dropShadow && std::holds_alternative<DropShadowFilter>(f)) ||
                   (dropGlow && std::holds_alternative<GlowFilter>(f));
        });
        t->setFilters(std::move(fl));
    }
    // Called through a copy, so the callback stays whole whatever it does to this tween.
    BoundMethod done = vars_.onComplete;
    done();
}

double Tween::nextChangeAt() const {
    const double at = Animation::nextChangeAt();
    if (at == std::numeric_limits<double>::infinity()) return at;  // ended or paused
    // Nothing is read or written before the delay ends.
    return initialised_ || delay_ <= 0 ? at : startTime_ + delay_;
}

// Takes the time since startTime_, delay included, and does one step: find cycle and progress,
// write the values, run the callbacks, complete if at the end. True means it wants further calls.
bool Tween::renderAt(double time) {
    if (killed_ || completed_) return false;
    if (hasTarget_ && !target_.get()) {  // the target died: end quietly
        killed_ = true;
        return false;
    }
    if (time < delay_) return true;
    // A callback may release the last outside reference; this one keeps the tween alive until the
    // return.
    Ref<Tween> self(this);
    bool first = !initialised_;
    if (first) init();
    if (killed_) return false;
    const double local = time - delay_;
    double p = 1;
    int cycle = 0;
    bool done = false;
    // No length to divide by, so it jumps to the end of the last cycle in one render.
    if (duration_ <= 0) {
        done = true;
        cycle = vars_.repeat > 0 ? vars_.repeat : 0;
    } else {
        // With duration 2, repeat 1 and repeatDelay 0.5, a cycle is 2.5 long and the whole 4.5.
        // Local time 3 is cycle 1 at (3 - 2.5) / 2 = 0.25; local 2.2 falls in the gap, where min()
        // holds p at 1.
        const double cycleLen = duration_ + std::max(0.0, vars_.repeatDelay);
        const double activeTotal = vars_.repeat < 0 ? -1 : cycleLen * vars_.repeat + duration_;
        if (activeTotal >= 0 && local >= activeTotal) {
            done = true;
            cycle = vars_.repeat;
            p = 1;
        } else {
            cycle = static_cast<int>(std::floor(local / cycleLen));
            p = std::min(1.0, (local - cycle * cycleLen) / duration_);
        }
    }
    // Odd cycles run backwards, so a yoyo tween with repeat 1 finishes on its start values.
    if (vars_.yoyo && (cycle % 2) == 1) p = 1 - p;
    apply(p >= 1 ? 1 : p <= 0 ? 0 : vars_.ease(p));
    lastTime_ = time;
    if (first && vars_.onStart) vars_.onStart();
    // Callbacks may kill this tween, so the flag is tested after each one before going on.
    if (killed_) return false;
    if (vars_.onUpdate) vars_.onUpdate();
    if (killed_) return false;
    // A long frame that passes several cycles gives one onRepeat, not one per cycle.
    if (cycle > lastCycle_) {
        lastCycle_ = cycle;
        if (vars_.onRepeat) vars_.onRepeat();
        if (killed_) return false;
    }
    if (!done) return true;
    completed_ = true;  // before the callback: it may start a new tween of the same target
    finish();
    return false;
}

}  // namespace platform

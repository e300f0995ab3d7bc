/*
 * Runs child animations on a local clock that starts after the delay and wraps at the end of the
 * last child. Adding a child takes it from its previous owner, the engine or another timeline, so
 * that just one clock drives it. Each render works out the cycle from the elapsed time, finishes
 * any cycles passed since the last render, then places the children within the current one. The
 * cycle length is measured afresh from the children, so adding or killing one changes it.
 * Callbacks run inside these renders and may kill, clear or refill the timeline, which is why
 * state is checked again after them.
 */
#include "platform/tween/TweenTimeline.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/tween/TweenEngine.h"

namespace platform {
namespace {
// Null when no runtime is current; callers check for that.
TweenEngine* engine() {
    Runtime* rt = Runtime::current();
    return rt ? &rt->tweens() : nullptr;
}
}  // namespace

Ref<TweenTimeline> TweenTimeline::create(const TimelineVars& vars) {
    Ref<TweenTimeline> tl = make<TweenTimeline>();
    tl->vars_ = vars;
    tl->delay_ = std::isfinite(vars.delay) && vars.delay > 0 ? vars.delay : 0;
    TweenEngine* e = engine();
    if (!e) {
        trace("TweenTimeline: no runtime");
        tl->killed_ = true;
        return tl;
    }
    tl->startTime_ = e->now(false);
    if (vars.paused) {
        tl->paused_ = true;
        tl->pausedAt_ = 0;
    }
    e->add(Ref<Animation>(tl.get()));
    return tl;
}

// Detaches the item from its old owner before setting the new parent. A start time that is
// negative or not finite becomes 0: appending with offset -3 to a timeline 1 second long asks for
// -2 and gets 0.
void TweenTimeline::adopt(const Ref<Animation>& a, double at) {
    if (!a || a->killed()) {
        trace("TweenTimeline: nothing to add");
        return;
    }
    if (a.get() == this) return;
    if (a->parent_) {
        auto& sib = a->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), a), sib.end());
    } else if (TweenEngine* e = engine()) {
        e->remove(a.get());
    }
    a->parent_ = this;
    a->startTime_ = std::isfinite(at) && at > 0 ? at : 0;
    children_.push_back(a);
}

TweenTimeline& TweenTimeline::append(const Ref<Tween>& tween, double offset) {
    adopt(Ref<Animation>(tween.get()), duration() + offset);
    return *this;
}

TweenTimeline& TweenTimeline::appendCall(const BoundMethod& fn, double offset) {
    adopt(Ref<Animation>(Tween::delayedCall(0, fn).get()), duration() + offset);
    return *this;
}

TweenTimeline& TweenTimeline::insert(const Ref<Tween>& tween, double atTime) {
    adopt(Ref<Animation>(tween.get()), atTime);
    return *this;
}

TweenTimeline& TweenTimeline::insertCall(const BoundMethod& fn, double atTime) {
    adopt(Ref<Animation>(Tween::delayedCall(0, fn).get()), atTime);
    return *this;
}

TweenTimeline& TweenTimeline::appendMultiple(const std::vector<Ref<Tween>>& tweens, double offset, double stagger) {
    // Measured once before the loop, as each adopted tween may lengthen the timeline. With a
    // duration of 2, offset 0.5 and stagger 0.1, the tweens start at 2.5, 2.6 and 2.7.
    double at = duration() + offset;
    for (std::size_t i = 0; i < tweens.size(); ++i) adopt(Ref<Animation>(tweens[i].get()), at + stagger * i);
    return *this;
}

double TweenTimeline::duration() const {
    double d = 0;
    for (const auto& c : children_) {
        if (c->killed()) continue;
        // An endless child reports a negative length and counts only up to its start. Completed
        // children still count, so the cycle does not shrink as they finish.
        double len = c->totalDuration();
        d = std::max(d, c->startTime() + (len > 0 ? len : 0));
    }
    return d;
}

double TweenTimeline::totalDuration() const {
    if (vars_.repeat < 0) return -1;
    // The first run is not part of repeat: delay 1, duration 2 and repeat 2 give 1 + 2 * 3 = 7.
    return delay_ + duration() * (vars_.repeat + 1);
}

void TweenTimeline::play() {
    if (killed_) return;
    if (completed_) {
        restart();
        return;
    }
    resume();
}

void TweenTimeline::stop() { pause(); }

void TweenTimeline::restart() {
    if (killed_) return;
    completed_ = false;
    begun_ = false;
    cycle_ = 0;
    time_ = 0;
    for (auto& c : children_) c->rewind();
    paused_ = false;
    if (parent_) {
        startTime_ = parent_->time();
    } else if (TweenEngine* e = engine()) {
        startTime_ = e->now(false);
        // A completed timeline may already have been swept out of the engine, so it is added
        // again; add() ignores one that is still listed.
        e->add(Ref<Animation>(this));
    }
}

void TweenTimeline::clear() {
    auto old = std::move(children_);
    children_.clear();
    for (auto& c : old) {
        c->parent_ = nullptr;
        c->kill();
    }
    // Stopped at its start: an empty timeline must not complete by itself; play() runs it again.
    time_ = 0;
    cycle_ = 0;
    begun_ = false;
    paused_ = true;
    pausedAt_ = 0;
}

void TweenTimeline::kill() {
    Animation::kill();
    auto old = children_;
    for (auto& c : old) c->kill();
}

void TweenTimeline::rewind() {
    Animation::rewind();
    cycle_ = 0;
    time_ = 0;
    begun_ = false;
    for (auto& c : children_) c->rewind();
}

void TweenTimeline::renderChildren(double t) {
    // Set before any child runs, because a nested timeline restarted from a callback takes its
    // start time from here.
    time_ = t;
    auto kids = children_;  // a callback may add, clear or kill
    for (auto& c : kids) {
        if (killed_) return;
        // Checked for each child in turn, since the callback of an earlier one may have killed it
        // or moved it elsewhere.
        if (c->killed() || c->completed() || c->parent_ != this) continue;
        if (c->paused()) continue;
        c->renderAt(t - c->startTime());
    }
}

bool TweenTimeline::renderAt(double local) {
    if (killed_ || completed_) return false;
    // Keeps the timeline alive if a callback releases the last outside reference.
    Ref<TweenTimeline> self(this);
    double t = local - delay_;
    if (t < 0) return true;
    begun_ = true;
    const double d = duration();
    if (d <= 0) {
        renderChildren(0);
        // A callback that stopped or cleared the timeline leaves it alive but not completed, so
        // onComplete does not run.
        if (killed_ || paused_) return !killed_;
        completed_ = true;
        vars_.onComplete();
        return false;
    }
    // With d = 1 and a jump from t = 0.9 to 2.25, cycle is 2: the loop below renders the end of
    // cycles 0 and 1, rewinding after each, and the children then render at 0.25. Without those
    // end renders, children late in a skipped cycle would miss their final values and callbacks.
    int cycle = static_cast<int>(std::floor(t / d));
    bool done = vars_.repeat >= 0 && cycle > vars_.repeat;
    if (done) cycle = vars_.repeat;
    if (done && cycle_ == cycle) {
        renderChildren(d);
    } else {
        while (cycle_ < cycle) {  // finish the cycle we were in, then start over
            renderChildren(d);
            if (killed_) return false;
            for (auto& c : children_) c->rewind();
            ++cycle_;
        }
        renderChildren(done ? d : t - cycle * d);
    }
    if (killed_) return false;
    if (!done) return true;
    completed_ = true;
    time_ = d;
    BoundMethod fn = vars_.onComplete;
    fn();
    return false;
}

}  // namespace platform

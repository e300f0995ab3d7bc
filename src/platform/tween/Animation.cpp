/*
 * Turns a parent's time into local time by subtracting startTime_, and hands it to renderAt().
 * Pausing stores the local time and resuming shifts startTime_ to match: started at 10, paused at
 * 14 and resumed at 20, it gets start 16 and goes on from 4.
 */
#include "platform/tween/Animation.h"

#include <limits>

#include "platform/Runtime.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenTimeline.h"

namespace platform {
namespace {
double parentNow(const Animation& a) {
    if (a.timelineParent()) return a.timelineParent()->time();
    Runtime* rt = Runtime::current();
    return rt ? rt->tweens().now(a.useFrames()) : 0;
}
}  // namespace

void Animation::kill() { killed_ = true; }

void Animation::pause() {
    if (paused_) return;
    paused_ = true;
    pausedAt_ = parentNow(*this) - startTime_;
}

void Animation::resume() {
    if (!paused_) return;
    paused_ = false;
    startTime_ = parentNow(*this) - pausedAt_;
}

void Animation::rewind() { completed_ = false; }

double Animation::nextChangeAt() const {
    if (!active() || paused_) return std::numeric_limits<double>::infinity();
    return -std::numeric_limits<double>::infinity();
}

bool Animation::update(double parentTime) {
    if (killed_ || completed_) return false;
    lastParentTime_ = parentTime;
    // Paused still counts as scheduled, so the caller gets true.
    if (paused_) return true;
    return renderAt(parentTime - startTime_);
}

}  // namespace platform

/*
 * Counts due times and reports them as events, while the scheduler decides when they come. start()
 * queues the timer at now plus the delay; fire() moves that time on and queues it again until the
 * count is reached. running_ and serial_ tell the scheduler whether a queued entry belongs to the
 * present run.
 */
#include "platform/timer/Timer.h"

#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/timer/TimerScheduler.h"

namespace platform {
namespace {
constexpr double kMinDelay = 1;  // a 0 ms repeating timer would fire without end inside one frame
}

Timer::Timer(double delayMs, int repeatCount)
    : delay_(delayMs < kMinDelay ? kMinDelay : delayMs), repeatCount_(repeatCount < 0 ? 0 : repeatCount) {
    if (delayMs < 0) traceAll("Timer: delay ", delayMs, " below 0");
}

Timer::~Timer() = default;  // a scheduled timer is owned by the scheduler, so it is never scheduled here

void Timer::setDelay(double ms) {
    // ms != ms holds for NaN, which would upset the ordering of the queue.
    if (ms < 0 || ms != ms) {
        traceAll("Timer: delay ", ms, " below 0 ignored");
        return;
    }
    delay_ = ms < kMinDelay ? kMinDelay : ms;
    if (running_) {
        Runtime* rt = Runtime::current();
        if (!rt) return;
        rt->timers().unschedule(*this);
        dueAt_ = rt->now() + delay_;
        rt->timers().schedule(*this);
    }
}

void Timer::setRepeatCount(int n) { repeatCount_ = n < 0 ? 0 : n; }

void Timer::start() {
    if (running_) return;
    Runtime* rt = Runtime::current();
    if (!rt) {
        trace("Timer: start without a runtime");
        return;
    }
    running_ = true;
    dueAt_ = rt->now() + delay_;
    rt->timers().schedule(*this);
}

void Timer::stop() {
    if (!running_) return;
    running_ = false;
    ++serial_;
    if (Runtime* rt = Runtime::current()) rt->timers().unschedule(*this);
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::fire() {
    Ref<Timer> self(this);
    ++count_;
    bool last = repeatCount_ > 0 && count_ >= repeatCount_;
    unsigned long serial = serial_;
    if (!last) {
        // Adds to the last due time, not to now, so late frames cause no drift: due at 100 with
        // delay 10, a frame at 135 fires for 100, 110, 120 and 130. Queued before the event so
        // that a listener's stop() finds the entry.
        dueAt_ += delay_;
        if (Runtime* rt = Runtime::current()) rt->timers().schedule(*this);
    } else {
        running_ = false;
        ++serial_;
    }
    TimerEvent e(TimerEvent::TIMER);
    dispatchEvent(e);
    // A listener that started the timer again has changed running_, or serial_ if it also stopped
    // it; the old run then reports no completion.
    if (last && serial + 1 == serial_ && !running_) {
        TimerEvent c(TimerEvent::TIMER_COMPLETE);
        dispatchEvent(c);
    }
}

}  // namespace platform

#pragma once
// A repeating (or counted) timer in milliseconds on the runtime clock. Fires "timer"
// once per due time, even when several fall inside one long frame, then
// "timerComplete" after the last of repeatCount (0: forever). Runs in the frame
// driver's timer phase. A running timer is kept alive by the runtime until it stops
// or completes; its listeners are weak as always.
#include "platform/events/EventDispatcher.h"
#include "platform/timer/TimerEvent.h"

namespace platform {

class Timer : public EventDispatcher {
public:
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    double delay() const { return delay_; }
    // Takes effect from now: a running timer's next fire is delay ms from now.
    // A delay below 0 is a trace line and is ignored.
    void setDelay(double ms);
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int n);  // a running timer that has reached it completes at its next fire
    int currentCount() const { return count_; }
    bool running() const { return running_; }

    void start();  // no-op when running; a completed timer starts from its count (use reset)
    void stop();   // keeps currentCount
    void reset();  // stops and sets currentCount to 0

    // The scheduler's side (TimerScheduler calls these).
    double dueAt() const { return dueAt_; }
    void fire();  // one due time reached

private:
    double delay_;
    int repeatCount_;
    int count_ = 0;
    bool running_ = false;
    double dueAt_ = 0;
    unsigned long serial_ = 0;  // identifies this run to the scheduler
    friend class TimerScheduler;
};

}  // namespace platform

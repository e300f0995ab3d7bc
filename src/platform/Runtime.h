#pragma once
// The one event loop. Everything the app sees happens on this thread, in this order
// within one frame (pinned by tests):
//   1. queued input (pointer, activate/deactivate)
//   2. playheads advance (playing clips step one frame, wrapping to frame 1)
//   3. the per-frame tick ("enterFrame") to every listener, on the stage or not
//   4. frame actions of the frames just entered
//   5. timers, tweens and delayed calls due by now
//   6. queued completions (sound ends, load answers, worker results), in order of posting
//   7. drawing
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/display/Stage.h"

namespace platform {

class BoundMethod;
class TimerScheduler;
class TweenEngine;

enum class FramePhase { Input, Playheads, Tick, Actions, Timers, Completions, Draw };

class Runtime {
public:
    // A runtime with a manual clock when no clock is given.
    explicit Runtime(std::unique_ptr<Clock> clock = nullptr, double frameRate = 24);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of this process (the last one made and not yet destroyed); null when none.
    static Runtime* current();
    // The same for code that cannot work without one: with no runtime alive it writes a
    // trace line ("Runtime::get: no runtime exists") and aborts.
    static Runtime& get();

    Clock& clock() { return *clock_; }
    ManualClock* manualClock() { return manual_; }  // null on the system clock
    double now() const { return clock_->nowMs(); }
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps);
    double frameMs() const { return 1000.0 / frameRate_; }
    long frameCount() const { return frames_; }

    Stage& stage() { return *stage_; }
    TimerScheduler& timers() { return *timers_; }
    TweenEngine& tweens() { return *tweens_; }

    // One-shot calls by id on this runtime's clock (phase 5).
    int setTimeout(double ms, const BoundMethod& fn);
    void clearTimeout(int id);

    // Thread-safe: any thread hands work to the event thread (phase 6, in order of posting).
    void post(std::function<void()> fn);
    // Event thread only: input to deliver at the start of the next frame (phase 1).
    void postInput(std::function<void()> fn);

    // Extra work for a phase, run every frame after the built-in work of that phase.
    // Returns an id for removeFrameHook.
    int addFrameHook(FramePhase phase, std::function<void()> fn);
    void removeFrameHook(int id);
    // fn once, after the next frame has been drawn; until then frames keep coming. Returns an
    // id for removeFrameHook (to cancel).
    int afterFrame(std::function<void()> fn);

    // When the next frame has work, on this runtime's clock: now() or earlier when the next
    // frame has (input or completions queued, a playhead moving, a per-frame listener, a tween
    // running, an afterFrame call, a busy check answering true), else when the first timer or
    // delayed call comes due, +infinity when only input or a post can bring work. A frame with
    // none changes nothing, so a window may sleep until then.
    double nextWorkAt();
    // Frames are wanted while fn answers true (a sound playing). Returns an id for removeBusyCheck.
    int addBusyCheck(std::function<bool()> fn);
    void removeBusyCheck(int id);
    // Called, on the posting thread, after every post(): a loop asleep in nextWorkAt()'s gap
    // wakes to run it. Empty: none.
    void setWakeHandler(std::function<void()> fn);

    // Calls run when this runtime is destroyed, newest first, before it releases anything
    // (stage, timers, tweens, queue); posts made after that are never run. Code that lets
    // worker threads post uses this to close its door in time. Returns an id for
    // removeShutdownHook. Event thread only.
    int addShutdownHook(std::function<void()> fn);
    void removeShutdownHook(int id);

    // Runs one frame now (does not move the clock).
    void runFrame();
    // Manual clock: moves time by one frame and runs it, n times.
    void runFrames(int n);
    // Manual clock: moves time by ms, running every frame whose time comes on the way.
    void advance(double ms);
    // Runs the queued completions now, without a frame (used while waiting on I/O).
    void drainCompletions();
    bool hasPendingCompletions();

private:
    void runHooks(FramePhase p);
    std::unique_ptr<Clock> clock_;
    ManualClock* manual_ = nullptr;
    double frameRate_;
    double nextFrameAt_ = 0;
    double frameBase_ = 0;  // frame times are counted from here
    long frameIndex_ = 0;
    long frames_ = 0;
    Ref<Stage> stage_;
    std::unique_ptr<TimerScheduler> timers_;
    std::unique_ptr<TweenEngine> tweens_;
    std::mutex mutex_;
    std::deque<std::function<void()>> completions_;
    std::deque<std::function<void()>> input_;
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
        bool once = false;  // an afterFrame call: taken off after it runs, keeps frames coming
    };
    std::vector<Hook> hooks_;
    std::vector<std::pair<int, std::function<bool()>>> busy_;
    std::function<void()> wake_;  // guarded by mutex_
    std::vector<std::pair<int, std::function<void()>>> shutdownHooks_;
    int nextHook_ = 1;
};

}  // namespace platform

#include "platform/Runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/core/Trace.h"
#include "platform/events/EventDispatcher.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timer/TimerScheduler.h"
#include "platform/tween/TweenEngine.h"

namespace platform {
namespace {
// Live runtimes, oldest first; the current one is the last. A runtime destroyed out of
// order leaves the others right (no pointer to a dead one is kept).
// Guarded: worker threads ask for the current runtime to post to it.
std::mutex g_liveMutex;
std::vector<Runtime*>& liveRuntimes() {
    static std::vector<Runtime*> v;
    return v;
}
}  // namespace

Runtime::Runtime(std::unique_ptr<Clock> clock, double frameRate) : frameRate_(frameRate > 0 ? frameRate : 24) {
    if (!clock) {
        auto m = std::make_unique<ManualClock>();
        manual_ = m.get();
        clock_ = std::move(m);
    } else {
        clock_ = std::move(clock);
        manual_ = dynamic_cast<ManualClock*>(clock_.get());
    }
    stage_ = make<Stage>();
    timers_ = std::make_unique<TimerScheduler>([this] { return clock_->nowMs(); });
    tweens_ = std::make_unique<TweenEngine>([this] { return clock_->nowMs() / 1000.0; },
                                            [this] { return static_cast<double>(frames_); });
    std::lock_guard<std::mutex> lock(g_liveMutex);
    liveRuntimes().push_back(this);
}

Runtime::~Runtime() {
    while (!shutdownHooks_.empty()) {  // a hook may add or remove others
        auto fn = std::move(shutdownHooks_.back().second);
        shutdownHooks_.pop_back();
        if (fn) fn();
    }
    tweens_->killAll();
    timers_->clearAll();
    std::lock_guard<std::mutex> lock(g_liveMutex);
    auto& live = liveRuntimes();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

Runtime* Runtime::current() {
    std::lock_guard<std::mutex> lock(g_liveMutex);
    auto& live = liveRuntimes();
    return live.empty() ? nullptr : live.back();
}

Runtime& Runtime::get() {
    Runtime* rt = current();
    if (!rt) {
        trace("Runtime::get: no runtime exists");
        std::abort();
    }
    return *rt;
}

int Runtime::addShutdownHook(std::function<void()> fn) {
    shutdownHooks_.emplace_back(nextHook_, std::move(fn));
    return nextHook_++;
}

void Runtime::removeShutdownHook(int id) {
    auto& v = shutdownHooks_;
    v.erase(std::remove_if(v.begin(), v.end(), [id](const auto& h) { return h.first == id; }), v.end());
}

void Runtime::setFrameRate(double fps) {
    if (fps > 0 && fps <= 240) frameRate_ = fps;
}

int Runtime::setTimeout(double ms, const BoundMethod& fn) { return timers_->setTimeout(ms, fn); }

void Runtime::clearTimeout(int id) { timers_->clearTimeout(id); }

void Runtime::post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    completions_.push_back(std::move(fn));
    if (wake_) wake_();
}

void Runtime::postInput(std::function<void()> fn) { input_.push_back(std::move(fn)); }

int Runtime::addFrameHook(FramePhase phase, std::function<void()> fn) {
    hooks_.push_back({nextHook_, phase, std::move(fn)});
    return nextHook_++;
}

void Runtime::removeFrameHook(int id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }),
                 hooks_.end());
}

int Runtime::afterFrame(std::function<void()> fn) {
    hooks_.push_back({nextHook_, FramePhase::Draw, std::move(fn), true});
    return nextHook_++;
}

void Runtime::runHooks(FramePhase p) {
    std::vector<std::function<void()>> due;
    for (auto& h : hooks_)
        if (h.phase == p) due.push_back(h.fn);
    // A call made once is taken off before it runs, so one that asks again is kept.
    if (p == FramePhase::Draw)
        hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return h.once; }), hooks_.end());
    for (auto& f : due) f();
}

int Runtime::addBusyCheck(std::function<bool()> fn) {
    busy_.emplace_back(nextHook_, std::move(fn));
    return nextHook_++;
}

void Runtime::removeBusyCheck(int id) {
    busy_.erase(std::remove_if(busy_.begin(), busy_.end(), [id](const auto& b) { return b.first == id; }), busy_.end());
}

void Runtime::setWakeHandler(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    wake_ = std::move(fn);
}

double Runtime::nextWorkAt() {
    const double now = clock_->nowMs();
    if (!input_.empty() || hasPendingCompletions()) return now;
    for (const Hook& h : hooks_)
        if (h.once) return now;
    if (EventDispatcher::anyListenerOf(Event::ENTER_FRAME)) return now;
    for (std::size_t i = 0; i < busy_.size(); ++i)  // by index: a check may add others
        if (busy_[i].second && busy_[i].second()) return now;
    const double tween = tweens_->nextChangeAt();
    if (tween == -std::numeric_limits<double>::infinity()) return now;
    // The one check that walks the tree comes last.
    if (MovieClip::framesHaveWork(*stage_)) return now;
    return std::min(timers_->nextDue(), tween * 1000);
}

bool Runtime::hasPendingCompletions() {
    std::lock_guard<std::mutex> lock(mutex_);
    return !completions_.empty();
}

void Runtime::drainCompletions() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(completions_);
    }
    // Each call, and what it holds (a transfer's bytes), is let go as soon as it has run.
    while (!batch.empty()) {
        std::function<void()> f = std::move(batch.front());
        batch.pop_front();
        f();
    }
}

void Runtime::runFrame() {
    ++frames_;
    {
        auto batch = std::move(input_);
        input_.clear();
        for (auto& f : batch) f();
    }
    runHooks(FramePhase::Input);
    MovieClip::advancePlayheads(*stage_);
    runHooks(FramePhase::Playheads);
    {
        Event tick(Event::ENTER_FRAME);
        for (auto& d : EventDispatcher::listenersOf(Event::ENTER_FRAME))
            if (d->hasEventListener(Event::ENTER_FRAME)) d->dispatchAtTarget(tick);
    }
    runHooks(FramePhase::Tick);
    MovieClip::runPendingFrameActions();
    runHooks(FramePhase::Actions);
    timers_->runDue();
    tweens_->update();
    runHooks(FramePhase::Timers);
    drainCompletions();
    runHooks(FramePhase::Completions);
    runHooks(FramePhase::Draw);
}

namespace {
// Frame times are counted from a base, not summed, and kept on a grid of a millionth of a
// millisecond: 18 frames at 24 fps are then exactly 750 ms, so waits end on the frame they should.
double frameTime(double base, long index, double frameMs) {
    return std::round((base + static_cast<double>(index) * frameMs) * 1e6) / 1e6;
}
}  // namespace

void Runtime::runFrames(int n) {
    if (!manual_) {
        for (int i = 0; i < n; ++i) runFrame();
        return;
    }
    double base = manual_->nowMs();
    for (int i = 1; i <= n; ++i) {
        manual_->set(frameTime(base, i, frameMs()));
        runFrame();
    }
    frameBase_ = base;
    frameIndex_ = n + 1;
    nextFrameAt_ = frameTime(frameBase_, frameIndex_, frameMs());
}

void Runtime::advance(double ms) {
    if (!manual_) return;
    double end = manual_->nowMs() + ms;
    if (nextFrameAt_ <= manual_->nowMs()) {
        frameBase_ = manual_->nowMs();
        frameIndex_ = 1;
        nextFrameAt_ = frameTime(frameBase_, frameIndex_, frameMs());
    }
    while (nextFrameAt_ <= end + 1e-9) {
        manual_->set(nextFrameAt_);
        runFrame();
        nextFrameAt_ = frameTime(frameBase_, ++frameIndex_, frameMs());
    }
    manual_->set(end);
}

}  // namespace platform

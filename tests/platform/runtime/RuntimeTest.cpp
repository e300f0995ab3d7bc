/*
 * Drives the runtime's frame loop by hand and checks what runs in which frame and in what order.
 * Most tests schedule calls that write to a shared log, move the clock, run frames and compare the
 * lines. advance moves time and runs the frames that come due on the way, while moving the manual
 * clock and then calling runFrame puts a long span into a single frame. Other tests cover posts
 * from worker threads, the time of the next work, and how nested runtimes shut down and hand back
 * the current one.
 */
#include <atomic>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Runtime.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timer/Timeouts.h"
#include "platform/timer/Timer.h"
#include "platform/timer/TimerScheduler.h"
#include "platform/tween/Tween.h"
#include "support/Recorder.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

using testing_support::Recorder;

class RuntimeFrames : public testing_support::TestRuntime {
protected:
    void SetUp() override {
        TestRuntime::SetUp();
        log = make<Recorder>();
    }
    // Gives a call that adds the text to log when it is run. The text is copied into a string, so
    // s need not outlive this function.
    BoundMethod say(const char* s) { return bind(log.get(), &Recorder::note, std::string(s)); }
    Ref<Recorder> log;
};

}  // namespace

TEST_F(RuntimeFrames, OneFrameRunsItsPhasesInTheWrittenOrder) {
    auto t = std::make_shared<Timeline>();
    t->frames(3);
    auto mc = make<MovieClip>(t);
    stage().addChild(mc);
    rt().runFrames(1);  // frame 1 shown
    // The playhead stands on frame 1 now, so the next frame steps it to 2 and makes this script
    // due.
    mc->addFrameScript(2, say("actions"));
    rt().addFrameHook(FramePhase::Playheads,
                      [&] { log->note("playheads: frame " + std::to_string(mc->currentFrame())); });
    rt().addFrameHook(FramePhase::Draw, [&] { log->note("draw"); });
    auto offStage = make<Sprite>();  // the tick reaches listeners off the stage too
    offStage->addEventListener(Event::ENTER_FRAME, say("tick"));
    // The calls are registered in a different order from the one expected below, so the result
    // cannot come from the order of registration.
    rt().postInput([&] { log->note("input"); });
    rt().setTimeout(0, say("timer"));
    Tween::delayedCall(0, say("tween"));
    rt().post([&] { log->note("completion"); });
    rt().runFrames(1);
    // The script of frame 2 runs after the tick although the playhead has already moved, and a
    // timeout of 0 set before the frame is due within it.
    EXPECT_EQ(log->lines, (std::vector<std::string>{"input", "playheads: frame 2", "tick", "actions", "timer", "tween",
                                                    "completion", "draw"}));
}

TEST_F(RuntimeFrames, AdvanceRunsEveryFrameWhoseTimeComes) {
    rt().setFrameRate(24);
    EXPECT_EQ(rt().frameRate(), 24);
    // A frame at 24 per second lasts about 41.67 ms. 1000 ms holds 24 of them; 1020 ms is short of
    // the 25th, due at about 1041.67 ms, and 1042 ms is past it.
    rt().advance(1000);
    EXPECT_EQ(rt().frameCount(), 24);
    EXPECT_DOUBLE_EQ(rt().now(), 1000);
    rt().advance(20);  // less than a frame
    EXPECT_EQ(rt().frameCount(), 24);
    rt().advance(22);
    EXPECT_EQ(rt().frameCount(), 25);
    rt().setFrameRate(0);  // ignored
    EXPECT_EQ(rt().frameRate(), 24);
}

TEST_F(RuntimeFrames, ATimerFiresOncePerDueTimeEvenInOneLongFrame) {
    struct Case {
        double delay;
        int repeat;
        double frameMs;
        int fires;
        bool complete;
    };
    // A repeat of 0 means no limit. With 300 ms and a 500 ms frame only the firing at 300 is due,
    // as the next would be at 600. A delay of 0 fires 5 times in 5 ms, so it counts as 1 ms.
    const Case cases[] = {{100, 0, 1000, 10, false},
                          {100, 3, 1000, 3, true},
                          {250, 0, 1000, 4, false},
                          {300, 2, 500, 1, false},
                          {0, 0, 5, 5, false}};
    for (const auto& c : cases) {
        log->lines.clear();
        auto timer = make<Timer>(c.delay, c.repeat);
        timer->addEventListener(TimerEvent::TIMER, log.get(), &Recorder::type);
        timer->addEventListener(TimerEvent::TIMER_COMPLETE, log.get(), &Recorder::type);
        timer->start();
        // The clock jumps first and one frame follows, so all the due firings have to be made up
        // inside that frame.
        rt().manualClock()->advance(c.frameMs);
        rt().runFrame();
        int fires = static_cast<int>(log->count("timer"));
        EXPECT_EQ(fires, c.fires) << c.delay << " ms x" << c.repeat;
        EXPECT_EQ(timer->currentCount(), c.fires);
        bool complete = log->count("timerComplete") == 1;
        EXPECT_EQ(complete, c.complete);
        EXPECT_EQ(timer->running(), !c.complete);
        if (c.complete) {
            EXPECT_EQ(log->lines.back(), "timerComplete");
        }
        // A running timer goes on without its handle, so an unlimited one would write into the
        // next case's log.
        timer->stop();
    }
}

TEST_F(RuntimeFrames, TimerStartStopResetAndDelayChange) {
    rt().setFrameRate(20);  // timers are checked once a frame: 50 ms frames keep times on frames
    auto timer = make<Timer>(400);
    timer->addEventListener(TimerEvent::TIMER, log.get(), &Recorder::type);
    timer->start();
    timer->start();  // no second schedule
    rt().advance(400);
    EXPECT_EQ(timer->currentCount(), 1);
    timer->stop();
    rt().advance(1000);
    EXPECT_EQ(timer->currentCount(), 1);
    EXPECT_FALSE(timer->running());
    // The clock is at 1400 ms here, so the next firing is due at 1800. After 350 ms it is 1750 and
    // nothing has fired; the new delay of 100 then puts the firing at 1850.
    timer->start();  // restarts the wait from now
    rt().advance(350);
    EXPECT_EQ(timer->currentCount(), 1);
    timer->setDelay(100);  // from now
    rt().advance(100);
    EXPECT_EQ(timer->currentCount(), 2);
    timer->reset();
    EXPECT_EQ(timer->currentCount(), 0);
    EXPECT_FALSE(timer->running());
    // A negative delay is refused with a trace line and the old 100 stays.
    timer->setDelay(-5);
    EXPECT_EQ(timer->delay(), 100);
    EXPECT_TRUE(traced("below 0"));
}

TEST_F(RuntimeFrames, ARunningTimerLivesOnItsOwnAndAListenerMayStopIt) {
    struct Stopper : Object {
        int seen = 0;
        void onTimer(Event& e) {
            // The test has given up its own handle by now, so the listener reaches the timer
            // through the event. Without this stop, 1000 ms would bring 20 firings.
            if (++seen == 2) static_cast<Timer*>(e.currentTarget())->stop();
        }
    };
    auto s = make<Stopper>();
    {
        // The only local handle ends with this block, before the timer has fired even once.
        auto timer = make<Timer>(50);
        timer->addEventListener(TimerEvent::TIMER, s.get(), &Stopper::onTimer);
        timer->start();
    }
    rt().advance(1000);
    EXPECT_EQ(s->seen, 2);
}

TEST_F(RuntimeFrames, TimeoutsByIdRunOnceInTimeOrder) {
    int a = setTimeout(4500, say("next hint"));
    int b = setTimeout(4000, say("reward end"));
    int c = setTimeout(100, say("early"));
    EXPECT_NE(a, b);
    EXPECT_GT(a, 0);
    clearTimeout(c);
    clearTimeout(c);  // spent ids and unknown ids are no-ops
    clearTimeout(12345);
    EXPECT_TRUE(rt().timers().hasTimeout(a));
    // Both timeouts fall due inside one frame, and they must run by due time, 4000 before 4500,
    // not in the order they were set.
    rt().manualClock()->advance(5000);
    rt().runFrame();
    EXPECT_EQ(log->lines, (std::vector<std::string>{"reward end", "next hint"}));
    EXPECT_FALSE(rt().timers().hasTimeout(a));
    rt().advance(5000);
    EXPECT_EQ(log->lines.size(), 2u);
}

TEST_F(RuntimeFrames, ATimeoutMayClearAnotherAndAZeroTimeoutWaitsForTheNextFrame) {
    struct Chain : Object {
        std::vector<long> frames;
        int victim = 0;
        void first() {
            frames.push_back(Runtime::get().frameCount());
            // The victim is due in this same frame, at 20 ms against 10 ms for this call, so
            // clearing it must work even while due timeouts are being run.
            clearTimeout(victim);
            setTimeout(0, bind(this, &Chain::again));
        }
        void again() { frames.push_back(Runtime::get().frameCount()); }
        void never() { frames.push_back(-1); }
    };
    auto c = make<Chain>();
    setTimeout(10, bind(c.get(), &Chain::first));
    // The id has to be stored before the frame runs, because first clears whatever victim holds.
    c->victim = setTimeout(20, bind(c.get(), &Chain::never));
    rt().manualClock()->advance(100);
    rt().runFrame();
    rt().runFrame();
    // The timeout of 0 set during frame 1 runs in frame 2; a -1 would mean that the cleared
    // timeout ran.
    EXPECT_EQ(c->frames, (std::vector<long>{1, 2}));
}

TEST_F(RuntimeFrames, WorkersPostToTheEventThreadInOrder) {
    std::vector<int> got;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&, w] {
            // got needs no lock because the workers only post; the items themselves run later, in
            // runFrame on this thread. With i below 1000, w * 1000 + i lets v / 1000 give the
            // worker back: 3007 is item 7 of worker 3.
            for (int i = 0; i < 250; ++i) rt().post([&got, w, i] { got.push_back(w * 1000 + i); });
        });
    for (auto& t : workers) t.join();
    EXPECT_TRUE(rt().hasPendingCompletions());
    EXPECT_TRUE(got.empty()) << "nothing runs on a worker thread";
    rt().runFrame();
    ASSERT_EQ(got.size(), 1000u);
    // Items of different workers may mix in any way, so order is checked for one worker at a time.
    for (int w = 0; w < 4; ++w) {  // each worker's items keep their order
        int last = -1;
        for (int v : got)
            if (v / 1000 == w) {
                EXPECT_GT(v, last);
                last = v;
            }
    }
    EXPECT_FALSE(rt().hasPendingCompletions());
}

TEST_F(RuntimeFrames, FrameHooksCanBeRemoved) {
    int n = 0;
    int id = rt().addFrameHook(FramePhase::Timers, [&] { ++n; });
    rt().runFrames(2);
    rt().removeFrameHook(id);
    rt().runFrames(2);
    EXPECT_EQ(n, 2);
}

TEST_F(RuntimeFrames, AnAfterFrameCallRunsOnceAfterTheDrawingAndMayAskAgain) {
    rt().addFrameHook(FramePhase::Draw, [&] { log->note("draw"); });
    int again = 1;
    // The function refers to itself and to again by reference, so both must live until the frames
    // have run. It runs in frame 1 and asks again, runs in frame 2 with again at 0 and does not
    // ask, and frame 3 only draws.
    std::function<void()> once = [&] {
        log->note("after");
        if (again-- > 0) rt().afterFrame(once);
    };
    rt().afterFrame(once);
    int cancelled = rt().afterFrame([&] { log->note("cancelled"); });
    rt().removeFrameHook(cancelled);
    rt().runFrames(3);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"draw", "after", "draw", "after", "draw"}));
}

// When a frame would have work: a window sleeps through the frames before it.
TEST_F(RuntimeFrames, NextWorkIsNowOnlyWhileSomethingWaitsForTheNextFrame) {
    // Infinity is the runtime's answer when nothing is waiting.
    const double kNever = std::numeric_limits<double>::infinity();
    rt().runFrames(1);
    const double t0 = rt().now();
    EXPECT_EQ(rt().nextWorkAt(), kNever) << "an empty runtime";

    auto twoFrames = std::make_shared<Timeline>();
    twoFrames->frames(2);
    auto holder = make<Sprite>();
    auto clip = make<MovieClip>(twoFrames);
    holder->addChild(clip);
    EXPECT_EQ(rt().nextWorkAt(), kNever) << "a playing clip off the stage does not step";
    stage().addChild(holder);
    EXPECT_EQ(rt().nextWorkAt(), t0) << "a playing clip";
    clip->stop();
    rt().runFrames(1);
    EXPECT_EQ(rt().nextWorkAt(), kNever) << "a stopped clip";

    // Each entry starts one kind of work and returns the call that ends it, or an empty function
    // when one frame uses the work up.
    const std::vector<std::pair<const char*, std::function<std::function<void()>()>>> busy = {
        {"input",
         [&] {
             rt().postInput([] {});
             return std::function<void()>{};
         }},
        {"a completion",
         [&] {
             rt().post([] {});
             return std::function<void()>{};
         }},
        {"a per-frame listener",
         [&] {
             auto s = make<Sprite>();
             s->addEventListener(Event::ENTER_FRAME, say("tick"));
             // The undo holds the last handle to the sprite, so clearing it destroys the sprite
             // and its listener with it.
             return std::function<void()>([s]() mutable { s = nullptr; });
         }},
        {"a running tween",
         [&] {
             auto t = Tween::to(clip.get(), 1, {.alpha = 0.5});
             return std::function<void()>([t] { t->kill(); });
         }},
        {"a delayed call counted in frames",
         [&] {
             auto t = Tween::delayedCallFrames(30, say("later"));
             return std::function<void()>([t] { t->kill(); });
         }},
        {"an after-frame call",
         [&] {
             int id = rt().afterFrame([] {});
             return std::function<void()>([this, id] { rt().removeFrameHook(id); });
         }},
        {"a busy check that answers yes",
         [&] {
             int id = rt().addBusyCheck([] { return true; });
             return std::function<void()>([this, id] { rt().removeBusyCheck(id); });
         }},
    };
    // Here make is the entry's own function and hides the make that creates objects. The frame
    // after the undo uses up queued work, so each entry starts from an idle runtime.
    for (const auto& [what, make] : busy) {
        auto undo = make();
        EXPECT_EQ(rt().nextWorkAt(), rt().now()) << what;
        if (undo) undo();
        rt().runFrames(1);
        EXPECT_EQ(rt().nextWorkAt(), kNever) << "after " << what;
    }

    // Waits measured in time: due when they come due, the earliest first.
    const double t2 = rt().now();
    // This check stays registered through the waits below, which shows that only a check answering
    // true counts as work.
    int quiet = rt().addBusyCheck([] { return false; });
    // Tween times are in seconds and setTimeout takes milliseconds. The earliest wait wins: 2000,
    // then 1500 with the fade, then 500 with the timeout; clearing the timeout and pausing the
    // fade brings it back to 2000.
    auto call = Tween::delayedCall(2, say("two seconds"));
    EXPECT_DOUBLE_EQ(rt().nextWorkAt(), t2 + 2000);
    auto fade = Tween::to(clip.get(), 1, {.alpha = 0, .delay = 1.5});
    EXPECT_DOUBLE_EQ(rt().nextWorkAt(), t2 + 1500) << "a tween waiting out its delay";
    int id = rt().setTimeout(500, say("half a second"));
    EXPECT_DOUBLE_EQ(rt().nextWorkAt(), t2 + 500);
    rt().clearTimeout(id);
    fade->pause();
    EXPECT_DOUBLE_EQ(rt().nextWorkAt(), t2 + 2000) << "a paused tween waits for nothing";
    rt().advance(2000);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"two seconds"}));
    EXPECT_EQ(rt().nextWorkAt(), kNever);
    rt().removeBusyCheck(quiet);
}

TEST_F(RuntimeFrames, APostWakesWhoeverAskedToBeWoken) {
    std::atomic<int> wakes{0};
    rt().setWakeHandler([&] { ++wakes; });
    // The count is already 1 after the join, with no frame run, so the handler is called on the
    // posting thread; that is why wakes is atomic.
    std::thread([&] { rt().post([] {}); }).join();
    EXPECT_EQ(wakes.load(), 1);
    rt().setWakeHandler({});
    rt().post([] {});
    EXPECT_EQ(wakes.load(), 1);
    rt().drainCompletions();
}

TEST_F(RuntimeFrames, ShutdownHooksRunNewestFirstWhileTheRuntimeIsWhole) {
    // Declared outside the block because the hooks write to it while inner is being destroyed.
    std::vector<std::string> order;
    {
        Runtime inner;
        ASSERT_EQ(Runtime::current(), &inner);
        inner.stage().addChild(make<Sprite>());
        inner.addShutdownHook([&] { order.push_back("first"); });
        int gone = inner.addShutdownHook([&] { order.push_back("removed"); });
        // This hook was added last, so it runs first and still finds the sprite on the stage. The
        // hook it adds meanwhile is then the newest and runs before "first".
        inner.addShutdownHook([&, rt = &inner] {
            order.push_back("last, stage has " + std::to_string(rt->stage().numChildren()));
            rt->addShutdownHook([&] { order.push_back("added by a hook"); });
        });
        inner.removeShutdownHook(gone);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"last, stage has 1", "added by a hook", "first"}));
    EXPECT_EQ(Runtime::current(), &rt());
}

TEST_F(RuntimeFrames, ARuntimeDestroyedOutOfOrderLeavesTheCurrentOneRight) {
    auto a = std::make_unique<Runtime>();
    auto b = std::make_unique<Runtime>();
    // Destroying the older runtime must leave b current, and must also take a out of the way back:
    // when b goes, the fixture's runtime has to be next.
    a.reset();
    EXPECT_EQ(Runtime::current(), b.get());
    b.reset();
    EXPECT_EQ(Runtime::current(), &rt()) << "not the runtime destroyed first";
}

// A plain TEST, because the fixture would bring a runtime of its own. EXPECT_DEATH runs the call
// in a child process and matches the message against its stderr.
TEST(RuntimeGetDeathTest, WithNoRuntimeItSaysSoAndAborts) {
    ASSERT_EQ(Runtime::current(), nullptr);
    EXPECT_DEATH(Runtime::get(), "Runtime::get: no runtime exists");
}

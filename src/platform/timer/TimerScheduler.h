#pragma once
// The runtime's timers and one-shot timeouts, ordered by due time. Runs everything due
// by now in the frame's timer phase, one call per due time, in time order (ties in
// order of scheduling).
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>

#include "platform/core/BoundMethod.h"
#include "platform/core/Object.h"
#include "platform/timer/Timer.h"

namespace platform {

class TimerScheduler {
public:
    explicit TimerScheduler(std::function<double()> now);

    // A one-shot call after ms (clamped to >= 0); returns an id > 0 for clearTimeout.
    int setTimeout(double ms, const BoundMethod& fn);
    void clearTimeout(int id);  // unknown or spent id: no-op
    bool hasTimeout(int id) const;
    void clearAll();  // every timeout and timer, nothing fires

    // Runs every timeout and timer fire due at or before now.
    void runDue();
    std::size_t pending() const { return queue_.size(); }
    // When the first timeout or timer fire is due (clock ms); +infinity when none is.
    double nextDue() const;

    // Timer's side.
    void schedule(Timer& t);
    void unschedule(Timer& t);

private:
    struct Item {
        int timeoutId = 0;  // > 0: a timeout
        BoundMethod fn;
        Ref<Timer> timer;  // a timer run (kept alive while scheduled)
        unsigned long serial = 0;
    };
    using Key = std::tuple<double, std::uint64_t>;  // due time, order of scheduling
    std::function<double()> now_;
    std::map<Key, Item> queue_;
    std::map<int, Key> timeouts_;
    std::uint64_t seq_ = 0;
    int nextId_ = 1;
};

}  // namespace platform

/*
 * Keeps timeouts and timer runs in one map sorted by due time and then by a growing sequence
 * number, so the first entry is the next one due. A second map leads from a timeout id to its key
 * and must change along with the queue. runDue() takes entries out one by one and calls them.
 */
#include "platform/timer/TimerScheduler.h"

#include <limits>

#include "platform/timer/Timer.h"

namespace platform {

TimerScheduler::TimerScheduler(std::function<double()> now) : now_(std::move(now)) {}

int TimerScheduler::setTimeout(double ms, const BoundMethod& fn) {
    // Written as a negation so that NaN becomes 0 too.
    if (!(ms >= 0)) ms = 0;
    int id = nextId_++;
    Key k{now_() + ms, seq_++};
    Item it;
    it.timeoutId = id;
    it.fn = fn;
    queue_.emplace(k, std::move(it));
    timeouts_.emplace(id, k);
    return id;
}

void TimerScheduler::clearTimeout(int id) {
    auto t = timeouts_.find(id);
    if (t == timeouts_.end()) return;
    queue_.erase(t->second);
    timeouts_.erase(t);
}

bool TimerScheduler::hasTimeout(int id) const { return timeouts_.count(id) != 0; }

void TimerScheduler::clearAll() {
    // Moved out first, so queue_ is already empty while the old entries and their timer references
    // are released.
    auto old = std::move(queue_);
    queue_.clear();
    timeouts_.clear();
    for (auto& [k, it] : old)
        if (it.timer) {
            it.timer->running_ = false;
            ++it.timer->serial_;
        }
}

void TimerScheduler::schedule(Timer& t) {
    Item it;
    it.timer = Ref<Timer>(&t);
    it.serial = t.serial_;
    queue_.emplace(Key{t.dueAt_, seq_++}, std::move(it));
}

void TimerScheduler::unschedule(Timer& t) {
    // Keys do not lead back from a timer to its entry, hence the scan.
    for (auto i = queue_.begin(); i != queue_.end(); ++i)
        if (i->second.timer.get() == &t) {
            queue_.erase(i);
            return;
        }
}

double TimerScheduler::nextDue() const {
    return queue_.empty() ? std::numeric_limits<double>::infinity() : std::get<0>(queue_.begin()->first);
}

void TimerScheduler::runDue() {
    const double now = now_();
    // Timeouts made while running wait for the next pass (a 0 ms timeout that sets another
    // must not spin); a timer's next due time inside this long frame still fires now.
    const std::uint64_t firstNew = seq_;
    for (;;) {
        // Starts from the front on each round, since a callback may have added or removed entries.
        auto i = queue_.begin();
        while (i != queue_.end() && i->second.timeoutId && std::get<1>(i->first) >= firstNew &&
               std::get<0>(i->first) <= now)
            ++i;
        if (i == queue_.end() || std::get<0>(i->first) > now) break;
        Item item = std::move(i->second);
        // Taken out before the call, so a callback that clears its own id finds nothing, and the
        // moved item keeps the timer alive while it fires.
        queue_.erase(i);
        if (item.timeoutId) {
            timeouts_.erase(item.timeoutId);
            item.fn();
        } else if (item.timer && item.timer->running_ && item.timer->serial_ == item.serial) {
            item.timer->fire();
        }
    }
}

}  // namespace platform

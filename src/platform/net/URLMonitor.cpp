/*
 * Polls with one reusable timer and at most one transfer, held in probe_ while in flight. start()
 * and each timer tick lead to probe(), whose handlers clear probe_ and pass the outcome to
 * report(), which sends an event only on a change.
 */
#include "platform/net/URLMonitor.h"

#include "platform/net/StatusEvent.h"
#include "platform/net/Transfer.h"
#include "platform/timer/Timer.h"
#include "platform/timer/TimerEvent.h"

namespace platform {

URLMonitor::URLMonitor(const URLRequest& request) : request_(request) { request_.setMethod(URLRequestMethod::HEAD); }

URLMonitor::~URLMonitor() { stop(); }

void URLMonitor::setPollInterval(double ms) {
    // The second test catches NaN, which is unequal to itself.
    if (ms < 0 || ms != ms) return;
    interval_ = ms;
    // When not running, the value is only stored; start() applies it.
    if (!running_ || !timer_) return;
    if (interval_ > 0) {
        timer_->setDelay(interval_);
        timer_->start();
    } else {
        timer_->stop();
    }
}

void URLMonitor::start() {
    if (running_) return;
    running_ = true;
    // Makes the first result after every start count as a change.
    reported_ = false;
    if (!timer_) {
        timer_ = make<Timer>(interval_ > 0 ? interval_ : 1);
        timer_->addEventListener(TimerEvent::TIMER, bind(this, &URLMonitor::onTimer));
    }
    if (interval_ > 0) {
        timer_->setDelay(interval_);
        timer_->reset();
        timer_->start();
    }
    probe();
}

void URLMonitor::stop() {
    running_ = false;
    if (timer_) timer_->stop();
    if (probe_) probe_->cancel();
    probe_.reset();
}

void URLMonitor::onTimer(TimerEvent&) {
    if (running_ && !probe_) probe();
}

void URLMonitor::probe() {
    WeakRef<URLMonitor> self(this);
    // Shared by two handlers that run after probe() has returned.
    auto status = std::make_shared<int>(0);
    Transfer::Handlers h;
    h.onHttpStatus = [status](int s) { *status = s; };
    h.onComplete = [self, status] {
        if (Ref<URLMonitor> m = self.lock()) {
            // Cleared before reporting, so a listener sees probing() as false and the next tick
            // can probe.
            m->probe_.reset();
            // Non-HTTP URLs (a package or local file) have no status: being there is enough.
            m->report(*status == 0 || m->acceptable_.count(*status) != 0);
        }
    };
    h.onError = [self](const NetError&) {
        if (Ref<URLMonitor> m = self.lock()) {
            m->probe_.reset();
            m->report(false);
        }
    };
    probe_ = Transfer::start(request_, std::move(h));
}

void URLMonitor::report(bool up) {
    if (!running_) return;
    // After a start, results up, up, down send two events: the first and the last.
    bool changed = !reported_ || up != available_;
    available_ = up;
    reported_ = true;
    if (!changed) return;
    StatusEvent e(StatusEvent::STATUS, up ? "Service.available" : "Service.unavailable");
    dispatchEvent(e);
}

}  // namespace platform

#include "platform/net/URLMonitor.h"

#include "platform/Runtime.h"
#include "platform/net/EventThreadChannel.h"
#include "platform/net/StatusEvent.h"
#include "platform/net/Transfer.h"

namespace platform {

URLMonitor::URLMonitor(const URLRequest& request) : request_(request) {
    request_.setMethod(URLRequestMethod::HEAD);
}

URLMonitor::~URLMonitor() { stop(); }

void URLMonitor::setPollInterval(double ms) {
    if (ms < 0) return;
    interval_ = ms;
    if (running_) nextAt_ = Runtime::get().now() + interval_;
}

void URLMonitor::start() {
    if (running_) return;
    running_ = true;
    reported_ = false;
    channel_ = EventThreadChannel::current();
    if (!channel_) return;
    WeakRef<URLMonitor> self(this);
    hook_ = channel_->runtime()->addFrameHook(FramePhase::Timers, [self] {
        if (URLMonitor* m = self.get()) m->tick();
    });
    probe();
}

void URLMonitor::stop() {
    running_ = false;
    if (probe_) probe_->cancel();
    probe_.reset();
    if (hook_ && channel_)
        if (Runtime* rt = channel_->runtime()) rt->removeFrameHook(hook_);
    hook_ = 0;
}

void URLMonitor::tick() {
    if (!running_ || probe_ || interval_ <= 0) return;
    // Frame times are sums of fractions of a millisecond: allow for rounding.
    if (Runtime::get().now() + 1e-6 >= nextAt_) probe();
}

void URLMonitor::probe() {
    nextAt_ = Runtime::get().now() + interval_;
    WeakRef<URLMonitor> self(this);
    auto status = std::make_shared<int>(0);
    Transfer::Handlers h;
    h.onHttpStatus = [status](int s) { *status = s; };
    h.onComplete = [self, status] {
        if (Ref<URLMonitor> m = self.lock()) {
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
    bool changed = !reported_ || up != available_;
    available_ = up;
    reported_ = true;
    if (!changed) return;
    StatusEvent e(StatusEvent::STATUS, up ? "Service.available" : "Service.unavailable");
    dispatchEvent(e);
}

}  // namespace platform

/*
 * Turns the URLMonitor's status events into starting or stopping the host's pre-loader. Polling
 * begins in the constructor and ends with destroy(), which the destructor also calls and which may
 * run twice.
 */
#include "app/shell/OnlineMonitor.h"

#include "app/core/AppFuncs.h"
#include "app/core/PreLoadHost.h"
#include "platform/net/StatusEvent.h"
#include "platform/net/URLRequest.h"

using namespace platform;

namespace app {

std::string OnlineMonitor::defaultHomePage() { return AppFuncs::siteBase + "/"; }

OnlineMonitor::OnlineMonitor(PreLoadHost& host, const std::string& homePage) : host_(&host) {
    monitor_ = make<URLMonitor>(URLRequest(homePage));
    monitor_->setPollInterval(POLL_MS);
    monitor_->addEventListener(StatusEvent::STATUS, this, &OnlineMonitor::onStatus);
    monitor_->start();
}

OnlineMonitor::~OnlineMonitor() { destroy(); }

void OnlineMonitor::destroy() {
    // Cleared first, so a status event that still arrives is dropped by onStatus().
    host_ = nullptr;
    if (!monitor_) return;
    monitor_->removeEventListener(StatusEvent::STATUS, this, &OnlineMonitor::onStatus);
    monitor_->stop();
    monitor_.reset();
}

void OnlineMonitor::onStatus(StatusEvent& e) {
    const bool up = e.code() == "Service.available";
    // Only changes pass: a first "unavailable" equals the initial false and does nothing.
    if (up == available_ || !host_) return;
    available_ = up;
    Ref<OnlineMonitor> hold(this);  // the host may release the watch from here
    if (up)
        host_->initPreLoader();
    else
        host_->destroyPreLoader();
}

}  // namespace app

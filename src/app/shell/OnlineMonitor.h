#pragma once
// The online watch: while the sample content has never been fully pre-loaded, it probes the
// maker's home page with HEAD requests and, on each change of availability (at first the site
// counts as unavailable), starts the pre-loader when the site is there and stops it when not.
#include <string>

#include "app/core/Destroyable.h"
#include "platform/core/Object.h"
#include "platform/net/URLMonitor.h"

namespace platform {
class StatusEvent;
}

namespace app {

class PreLoadHost;

class OnlineMonitor : public platform::Object, public Destroyable {
public:
    // How often the home page is probed while the watch runs.
    static constexpr double POLL_MS = 10000;

    // Watches homePage; by default the site base's home page.
    explicit OnlineMonitor(PreLoadHost& host, const std::string& homePage = defaultHomePage());
    ~OnlineMonitor() override;
    // Stops watching; nothing is reported afterwards.
    void destroy() override;

    bool running() const { return monitor_ && monitor_->running(); }
    bool available() const { return available_; }
    platform::URLMonitor* monitor() const { return monitor_.get(); }
    static std::string defaultHomePage();

private:
    void onStatus(platform::StatusEvent& e);

    PreLoadHost* host_;  // the host outlives its watch
    platform::Ref<platform::URLMonitor> monitor_;
    bool available_ = false;
};

}  // namespace app

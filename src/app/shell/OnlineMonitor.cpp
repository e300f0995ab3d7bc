#include "app/shell/OnlineMonitor.h"

namespace app {

OnlineMonitor::OnlineMonitor(Zabrel& host) : host_(&host) {}

void OnlineMonitor::destroy() {
    running_ = false;
    host_ = nullptr;
}

}  // namespace app

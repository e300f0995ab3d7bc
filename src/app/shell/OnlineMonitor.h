#pragma once
// The online watch: while the sample content has never been fully pre-loaded, it watches the
// maker's site and starts or stops the pre-loader on each change of availability. For now it
// is only created and released; the probing and the pre-loader come later.
#include "app/core/Destroyable.h"
#include "platform/core/Object.h"

namespace app {

class Zabrel;

class OnlineMonitor : public platform::Object, public Destroyable {
public:
    explicit OnlineMonitor(Zabrel& host);
    // Stops watching.
    void destroy() override;
    bool running() const { return running_; }

private:
    Zabrel* host_;  // the host outlives its watch
    bool running_ = true;
};

}  // namespace app

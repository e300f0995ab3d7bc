#pragma once
// Waits for the next drawn frame, so that what an activity just put up is on screen before its
// next step (the runtime's after-frame call).
#include <functional>

#include "platform/core/Object.h"

namespace app {

class DrawnFrameWait {
public:
    DrawnFrameWait() = default;
    DrawnFrameWait(const DrawnFrameWait&) = delete;
    DrawnFrameWait& operator=(const DrawnFrameWait&) = delete;
    ~DrawnFrameWait() { cancel(); }

    // `then` runs once, after the next drawn frame, if `owner` still lives; a new start replaces
    // a wait under way. Without a runtime nothing is waited for.
    void start(platform::WeakRef<platform::Object> owner, std::function<void()> then);
    void cancel();

private:
    int hook_ = 0;
};

}  // namespace app

#include "app/reading/DrawnFrameWait.h"

#include "platform/Runtime.h"

namespace app {
using namespace platform;

void DrawnFrameWait::start(WeakRef<Object> owner, std::function<void()> then) {
    cancel();
    Runtime* rt = Runtime::current();
    if (!rt) return;
    hook_ = rt->afterFrame([this, owner, then = std::move(then)]() {
        // The owner holds this wait: once it is gone, so is this.
        if (!owner.get() || !hook_) return;
        hook_ = 0;
        then();
    });
}

void DrawnFrameWait::cancel() {
    if (hook_)
        if (Runtime* rt = Runtime::current()) rt->removeFrameHook(hook_);
    hook_ = 0;
}

}  // namespace app

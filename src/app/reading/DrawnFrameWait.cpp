#include "app/reading/DrawnFrameWait.h"

#include "platform/Runtime.h"

namespace app {
using namespace platform;

void DrawnFrameWait::start(WeakRef<Object> owner, std::function<void()> then) {
    cancel();
    Runtime* rt = Runtime::current();
    if (!rt) return;
    hook_ = rt->addFrameHook(FramePhase::Draw, [this, owner, then = std::move(then)]() {
        // The owner holds this wait: once it is gone, so is this.
        if (!owner.get() || !hook_) return;
        // Taking the hook off may drop this very function: keep what runs after it.
        std::function<void()> next = then;
        DrawnFrameWait* wait = this;
        if (Runtime* r = Runtime::current()) r->removeFrameHook(wait->hook_);
        wait->hook_ = 0;
        next();
    });
}

void DrawnFrameWait::cancel() {
    if (hook_)
        if (Runtime* rt = Runtime::current()) rt->removeFrameHook(hook_);
    hook_ = 0;
}

}  // namespace app

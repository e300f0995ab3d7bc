#pragma once
// Short timelines registered with the listener ledger, so that clearing the registered
// timelines (EventHandler::removeAllTimelines) cancels them all at once: a pending call, a pulse
// to a scale and back, a shake. Pulses go to absolute scales, so one cut short never leaves a
// base that the next pulse would grow from.
#include "platform/core/BoundMethod.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/Ease.h"

namespace app {

class LedgerTimeline {
public:
    LedgerTimeline() = delete;
    // fn after `seconds`.
    static void call(double seconds, const platform::BoundMethod& fn);
    // To `peak` over `half` seconds, then back to 1 over the same time.
    static void pulse(platform::DisplayObject& target, double peak, double half,
                      platform::Ease ease = platform::Ease::linear());
    // x + dx, x - dx, then back to x, `step` seconds each, linear.
    static void shake(platform::DisplayObject& target, double dx, double step);
};

}  // namespace app

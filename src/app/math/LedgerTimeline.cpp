/*
 * Builds a new timeline for each request, appends its steps so that they run back to back, and
 * registers it with EventHandler as the last act.
 */
#include "app/math/LedgerTimeline.h"

#include "app/core/EventHandler.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTimeline.h"

namespace app {
using namespace platform;

void LedgerTimeline::call(double seconds, const BoundMethod& fn) {
    Ref<TweenTimeline> tl = TweenTimeline::create();
    tl->appendCall(fn, seconds);
    EventHandler::addTimeline(tl);
}

void LedgerTimeline::pulse(DisplayObject& target, double peak, double half, Ease ease) {
    Ref<TweenTimeline> tl = TweenTimeline::create();
    tl->append(Tween::to(&target, half, {.scale = peak, .ease = ease}))
        .append(Tween::to(&target, half, {.scale = 1.0, .ease = ease}));
    EventHandler::addTimeline(tl);
}

void LedgerTimeline::shake(DisplayObject& target, double dx, double step) {
    // The resting x is read once, so all three steps are absolute: from x 100 with dx 5 the target
    // goes to 105, 95 and 100.
    const double x = target.x();
    Ref<TweenTimeline> tl = TweenTimeline::create();
    tl->append(Tween::to(&target, step, {.x = x + dx, .ease = Ease::linear()}))
        .append(Tween::to(&target, step, {.x = x - dx, .ease = Ease::linear()}))
        .append(Tween::to(&target, step, {.x = x, .ease = Ease::linear()}));
    EventHandler::addTimeline(tl);
}

}  // namespace app

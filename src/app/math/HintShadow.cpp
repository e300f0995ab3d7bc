/*
 * Packs a fixed drop shadow, the caller's delay and its completion callback into one tween, and
 * returns that tween so the caller can hold on to it.
 */
#include "app/math/HintShadow.h"

namespace app {
using namespace platform;

Ref<Tween> HintShadow::grow(DisplayObject* orb, double delay, double seconds, const BoundMethod& done) {
    TweenVars shadow;
    shadow.delay = delay;
    shadow.dropShadow = DropShadowVars{};
    shadow.dropShadow->color = 0x000000;
    shadow.dropShadow->alpha = 0.8;
    shadow.dropShadow->blurX = 6;
    shadow.dropShadow->blurY = 6;
    shadow.dropShadow->distance = 15;
    shadow.onComplete = done;
    return Tween::to(orb, seconds, shadow);
}

}  // namespace app

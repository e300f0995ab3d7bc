#pragma once
// The shadow that ends one orb of a cycling hint (the robot's key stars, the monkey's tiles):
// after the orb has shown for `delay` seconds, a black drop shadow (alpha 0.8, blur 6 by 6,
// distance 15) grows on it over `seconds`; then `done` runs (the holder's fade, the next orb).
#include "platform/core/BoundMethod.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/Tween.h"

namespace app {

class HintShadow {
public:
    HintShadow() = delete;
    static platform::Ref<platform::Tween> grow(platform::DisplayObject* orb, double delay, double seconds,
                                               const platform::BoundMethod& done);
};

}  // namespace app

#pragma once
// Runs frames on the manual clock until the condition holds, at most `frames` of them; answers
// whether it held. For waits that frames settle (loads from memory, tweens, sounds); waits on
// worker threads use pumpUntil (PumpUntil.h).
#include <functional>

#include "platform/Runtime.h"

namespace testing_support {

inline bool runUntil(platform::Runtime& rt, const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        rt.runFrames(1);
    }
    return done();
}

}  // namespace testing_support

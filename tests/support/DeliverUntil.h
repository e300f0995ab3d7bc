#pragma once
// Runs frames on the manual clock, letting one held response of the memory transport through
// per frame, until the condition holds (at most `frames` frames); answers whether it held. For
// tests that watch a loading order one response at a time.
#include <functional>

#include "platform/Runtime.h"
#include "platform/net/MemoryTransport.h"
#include "support/RunUntil.h"

namespace testing_support {

inline bool deliverUntil(platform::Runtime& rt, platform::MemoryTransport& memory, const std::function<bool()>& done,
                         int frames) {
    return runUntil(
        rt,
        [&] {
            if (!done()) memory.release(1);
            return done();
        },
        frames);
}

}  // namespace testing_support

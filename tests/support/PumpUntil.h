#pragma once
// Waits for worker-thread results the way the event loop would: runs the runtime's queued
// completions until the condition holds or a real-time limit passes (false then).
#include <chrono>
#include <functional>
#include <thread>

#include "platform/Runtime.h"

namespace testing_support {

inline bool pumpUntil(platform::Runtime& rt, const std::function<bool()>& done, int limitMs = 5000) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    for (;;) {
        rt.drainCompletions();
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace testing_support

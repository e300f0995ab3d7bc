#pragma once
// Time for the runtime: milliseconds since the runtime started. Tests use the manual
// clock so every delay, timer, tween and sound end is exact.
#include <chrono>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMs() const = 0;
};

class ManualClock : public Clock {
public:
    double nowMs() const override { return now_; }
    void advance(double ms) { now_ += ms; }
    void set(double ms) { now_ = ms; }

private:
    double now_ = 0;
};

class SystemClock : public Clock {
public:
    SystemClock() : start_(std::chrono::steady_clock::now()) {}
    double nowMs() const override {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace platform

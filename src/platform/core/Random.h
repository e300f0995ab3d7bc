#pragma once
// The one source of randomness, injectable for tests. Today's date is in Today.h.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace platform {

class Random {
public:
    // A number in [0, 1).
    static double next();
    // A whole number in [0, n): floor(next() * n), one draw; 0 with no draw when n is 0 or less.
    static int below(int n);
    static std::size_t below(std::size_t n);
    // Seeds the default generator (deterministic sequences in tests).
    static void seed(std::uint64_t s);
    // Replaces the generator, e.g. with a fixed list of values; an empty function restores the default.
    static void setSource(std::function<double()> f);
};

}  // namespace platform

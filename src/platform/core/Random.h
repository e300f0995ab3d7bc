#pragma once
// The one source of randomness and of today's date, both injectable for tests.
#include <cstdint>
#include <functional>

namespace platform {

struct Date {
    int year = 2026, month = 1, day = 1;  // month 1-12
    int hours = 0, minutes = 0, seconds = 0;
    int weekday = 0;  // 0 = Sunday
};

class Random {
public:
    // A number in [0, 1).
    static double next();
    // Seeds the default generator (deterministic sequences in tests).
    static void seed(std::uint64_t s);
    // Replaces the generator, e.g. with a fixed list of values; an empty function restores the default.
    static void setSource(std::function<double()> f);
};

class Today {
public:
    static Date now();
    static void set(const Date& d);  // tests: a fixed date
    static void useSystem();
};

}  // namespace platform

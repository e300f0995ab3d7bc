#pragma once
// The one source of today's date and time, injectable for tests.
namespace platform {

struct Date {
    int year = 2026, month = 1, day = 1;  // month 1-12
    int hours = 0, minutes = 0, seconds = 0;
    int weekday = 0;  // 0 = Sunday
};

class Today {
public:
    // The local date and time, or the one set.
    static Date now();
    static void set(const Date& d);  // tests: a fixed date
    static void useSystem();
};

}  // namespace platform

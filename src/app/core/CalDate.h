#pragma once
// Calendar rules of the sample screens. getHolidaySet() names the coin sample's season from
// today's local date: "fall", "halloween", "winter", "valentine", "clover", "earthday", "spring"
// or "summer". Class-level only.
#include <string>

namespace app {

class CalDate {
public:
    CalDate() = delete;

    static std::string getHolidaySet();
    // The same rule for a given month (1-12) and day.
    static std::string holidaySetFor(int month, int day);
    // Weekday of the month's first day, 1 Sunday to 7 Saturday (Gregorian calendar); 0 for a
    // month outside 1-12.
    static int firstWeekday(int year, int month);
    // 0 for a month outside 1-12.
    static int daysInMonth(int year, int month);
    static bool isLeapYear(int year);
};

}  // namespace app

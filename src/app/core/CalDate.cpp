#include "app/math/CalDate.h"

#include "platform/core/Random.h"

namespace app {

std::string CalDate::getHolidaySet() {
    const platform::Date d = platform::Today::now();
    return holidaySetFor(d.month, d.day);
}

std::string CalDate::holidaySetFor(int month, int day) {
    // Compares (month, day) against the first day of each season.
    const int md = month * 100 + day;
    if (md >= 801 && md <= 930) return "fall";
    if (md >= 1001 && md <= 1105) return "halloween";
    if (md >= 1106 || md <= 114) return "winter";
    if (md <= 221) return "valentine";
    if (md <= 321) return "clover";
    if (md <= 422) return "earthday";
    if (md <= 620) return "spring";
    return "summer";
}

bool CalDate::isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int CalDate::daysInMonth(int year, int month) {
    static constexpr int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    if (month == 2 && isLeapYear(year)) return 29;
    return DAYS[month - 1];
}

int CalDate::firstWeekday(int year, int month) {
    // The key-value rule: (day + month key + year-in-century terms + century key) mod 7 gives
    // 0 for Sunday with these month keys.
    static constexpr int MONTH_KEY[12] = {0, 3, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5};
    if (month < 1 || month > 12) return 0;
    int key = MONTH_KEY[month - 1];
    if (isLeapYear(year) && month <= 2) key = month == 1 ? 6 : 2;
    const int yy = ((year % 100) + 100) % 100;
    const int century = year / 100;
    const int centuryKey = 2 * (3 - ((century % 4) + 4) % 4);
    const int sum = 1 + key + yy + yy / 4 + centuryKey;
    return ((sum % 7) + 7) % 7 + 1;
}

}  // namespace app

/*
 * Maps a date to a season name and answers month questions through the chrono calendar types, with
 * months outside 1-12 giving 0.
 */
#include "app/core/CalDate.h"

#include <chrono>

#include "platform/core/Today.h"

namespace app {

namespace ch = std::chrono;

std::string CalDate::getHolidaySet() {
    const platform::Date d = platform::Today::now();
    return holidaySetFor(d.month, d.day);
}

std::string CalDate::holidaySetFor(int month, int day) {
    // Compares (month, day) against the first day of each season.
    const int md = month * 100 + day;
    if (md >= 801 && md <= 930) return "fall";
    if (md >= 1001 && md <= 1105) return "halloween";
    // Winter wraps over the new year, hence the "or": 1106 to 1231 and 101 to 114. The tests below
    // rely on this, since only 115 to 731 is left, and 621 onwards falls through to summer.
    if (md >= 1106 || md <= 114) return "winter";
    if (md <= 221) return "valentine";
    if (md <= 321) return "clover";
    if (md <= 422) return "earthday";
    if (md <= 620) return "spring";
    return "summer";
}

bool CalDate::isLeapYear(int year) { return ch::year{year}.is_leap(); }

int CalDate::daysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    const ch::year_month_day_last last{ch::year{year}, ch::month_day_last{ch::month(static_cast<unsigned>(month))}};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int CalDate::firstWeekday(int year, int month) {
    if (month < 1 || month > 12) return 0;
    const ch::weekday wd{ch::sys_days{ch::year{year} / ch::month(static_cast<unsigned>(month)) / 1}};
    // c_encoding counts Sunday as 0, so a month starting on Monday gives 2.
    return static_cast<int>(wd.c_encoding()) + 1;
}

}  // namespace app

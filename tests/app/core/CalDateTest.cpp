/*
 * Checks the season name chosen for today's date and the calendar arithmetic for a month. The
 * season tests replace the program-wide date through a guard, while firstWeekday and daysInMonth
 * depend only on the year and month passed in.
 */
#include <gtest/gtest.h>

#include "app/core/CalDate.h"
#include "platform/core/Today.h"

using app::CalDate;

namespace {

// Fixes today's date for as long as the guard lives. The destructor returns to the system date, so
// a fixed day does not leak into later tests.
struct TodayGuard {
    explicit TodayGuard(int y, int m, int d) {
        platform::Date date;
        date.year = y;
        date.month = m;
        date.day = d;
        platform::Today::set(date);
    }
    ~TodayGuard() { platform::Today::useSystem(); }
};

}  // namespace

TEST(CalDate, SeasonByTodayAtEveryBoundary) {
    struct Case {
        int month, day;
        const char* season;
    } cases[] = {
        {7, 31, "summer"},    {8, 1, "fall"},     {9, 30, "fall"},   {10, 1, "halloween"}, {11, 5, "halloween"},
        {11, 6, "winter"},    {12, 31, "winter"}, {1, 1, "winter"},  {1, 14, "winter"},    {1, 15, "valentine"},
        {2, 21, "valentine"}, {2, 22, "clover"},  {2, 29, "clover"}, {3, 21, "clover"},    {3, 22, "earthday"},
        {4, 22, "earthday"},  {4, 23, "spring"},  {6, 20, "spring"}, {6, 21, "summer"},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so each row sets its own day. 2028 is a leap year, which
        // makes the 2/29 row a real date.
        TodayGuard today(2028, c.month, c.day);
        EXPECT_EQ(CalDate::getHolidaySet(), c.season) << c.month << "/" << c.day;
    }
}

TEST(CalDate, FirstWeekdayAndMonthLength) {
    struct Case {
        int year, month, weekday, days;
    } cases[] = {
        {2026, 12, 3, 31},  // Tuesday
        {2027, 1, 6, 31},   // Friday
        {2024, 1, 2, 31},   // Monday, leap year
        {2024, 2, 5, 29},   // Thursday, leap year
        {2023, 2, 4, 28},   // Wednesday
        {2000, 2, 3, 29},   // Tuesday; divisible by 400
        {1900, 2, 5, 28},   // Thursday; a century that is not a leap year
        {2100, 3, 2, 31},   // Monday
        {2025, 6, 1, 30},   // Sunday
        {2025, 11, 7, 30},  // Saturday
    };
    for (const Case& c : cases) {
        // Weekdays count from Sunday = 1 to Saturday = 7.
        EXPECT_EQ(CalDate::firstWeekday(c.year, c.month), c.weekday) << c.year << "-" << c.month;
        EXPECT_EQ(CalDate::daysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    }
}

// Month 13 is not carried into the next year: January 2027 would give weekday 6 and 31 days, not 0
// and 0.
TEST(CalDate, MonthOutsideTheYearHasNoDaysAndNoWeekday) {
    for (int month : {0, 13, -1}) {
        EXPECT_EQ(CalDate::firstWeekday(2026, month), 0) << month;
        EXPECT_EQ(CalDate::daysInMonth(2026, month), 0) << month;
    }
}

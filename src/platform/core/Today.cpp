/*
 * Answers with the fixed date while one is set, else with the system's local time.
 */
#include "platform/core/Today.h"

#include <ctime>
#include <optional>

namespace platform {
namespace {
std::optional<Date>& fixedDate() {
    static std::optional<Date> d;
    return d;
}
}  // namespace

Date Today::now() {
    if (fixedDate()) return *fixedDate();
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0, so 126 and 0 become 2026 and 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

void Today::set(const Date& d) { fixedDate() = d; }
void Today::useSystem() { fixedDate().reset(); }

}  // namespace platform

#include "platform/core/Random.h"

#include <ctime>
#include <optional>
#include <random>

namespace platform {
namespace {
std::mt19937_64& engine() {
    static std::mt19937_64 e{std::random_device{}()};
    return e;
}
std::function<double()>& source() {
    static std::function<double()> f;
    return f;
}
std::optional<Date>& fixedDate() {
    static std::optional<Date> d;
    return d;
}
}  // namespace

double Random::next() {
    if (source()) {
        double v = source()();
        return v < 0 ? 0 : (v >= 1 ? 0.9999999999 : v);
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine());
}

void Random::seed(std::uint64_t s) { engine().seed(s); }
void Random::setSource(std::function<double()> f) { source() = std::move(f); }

Date Today::now() {
    if (fixedDate()) return *fixedDate();
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

void Today::set(const Date& d) { fixedDate() = d; }
void Today::useSystem() { fixedDate().reset(); }

}  // namespace platform

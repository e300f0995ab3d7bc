#include "platform/core/Random.h"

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

}  // namespace platform

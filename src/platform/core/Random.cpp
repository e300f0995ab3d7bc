/*
 * Draws from the injected source if one is set, else from a lazily seeded generator; both below()
 * forms scale next().
 */
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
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
        // Keeps the result under 1 when the source gives 1 or more: 1 becomes 0.9999999999, and
        // below(5) then gives 4.
        return v < 0 ? 0 : (v >= 1 ? 0.9999999999 : v);
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine());
}

int Random::below(int n) {
    if (n <= 0) return 0;
    return std::min(n - 1, static_cast<int>(std::floor(next() * n)));
}

std::size_t Random::below(std::size_t n) {
    if (n == 0) return 0;
    // A large n can round the product up to n, hence the cap at n - 1.
    return std::min(n - 1, static_cast<std::size_t>(std::floor(next() * static_cast<double>(n))));
}

void Random::seed(std::uint64_t s) { engine().seed(s); }
void Random::setSource(std::function<double()> f) { source() = std::move(f); }

}  // namespace platform

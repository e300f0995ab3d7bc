/*
 * Draws random indexes and lists of distinct whole numbers.
 */
#include "app/core/Random.h"

#include <algorithm>
#include <cmath>

namespace app {

std::size_t Random::pick(std::size_t size) {
    // An empty range also gives 0, so check the size before indexing.
    if (size == 0) return 0;
    auto i = static_cast<std::size_t>(std::floor(platform::Random::next() * static_cast<double>(size)));
    return std::min(i, size - 1);
}

std::vector<int> Random::listB(int n, int k) {
    std::vector<int> left;
    for (int i = 1; i <= n; ++i) left.push_back(i);
    // A k above n is cut to n, or the pool below would run dry.
    k = std::clamp(k, 0, std::max(n, 0));
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(k));
    for (int step = 0; step < k; ++step) {
        // A drawn number leaves the pool, so none repeats; with k equal to n the result is a
        // shuffle.
        std::size_t i = pick(left.size());
        out.push_back(left[i]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return out;
}

std::vector<int> Random::listA(int n) { return listB(n, n); }

}  // namespace app

/*
 * Draws numbers without repeats by erasing each pick from a shrinking pool.
 */
#include "app/core/Shuffle.h"

#include <algorithm>

namespace app {

std::vector<int> Shuffle::listB(int n, int k) {
    std::vector<int> left;
    for (int i = 1; i <= n; ++i) left.push_back(i);
    // A negative n or k gives an empty list, and n = 3 with k = 5 gives three numbers.
    k = std::clamp(k, 0, std::max(n, 0));
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(k));
    for (int step = 0; step < k; ++step) {
        std::size_t i = platform::Random::below(left.size());
        out.push_back(left[i]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return out;
}

std::vector<int> Shuffle::listA(int n) { return listB(n, n); }

}  // namespace app

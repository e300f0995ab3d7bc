/*
 * Draws random numbers without repeats from a pool of the allowed values; the text form formats
 * what the number form drew.
 */
#include "app/core/ArrayUtil.h"

#include <cstdio>

namespace app {

std::vector<int> ArrayUtil::buildNumArr(int count, int min, int max, int excluded) {
    std::vector<int> left;
    for (int v = min; v <= max; ++v)
        if (v != excluded) left.push_back(v);
    std::vector<int> out;
    while (static_cast<int>(out.size()) < count && !left.empty()) {
        // Each pick leaves the pool, so asking for 5 from 1..3 without 2 returns just 1 and 3, in
        // random order.
        std::size_t i = platform::Random::below(left.size());
        out.push_back(left[i]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return out;
}

std::vector<std::string> ArrayUtil::buildNumArrText(int count, int min, int max, int excluded) {
    std::vector<std::string> out;
    for (int v : buildNumArr(count, min, max, excluded)) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d", v);
        out.emplace_back(buf);
    }
    return out;
}

}  // namespace app

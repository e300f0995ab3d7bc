#pragma once
// Shuffled lists of whole numbers, drawn from the platform's random source (injectable in tests).
#include <cstddef>
#include <vector>

#include "platform/core/Random.h"

namespace app {

class Shuffle {
public:
    // 1..n in random order: each step takes a random one of the numbers still left.
    static std::vector<int> listA(int n);
    // k distinct numbers of 1..n in random order (k is capped at n).
    static std::vector<int> listB(int n, int k);
    // The elements of list in random order; list is left empty.
    template <class T>
    static std::vector<T> listC(std::vector<T>& list);
};

template <class T>
std::vector<T> Shuffle::listC(std::vector<T>& list) {
    std::vector<T> out;
    out.reserve(list.size());
    while (!list.empty()) {
        std::size_t i = platform::Random::below(list.size());
        out.push_back(std::move(list[i]));
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return out;
}

}  // namespace app

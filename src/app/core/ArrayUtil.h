#pragma once
// Random picks and removals on lists, and a few list comparisons.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/core/Shuffle.h"

namespace app {

class ArrayUtil {
public:
    // The elements in random order; list is left empty.
    template <class T>
    static std::vector<T> rndArr(std::vector<T>& list) {
        return Shuffle::listC(list);
    }

    // Removes the first element equal to value; a value the list does not hold changes nothing.
    template <class T, class U>
    static void rmvVal(std::vector<T>& list, const U& value) {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (*it == value) {
                list.erase(it);
                return;
            }
    }

    // The element at index (a random index when index < 0), removed when remove is true.
    // Nothing for an empty list or an index past the end.
    template <class T>
    static std::optional<T> returnCellVal(std::vector<T>& list, int index, bool remove = true) {
        if (list.empty()) return std::nullopt;
        std::size_t i = index < 0 ? platform::Random::below(list.size()) : static_cast<std::size_t>(index);
        if (i >= list.size()) return std::nullopt;
        T v = list[i];
        if (remove) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return v;
    }

    // The first index other than skip whose element equals value, else -1.
    template <class T, class U>
    static int returnIndex(const U& value, const std::vector<T>& list, int skip = -1) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (static_cast<int>(i) != skip && list[i] == value) return static_cast<int>(i);
        return -1;
    }

    // A random element, removed unless remove is false.
    template <class T>
    static std::optional<T> returnRnd(std::vector<T>& list, bool remove = true) {
        return returnCellVal(list, -1, remove);
    }

    // Same length and equal elements in the same order.
    template <class T>
    static bool areEqual(const std::vector<T>& a, const std::vector<T>& b) {
        return a == b;
    }

    // count distinct random numbers from min..max other than excluded (fewer when the range
    // holds fewer), as numbers or as two-digit texts ("07").
    static std::vector<int> buildNumArr(int count, int min, int max, int excluded);
    static std::vector<std::string> buildNumArrText(int count, int min, int max, int excluded);
};

}  // namespace app

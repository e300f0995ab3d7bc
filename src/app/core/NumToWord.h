#pragma once
// Numbers as English words, capitalised ("One Hundred and Five").
#include <cstdint>
#include <string>

namespace app {

class NumToWord {
public:
    // Whole numbers from 0 (a negative number gives ""). Below 21 the word itself; below 100 the
    // tens and "-" and the unit; then "Hundred", "Thousand", "Million" with " and" before a
    // non-zero rest. After "Thousand and" / "Million and" a rest below 100 gets a second blank
    // ("One Thousand and  Five").
    static std::string typeB(std::int64_t n);

    // Up to 15 whole digits in groups with Thousand, Million, Billion and Trillion, then "point"
    // and the fraction's digits one by one; "Too big" beyond 15 digits.
    static std::string typeA(double n);
};

}  // namespace app

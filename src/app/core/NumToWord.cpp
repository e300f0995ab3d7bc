/*
 * Spells numbers in two styles. typeB recurses on the largest unit and joins the rest with "and";
 * typeA works on the decimal text, three digits at a time, and also takes signs and fractions.
 * Both end in the same word tables, which are indexed without a range check.
 */
#include "app/core/NumToWord.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace app {
namespace {

const char* const kUnits[] = {"Zero",     "One",     "Two",     "Three",     "Four",     "Five",     "Six",
                              "Seven",    "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",   "Thirteen",
                              "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen", "Twenty"};
const char* const kTens[] = {"", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};

// Needs 0 to 99: 20 still comes from kUnits, while 45 joins kTens[4] and kUnits[5] as
// "Forty-Five".
std::string belowHundred(int n) {
    if (n < 21) return kUnits[n];
    std::string s = kTens[n / 10];
    if (n % 10 != 0) s += std::string("-") + kUnits[n % 10];
    return s;
}

// 1..999 without "and", for typeA's groups.
std::string group(int n) {
    // A zero would come out as "Zero", so typeA leaves out groups of 000.
    std::string s;
    if (n >= 100) {
        s = std::string(kUnits[n / 100]) + " Hundred";
        n %= 100;
        if (n == 0) return s;
        s += " ";
    }
    return s + belowHundred(n);
}

}  // namespace

std::string NumToWord::typeB(std::int64_t n) {
    if (n < 0) return "";
    if (n < 100) return belowHundred(static_cast<int>(n));
    if (n < 1000) {
        std::string s = std::string(kUnits[n / 100]) + " Hundred";
        std::int64_t rest = n % 100;
        if (rest != 0) s += " and " + typeB(rest);
        return s;
    }
    // Million is the largest unit, so the count before it can be long itself: 2000000000 gives
    // "Two Thousand Million".
    const std::int64_t unit = n < 1000000 ? 1000 : 1000000;
    const char* word = n < 1000000 ? " Thousand" : " Million";
    std::string s = typeB(n / unit) + word;
    std::int64_t rest = n % unit;
    if (rest != 0) {
        s += " and ";
        if (rest < 100) s += " ";
        s += typeB(rest);
    }
    return s;
}

std::string NumToWord::typeA(double n) {
    if (std::isnan(n) || std::isinf(n)) return "Too big";
    std::string prefix;
    if (n < 0) {
        prefix = "Minus ";
        n = -n;
    }
    char buf[512];
    // Fixed notation keeps an exponent out of the text, since the code below expects only digits
    // and a dot.
    auto r = std::to_chars(buf, buf + sizeof buf, n, std::chars_format::fixed);
    std::string text(buf, r.ptr);
    std::string whole = text, fraction;
    if (auto dot = text.find('.'); dot != std::string::npos) {
        whole = text.substr(0, dot);
        fraction = text.substr(dot + 1);
    }
    // Fifteen digits make five groups, one for each entry of kScales.
    if (whole.size() > 15) return "Too big";

    static const char* const kScales[] = {"", " Thousand", " Million", " Billion", " Trillion"};
    std::vector<std::string> parts;
    int scale = 0;
    // Groups are read from the right and put in front; scale advances over zero groups too, so
    // 1000005 gives "One Million Five".
    for (std::size_t end = whole.size(); end > 0; ++scale) {
        std::size_t begin = end >= 3 ? end - 3 : 0;
        int g = std::stoi(whole.substr(begin, end - begin));
        if (g != 0) parts.insert(parts.begin(), group(g) + kScales[scale]);
        end = begin;
    }
    std::string s;
    for (const auto& p : parts) s += (s.empty() ? "" : " ") + p;
    if (s.empty()) s = "Zero";
    if (!fraction.empty()) {
        s += " point";
        // Digits are spelled singly to keep leading zeros: 0.05 gives "Zero point Zero Five".
        for (char c : fraction) s += std::string(" ") + kUnits[c - '0'];
    }
    return prefix + s;
}

}  // namespace app

/*
 * Byte-wise text helpers that keep no state; containsNoCase() goes through lower() and contains().
 */
#include "app/core/StringUtil.h"

#include <cctype>

namespace app {

std::string StringUtil::lower(std::string s) {
    // tolower() is undefined for negative values other than EOF, so the char passes as unsigned.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// An empty part is found in every text.
bool StringUtil::contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

bool StringUtil::containsNoCase(std::string_view s, std::string_view part) {
    return contains(lower(std::string(s)), lower(std::string(part)));
}

std::vector<std::string> StringUtil::splitCommas(std::string_view s) {
    std::vector<std::string> out;
    if (s.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = s.find(',', start);
        // A trailing comma gives an empty last part: "a," becomes "a" and "", since the last
        // substr() starts at the very end of the text.
        out.emplace_back(s.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

bool StringUtil::startsWithSentenceEnd(std::string_view s) {
    return !s.empty() && (s[0] == '.' || s[0] == '!' || s[0] == '?');
}

}  // namespace app

#pragma once
// The app's small text helpers, ASCII only: book and content names are plain ASCII, and
// letters outside it are left as they are.
#include <string>
#include <string_view>
#include <vector>

namespace app {

class StringUtil {
public:
    StringUtil() = delete;

    static std::string lower(std::string s);
    static bool contains(std::string_view s, std::string_view part);
    // contains() on the lower-case forms of both.
    static bool containsNoCase(std::string_view s, std::string_view part);
    // The parts between commas, kept as they are ("a,,b" has an empty middle part). An empty
    // text is an empty list, not one empty part: a comma list with nothing in it holds nothing.
    static std::vector<std::string> splitCommas(std::string_view s);
    // The text begins with ".", "!" or "?".
    static bool startsWithSentenceEnd(std::string_view s);
};

}  // namespace app

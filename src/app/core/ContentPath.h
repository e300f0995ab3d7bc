#pragma once
// The rule every content path built from downloaded text (book text files, instance names) must
// pass before anything is loaded from it, so that such a path can never leave its folder.
#include <string>
#include <string_view>

namespace app {

class ContentPath {
public:
    // "/" followed by segments that are non-empty and not "." or "..", with no backslash, no NUL,
    // no drive letter ("c:") and no scheme ("http:").
    static bool isSafe(std::string_view path);
    // The path when it is safe; otherwise "" (no file) and the trace line
    // "rejected content path: " + path.
    static std::string accept(std::string_view path);
};

}  // namespace app

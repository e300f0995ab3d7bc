#include "app/core/ContentPath.h"

#include <cctype>

#include "platform/core/Trace.h"

namespace app {
namespace {

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// "http:", "file:", "c:" and the like at the start of a segment.
bool startsWithScheme(std::string_view seg) {
    if (seg.empty() || !isLetter(seg[0])) return false;
    for (std::size_t i = 1; i < seg.size(); ++i) {
        char c = seg[i];
        if (c == ':') return true;
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.')) return false;
    }
    return false;
}

}  // namespace

bool ContentPath::isSafe(std::string_view path) {
    if (path.size() < 2 || path[0] != '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    std::string_view rest = path.substr(1);
    bool first = true;
    while (true) {
        std::size_t slash = rest.find('/');
        std::string_view seg = rest.substr(0, slash);
        if (seg.empty() || seg == "." || seg == "..") return false;
        // A scheme can only lead the path; a drive letter ("c:") is refused in any segment.
        if (first && startsWithScheme(seg)) return false;
        if (seg.size() >= 2 && isLetter(seg[0]) && seg[1] == ':') return false;
        first = false;
        if (slash == std::string_view::npos) break;
        rest = rest.substr(slash + 1);
    }
    return true;
}

std::string ContentPath::accept(std::string_view path) {
    if (isSafe(path)) return std::string(path);
    platform::traceAll("rejected content path: ", path);
    return "";
}

}  // namespace app

/*
 * Joins a relative path to a base folder in two passes: resolve() first judges the text segment by
 * segment, then within() judges the result on disk with links followed. The text pass alone would
 * miss a link that leads out without any "..".
 */
#include "platform/net/ContainedPath.h"

namespace platform {
namespace fs = std::filesystem;

namespace {
std::optional<fs::path> refuse(std::string* why, const char* reason) {
    if (why) *why = reason;
    return std::nullopt;
}
}  // namespace

bool ContainedPath::within(const fs::path& root, const fs::path& p) {
    std::error_code ec;
    fs::path r = fs::weakly_canonical(fs::absolute(root, ec), ec);
    if (ec) return false;
    fs::path q = fs::weakly_canonical(fs::absolute(p, ec), ec);
    if (ec) return false;
    // Whole components are compared, so root /srv/site accepts /srv/site/a but not /srv/site2,
    // which a plain string prefix test would let in.
    auto ri = r.begin(), qi = q.begin();
    for (; ri != r.end(); ++ri, ++qi) {
        if (ri->empty() && std::next(ri) == r.end()) break;  // trailing separator of root
        if (qi == q.end() || *ri != *qi) return false;
    }
    return true;
}

std::optional<fs::path> ContainedPath::resolve(const fs::path& base, std::string_view rel, std::string* why) {
    if (rel.empty()) return refuse(why, "empty path");
    if (rel.find('\0') != std::string_view::npos) return refuse(why, "NUL byte in path");
    if (rel.find('\\') != std::string_view::npos) return refuse(why, "backslash in path");
    if (rel.front() == '/') return refuse(why, "absolute path");
    fs::path out = base;
    std::size_t pos = 0;
    while (pos <= rel.size()) {
        std::size_t end = rel.find('/', pos);
        if (end == std::string_view::npos) end = rel.size();
        std::string_view seg = rel.substr(pos, end - pos);
        if (seg == "..") return refuse(why, "\"..\" in path");
        // Empty and "." segments add nothing: "a//./b" gives base/a/b, while "." leaves out equal
        // to base and is refused below.
        if (!seg.empty() && seg != ".") out /= std::string(seg);
        pos = end + 1;
    }
    if (out == base) return refuse(why, "path names the folder itself");
    if (!within(base, out)) return refuse(why, "path leaves its folder");
    return out;
}

}  // namespace platform

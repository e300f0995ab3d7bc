/*
 * Decides whether a relative path stays inside its base folder and builds the joined path if it
 * does. check reads the text alone and returns the first rule broken; locate runs it, joins the
 * segments and then asks within, which consults the disk for links. resolve is locate in File
 * style plus a trace line on refusal. A refused result has an empty path and an error other than
 * None.
 */
#include "platform/storage/SafePath.h"

#include <cctype>
#include <cstdio>

#include "platform/core/Trace.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

bool isDriveLetter(std::string_view s) {
    // The cast is needed because isalpha is undefined for negative char values.
    return s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':';
}

}  // namespace

PathError SafePath::check(std::string_view rel) { return check(rel, PathStyle::File); }

PathError SafePath::check(std::string_view rel, PathStyle style) {
    const bool url = style == PathStyle::Url;
    if (rel.empty()) return PathError::Empty;
    if (rel.find('\0') != std::string_view::npos) return PathError::NulByte;
    if (rel.find('\\') != std::string_view::npos) return PathError::Backslash;
    if (rel.front() == '/') return PathError::Absolute;
    // Tested before the general colon rule, so "C:/x" is reported as DriveLetter and not as
    // Scheme.
    if (!url && isDriveLetter(rel)) return PathError::DriveLetter;
    if (!url && rel.find(':') != std::string_view::npos) return PathError::Scheme;
    bool names = false;  // some segment names a thing below the base
    std::size_t start = 0;
    while (true) {
        std::size_t end = rel.find('/', start);
        // For "a/" the second round starts at the end of the text and yields an empty segment,
        // which File style refuses and Url style passes over.
        std::string_view seg = rel.substr(start, end == std::string_view::npos ? end : end - start);
        if (seg == "..") return PathError::ParentSegment;
        if (!url && seg.empty()) return PathError::EmptySegment;
        if (!url && seg == ".") return PathError::DotSegment;
        if (!seg.empty() && seg != ".") names = true;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return names ? PathError::None : PathError::Empty;  // "./" names the base itself
}

bool SafePath::within(const fs::path& root, const fs::path& p) {
    std::error_code ec;
    // Existing links are followed and the remainder is normalised as text, so a target that does
    // not exist yet can be checked too.
    fs::path r = fs::weakly_canonical(fs::absolute(root, ec), ec);
    if (ec) return false;
    fs::path q = fs::weakly_canonical(fs::absolute(p, ec), ec);
    if (ec) return false;
    auto ri = r.begin(), qi = q.begin();
    for (; ri != r.end(); ++ri, ++qi) {
        if (ri->empty()) continue;  // trailing separator of the root
        // Whole components are compared, so "/data/app2" does not count as within "/data/app", as
        // it would by a plain prefix test.
        if (qi == q.end() || *ri != *qi) return false;
    }
    return true;
}

SafePath SafePath::locate(const fs::path& base, std::string_view rel, PathStyle style) {
    SafePath r;
    r.error_ = check(rel, style);
    if (!r.ok()) return r;
    fs::path joined = base;
    std::size_t start = 0;
    while (start <= rel.size()) {
        std::size_t end = rel.find('/', start);
        if (end == std::string_view::npos) end = rel.size();
        std::string_view seg = rel.substr(start, end - start);
        if (!seg.empty() && seg != ".") joined /= std::string(seg);
        start = end + 1;
    }
    // The joined path is what gets returned, not the canonical form compared in within, so it
    // still begins with base and may contain links.
    if (!within(base, joined))
        r.error_ = PathError::OutsideBase;
    else
        r.path_ = std::move(joined);
    return r;
}

SafePath SafePath::resolve(const fs::path& base, std::string_view rel) {
    SafePath r = locate(base, rel, PathStyle::File);
    // Passing the text through printable keeps a newline in it from starting a trace line of its
    // own.
    if (!r.ok()) traceAll("path refused (", describe(r.error_), "): \"", printable(rel), "\"");
    return r;
}

const char* SafePath::describe(PathError e) {
    switch (e) {
        case PathError::None:
            return "ok";
        case PathError::Empty:
            return "empty path";
        case PathError::NulByte:
            return "NUL byte";
        case PathError::Backslash:
            return "backslash";
        case PathError::Absolute:
            return "absolute path";
        case PathError::DriveLetter:
            return "drive letter";
        case PathError::Scheme:
            return "scheme or colon";
        case PathError::EmptySegment:
            return "empty segment";
        case PathError::DotSegment:
            return "\".\" segment";
        case PathError::ParentSegment:
            return "\"..\" segment";
        case PathError::OutsideBase:
            return "leads outside its folder";
    }
    return "unknown";
}

std::string SafePath::printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // As unsigned values, UTF-8 bytes from 0x80 up pass through unchanged instead of comparing
        // as less than 0x20. A newline becomes \x0A; escaping the backslash and the quote as well
        // keeps the result unambiguous between quotes.
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f || c == '"' || c == '\\') {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace platform

#include "platform/storage/SafePath.h"

#include <cctype>
#include <cstdio>

#include "platform/core/Trace.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

bool isDriveLetter(std::string_view s) {
    return s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':';
}

// True when `inner` is `outer` or lies below it, comparing whole components.
bool within(const fs::path& outer, const fs::path& inner) {
    auto o = outer.begin(), i = inner.begin();
    for (; o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;  // trailing separator of the base
        if (i == inner.end() || *o != *i) return false;
    }
    return true;
}

}  // namespace

PathError SafePath::check(std::string_view rel) {
    if (rel.empty()) return PathError::Empty;
    if (rel.find('\0') != std::string_view::npos) return PathError::NulByte;
    if (rel.find('\\') != std::string_view::npos) return PathError::Backslash;
    if (rel.front() == '/') return PathError::Absolute;
    if (isDriveLetter(rel)) return PathError::DriveLetter;
    if (rel.find(':') != std::string_view::npos) return PathError::Scheme;
    std::size_t start = 0;
    while (true) {
        std::size_t end = rel.find('/', start);
        std::string_view seg = rel.substr(start, end == std::string_view::npos ? end : end - start);
        if (seg.empty()) return PathError::EmptySegment;
        if (seg == ".") return PathError::DotSegment;
        if (seg == "..") return PathError::ParentSegment;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return PathError::None;
}

SafePath SafePath::resolve(const fs::path& base, std::string_view rel) {
    SafePath r;
    r.error_ = check(rel);
    if (r.ok()) {
        fs::path joined = base / fs::path(std::string(rel));
        std::error_code e1, e2;
        fs::path realBase = fs::weakly_canonical(base, e1);
        fs::path realJoined = fs::weakly_canonical(joined, e2);
        if (e1 || e2 || !within(realBase, realJoined))
            r.error_ = PathError::OutsideBase;
        else
            r.path_ = std::move(joined);
    }
    if (!r.ok()) traceAll("path refused (", describe(r.error_), "): \"", printable(rel), "\"");
    return r;
}

const char* SafePath::describe(PathError e) {
    switch (e) {
        case PathError::None: return "ok";
        case PathError::Empty: return "empty path";
        case PathError::NulByte: return "NUL byte";
        case PathError::Backslash: return "backslash";
        case PathError::Absolute: return "absolute path";
        case PathError::DriveLetter: return "drive letter";
        case PathError::Scheme: return "scheme or colon";
        case PathError::EmptySegment: return "empty segment";
        case PathError::DotSegment: return "\".\" segment";
        case PathError::ParentSegment: return "\"..\" segment";
        case PathError::OutsideBase: return "leads outside its folder";
    }
    return "unknown";
}

std::string SafePath::printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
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

#pragma once
// A relative path resolved inside a base folder, or the reason it was refused.
// Content paths come from files and the network, so none may climb out of its folder:
// the text is checked segment by segment, and the result is also checked after
// following any symlinks that already exist on disk.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

enum class PathError {
    None,
    Empty,          // "" (the base itself is never a valid target)
    NulByte,        // a NUL anywhere
    Backslash,      // "a\b": a separator on other systems
    Absolute,       // "/etc/passwd"
    DriveLetter,    // "C:/x", "c:x"
    Scheme,         // "file:///x", "http://h/x", any other colon
    EmptySegment,   // "a//b", "a/"
    DotSegment,     // "./a", "a/./b"
    ParentSegment,  // "..", "a/../b"
    OutsideBase,    // lexically fine, but a symlink on disk leads out of the base
};

// How strictly the text is read. File: every rule above. Url: the path part of a URL
// (the app package's content paths), where empty and "." segments are skipped and colons
// are plain characters; the path must still name something below the base.
enum class PathStyle { File, Url };

class SafePath {
public:
    // Checks the text alone (no disk access).
    static PathError check(std::string_view relative);
    static PathError check(std::string_view relative, PathStyle style);
    // base / relative when the path is safe; a refused path writes one trace line.
    static SafePath resolve(const std::filesystem::path& base, std::string_view relative);
    // The same without the trace line, for callers that report a refusal themselves. In
    // Url style the result has the skipped segments left out ("a//./b" gives base/a/b).
    static SafePath locate(const std::filesystem::path& base, std::string_view relative,
                           PathStyle style = PathStyle::File);
    // True when p, with existing links followed, is root or lies below it.
    static bool within(const std::filesystem::path& root, const std::filesystem::path& p);

    bool ok() const { return error_ == PathError::None; }
    explicit operator bool() const { return ok(); }
    PathError error() const { return error_; }
    // The resolved path; empty when refused.
    const std::filesystem::path& path() const { return path_; }

    // A short fixed text per error, for trace lines and messages.
    static const char* describe(PathError e);
    // The path text with control bytes written as \xNN, safe to put in a trace line.
    static std::string printable(std::string_view text);

private:
    std::filesystem::path path_;
    PathError error_ = PathError::None;
};

}  // namespace platform

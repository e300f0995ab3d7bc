#pragma once
// Resolves a relative path inside a base folder, refusing anything that could leave it:
// an empty or absolute path, a ".." segment, a backslash, a NUL byte, or a symbolic link
// that points outside the folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class ContainedPath {
public:
    // The resolved path, or nothing with the reason in *why.
    static std::optional<std::filesystem::path> resolve(const std::filesystem::path& base, std::string_view rel,
                                                        std::string* why = nullptr);
    // True when p, with links followed, lies inside root (or is root).
    static bool within(const std::filesystem::path& root, const std::filesystem::path& p);
};

}  // namespace platform

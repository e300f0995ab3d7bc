#pragma once
// "file:" URLs: an absolute local path (percent-escapes decoded), refused when it holds a
// ".." segment, a backslash or a NUL byte, or lies outside the allowed roots when any are set.
// A HEAD request for a folder that exists completes (with no body), so a site served from a
// folder can be watched for being there; any other request for a folder fails as missing.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Transfer;

class FileTransport {
public:
    static void start(const std::shared_ptr<Transfer>& t, const std::vector<std::filesystem::path>& roots);
    static std::optional<std::filesystem::path> locate(const std::string& url,
                                                       const std::vector<std::filesystem::path>& roots,
                                                       std::string* why);
};

}  // namespace platform

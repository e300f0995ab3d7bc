#pragma once
// Paths inside the app package folder. A content path may start with one "/" (the
// package is the root of content paths when the content base is empty); a query or a
// fragment is not part of the file name.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Transfer;

class PackageTransport {
public:
    static void start(const std::shared_ptr<Transfer>& t, const std::filesystem::path& folder);
    // The file a package URL names, or nothing with the reason.
    static std::optional<std::filesystem::path> locate(const std::filesystem::path& folder, const std::string& url,
                                                       std::string* why);
};

}  // namespace platform

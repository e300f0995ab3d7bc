#pragma once
// Hands a file on disk to a transfer: open, its bytes in chunks with progress, complete;
// a missing or unreadable file is a "missing" error.
#include <filesystem>
#include <memory>

namespace platform {

class Transfer;

class LocalFileReader {
public:
    static void deliver(const std::shared_ptr<Transfer>& t, const std::filesystem::path& file);
};

}  // namespace platform

#pragma once
// Whole-file reads and writes. Writes are atomic (FileWriter): after a failed write the
// previous file, if any, is exactly as it was. Failures write one trace line each.
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/File.h"

namespace platform {

class FileStream {
public:
    // The file's bytes; nothing when it is missing, a folder or unreadable.
    static std::optional<std::string> readAll(const File& file);
    // Replaces the file with these bytes, creating its folders when asked.
    static bool writeAll(const File& file, std::string_view bytes, bool createFolders = true);
    // Creates a folder and its parents.
    static bool createFolders(const File& folder) { return folder.createDirectory(); }
};

}  // namespace platform

#pragma once
// A file or folder on disk, reached from one of the base folders through resolvePath,
// which refuses any path that could leave its folder (see SafePath). A refused path
// gives an invalid File on which every operation does nothing and reports failure.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/SafePath.h"

namespace platform {

class File {
public:
    using Time = std::chrono::system_clock::time_point;

    File() = default;
    explicit File(std::filesystem::path path);

    static File cacheDirectory();
    static File applicationDirectory();
    static File applicationStorageDirectory();

    // A path inside this one; refused paths trace a line and give an invalid File.
    File resolvePath(std::string_view relative) const;

    bool valid() const { return error_ == PathError::None && !path_.empty(); }
    PathError error() const { return error_; }
    const std::filesystem::path& path() const { return path_; }
    std::string nativePath() const { return path_.string(); }
    std::string name() const { return path_.filename().string(); }
    File parent() const;

    bool exists() const;
    bool isDirectory() const;
    // Bytes of a file, or of every file below a folder; 0 when missing.
    std::uintmax_t size() const;
    // Creation time where the file system records one, else the last modification.
    std::optional<Time> creationDate() const;
    std::optional<Time> modificationDate() const;
    // Free bytes for this path's file system (the nearest existing folder above it); 0 when unknown.
    std::uintmax_t spaceAvailable() const;

    // Creates the folder and its parents; true when it exists afterwards.
    bool createDirectory() const;
    // Deletes a file (not a folder); false when missing or not deleted.
    bool deleteFile() const;
    // Deletes a folder: an empty one, or with all its contents when asked. Symlinks inside
    // are removed, never followed.
    bool deleteDirectory(bool deleteContents = false) const;
    // The entries directly inside a folder, sorted by name.
    std::vector<File> getDirectoryListing() const;

private:
    std::filesystem::path path_;
    PathError error_ = PathError::None;
};

}  // namespace platform

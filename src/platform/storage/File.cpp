/*
 * Answers questions about one path and creates, deletes or lists what lies there. Each operation
 * first asks valid(), so a File refused by resolvePath gives false, 0, nothing or an empty list
 * without touching the disk. Results are not kept, so a repeated query looks at the disk again.
 * The two delete methods and size() examine a symlink itself, while exists, isDirectory and the
 * date queries follow it.
 */
#include "platform/storage/File.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/core/Trace.h"
#include "platform/storage/StorageLocations.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

File::Time fromTimespec(std::int64_t sec, std::uint32_t nsec) {
    // Both parts are added before the cast to the clock's own tick: 1 s and 500000000 ns give 1.5
    // s after the epoch.
    return File::Time(
        std::chrono::duration_cast<File::Time::duration>(std::chrono::seconds(sec) + std::chrono::nanoseconds(nsec)));
}

}  // namespace

File::File(fs::path path) : path_(std::move(path)) {}

File File::cacheDirectory() { return File(StorageLocations::cacheDirectory()); }
File File::applicationDirectory() { return File(StorageLocations::applicationDirectory()); }
File File::applicationStorageDirectory() { return File(StorageLocations::storageDirectory()); }

File File::resolvePath(std::string_view relative) const {
    File f;
    if (!valid()) {
        // The base's own reason is passed on, so a chain of calls reports the first refusal. A
        // base that is merely empty passes None, yet the result is still invalid because its path
        // stays empty.
        f.error_ = error_;
        return f;
    }
    SafePath sp = SafePath::resolve(path_, relative);
    f.error_ = sp.error();
    if (sp) f.path_ = sp.path();
    return f;
}

File File::parent() const {
    if (!valid()) return *this;
    return File(path_.parent_path());
}

bool File::exists() const {
    std::error_code ec;
    return valid() && fs::exists(path_, ec);
}

bool File::isDirectory() const {
    std::error_code ec;
    return valid() && fs::is_directory(path_, ec);
}

std::uintmax_t File::size() const {
    if (!valid()) return 0;
    std::error_code ec;
    auto st = fs::symlink_status(path_, ec);
    if (ec) return 0;
    if (fs::is_regular_file(st)) {
        auto n = fs::file_size(path_, ec);
        return ec ? 0 : n;
    }
    if (!fs::is_directory(st)) return 0;
    std::uintmax_t total = 0;
    for (fs::recursive_directory_iterator it(path_, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        // A separate error code per entry: a file that vanishes during the walk is skipped, while
        // an error in ec would end the loop. is_regular_file follows links, hence the extra
        // symlink test.
        std::error_code e2;
        if (it->is_regular_file(e2) && !it->is_symlink(e2)) {
            auto n = it->file_size(e2);
            if (!e2) total += n;
        }
    }
    return total;
}

std::optional<File::Time> File::creationDate() const {
    if (!valid()) return std::nullopt;
    struct statx sx {};
    if (::statx(AT_FDCWD, path_.c_str(), 0, STATX_BTIME | STATX_MTIME, &sx) != 0) return std::nullopt;
    if (sx.stx_mask & STATX_BTIME) return fromTimespec(sx.stx_btime.tv_sec, sx.stx_btime.tv_nsec);
    return fromTimespec(sx.stx_mtime.tv_sec, sx.stx_mtime.tv_nsec);
}

std::optional<File::Time> File::modificationDate() const {
    if (!valid()) return std::nullopt;
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) return std::nullopt;
    return fromTimespec(st.st_mtim.tv_sec, static_cast<std::uint32_t>(st.st_mtim.tv_nsec));
}

std::uintmax_t File::spaceAvailable() const {
    if (!valid()) return 0;
    fs::path p = path_;
    std::error_code ec;
    // A path not yet created has no file system to ask, so the loop climbs: "a/b" may shrink to
    // "a" and then to an empty path, which is read as "." below. The root is its own parent, so
    // the equality test stops the climb there.
    while (!p.empty() && !fs::exists(p, ec)) {
        fs::path up = p.parent_path();
        if (up == p) break;
        p = std::move(up);
    }
    auto info = fs::space(p.empty() ? fs::path(".") : p, ec);
    return ec ? 0 : info.available;
}

bool File::createDirectory() const {
    if (!valid()) return false;
    std::error_code ec;
    fs::create_directories(path_, ec);
    // The outcome is tested instead of the call's result, which is false also for a folder that
    // was already there.
    if (fs::is_directory(path_)) return true;
    traceAll("create folder failed: ", SafePath::printable(nativePath()), ": ",
             ec ? ec.message() : "a file is in the way");
    return false;
}

bool File::deleteFile() const {
    if (!valid()) return false;
    std::error_code ec;
    // Links are not followed, so a symlink to a folder can be deleted here, as a link, while
    // deleteDirectory refuses it.
    auto st = fs::symlink_status(path_, ec);
    if (ec || !fs::exists(st) || fs::is_directory(st)) return false;
    if (!fs::remove(path_, ec) || ec) {
        traceAll("delete file failed: ", SafePath::printable(nativePath()), ": ", ec.message());
        return false;
    }
    return true;
}

bool File::deleteDirectory(bool deleteContents) const {
    if (!valid()) return false;
    std::error_code ec;
    auto st = fs::symlink_status(path_, ec);
    if (ec || !fs::is_directory(st)) return false;
    if (deleteContents)
        fs::remove_all(path_, ec);
    else
        fs::remove(path_, ec);
    if (ec) {
        traceAll("delete folder failed: ", SafePath::printable(nativePath()), ": ", ec.message());
        return false;
    }
    return true;
}

std::vector<File> File::getDirectoryListing() const {
    std::vector<File> out;
    if (!valid()) return out;
    std::error_code ec;
    for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) out.emplace_back(it->path());
    std::sort(out.begin(), out.end(), [](const File& a, const File& b) { return a.path() < b.path(); });
    return out;
}

}  // namespace platform

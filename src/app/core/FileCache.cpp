/*
 * Keeps one resolved cache folder and a flag telling whether it can be used, both shared by the
 * whole process. init() has to run first: until then the folder is invalid, sizes read as zero
 * bytes and the removal functions do nothing. Failure to make the folder is recorded in the flag
 * and traced rather than thrown.
 */
#include "app/core/FileCache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

#include "app/core/GlobalVars.h"
#include "platform/core/Trace.h"

using namespace platform;

namespace app {
namespace {

File gStorageDir;
bool gCacheUsable = false;

}  // namespace

File FileCache::folder() { return File::cacheDirectory().resolvePath(CACHE_FOLDER); }

const File& FileCache::storageDir() { return gStorageDir; }
bool FileCache::cacheUsable() { return gCacheUsable; }

void FileCache::resetForTests() {
    gStorageDir = File();
    gCacheUsable = false;
}

void FileCache::init() {
    gStorageDir = folder();
    trace(gStorageDir.nativePath());
    // Clearing deletes the folder itself, so it has to come before the creation below.
    if (GlobalVars::obj[RegKey::clearStorageDir]) clearDirectory();
    gCacheUsable = gStorageDir.valid() && gStorageDir.createDirectory() && gStorageDir.isDirectory();
    if (!gCacheUsable) trace("file cache unavailable at " + gStorageDir.nativePath() + ": loading uncached");
}

void FileCache::clearDirectory() {
    if (gStorageDir.valid() && gStorageDir.exists()) gStorageDir.deleteDirectory(true);
}

std::string FileCache::sizeText(std::uint64_t bytes) {
    const double b = static_cast<double>(bytes);
    char out[48];
    // The limit lies a little above 1 MB (1,048,576 bytes): 1,049,999 bytes gives "1025 KB" and
    // 1,050,000 gives "1 MB".
    if (bytes < 1050000) {
        std::snprintf(out, sizeof out, "%.0f KB", std::round(b / 1024));
    } else if (b / (1024.0 * 1024.0) < 1024) {
        std::snprintf(out, sizeof out, "%.0f MB", std::round(b / (1024.0 * 1024.0)));
    } else {
        std::snprintf(out, sizeof out, "%.1f GB", std::round(b / (1024.0 * 1024.0 * 1024.0) * 10) / 10);
    }
    return out;
}

std::string FileCache::checkStorageSize() { return sizeText(gStorageDir.valid() ? gStorageDir.size() : 0); }

std::string FileCache::checkStorageSpace() { return sizeText(gStorageDir.valid() ? gStorageDir.spaceAvailable() : 0); }

void FileCache::clearCache() {
    clearDirectory();
    if (gStorageDir.valid()) gCacheUsable = gStorageDir.createDirectory();
}

bool FileCache::fileCheck(const File& file, const std::string& stamp) {
    if (stamp != CANCEL_FILE_CHECK && file.exists()) {
        // Text that doesn't start with a number reads as 0, and then no file counts as too old.
        long want = std::atol(stamp.c_str());
        if (auto created = file.creationDate()) {
            std::time_t t = std::chrono::system_clock::to_time_t(*created);
            std::tm tm{};
            localtime_r(&t, &tm);
            // Year, month and day are packed as YYYYMMDD in local time, so comparing numbers
            // compares days. A file created on the stamp's own day is kept, as is one without a
            // creation date.
            long day = (tm.tm_year + 1900L) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
            if (day < want) file.deleteFile();
        }
    }
    return file.exists();
}

void FileCache::removeFiles(const std::vector<std::string>& names) {
    if (!gStorageDir.valid()) return;
    for (const File& f : gStorageDir.getDirectoryListing())
        if (!f.isDirectory() && std::find(names.begin(), names.end(), f.name()) != names.end()) f.deleteFile();
}

void FileCache::removeDirectory(const std::string& name) {
    if (!gStorageDir.valid()) return;
    std::function<bool(const File&)> visit = [&](const File& dir) {
        for (const File& f : dir.getDirectoryListing()) {
            if (!f.isDirectory()) continue;
            // The name is tested before descending, so a matching folder goes with all it holds.
            // Returning true then ends the search at every level, and no listing is read further
            // after the deletion.
            if (f.name() == name) {
                f.deleteDirectory(true);
                return true;
            }
            if (visit(f)) return true;
        }
        return false;
    };
    visit(gStorageDir);
}

}  // namespace app

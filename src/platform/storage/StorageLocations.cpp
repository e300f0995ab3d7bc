/*
 * Works out the cache, storage and application folders. A folder set by hand is returned as it is;
 * otherwise the path is computed afresh on each call, from the environment and the app id or from
 * the program's location. One mutex guards the shared settings, and getters return copies that
 * stay valid after it is released. Because nothing computed is remembered, a new app id changes
 * the cache and storage paths from the next call on.
 */
#include "platform/storage/StorageLocations.h"

#include <cstdlib>
#include <mutex>
#include <optional>

#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

struct Settings {
    std::mutex mutex;
    std::optional<fs::path> cache, storage, application;
    std::string appId = "app";
};

Settings& settings() {
    static Settings s;
    return s;
}

fs::path home() {
    // A relative or empty HOME is passed over in favour of the user database; the temporary folder
    // is the last resort.
    if (const char* h = std::getenv("HOME"); h && *h == '/') return h;
    if (passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir == '/') return pw->pw_dir;
    return fs::temp_directory_path();
}

// XDG variables count only when they hold an absolute path.
fs::path xdg(const char* var, const char* fallbackBelowHome, const std::string& id) {
    // With id "app", XDG_CACHE_HOME=/var/c gives /var/c/app; if it is unset and HOME is /home/u,
    // the result is /home/u/.cache/app.
    if (const char* v = std::getenv(var); v && *v == '/') return fs::path(v) / id;
    return home() / fallbackBelowHome / id;
}

fs::path programFolder() {
    std::error_code ec;
    // The link names the running executable, so the result does not depend on the working
    // directory, which is only the fallback.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return fs::current_path(ec);
    return exe.parent_path();
}

}  // namespace

fs::path StorageLocations::cacheDirectory() {
    auto& s = settings();
    std::lock_guard lock(s.mutex);
    // The id is passed in because the mutex is already held and is not recursive: calling appId()
    // from the helper would deadlock.
    return s.cache ? *s.cache : xdg("XDG_CACHE_HOME", ".cache", s.appId);
}

fs::path StorageLocations::storageDirectory() {
    auto& s = settings();
    std::lock_guard lock(s.mutex);
    return s.storage ? *s.storage : xdg("XDG_DATA_HOME", ".local/share", s.appId);
}

fs::path StorageLocations::applicationDirectory() {
    auto& s = settings();
    std::lock_guard lock(s.mutex);
    return s.application ? *s.application : programFolder();
}

void StorageLocations::setCacheDirectory(fs::path p) {
    auto& s = settings();
    std::lock_guard lock(s.mutex);
    // An empty path still counts as set and is returned as such; only reset brings the computed
    // folder back.
    s.cache = std::move(p);
}

void StorageLocations::setStorageDirectory(fs::path p) {
    auto& s = settings();
    std::lock_guard lock(s.mutex);
    s.storage = std::move(p);
}

void StorageLocations::setApplicationDirectory(fs::path p) {
    auto& s = settings();
    std::lock_guard lock(s.mutex);
    s.application = std::move(p);
}

bool StorageLocations::setAppId(const std::string& id) {
    // The id becomes one path segment, so separators and the names "." and ".." are refused and
    // the old id stays.
    if (id.empty() || id == "." || id == ".." || id.find('/') != std::string::npos ||
        id.find('\0') != std::string::npos)
        return false;
    auto& s = settings();
    std::lock_guard lock(s.mutex);
    s.appId = id;
    return true;
}

std::string StorageLocations::appId() {
    auto& s = settings();
    std::lock_guard lock(s.mutex);
    return s.appId;
}

void StorageLocations::reset() {
    auto& s = settings();
    std::lock_guard lock(s.mutex);
    // Clears the folders set by hand; the app id is kept.
    s.cache.reset();
    s.storage.reset();
    s.application.reset();
}

}  // namespace platform

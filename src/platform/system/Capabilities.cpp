/*
 * Holds one process-wide record of the screen and the system texts, which the getters read and the
 * setters replace. The record starts with headless values; pose() and the setters change it by
 * hand, and readDisplay() fills it from SDL. The record's mutex is held for the whole of each
 * access, so a getter does not see half of a pose(), though two getters in a row may fall on
 * either side of one.
 */
#include "platform/system/Capabilities.h"

#include <mutex>
#include <optional>

#include <SDL.h>
#include <sys/utsname.h>

namespace platform {

namespace {

struct Screen {
    std::mutex mutex;
    double width = 1024, height = 768, dpi = 96;
    Rectangle visible{0, 0, 1024, 768};
    // Empty means not overridden: os() then asks the kernel and version() gives DESKTOP_VERSION.
    // An override of "" still counts as set.
    std::optional<std::string> os, version;
};

Screen& screen() {
    static Screen s;
    return s;
}

std::string systemName() {
    utsname u{};
    if (::uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}

}  // namespace

std::string Capabilities::os() {
    auto& s = screen();
    std::lock_guard lock(s.mutex);
    return s.os ? *s.os : systemName();
}

std::string Capabilities::version() {
    auto& s = screen();
    std::lock_guard lock(s.mutex);
    return s.version ? *s.version : DESKTOP_VERSION;
}

double Capabilities::screenResolutionX() {
    auto& s = screen();
    std::lock_guard lock(s.mutex);
    return s.width;
}

double Capabilities::screenResolutionY() {
    auto& s = screen();
    std::lock_guard lock(s.mutex);
    return s.height;
}

double Capabilities::screenDPI() {
    auto& s = screen();
    std::lock_guard lock(s.mutex);
    return s.dpi;
}

Rectangle Capabilities::visibleBounds() {
    auto& s = screen();
    std::lock_guard lock(s.mutex);
    return s.visible;
}

void Capabilities::pose(double width, double height, double dpi) {
    auto& s = screen();
    std::lock_guard lock(s.mutex);
    s.width = width;
    s.height = height;
    // Zero or less keeps the DPI already held.
    if (dpi > 0) s.dpi = dpi;
    s.visible = {0, 0, width, height};
}

void Capabilities::setVisibleBounds(const Rectangle& r) {
    auto& s = screen();
    std::lock_guard lock(s.mutex);
    s.visible = r;
}

void Capabilities::setOs(std::string os) {
    auto& s = screen();
    std::lock_guard lock(s.mutex);
    s.os = std::move(os);
}

void Capabilities::setVersion(std::string version) {
    auto& s = screen();
    std::lock_guard lock(s.mutex);
    s.version = std::move(version);
}

// SDL is asked before the lock is taken, and the early returns come before the first write, so a
// failure leaves the old record whole.
bool Capabilities::readDisplay() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetNumVideoDisplays() < 1) return false;
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0) return false;
    SDL_Rect usable{0, 0, mode.w, mode.h};
    // The usable area is optional: without it the full desktop mode counts as visible.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) usable = {0, 0, mode.w, mode.h};
    float ddpi = 0;
    bool haveDpi = SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0;

    auto& s = screen();
    std::lock_guard lock(s.mutex);
    s.width = mode.w;
    s.height = mode.h;
    s.visible = {double(usable.x), double(usable.y), double(usable.w), double(usable.h)};
    if (haveDpi) s.dpi = ddpi;
    return true;
}

void Capabilities::reset() {
    auto& s = screen();
    std::lock_guard lock(s.mutex);
    // These must match the initial values in Screen, or a reset would differ from a fresh start.
    s.width = 1024;
    s.height = 768;
    s.dpi = 96;
    s.visible = {0, 0, 1024, 768};
    s.os.reset();
    s.version.reset();
}

}  // namespace platform

#pragma once
// The two idle modes of the app: let the device sleep, or keep it (and the screen) awake.
namespace platform {

struct SystemIdleMode {
    static constexpr const char* NORMAL = "normal";
    static constexpr const char* KEEP_AWAKE = "keepAwake";
};

}  // namespace platform

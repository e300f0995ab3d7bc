#pragma once
// The symbols the app package carries in its own library, there before any movie loads:
// the full-screen background `mc_window_bg` (tinted per screen) and the splash
// `PellowaySplash` (about 2 s; it has no stop before its last frame).
namespace app {

class BuiltInSymbols {
public:
    BuiltInSymbols() = delete;
    // Adds them to the class space once; false (with a trace line) when they do not pass the
    // movie checks.
    static bool install();
    static constexpr int SPLASH_FRAMES = 48;
};

}  // namespace app

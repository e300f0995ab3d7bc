#pragma once
// The running application as one object: listen on it for "activate" and "deactivate"
// (the window gaining or losing focus; tests and scripts inject them), and set its idle
// mode. Keep-awake inhibits the desktop screensaver through SDL while the program's video
// subsystem is up; headless it is only remembered.
#include <string>
#include <string_view>

#include "platform/events/EventDispatcher.h"

namespace platform {

class NativeApplication : public EventDispatcher {
public:
    // The one instance; it lives until the process ends.
    static NativeApplication& nativeApplication();

    const std::string& systemIdleMode() const { return idleMode_; }
    // SystemIdleMode::NORMAL or KEEP_AWAKE; anything else is a trace line and ignored.
    void setSystemIdleMode(std::string_view mode);
    // Applies the remembered mode to the display; the window calls it once video is up.
    void applyIdleMode() const;

    // The app gains (true) or loses focus: "activate" or "deactivate" to every listener of
    // it, on this object or any other, as a window focus change does. Delivered as input at
    // the start of the next frame when a runtime exists, at once otherwise.
    static void injectFocus(bool active);

private:
    NativeApplication() = default;
    std::string idleMode_ = "normal";
};

}  // namespace platform

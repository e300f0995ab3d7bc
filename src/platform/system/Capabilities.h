#pragma once
// What the app may ask about the machine it runs on: the operating system, the runtime's
// version text, and the screen (resolution, visible bounds, DPI). Headless runs and tests
// pose as a screen; the program reads the real one once its window's display is up.
#include <string>

#include "platform/core/Geometry.h"

namespace platform {

class Capabilities {
public:
    // "<system> <release>", e.g. "Linux 6.1.0".
    static std::string os();
    // "<platform word> a,b,c,d": the app tells Android by "AND" and iOS by "IOS" at the start.
    static std::string version();
    static double screenResolutionX();
    static double screenResolutionY();
    static double screenDPI();
    // The part of the main screen not taken by panels and docks.
    static Rectangle visibleBounds();

    // A screen of this size with all of it visible (1024 x 768 at 96 DPI until told otherwise).
    static void pose(double width, double height, double dpi = 96);
    static void setVisibleBounds(const Rectangle& r);
    static void setOs(std::string os);
    static void setVersion(std::string version);
    // Takes the main display's mode, usable area and DPI from SDL when its video subsystem
    // is up; false (nothing changed) otherwise.
    static bool readDisplay();
    // Back to the headless defaults.
    static void reset();

    static constexpr const char* DESKTOP_VERSION = "DESKTOP 1,0,0,0";
};

}  // namespace platform

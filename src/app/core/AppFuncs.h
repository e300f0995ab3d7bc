#pragma once
// Which system and screen the app runs on, fitting content movies into the 1024 x 768 design
// stage, moving edge buttons out to the real screen's edges, keep-awake, and the content base
// that the file loader puts before every content path. Class-level only.
#include <string>

#include "platform/core/Geometry.h"

namespace platform {
class DisplayObject;
class Stage;
}  // namespace platform

namespace app {

class AppFuncs {
public:
    AppFuncs() = delete;

    // The platform's stage; the document class sets it at start.
    static platform::Stage* stage;
    // The content base: "" (the app package) or the site base while remote screens show.
    static std::string moreURL;
    // The maker's site (a setting, no trailing "/"); reports are sent below it.
    static std::string siteBase;
    // The keep-awake choice last made with remembering.
    static bool idleMode;

    // "android", "ios" or "desktop", from the runtime's version text.
    static std::string os();
    static double stageWidth();
    static double stageHeight();
    // The part of the design stage the screen shows (the stage scaled to fit and centred), in
    // design-stage coordinates: wider or taller than 1024 x 768 on other screen shapes.
    static platform::Rectangle shownArea();
    static double screenDPI();
    static bool checkSmallScreen();
    static bool iPadCheck();

    // Scale and place a content movie's root (w x h) on the design stage.
    static void resizeObject(platform::DisplayObject& clip, double w, double h);
    static void resizeObject2(platform::DisplayObject& clip, double w, double h);
    // Move an edge button sideways to the screen edge ("right", anything else is left).
    static void shiftObjX(platform::DisplayObject& obj, const std::string& direction = "right", double offset = 0);
    // Move an object up (or down) by the room its scaled parent leaves.
    static void shiftObjY(platform::DisplayObject& obj, const std::string& direction = "up", double offset = 0);
    static void keepAppAwake(bool on, bool remember = true);

    // Kept for callers that may want them; the app itself does not use them.
    static std::string secureURL();
    static std::string stageOrientation();  // "landscape" or "portrait"
    // On: show-all scaling, centred; off: no scaling, top-left alignment.
    static void stageScale(bool scale);
    static bool checkWideScreen();
    static void shiftObjVer(platform::DisplayObject& obj, const std::string& direction = "down", double offset = 0);
    static void shiftObjTR(platform::DisplayObject& obj);
    static void scaleObject(platform::DisplayObject& obj, double share);

    // Back to the start values (tests).
    static void reset();
};

}  // namespace app

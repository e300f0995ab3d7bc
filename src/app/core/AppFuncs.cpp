/*
 * Fits display objects to screens whose shape differs from the 1024 by 768 design stage, and keeps
 * a few app-wide settings. The geometry starts from stageWidth() and stageHeight(), which pick
 * their source by os() and are read anew on each call. The resize functions, shiftObjTR() and
 * scaleObject() set a position outright, but the other shift functions move an object from where
 * it stands, so calling one twice moves it twice.
 */
#include "app/core/AppFuncs.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/system/Capabilities.h"
#include "platform/system/NativeApplication.h"
#include "platform/system/SystemIdleMode.h"

namespace app {
using namespace platform;

Stage* AppFuncs::stage = nullptr;
std::string AppFuncs::moreURL;
std::string AppFuncs::siteBase;
bool AppFuncs::idleMode = false;

namespace {
constexpr double kDesignW = 1024, kDesignH = 768;

// An exact match with no tolerance, in which width and height are not interchangeable.
bool is(double w, double h, double W, double H) { return w == W && h == H; }
// The scale at which the platform shows the design stage on this screen.
double screenScale() { return std::min(AppFuncs::stageWidth() / kDesignW, AppFuncs::stageHeight() / kDesignH); }
// The spare room d at a screen edge, corrected for the scale s the design stage is shown at.
double scaledRoom(double d, double s) { return s <= 1 ? d + d * (1 - s) : d - d * (1 - 1 / s); }
}  // namespace

std::string AppFuncs::os() {
    std::string v = Capabilities::version();
    if (v.starts_with("AND")) return "android";
    if (v.starts_with("IOS")) return "ios";
    return "desktop";
}

// On iOS the longer side counts as the width however the device is held. On desktop the stage
// gives the size once it is set; until then the visible bounds do, as on Android.
double AppFuncs::stageWidth() {
    std::string o = os();
    if (o == "ios") return std::max(Capabilities::screenResolutionX(), Capabilities::screenResolutionY());
    if (o == "desktop" && stage) return stage->stageWidth();
    return Capabilities::visibleBounds().width;
}

double AppFuncs::stageHeight() {
    std::string o = os();
    if (o == "ios") return std::min(Capabilities::screenResolutionX(), Capabilities::screenResolutionY());
    if (o == "desktop" && stage) return stage->stageHeight();
    return Capabilities::visibleBounds().height;
}

// The whole screen in design-stage units. At 1280 by 720 the scale is min(1.25, 0.9375) = 0.9375,
// so the area is about 1365.33 by 768 and starts at x = -170.67, y = 0.
Rectangle AppFuncs::shownArea() {
    const double W = stageWidth(), H = stageHeight();
    const double s = std::min(W / kDesignW, H / kDesignH);
    // Written as a negation so that a NaN scale also takes this way out, before the divisions by
    // s.
    if (!(s > 0)) return {0, 0, kDesignW, kDesignH};
    return {(kDesignW - W / s) / 2, (kDesignH - H / s) / 2, W / s, H / s};
}

double AppFuncs::screenDPI() { return Capabilities::screenDPI(); }

bool AppFuncs::checkSmallScreen() {
    double W = stageWidth(), H = stageHeight();
    if (W <= 480 && H <= 320) return true;
    if (W <= 800 && H <= 480) return true;
    if (W <= 960 && H <= 640) return true;
    // The exclusions apply to this last size only: 1024 by 600 is not small, but 900 by 522 has
    // already passed the 960 by 640 test.
    return W <= 1280 && H <= 720 && W != 1024 && H != 522;
}

bool AppFuncs::iPadCheck() {
    double W = stageWidth();
    return os() == "ios" && (W == 1024 || W == 2048);
}

// A 1280 by 720 movie on a screen of that size gets 1 / 0.9375, about 1.067, and x = -170.67, so
// it covers the side room too. Both w and h must be above zero.
void AppFuncs::resizeObject(DisplayObject& clip, double w, double h) {
    double W = stageWidth(), H = stageHeight();
    if (is(W, H, 1024, 768) || is(W, H, 2048, 1536) || is(W, H, 2732, 2048)) {
        resizeObject2(clip, w, h);
        return;
    }
    // The movie fitted to the screen, in design-stage units: its fit divided by the stage's. (One
    // plus their difference only comes near that, and left a pixel of backdrop at the edges.)
    double s = std::min(W / w, H / h) / screenScale();
    clip.setScaleX(s);
    clip.setScaleY(s);
    clip.setX(512 - s * w / 2);
    clip.setY(384 - s * h / 2);
}

// Fits the movie inside the design stage and ignores any room beyond it: 1280 by 720 gets scale
// 0.8, x = 0 and y = 96.
void AppFuncs::resizeObject2(DisplayObject& clip, double w, double h) {
    double s = std::min(kDesignW / w, kDesignH / h);
    clip.setScaleX(s);
    clip.setScaleY(s);
    clip.setX((kDesignW - s * w) / 2);
    clip.setY((kDesignH - s * h) / 2);
}

// Moves the object by half the corrected spare width. At 1280 by 720 with no offset the spare
// width is 1280 - 960 = 320, corrected to 340, so the move is 170. Any direction other than
// "right" moves it left.
void AppFuncs::shiftObjX(DisplayObject& obj, const std::string& direction, double offset) {
    double W = stageWidth(), H = stageHeight();
    if (is(W, H, 1024, 768)) return;
    double s = screenScale();
    // On this one screen size the caller's offset is replaced.
    if (is(W, H, 1624, 750)) offset = 75;
    double d = scaledRoom(W - kDesignW * s - offset, s);
    obj.setX(direction == "right" ? obj.x() + d / 2 : obj.x() - d / 2);
}

// Goes by the parent's scale and position, not the screen's size, and does nothing unless the
// parent is shrunk and moved down. A parent at scale 0.8 and y = 96 gives 96 * 1.2 = 115.2 plus
// the offset.
void AppFuncs::shiftObjY(DisplayObject& obj, const std::string& direction, double offset) {
    DisplayObjectContainer* p = obj.parent();
    if (!p || !(p->scaleY() < 1) || !(p->y() > 0)) return;
    double m = p->y() * (2 - p->scaleY()) + offset;
    obj.setY(direction == "up" ? obj.y() - m : obj.y() + m);
}

// With remember false, idleMode keeps its earlier value, so a passing change does not overwrite
// the stored choice.
void AppFuncs::keepAppAwake(bool on, bool remember) {
    NativeApplication::nativeApplication().setSystemIdleMode(on ? SystemIdleMode::KEEP_AWAKE : SystemIdleMode::NORMAL);
    if (remember) idleMode = on;
}

std::string AppFuncs::secureURL() {
    std::string u = moreURL;
    // An address that already begins with "https:" does not match, since its fifth character is
    // "s". Only the copy is changed, not moreURL.
    if (u.starts_with("http:")) u.replace(0, 5, "https:");
    return u;
}

std::string AppFuncs::stageOrientation() { return stageWidth() >= stageHeight() ? "landscape" : "portrait"; }

void AppFuncs::stageScale(bool scale) {
    if (!stage) return;
    stage->setScaleMode(scale ? "showAll" : "noScale");
    stage->setAlign(scale ? "" : "TL");
}

bool AppFuncs::checkWideScreen() { return stageWidth() / stageHeight() >= 1.6; }

void AppFuncs::shiftObjVer(DisplayObject& obj, const std::string& direction, double offset) {
    double W = stageWidth(), H = stageHeight();
    if (is(W, H, 1024, 768)) return;
    double s = screenScale();
    double d = scaledRoom(H - kDesignH * s - offset, s);
    obj.setY(direction == "down" ? obj.y() + d / 2 : obj.y() - d / 2);
}

void AppFuncs::shiftObjTR(DisplayObject& obj) {
    // The screen's top right corner in design-stage coordinates (the stage is shown centred).
    double s = screenScale();
    if (s <= 0) return;
    obj.setX(kDesignW + (stageWidth() / s - kDesignW) / 2);
    obj.setY(-(stageHeight() / s - kDesignH) / 2);
}

// Dividing by the current scale recovers the unscaled height, so repeated calls do not build up.
// An object 100 high at scale 0.5 counts as 200, and a share of 0.5 gives 384 / 200 = 1.92.
void AppFuncs::scaleObject(DisplayObject& obj, double share) {
    double h = obj.height() / (obj.scaleY() == 0 ? 1 : obj.scaleY());
    if (h <= 0) return;
    double s = share * kDesignH / h;
    obj.setScaleX(s);
    obj.setScaleY(s);
    // Comes after the scaling because it centres by the new width.
    obj.setX((kDesignW - obj.width()) / 2);
}

// Clears the stored values only; the system's idle mode stays as keepAppAwake() last set it.
void AppFuncs::reset() {
    stage = nullptr;
    moreURL.clear();
    siteBase.clear();
    idleMode = false;
}

}  // namespace app

#pragma once
// The root of the display tree. Its coordinates are the design stage's; the window
// maps screen pixels into them. Pointer input arrives here and is routed to the
// innermost visible, mouse-enabled object under the pointer.
#include <optional>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

class Sprite;

class Stage : public DisplayObjectContainer {
public:
    Stage(double width = 1024, double height = 768);
    const char* kind() const override { return "Stage"; }

    double stageWidth() const { return stageWidth_; }
    double stageHeight() const { return stageHeight_; }
    void setStageSize(double w, double h);  // raises "resize"

    std::string orientation() const { return orientation_; }
    void setOrientation(std::string o) { orientation_ = std::move(o); }
    bool autoOrients() const { return autoOrients_; }
    void setAutoOrients(bool v) { autoOrients_ = v; }
    // How the stage would be fitted to the screen: "showAll" (scaled and centred, as the
    // window shows it) or "noScale"; align "" is centred, "TL" the top left. State only: the
    // window always shows the design stage scaled and centred.
    const std::string& scaleMode() const { return scaleMode_; }
    void setScaleMode(std::string m) { scaleMode_ = std::move(m); }
    const std::string& align() const { return align_; }
    void setAlign(std::string a) { align_ = std::move(a); }

    Point pointer() const { return pointer_; }

    // Pointer input in stage coordinates.
    void pointerMove(double x, double y);
    void pointerDown(double x, double y);
    void pointerUp(double x, double y);

    // The object a press at this point would reach (nullptr: the stage itself is hit).
    DisplayObject* targetAt(double x, double y) const;
    // The object under the pointer now, for the hand cursor.
    DisplayObject* overTarget() const { return over_.get(); }
    bool wantsHandCursor() const;

    void beginDrag(Sprite* s, bool lockCenter, std::optional<Rectangle> bounds);
    void endDrag(Sprite* s);
    Sprite* dragging() const;

    // Called when an object leaves the tree, so stale pointer targets are dropped.
    void forgetPointerTarget(DisplayObject* o);

private:
    DisplayObject* findTarget(const DisplayObjectContainer& c, double x, double y) const;
    void dispatchMouse(DisplayObject* target, const char* type, bool bubbles = true);
    void updateOver();
    void moveDragged();

    double stageWidth_, stageHeight_;
    std::string orientation_ = "default";
    bool autoOrients_ = false;
    std::string scaleMode_ = "showAll";
    std::string align_;
    Point pointer_;
    WeakRef<DisplayObject> pressed_;
    WeakRef<DisplayObject> over_;
    WeakRef<Sprite> drag_;
    Point dragOffset_;
    std::optional<Rectangle> dragBounds_;
};

}  // namespace platform

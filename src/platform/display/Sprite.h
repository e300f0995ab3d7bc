/*
 * Two display objects that carry their own vector drawing and answer bounds and hit tests from it,
 * so one drawing call changes all of them together. Sprite can also hold children and be dragged,
 * with the stage doing the moving. Shape is a leaf that takes no presses for itself.
 */
#pragma once
#include <optional>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace platform {

class Sprite : public DisplayObjectContainer {
public:
    const char* kind() const override { return "Sprite"; }
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    const Graphics* graphicsContent() const override { return &graphics_; }

    // Follows the pointer until stopDrag(); bounds are in the parent's space.
    void startDrag(bool lockCenter = false, std::optional<Rectangle> bounds = std::nullopt);
    void stopDrag();
    // The sprite the pointer was over when a drag was released (set by the stage).
    DisplayObject* dropTarget() const { return dropTarget_.get(); }
    // Kept weakly, so a sprite doesn't hold its last drop target alive; dropTarget() reads null
    // once that object dies.
    void setDropTarget(DisplayObject* d) { dropTarget_ = WeakRef<DisplayObject>(d); }

    Rectangle contentBounds() const override { return graphics_.bounds(); }
    bool hitTestContent(double x, double y) const override { return graphics_.hitTest(x, y); }

private:
    Graphics graphics_;
    WeakRef<DisplayObject> dropTarget_;
};

class Shape : public DisplayObject {
public:
    const char* kind() const override { return "Shape"; }
    // Makes the stage's target search pass a hit on to the nearest mouse-enabled container above
    // the shape.
    bool interactive() const override { return false; }
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    const Graphics* graphicsContent() const override { return &graphics_; }
    Rectangle contentBounds() const override { return graphics_.bounds(); }
    bool hitTestContent(double x, double y) const override { return graphics_.hitTest(x, y); }

private:
    Graphics graphics_;
};

}  // namespace platform

#pragma once
// A node of the display tree: transform, visibility, colour, filters and hit tests.
// Owned by its parent container; parent() is a plain back pointer the container keeps right.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Filters.h"
#include "platform/display/PictureStamp.h"
#include "platform/events/EventDispatcher.h"

namespace platform {

class Bitmap;
class DisplayObjectContainer;
class Graphics;
class MovieClip;
class TextField;
class Stage;

class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    // What kind of node this is, for trace output ("Sprite", "MovieClip", ...).
    virtual const char* kind() const { return "DisplayObject"; }
    // Cheap type tests for whole-tree walks (no dynamic_cast per node).
    virtual DisplayObjectContainer* asContainer() { return nullptr; }
    virtual const DisplayObjectContainer* asContainer() const { return nullptr; }
    virtual MovieClip* asMovieClip() { return nullptr; }
    // What the node draws itself, for the renderer's walks: vector graphics (a sprite or shape),
    // pixels or text; null for the others.
    virtual const Graphics* graphicsContent() const { return nullptr; }
    virtual const Bitmap* asBitmap() const { return nullptr; }
    virtual const TextField* asTextField() const { return nullptr; }
    // The library class name this object was made from, if any.
    const std::string& className() const { return className_; }
    void setClassName(std::string n) { className_ = std::move(n); }

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    // Unique for the run (an address may be reused once an object is gone; this never is).
    std::uint64_t serial() const { return serial_; }

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { change(x_, v); }
    void setY(double v) { change(y_, v); }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v) { change(scaleX_, v); }
    void setScaleY(double v) { change(scaleY_, v); }
    void setScale(double v) {
        change(scaleX_, v);
        change(scaleY_, v);
    }
    double rotation() const { return rotation_; }
    void setRotation(double deg);  // kept in (-180, 180]
    double alpha() const { return alpha_; }
    void setAlpha(double v) { change(alpha_, v); }
    bool visible() const { return visible_; }
    void setVisible(bool v) { change(visible_, v); }

    // Bounds size in the parent's space; setting scales to fit. Virtual so that a node
    // with a box of its own (a text field) sizes the box instead, through any pointer.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // A window onto this node's own space: only the part of its subtree inside the rectangle
    // is drawn or takes the pointer, and the rectangle's top-left corner shows at (x, y), so
    // moving the rectangle scrolls the content. The bounds become the rectangle's. nullopt: none.
    const std::optional<Rectangle>& scrollRect() const { return scrollRect_; }
    void setScrollRect(std::optional<Rectangle> r) { change(scrollRect_, r); }
    // False when a scroll rectangle of this node leaves the stage point outside (true without one).
    bool scrollRectAllows(double stageX, double stageY) const;

    // Interaction.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }
    // Whether the pointer can make this the target of a mouse event (shapes and bitmaps cannot).
    virtual bool interactive() const { return true; }

    // Look.
    const FilterList& filters() const { return filters_; }
    void setFilters(FilterList f) { change(filters_, f); }
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& c) { change(colorTransform_, c); }
    // Drawn as one picture of the subtree, kept between frames while the subtree stays as it is
    // (moving it by whole screen pixels keeps it too). Filtered nodes are always drawn so.
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool v) { change(cacheAsBitmap_, v); }

    // Tree.
    DisplayObjectContainer* parent() const { return parent_; }
    Stage* stage() const;
    DisplayObject* root() const;  // the topmost ancestor below the stage, or the stage's top
    EventDispatcher* eventParent() const override;

    // Geometry.
    Matrix localMatrix() const;
    Matrix concatenatedMatrix() const;  // local to stage (or to the topmost ancestor)
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // Bounds in the space of target (nullptr or this: own space).
    Rectangle getBounds(const DisplayObject* target) const;
    Rectangle getRect(const DisplayObject* target) const { return getBounds(target); }
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;
    double mouseX() const;
    double mouseY() const;

    // What this node draws itself, in its own space (children not included).
    virtual Rectangle contentBounds() const { return {}; }
    // Whether its own drawing covers a local point.
    virtual bool hitTestContent(double, double) const { return false; }
    // Bounds of this node and everything below it, mapped by m.
    virtual Rectangle treeBounds(const Matrix& m) const;
    // A tree hit: this node or any visible descendant covers the stage point.
    virtual bool hitTestTree(double stageX, double stageY) const;

protected:
    void prepareEvent(Event& e) override;
    // Sets a field that decides what is drawn, counting the change only when there is one.
    template <class T>
    static void change(T& field, const T& v) {
        if (field == v) return;
        field = v;
        pictureChanged();
    }

private:
    friend class DisplayObjectContainer;
    std::uint64_t serial_;
    std::string name_;
    std::string className_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool cacheAsBitmap_ = false;
    bool mouseEnabled_ = true;
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
    FilterList filters_;
    ColorTransform colorTransform_;
    std::optional<Rectangle> scrollRect_;
    DisplayObjectContainer* parent_ = nullptr;
};

// Does dynamic_cast on a plain pointer; the app reads `if (auto* mc = as<MovieClip>(obj))`.
template <class T, class U>
T* as(U* p) {
    return dynamic_cast<T*>(p);
}
template <class T, class U>
T* as(const Ref<U>& p) {
    return dynamic_cast<T*>(p.get());
}

}  // namespace platform

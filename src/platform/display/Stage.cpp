/*
 * Turns pointer input into mouse events and sprite dragging. Each pointer call stores the position
 * first, because the hover update, the drag and the events all read it from there. A target is
 * found by searching the tree from front to back, and a null target stands for the stage itself.
 * Pressed, hovered and dragged objects are held weakly between calls, and strongly only while
 * events are being sent to them.
 */
#include "platform/display/Stage.h"

#include <algorithm>

#include "platform/display/PictureStamp.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"

namespace platform {

Stage::Stage(double width, double height) : stageWidth_(width), stageHeight_(height) {}

void Stage::setStageSize(double w, double h) {
    stageWidth_ = w;
    stageHeight_ = h;
    // The size is stored and the picture marked changed before the event, so resize listeners read
    // the new values.
    pictureChanged();
    Event e(Event::RESIZE);
    dispatchEvent(e);
}

DisplayObject* Stage::findTarget(const DisplayObjectContainer& c, double x, double y) const {
    const auto& kids = c.children();
    // Later children lie on top, so the search runs backwards and the first hit wins.
    for (auto i = kids.rbegin(); i != kids.rend(); ++i) {
        DisplayObject* child = i->get();
        if (!child->visible() || !child->scrollRectAllows(x, y)) continue;  // clipped away: nothing below takes it
        if (auto* cc = dynamic_cast<DisplayObjectContainer*>(child)) {
            if (!cc->mouseChildren()) {
                // With mouseChildren off the whole subtree counts as one surface: the container
                // takes the hit itself or, when mouse-disabled, lets it through to what lies
                // below.
                if (cc->hitTestTree(x, y)) {
                    if (cc->mouseEnabled()) return cc;
                    continue;
                }
                continue;
            }
            if (DisplayObject* t = findTarget(*cc, x, y)) return t;
            // The children have just been searched, so the qualified call skips the container's
            // own override.
            if (cc->mouseEnabled() && cc->DisplayObject::hitTestTree(x, y)) return cc;
            continue;
        }
        if (!child->hitTestTree(x, y)) continue;
        if (child->interactive()) {
            if (child->mouseEnabled()) return child;
            continue;
        }
        // Shapes and bitmaps are caught by their nearest mouse-enabled container.
        for (DisplayObjectContainer* p = child->parent(); p && p != this; p = p->parent())
            if (p->mouseEnabled()) return p;
        // One lying straight on the stage is the stage's: it hides what lies below it.
        if (child->parent() == this) return const_cast<Stage*>(this);
    }
    return nullptr;
}

DisplayObject* Stage::targetAt(double x, double y) const {
    DisplayObject* t = findTarget(*this, x, y);
    if (!t || t == this) return nullptr;
    // Inside an ancestor whose children take no mouse events, that ancestor is the target.
    DisplayObject* result = t;
    // The walk goes on to the top, so the outermost such ancestor wins.
    for (DisplayObjectContainer* p = t->parent(); p && p != this; p = p->parent())
        if (!p->mouseChildren()) result = p;
    return result;
}

bool Stage::wantsHandCursor() const {
    for (DisplayObject* o = over_.get(); o && o != this; o = o->parent())
        if (o->buttonMode() && o->useHandCursor()) return true;
    return false;
}

void Stage::dispatchMouse(DisplayObject* target, const char* type, bool bubbles) {
    MouseEvent e(type, bubbles, pointer_.x, pointer_.y);
    if (target)
        target->dispatchEvent(e);
    else
        dispatchEvent(e);
}

void Stage::updateOver() {
    Ref<DisplayObject> now(targetAt(pointer_.x, pointer_.y));
    Ref<DisplayObject> before(over_.get());
    if (now == before) return;
    // Stored before the events go out, so a listener that asks for overTarget() already gets the
    // new object. The two strong references keep both objects alive if a listener drops them.
    over_ = WeakRef<DisplayObject>(now.get());
    if (before) {
        dispatchMouse(before.get(), MouseEvent::MOUSE_OUT);
        dispatchMouse(before.get(), MouseEvent::ROLL_OUT, false);
    }
    if (now) {
        dispatchMouse(now.get(), MouseEvent::MOUSE_OVER);
        dispatchMouse(now.get(), MouseEvent::ROLL_OVER, false);
    }
}

void Stage::moveDragged() {
    Sprite* s = drag_.get();
    if (!s) return;
    Point p = s->parent() ? s->parent()->globalToLocal(pointer_) : pointer_;
    double nx = p.x - dragOffset_.x, ny = p.y - dragOffset_.y;
    if (dragBounds_) {
        // std::clamp needs low <= high, hence the max: with a left edge of 10 and a right edge of
        // 6 both limits become 10.
        nx = std::clamp(nx, dragBounds_->x, std::max(dragBounds_->x, dragBounds_->right()));
        ny = std::clamp(ny, dragBounds_->y, std::max(dragBounds_->y, dragBounds_->bottom()));
    }
    s->setX(nx);
    s->setY(ny);
}

void Stage::pointerMove(double x, double y) {
    pointer_ = {x, y};
    moveDragged();
    Ref<DisplayObject> t(targetAt(x, y));
    dispatchMouse(t.get(), MouseEvent::MOUSE_MOVE);
    // Runs after the move event and searches again, since a listener may have changed the tree.
    updateOver();
}

void Stage::pointerDown(double x, double y) {
    pointer_ = {x, y};
    // A press may come with no move before it, so the over events are sent before the mouse down.
    updateOver();
    Ref<DisplayObject> t(targetAt(x, y));
    pressed_ = WeakRef<DisplayObject>(t.get());
    dispatchMouse(t.get(), MouseEvent::MOUSE_DOWN);
}

void Stage::pointerUp(double x, double y) {
    pointer_ = {x, y};
    moveDragged();
    if (Sprite* s = drag_.get()) {
        // What lies under the dragged sprite, ignoring the sprite itself.
        bool wasVisible = s->visible();
        // Hidden only for this one search, then put back as it was. The drag itself goes on until
        // endDrag().
        s->setVisible(false);
        s->setDropTarget(targetAt(x, y));
        s->setVisible(wasVisible);
    }
    Ref<DisplayObject> t(targetAt(x, y));
    dispatchMouse(t.get(), MouseEvent::MOUSE_UP);
    Ref<DisplayObject> p(pressed_.get());
    pressed_ = WeakRef<DisplayObject>();
    // A click needs press and release on the same object; a press and release on the bare stage
    // gives none.
    if (t && t == p) dispatchMouse(t.get(), MouseEvent::CLICK);
    updateOver();
}

void Stage::beginDrag(Sprite* s, bool lockCenter, std::optional<Rectangle> bounds) {
    drag_ = WeakRef<Sprite>(s);
    dragBounds_ = bounds;
    if (lockCenter || !s->parent()) {
        dragOffset_ = {0, 0};
    } else {
        Point p = s->parent()->globalToLocal(pointer_);
        // Keeps the grabbed spot under the pointer: pointer at 50 and sprite at 30 give an offset
        // of 20, so moving to 65 puts the sprite at 45.
        dragOffset_ = {p.x - s->x(), p.y - s->y()};
    }
    moveDragged();
}

void Stage::endDrag(Sprite* s) {
    // A sprite that isn't the one being dragged can't end another's drag.
    if (drag_.get() == s) drag_ = WeakRef<Sprite>();
}

Sprite* Stage::dragging() const { return drag_.get(); }

void Stage::forgetPointerTarget(DisplayObject*) {
    // Weak references already read null when the object dies; an object only moved
    // out of the tree stays a valid press target until the release, as it would on a device.
}

}  // namespace platform

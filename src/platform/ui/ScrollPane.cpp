/*
 * Scrolls by moving a content clip upwards inside a fixed scroll rectangle. Position changes from
 * dragging, resizing and remeasuring all pass through one setter, which clamps to the current
 * range and moves the clip. A press on the pane starts a drag, but its moves and release are heard
 * on the stage, so it goes on when the pointer leaves the pane. The stage is remembered weakly for
 * the length of the drag, and that reference also marks whether one is under way.
 */
#include "platform/ui/ScrollPane.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace platform {

ScrollPane::ScrollPane() : content_(make<Sprite>()) {
    content_->setName("content");
    addChild(content_);
    drawSkin();
    setScrollRect(Rectangle{0, 0, viewW_, viewH_});
    addEventListener(Event::REMOVED_FROM_STAGE, this, &ScrollPane::onRemovedFromStage);
}

void ScrollPane::setSource(const Ref<DisplayObject>& source) {
    // The old source may have been given another parent meanwhile; then it is left there.
    if (source_ && source_->parent() == content_.get()) content_->removeChild(source_.get());
    source_ = source;
    if (source_) {
        source_->setX(0);
        source_->setY(0);
        content_->addChild(source_);
    }
    scrollY_ = 0;
    content_->setY(0);
}

void ScrollPane::setSize(double width, double height) {
    viewW_ = std::isfinite(width) ? std::max(0.0, width) : 0;
    viewH_ = std::isfinite(height) ? std::max(0.0, height) : 0;
    drawSkin();
    setScrollRect(Rectangle{0, 0, viewW_, viewH_});
    update();
}

double ScrollPane::maxVerticalScrollPosition() const {
    if (!source_) return 0;
    // Measured in the content clip's space, so the current scroll offset does not affect the
    // result. A bottom edge at 250 in a viewport 100 high gives a range of 150.
    Rectangle b = source_->getBounds(content_.get());
    return std::max(0.0, b.bottom() - viewH_);
}

void ScrollPane::setVerticalScrollPosition(double y) {
    // Clamping cannot order a NaN, which would otherwise end up in the clip's position.
    if (std::isnan(y)) return;
    scrollY_ = std::clamp(y, 0.0, maxVerticalScrollPosition());
    content_->setY(-scrollY_);
}

// Setting the same position again clamps it to the new range: at 150, with the range shrunk to 50,
// the pane moves to 50.
void ScrollPane::update() { setVerticalScrollPosition(scrollY_); }

void ScrollPane::setScrollDrag(bool on) {
    scrollDrag_ = on;
    if (on)
        addEventListener(MouseEvent::MOUSE_DOWN, this, &ScrollPane::onPress);
    else {
        removeEventListener(MouseEvent::MOUSE_DOWN, this, &ScrollPane::onPress);
        endDrag();
    }
}

void ScrollPane::drawSkin() {
    graphics().clear();
    graphics().beginFill(0xFFFFFF, 0);
    graphics().drawRect(0, 0, viewW_, viewH_);
    graphics().endFill();
}

void ScrollPane::onPress(MouseEvent& e) {
    Stage* s = stage();
    if (!s) return;
    // Drops the listeners of a drag whose release never arrived, before dragStage_ is replaced.
    endDrag();
    dragStage_ = WeakRef<Stage>(s);
    dragStartY_ = globalToLocal({e.stageX(), e.stageY()}).y;
    dragStartScroll_ = scrollY_;
    s->addEventListener(MouseEvent::MOUSE_MOVE, this, &ScrollPane::onMove);
    s->addEventListener(MouseEvent::MOUSE_UP, this, &ScrollPane::onRelease);
}

void ScrollPane::onMove(MouseEvent& e) {
    double y = globalToLocal({e.stageX(), e.stageY()}).y;
    // Counted from the press, not from the last move, so overshooting an end adds up no error.
    // Pressed at y 80 with scroll 20, a move to y 50 gives 20 - (50 - 80) = 50.
    setVerticalScrollPosition(dragStartScroll_ - (y - dragStartY_));
}

void ScrollPane::onRelease(MouseEvent& e) {
    onMove(e);
    endDrag();
}

void ScrollPane::onRemovedFromStage(Event&) { endDrag(); }

void ScrollPane::endDrag() {
    // Uses the remembered stage, not stage(), to find where the listeners were added. With no drag
    // under way the lock yields nothing, so repeated calls do no harm.
    if (Ref<Stage> s = dragStage_.lock()) {
        s->removeEventListener(MouseEvent::MOUSE_MOVE, this, &ScrollPane::onMove);
        s->removeEventListener(MouseEvent::MOUSE_UP, this, &ScrollPane::onRelease);
    }
    dragStage_ = WeakRef<Stage>();
}

Rectangle ScrollPane::treeBounds(const Matrix& m) const { return m.transformRect({0, 0, viewW_, viewH_}); }

bool ScrollPane::hitTestTree(double stageX, double stageY) const {
    if (!visible()) return false;
    Point p = globalToLocal({stageX, stageY});
    // Right and bottom edges are outside: in a width of 100, x = 0 hits and x = 100 does not.
    if (!(p.x >= 0 && p.x < viewW_ && p.y >= 0 && p.y < viewH_)) return false;
    return Sprite::hitTestTree(stageX, stageY);
}

}  // namespace platform

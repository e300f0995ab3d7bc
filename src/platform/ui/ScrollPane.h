#pragma once
// A viewport onto a taller display object, scrolled vertically by dragging the content
// (no scroll bars; a transparent skin that catches presses over the whole viewport).
// The pane measures as its viewport. The source sits in a content clip that moves up
// as the pane scrolls; the pane's scroll rectangle is the viewport, so what lies outside
// it is neither drawn nor pressed.
#include "platform/display/Sprite.h"

namespace platform {

class MouseEvent;

class ScrollPane : public Sprite {
public:
    ScrollPane();
    const char* kind() const override { return "ScrollPane"; }

    // What the pane shows, placed at (0, 0) in the content clip; replaces the previous
    // source. nullptr empties the pane. The position goes back to the top.
    void setSource(const Ref<DisplayObject>& source);
    DisplayObject* source() const { return source_.get(); }
    Sprite* content() const { return content_.get(); }

    // The viewport; negative sizes count as 0.
    void setSize(double width, double height);
    double viewportWidth() const { return viewW_; }
    double viewportHeight() const { return viewH_; }

    // Kept within [0, maxVerticalScrollPosition()]; a non-number is ignored.
    double verticalScrollPosition() const { return scrollY_; }
    void setVerticalScrollPosition(double y);
    // How far the source's bottom reaches below the viewport's.
    double maxVerticalScrollPosition() const;

    bool scrollDrag() const { return scrollDrag_; }
    void setScrollDrag(bool on);
    bool dragging() const { return !dragStage_.expired(); }

    // Measures the source again after it changed (keeps the position within range).
    void update();

    Rectangle treeBounds(const Matrix& m) const override;
    bool hitTestTree(double stageX, double stageY) const override;

private:
    void drawSkin();
    void onPress(MouseEvent& e);
    void onMove(MouseEvent& e);
    void onRelease(MouseEvent& e);
    void onRemovedFromStage(Event& e);
    void endDrag();

    Ref<Sprite> content_;
    Ref<DisplayObject> source_;
    double viewW_ = 100, viewH_ = 100;
    double scrollY_ = 0;
    bool scrollDrag_ = false;
    WeakRef<Stage> dragStage_;
    double dragStartY_ = 0;       // pointer y in the pane's space at the press
    double dragStartScroll_ = 0;  // scroll position at the press
};

}  // namespace platform

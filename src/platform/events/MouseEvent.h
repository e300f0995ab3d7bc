#pragma once
#include "platform/events/Event.h"

namespace platform {

class MouseEvent : public Event {
public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";

    // Mouse events bubble by default, as pointer input does.
    explicit MouseEvent(std::string type, bool bubbles = true, double stageX = 0, double stageY = 0)
        : Event(std::move(type), bubbles), stageX_(stageX), stageY_(stageY) {}

    double stageX() const { return stageX_; }
    double stageY() const { return stageY_; }
    // Coordinates in the space of the current target (the dispatcher fills them in).
    double localX() const { return localX_; }
    double localY() const { return localY_; }
    void setLocal(double x, double y) {
        localX_ = x;
        localY_ = y;
    }

private:
    double stageX_, stageY_;
    double localX_ = 0, localY_ = 0;
};

}  // namespace platform

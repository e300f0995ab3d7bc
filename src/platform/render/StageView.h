#pragma once
// How the design stage sits on a screen: scaled to fit the screen's width or height and
// centred, so a screen that is not of the stage's shape has room at two edges.
#include "platform/core/Geometry.h"

namespace platform {

class StageView {
public:
    StageView(double screenWidth = 1024, double screenHeight = 768, double designWidth = 1024,
              double designHeight = 768);

    double screenWidth() const { return screenW_; }
    double screenHeight() const { return screenH_; }
    double scale() const { return scale_; }
    double offsetX() const { return offX_; }
    double offsetY() const { return offY_; }

    // Design stage to screen pixels.
    Matrix matrix() const { return {scale_, 0, 0, scale_, offX_, offY_}; }
    // Screen pixels to design stage coordinates.
    Point toStage(double px, double py) const;

private:
    double screenW_, screenH_, scale_, offX_, offY_;
};

}  // namespace platform

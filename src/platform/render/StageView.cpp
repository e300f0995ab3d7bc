/*
 * Fits the design stage to the screen by the smaller of two ratios, centres it, and maps screen
 * points back by the inverse.
 */
#include "platform/render/StageView.h"

#include <algorithm>

namespace platform {

StageView::StageView(double sw, double sh, double dw, double dh)
    : screenW_(std::max(1.0, sw)), screenH_(std::max(1.0, sh)) {
    dw = std::max(1.0, dw);
    dh = std::max(1.0, dh);
    scale_ = std::min(screenW_ / dw, screenH_ / dh);
    // A 1920x1080 screen and a 1024x768 stage give scale 1.40625 and offsets 240 and 0.
    offX_ = (screenW_ - dw * scale_) / 2;
    offY_ = (screenH_ - dh * scale_) / 2;
}

Point StageView::toStage(double px, double py) const { return {(px - offX_) / scale_, (py - offY_) / scale_}; }

}  // namespace platform

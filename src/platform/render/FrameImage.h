#pragma once
// One frame of the screen as pixels: the stage drawn through a StageView into a cairo
// image surface. Screenshots save it; the window copies it to the screen.
#include <cstdint>
#include <string>
#include <vector>

#include <cairo.h>

#include "platform/render/DamageTracker.h"
#include "platform/render/StageView.h"

namespace platform {

class Stage;

class FrameImage {
public:
    FrameImage() = default;
    ~FrameImage();
    FrameImage(const FrameImage&) = delete;
    FrameImage& operator=(const FrameImage&) = delete;

    // Clears to the background colour and draws the stage; the image takes the view's screen size.
    void render(const Stage& stage, const StageView& view, std::uint32_t background = 0xFFFFFF);
    // Redraws only the given rectangles over the last frame (which must be of the view's size;
    // otherwise the whole frame is drawn). Pixels come out as a whole redraw would make them.
    void renderRegions(const Stage& stage, const StageView& view, const std::vector<PixelRect>& regions,
                       std::uint32_t background = 0xFFFFFF);

    int width() const;
    int height() const;
    cairo_surface_t* surface() const { return surface_; }
    // ARGB, not premultiplied; 0 outside the image.
    std::uint32_t pixel(int x, int y) const;
    // Writes a PNG beside the target first and renames it, so a failed write leaves no half file.
    // A failure writes a trace line and returns false.
    bool savePng(const std::string& path) const;

private:
    cairo_surface_t* surface_ = nullptr;
};

}  // namespace platform

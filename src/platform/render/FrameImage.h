#pragma once
// One frame of the screen as pixels: the stage drawn through a StageView into a cairo
// image surface. Screenshots save it; the window copies it to the screen.
#include <cstdint>
#include <string>
#include <vector>

#include <cairo.h>

#include "platform/render/DamageTracker.h"
#include "platform/render/ImageCache.h"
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
    // otherwise the whole frame is drawn). Pixels come out as a whole redraw would make them when
    // no shape crosses the rectangles' sides (DamageTracker::widened gives such rectangles).
    void renderRegions(const Stage& stage, const StageView& view, const std::vector<PixelRect>& regions,
                       std::uint32_t background = 0xFFFFFF);
    // Redraws what the tracker's last update found changed (its answer is `regions`). While the
    // start of the drawing order stays as it was over frames in a row (an animation over a still
    // screen), a picture of that part is kept, and only what is drawn after it is redrawn, in
    // rectangles no such object crosses sideways. Pixels come out as a whole redraw makes them.
    void renderDamage(const Stage& stage, const StageView& view, const DamageTracker& tracker,
                      const std::vector<PixelRect>& regions, std::uint32_t background = 0xFFFFFF);

    int width() const;
    int height() const;
    cairo_surface_t* surface() const { return surface_; }
    // ARGB, not premultiplied; 0 outside the image.
    std::uint32_t pixel(int x, int y) const;
    // Writes a PNG beside the target first and renames it, so a failed write leaves no half file.
    // A failure writes a trace line and returns false.
    bool savePng(const std::string& path) const;

private:
    void dropUnder();
    cairo_surface_t* newSurface(int w, int h);

    cairo_surface_t* surface_ = nullptr;
    // The frame as drawn up to object `underCount_` of the drawing order, or null.
    cairo_surface_t* under_ = nullptr;
    std::size_t underCount_ = 0;
    std::size_t lastSteady_ = 0;  // the tracker's steady count at the last change
    ImageCache images_;           // pictures of groups drawn as one image, kept between frames
};

}  // namespace platform

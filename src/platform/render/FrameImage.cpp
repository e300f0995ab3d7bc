#include "platform/render/FrameImage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

namespace platform {
namespace {

void paintBackground(cairo_t* cr, std::uint32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
    cairo_paint(cr);
}

}  // namespace

FrameImage::~FrameImage() {
    if (surface_) cairo_surface_destroy(surface_);
    dropUnder();
}

cairo_surface_t* FrameImage::newSurface(int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_set_user_data(s, ImageCache::surfaceKey(), &images_, nullptr);
    return s;
}

void FrameImage::dropUnder() {
    if (under_) cairo_surface_destroy(under_);
    under_ = nullptr;
    underCount_ = 0;
}

int FrameImage::width() const { return surface_ ? cairo_image_surface_get_width(surface_) : 0; }
int FrameImage::height() const { return surface_ ? cairo_image_surface_get_height(surface_) : 0; }

void FrameImage::render(const Stage& stage, const StageView& view, std::uint32_t background) {
    int w = int(std::lround(view.screenWidth())), h = int(std::lround(view.screenHeight()));
    renderRegions(stage, view, {{0, 0, w, h}}, background);
}

void FrameImage::renderRegions(const Stage& stage, const StageView& view, const std::vector<PixelRect>& regions,
                               std::uint32_t background) {
    int w = int(std::lround(view.screenWidth())), h = int(std::lround(view.screenHeight()));
    // Each area is drawn straight into the frame under a clip, so every object gets the same
    // device coordinates as in a whole redraw (glyph positions are rounded in device space: a
    // surface shifted by whole pixels can round a line of text a pixel the other way).
    auto drawInto = [&](cairo_surface_t* target, const std::vector<PixelRect>& areas) {
        cairo_t* cr = cairo_create(target);
        if (!areas.empty()) {
            for (const PixelRect& a : areas) cairo_rectangle(cr, a.x, a.y, a.w, a.h);
            cairo_clip(cr);
        }
        paintBackground(cr, background);
        // The stage's own transform is the identity; its children sit in design coordinates.
        Renderer::drawTree(cr, stage, view.matrix(), view.scale());
        cairo_destroy(cr);
    };
    if (!surface_ || width() != w || height() != h) {
        if (surface_) cairo_surface_destroy(surface_);
        surface_ = newSurface(w, h);
        drawInto(surface_, {});
        cairo_surface_flush(surface_);
        images_.endFrame();
        return;
    }
    for (const PixelRect& r : regions)
        if (r.w > 0 && r.h > 0) drawInto(surface_, {r});
    cairo_surface_flush(surface_);
    images_.endFrame();
}

void FrameImage::renderDamage(const Stage& stage, const StageView& view, const DamageTracker& tracker,
                              const std::vector<PixelRect>& regions, std::uint32_t background) {
    // A still frame keeps everything, the picture underneath too. The tracker's every update with
    // changes must reach here, or that picture would fall behind.
    if (regions.empty()) return;
    int w = int(std::lround(view.screenWidth())), h = int(std::lround(view.screenHeight()));
    const std::size_t steady = tracker.steadyCount(), lastSteady = std::exchange(lastSteady_, steady);
    if (!surface_ || width() != w || height() != h || steady < underCount_) dropUnder();
    // A second change in a row that leaves the same start of the order alone: keep a picture of it.
    if (!under_ && surface_ && width() == w && height() == h && steady > 0 && lastSteady > 0) {
        underCount_ = tracker.groupStart(std::min(steady, lastSteady));
        under_ = newSurface(w, h);
        cairo_t* cr = cairo_create(under_);
        paintBackground(cr, background);
        DrawSpan below{0, underCount_ < tracker.drawnCount() ? tracker.serialAt(underCount_) : 0};
        Renderer::drawTree(cr, stage, view.matrix(), view.scale(), {}, below);
        cairo_destroy(cr);
        cairo_surface_flush(under_);
    }
    if (!under_) {
        renderRegions(stage, view, tracker.widened(regions, 0), background);
        return;
    }
    // Nothing of the upper part left: an object serial never hands out, so nothing is drawn.
    DrawSpan above{underCount_ < tracker.drawnCount() ? tracker.serialAt(underCount_) : ~std::uint64_t(0), 0};
    for (const PixelRect& r : tracker.widened(regions, underCount_)) {
        cairo_t* cr = cairo_create(surface_);
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        cairo_clip(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, under_, 0, 0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        Renderer::drawTree(cr, stage, view.matrix(), view.scale(), {}, above);
        cairo_destroy(cr);
    }
    cairo_surface_flush(surface_);
    images_.endFrame();
}

std::uint32_t FrameImage::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    const unsigned char* d = cairo_image_surface_get_data(surface_);
    std::uint32_t p =
        reinterpret_cast<const std::uint32_t*>(d + std::size_t(y) * cairo_image_surface_get_stride(surface_))[x];
    std::uint32_t a = p >> 24;
    if (a == 0) return 0;
    auto ch = [&](int shift) {
        return std::min<std::uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a) << shift;
    };
    return (a << 24) | ch(16) | ch(8) | ch(0);
}

bool FrameImage::savePng(const std::string& path) const {
    if (!surface_) {
        trace("screenshot: nothing drawn yet for " + path);
        return false;
    }
    std::string tmp = path + ".part";
    cairo_status_t st = cairo_surface_write_to_png(surface_, tmp.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
        std::remove(tmp.c_str());
        trace("screenshot: cannot write " + path + ": " + cairo_status_to_string(st));
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::remove(tmp.c_str());
        trace("screenshot: cannot write " + path + ": " + ec.message());
        return false;
    }
    return true;
}

}  // namespace platform

#include "platform/render/FrameImage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

namespace platform {

FrameImage::~FrameImage() {
    if (surface_) cairo_surface_destroy(surface_);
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
    auto drawInto = [&](cairo_surface_t* target) {
        cairo_t* cr = cairo_create(target);
        cairo_set_source_rgb(cr, ((background >> 16) & 0xFF) / 255.0, ((background >> 8) & 0xFF) / 255.0,
                             (background & 0xFF) / 255.0);
        cairo_paint(cr);
        // The stage's own transform is the identity; its children sit in design coordinates.
        Renderer::drawTree(cr, stage, view.matrix(), view.scale());
        cairo_destroy(cr);
        cairo_surface_flush(target);
    };
    if (!surface_ || width() != w || height() != h) {
        if (surface_) cairo_surface_destroy(surface_);
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        drawInto(surface_);
        return;
    }
    // The rectangles' rows are redrawn as whole-width bands, each into a surface of its own
    // shifted by whole pixels: cairo's coverage of a pixel depends on the part of its row to the
    // left and right, so only a whole row comes out exactly as in a whole redraw.
    std::vector<std::pair<int, int>> rows;  // [top, bottom)
    for (const PixelRect& r : regions)
        if (r.w > 0 && r.h > 0) rows.emplace_back(std::clamp(r.y, 0, h), std::clamp(r.y + r.h, 0, h));
    std::sort(rows.begin(), rows.end());
    std::vector<std::pair<int, int>> bands;
    for (const auto& b : rows) {
        if (b.second <= b.first) continue;
        if (!bands.empty() && b.first <= bands.back().second)
            bands.back().second = std::max(bands.back().second, b.second);
        else
            bands.push_back(b);
    }
    const Rectangle frameArea{0, 0, double(w), double(h)};
    for (const auto& [top, bottom] : bands) {
        if (top == 0 && bottom == h) {
            drawInto(surface_);
            continue;
        }
        cairo_surface_t* band = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, bottom - top);
        cairo_surface_set_device_offset(band, 0, -top);
        cairo_surface_set_user_data(band, Renderer::frameAreaKey(), const_cast<Rectangle*>(&frameArea), nullptr);
        drawInto(band);
        cairo_surface_set_device_offset(band, 0, 0);
        cairo_t* cr = cairo_create(surface_);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, band, 0, top);
        cairo_rectangle(cr, 0, top, w, bottom - top);
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(band);
    }
    cairo_surface_flush(surface_);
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

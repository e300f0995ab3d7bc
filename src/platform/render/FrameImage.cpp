#include "platform/render/FrameImage.h"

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
    if (!surface_ || width() != w || height() != h) {
        if (surface_) cairo_surface_destroy(surface_);
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    }
    cairo_t* cr = cairo_create(surface_);
    cairo_set_source_rgb(cr, ((background >> 16) & 0xFF) / 255.0, ((background >> 8) & 0xFF) / 255.0,
                         (background & 0xFF) / 255.0);
    cairo_paint(cr);
    // The stage's own transform is the identity; its children sit in design coordinates.
    Renderer::drawTree(cr, stage, view.matrix(), view.scale());
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
}

std::uint32_t FrameImage::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    const unsigned char* d = cairo_image_surface_get_data(surface_);
    std::uint32_t p = reinterpret_cast<const std::uint32_t*>(d + std::size_t(y) * cairo_image_surface_get_stride(surface_))[x];
    std::uint32_t a = p >> 24;
    if (a == 0) return 0;
    auto ch = [&](int shift) { return std::min<std::uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a) << shift; };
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

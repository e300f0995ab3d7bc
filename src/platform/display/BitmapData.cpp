/*
 * Stores pixels premultiplied and converts at the edge: writers take straight ARGB and premultiply
 * it, getPixel32 divides the alpha out again. Each write also moves the stamp. Drawing display
 * objects is handed to one process-wide drawer, which must be set before draw has any effect.
 */
#include "platform/display/BitmapData.h"

#include <algorithm>

#include "platform/core/Trace.h"

namespace platform {
namespace {
BitmapData::Drawer& drawer() {
    static BitmapData::Drawer d;
    return d;
}
std::uint32_t premultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    // Adding 127 before dividing rounds to nearest: channel 100 at alpha 128 becomes 12927 / 255 =
    // 50.
    auto ch = [&](int shift) { return ((((argb >> shift) & 0xFF) * a + 127) / 255) << shift; };
    return (a << 24) | ch(16) | ch(8) | ch(0);
}
}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fill)
    : width_(std::clamp(width, 0, 8192)), height_(std::clamp(height, 0, 8192)), transparent_(transparent) {
    if (!transparent_) fill |= 0xFF000000;
    pixels_.assign(static_cast<std::size_t>(width_) * height_, premultiply(fill));
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    std::uint32_t p = pixels_[static_cast<std::size_t>(y) * width_ + x];
    std::uint32_t a = p >> 24;
    // Nothing is left to recover at alpha 0, and the division below needs a non-zero alpha.
    if (a == 0) return 0;
    auto ch = [&](int shift) {
        // Stored 50 at alpha 128 gives 12814 / 128 = 100. The cap covers raw pixels whose channel
        // exceeds their alpha.
        return std::min<std::uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a) << shift;
    };
    return (a << 24) | ch(16) | ch(8) | ch(0);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (!transparent_) argb |= 0xFF000000;
    touch();
    pixels_[static_cast<std::size_t>(y) * width_ + x] = premultiply(argb);
}

void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb) {
    // Casting drops fractions, so x 1.9 starts at column 1 and a right edge of 3.9 stops before
    // column 3.
    int x0 = std::max(0, int(r.x)), y0 = std::max(0, int(r.y));
    int x1 = std::min(width_, int(r.right())), y1 = std::min(height_, int(r.bottom()));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) setPixel32(x, y, argb);
}

void BitmapData::draw(const DisplayObject& source, const Matrix& m) {
    if (!drawer()) {
        trace("BitmapData.draw: no renderer installed");
        return;
    }
    touch();
    drawer()(*this, source, m);
}

void BitmapData::setDrawer(Drawer d) { drawer() = std::move(d); }

}  // namespace platform

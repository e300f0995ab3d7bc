#pragma once
// Pixels in premultiplied ARGB32, row-major, as cairo's image surfaces hold them.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/display/PictureStamp.h"

namespace platform {

class DisplayObject;

class BitmapData : public Object {
public:
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fill = 0xFFFFFFFF);
    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    std::uint32_t getPixel32(int x, int y) const;  // ARGB, not premultiplied
    std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    void setPixel32(int x, int y, std::uint32_t argb);
    void fillRect(const Rectangle& r, std::uint32_t argb);
    // Writing through the mutable pointer counts as a change of the pixels.
    std::uint32_t* data() {
        touch();
        return pixels_.data();
    }
    const std::uint32_t* data() const { return pixels_.data(); }
    int stride() const { return width_ * 4; }
    // Changes whenever the pixels may have changed.
    std::uint64_t stamp() const { return stamp_; }

    // Draws a display object (and its children) into the pixels; the renderer installs the drawer.
    void draw(const DisplayObject& source, const Matrix& m = {});
    using Drawer = std::function<void(BitmapData&, const DisplayObject&, const Matrix&)>;
    static void setDrawer(Drawer d);

private:
    void touch() { stamp_ = nextPictureStamp(); }
    std::uint64_t stamp_ = nextPictureStamp();
    int width_, height_;
    bool transparent_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace platform

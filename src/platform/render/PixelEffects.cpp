/*
 * Changes pixels of cairo ARGB32 images in memory, and builds blurred, tinted silhouettes from
 * their alpha. The two colour operations share one pixel loop, which hands them straight colour in
 * 0..255 and stores the result premultiplied again. The silhouette works on a separate float plane
 * of alpha values: shift, blur, then tint into a new surface that the caller must destroy.
 */
#include "platform/render/PixelEffects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

inline std::uint8_t clamp8(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Calls fn on straight channel values and writes back what fn leaves in them. Example: alpha 128
// with stored red 64 gives fn a red of 127.5, and unchanged it goes back as 127.5 * 128 / 255 =
// 64. Other surface types and formats are left as they are.
template <class Fn>
void forEachPixel(cairo_surface_t* image, Fn fn) {
    if (cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32)
        return;
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    int stride = cairo_image_surface_get_stride(image);
    if (!data) return;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = row[x];
            double a = p >> 24;
            double r = 0, g = 0, b = 0;
            // Alpha 0 would divide by zero, so an uncovered pixel reaches fn as all zeros.
            if (a > 0) {
                r = ((p >> 16) & 0xFF) * 255.0 / a;
                g = ((p >> 8) & 0xFF) * 255.0 / a;
                b = (p & 0xFF) * 255.0 / a;
            }
            fn(r, g, b, a);
            // Colour is scaled by the rounded alpha that is stored, not by fn's raw value, so no
            // stored channel can exceed its alpha, as premultiplied data requires.
            std::uint8_t A = clamp8(a);
            double k = A / 255.0;
            row[x] = std::uint32_t(A) << 24 | std::uint32_t(clamp8(std::clamp(r, 0.0, 255.0) * k)) << 16 |
                     std::uint32_t(clamp8(std::clamp(g, 0.0, 255.0) * k)) << 8 |
                     std::uint32_t(clamp8(std::clamp(b, 0.0, 255.0) * k));
        }
    }
    // The pixels were written behind cairo's back; it must be told before it uses the surface
    // again.
    cairo_surface_mark_dirty(image);
}

// One box-blur pass of width `box` along rows (horizontal) or columns of an alpha plane.
void boxPass(std::vector<float>& plane, int w, int h, int radius, bool horizontal) {
    // Radius 0 means a window of one sample, which would change nothing.
    if (radius <= 0) return;
    int n = horizontal ? w : h, lines = horizontal ? h : w;
    std::vector<float> line(n), out(n);
    float norm = 1.0f / float(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        for (int i = 0; i < n; ++i)
            line[i] = horizontal ? plane[std::size_t(l) * w + i] : plane[std::size_t(i) * w + l];
        // A running sum keeps the cost per sample the same for any radius. Samples past the ends
        // count as 0 while the divisor stays the full width, so edges fade: 3, 3, 3 with radius 1
        // gives sums 6, 9, 6 and results 2, 3, 2.
        float sum = 0;
        for (int i = -radius; i <= radius; ++i)
            if (i >= 0 && i < n) sum += line[i];
        for (int i = 0; i < n; ++i) {
            out[i] = sum * norm;
            int add = i + radius + 1, drop = i - radius;
            if (add < n) sum += line[add];
            if (drop >= 0) sum -= line[drop];
        }
        for (int i = 0; i < n; ++i) {
            if (horizontal)
                plane[std::size_t(l) * w + i] = out[i];
            else
                plane[std::size_t(i) * w + l] = out[i];
        }
    }
}

}  // namespace

void PixelEffects::applyColorTransform(cairo_surface_t* image, const ColorTransform& ct) {
    if (ct.isIdentity()) return;
    forEachPixel(image, [&](double& r, double& g, double& b, double& a) {
        bool empty = a <= 0;
        r = r * ct.redMultiplier + ct.redOffset;
        g = g * ct.greenMultiplier + ct.greenOffset;
        b = b * ct.blueMultiplier + ct.blueOffset;
        // Uncovered pixels stay uncovered: an alpha offset only lifts what is drawn.
        a = empty ? 0 : a * ct.alphaMultiplier + ct.alphaOffset;
    });
}

void PixelEffects::applyColorMatrix(cairo_surface_t* image, const ColorMatrixFilter& f) {
    const auto& m = f.matrix;
    forEachPixel(image, [&](double& r, double& g, double& b, double& a) {
        // All four results are computed before any is stored, because each row needs the old
        // channels. The fifth column is an offset in 0..255 units, and unlike the colour transform
        // it also reaches uncovered pixels: m[19] = 255 makes them opaque.
        double R = m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4];
        double G = m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9];
        double B = m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14];
        double A = m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19];
        r = R;
        g = G;
        b = B;
        a = std::clamp(A, 0.0, 255.0);
    });
}

cairo_surface_t* PixelEffects::shadowOf(cairo_surface_t* image, std::uint32_t color, double alpha, double blurX,
                                        double blurY, double strength, int passes, double dx, double dy) {
    int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (w <= 0 || h <= 0 || cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) return out;
    cairo_surface_flush(image);
    const unsigned char* src = cairo_image_surface_get_data(image);
    int sstride = cairo_image_surface_get_stride(image);
    std::vector<float> plane(std::size_t(w) * h, 0.0f);
    int ox = int(std::lround(dx)), oy = int(std::lround(dy));
    for (int y = 0; y < h; ++y) {
        // Each target pixel looks back at its source, so the shift happens before the blur. Alpha
        // moved past the edge is lost, so the caller must leave enough margin around the object.
        int sy = y - oy;
        if (sy < 0 || sy >= h) continue;
        auto* row = reinterpret_cast<const std::uint32_t*>(src + std::size_t(sy) * sstride);
        for (int x = 0; x < w; ++x) {
            int sx = x - ox;
            if (sx >= 0 && sx < w) plane[std::size_t(y) * w + x] = float(row[sx] >> 24);
        }
    }
    passes = std::clamp(passes, 1, 3);
    // Blur sizes are window widths and get halved to whole radii: 4 and 5 both give radius 2, and
    // anything below 2 gives no blur on that axis.
    int rx = std::max(0, int(blurX / 2)), ry = std::max(0, int(blurY / 2));
    for (int p = 0; p < passes; ++p) {
        boxPass(plane, w, h, rx, true);
        boxPass(plane, w, h, ry, false);
    }
    unsigned char* dst = cairo_image_surface_get_data(out);
    int dstride = cairo_image_surface_get_stride(out);
    double cr = (color >> 16) & 0xFF, cg = (color >> 8) & 0xFF, cb = color & 0xFF;
    double k = std::clamp(alpha, 0.0, 1.0) * std::max(0.0, strength);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(dst + std::size_t(y) * dstride);
        for (int x = 0; x < w; ++x) {
            // Strength above 1 hardens the soft edge: alpha 100 at strength 4 becomes 400 and is
            // capped at 255.
            double a = std::min(255.0, plane[std::size_t(y) * w + x] * k);
            double f = a / 255.0;
            row[x] = std::uint32_t(clamp8(a)) << 24 | std::uint32_t(clamp8(cr * f)) << 16 |
                     std::uint32_t(clamp8(cg * f)) << 8 | std::uint32_t(clamp8(cb * f));
        }
    }
    cairo_surface_mark_dirty(out);
    return out;
}

}  // namespace platform

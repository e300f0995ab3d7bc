#pragma once
// Per-pixel work on cairo image surfaces (premultiplied ARGB32): colour transforms,
// colour matrices and the blurred copies that drop shadows and glows are made of.
#include <cstdint>

#include <cairo.h>

#include "platform/display/ColorTransform.h"
#include "platform/display/Filters.h"

namespace platform {

class PixelEffects {
public:
    // Multiply and offset each channel of every pixel (on straight, not premultiplied, colour).
    static void applyColorTransform(cairo_surface_t* image, const ColorTransform& ct);
    static void applyColorMatrix(cairo_surface_t* image, const ColorMatrixFilter& f);
    // A new surface of the same size: the source's alpha blurred (box blur, `passes` times),
    // scaled by strength, filled with colour at alpha, moved by (dx, dy) pixels.
    static cairo_surface_t* shadowOf(cairo_surface_t* image, std::uint32_t color, double alpha, double blurX,
                                     double blurY, double strength, int passes, double dx, double dy);
};

}  // namespace platform

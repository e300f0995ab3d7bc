/*
 * Parses SVG text with librsvg, settles a pixel size, and has cairo draw straight into the memory
 * of a new bitmap. A failure at any of these stages is traced and returns null.
 */
#include "platform/render/SvgArt.h"

#include <cmath>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "platform/core/Trace.h"

namespace platform {

Ref<BitmapData> SvgArt::rasterize(const std::string& svg, double scale, const std::string& what) {
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err);
    if (!h) {
        trace("SvgArt: " + what + ": " + (err ? err->message : "not an SVG document"));
        if (err) g_error_free(err);
        return nullptr;
    }
    double w = 0, hgt = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &hgt) || w <= 0 || hgt <= 0) {
        // Without a usable intrinsic size, the extent is measured from the origin to the far edge,
        // so a drawing at x 10 that is 90 wide gets 100 and is not cut off.
        RsvgRectangle ink{}, logical{};
        if (rsvg_handle_get_geometry_for_element(h, nullptr, &ink, &logical, nullptr)) {
            w = logical.x + logical.width;
            hgt = logical.y + logical.height;
        }
    }
    // The negated test also catches NaN, which compares false with everything.
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    int pw = int(std::ceil(w * scale)), ph = int(std::ceil(hgt * scale));
    if (pw <= 0 || ph <= 0 || pw > 8192 || ph > 8192) {
        trace("SvgArt: " + what + ": the picture has no usable size");
        g_object_unref(h);
        return nullptr;
    }
    auto bd = make<BitmapData>(pw, ph, true, 0);
    cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bd->data()),
                                                             CAIRO_FORMAT_ARGB32, pw, ph, bd->stride());
    cairo_t* cr = cairo_create(s);
    // The viewport keeps the unrounded size: a width of 30.2 at scale 2 draws 60.4 wide in a
    // 61-pixel bitmap, so rounding does not stretch it.
    RsvgRectangle vp{0, 0, w * scale, hgt * scale};
    bool ok = rsvg_handle_render_document(h, cr, &vp, &err);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    g_object_unref(h);
    if (!ok) {
        trace("SvgArt: " + what + ": " + (err ? err->message : "cannot draw"));
        if (err) g_error_free(err);
        return nullptr;
    }
    return bd;
}

}  // namespace platform

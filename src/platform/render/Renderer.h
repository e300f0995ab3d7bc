#pragma once
// Draws a display tree with cairo. Alpha and colour transforms are folded down the tree and
// applied to each fill's colour, as the classic runtime does (overlapping children of a
// half-transparent clip show through each other); bitmaps and other drawn content get the
// transform on their pixels. Filters draw the object into an image of its own first.
#include <cairo.h>

#include "platform/core/Geometry.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Filters.h"

namespace platform {

class DisplayObject;
class Graphics;

class Renderer {
public:
    // Draws o (if visible) and its subtree; toDevice maps o's parent space to cr's device space.
    // filterScale scales filter blurs and distances (the screen's scale of the design stage).
    static void drawTree(cairo_t* cr, const DisplayObject& o, const Matrix& toDevice, double filterScale = 1,
                         const ColorTransform& outer = {});
    // Draws o's own content and children in o's space mapped by m, ignoring o's own transform,
    // visibility, alpha and colour (what BitmapData::draw takes).
    static void drawContent(cairo_t* cr, const DisplayObject& o, const Matrix& m);

    // Makes BitmapData::draw work.
    static void installBitmapDrawer();

    // The drawing rules the damage tracker must agree with.
    // A child's colour transform inside its parent's, with its alpha folded in.
    static ColorTransform childTransform(const DisplayObject& o, const ColorTransform& outer);
    // Whether a colour transform leaves nothing to see (the subtree is skipped).
    static bool hides(const ColorTransform& ct);
    // Whether the filters draw anything (bevels do not), so the node is drawn into an image first.
    static bool drawsFilters(const FilterList& fl);
    // How far, in device pixels, the filters' shadows and glows reach outside the object.
    static double filterReach(const FilterList& fl, double filterScale);

private:
    static void drawNode(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct,
                         double filterScale);
    static void drawPlain(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct,
                          double filterScale);
    static void drawFiltered(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct,
                             double filterScale);
    static void drawGraphics(cairo_t* cr, const Graphics& g, const ColorTransform& ct);
    static void drawOther(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct);
};

}  // namespace platform

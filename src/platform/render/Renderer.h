#pragma once
// Draws a display tree with cairo. Alpha and colour transforms are folded down the tree and
// applied to each fill's colour, as the classic runtime does (overlapping children of a
// half-transparent clip show through each other); bitmaps and other drawn content get the
// transform on their pixels. Filters draw the object into an image of its own first.
#include <cstdint>

#include <cairo.h>

#include "platform/core/Geometry.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Filters.h"

namespace platform {

class DisplayObject;
class Graphics;

// A stretch of a tree's drawing order, by the serials of the objects where it starts and stops:
// from the object `from` (0: the first) up to but not including the object `until` (0: to the
// end). Neither may lie inside a group drawn as one image other than at its top.
struct DrawSpan {
    std::uint64_t from = 0, until = 0;
};

class Renderer {
public:
    // Draws o (if visible) and its subtree; toDevice maps o's parent space to cr's device space.
    // filterScale scales filter blurs and distances (the screen's scale of the design stage).
    static void drawTree(cairo_t* cr, const DisplayObject& o, const Matrix& toDevice, double filterScale = 1,
                         const ColorTransform& outer = {}, const DrawSpan& span = {});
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
    // Whether the node and its subtree are drawn as one image (filtered, or cached as a bitmap).
    static bool drawsAsImage(const DisplayObject& o);
    // What the object draws itself, as one number that changes when that picture does (0: nothing).
    static std::uint64_t contentStamp(const DisplayObject& o);
    // How far, in device pixels, the filters' shadows and glows reach outside the object.
    static double filterReach(const FilterList& fl, double filterScale);
    // How far the filters below o (not its own) reach outside o's subtree, in device pixels.
    static double nestedReach(const DisplayObject& o, double filterScale);

private:
    struct SpanWalk;
    static void drawNode(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct,
                         double filterScale, SpanWalk* span);
    static void drawPlain(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct,
                          double filterScale, SpanWalk* span);
    static void drawAsImage(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct,
                            double filterScale);
    static void drawGraphics(cairo_t* cr, const Graphics& g, const ColorTransform& ct);
    static void drawOther(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct);
};

}  // namespace platform

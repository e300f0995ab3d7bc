/*
 * Draws a display tree into a cairo context, each node's own content first and its children over
 * it. Every node is routed either to plain drawing or, when it is cached or has filters that are
 * drawn, through an image of its own that is filtered and then painted. Matrices and colour
 * transforms are combined on the way down, so each drawing step sets an absolute device matrix. An
 * optional span limits drawing to a stretch of the drawing order, and content stamps let finished
 * images be reused between frames through the cache attached to the target surface.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/render/ImageCache.h"
#include "platform/render/PixelEffects.h"
#include "platform/text/TextField.h"
#include "platform/text/TextRenderer.h"

namespace platform {
namespace {

// Replaces the context's matrix rather than adding to it, so m must already lead to device pixels.
// A matrix that cannot be inverted, such as one with a scale of 0, would put the cairo context
// into an error state and stop all later drawing; false tells the caller to skip the object.
bool setMatrix(cairo_t* cr, const Matrix& m) {
    double det = m.a * m.d - m.b * m.c;
    if (!std::isfinite(det) || std::abs(det) < 1e-12) return false;
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
    return true;
}

// The alpha multiplier is deliberately not tested: true means that it alone may differ from the
// identity, which cairo can apply while painting, with no pass over the pixels.
bool alphaOnly(const ColorTransform& ct) {
    return ct.redMultiplier == 1 && ct.greenMultiplier == 1 && ct.blueMultiplier == 1 && ct.redOffset == 0 &&
           ct.greenOffset == 0 && ct.blueOffset == 0 && ct.alphaOffset == 0;
}

void setColor(cairo_t* cr, std::uint32_t rgb, double alpha, const ColorTransform& ct) {
    double r = ((rgb >> 16) & 0xFF) * ct.redMultiplier + ct.redOffset;
    double g = ((rgb >> 8) & 0xFF) * ct.greenMultiplier + ct.greenOffset;
    double b = (rgb & 0xFF) * ct.blueMultiplier + ct.blueOffset;
    // Alpha is brought to 0..255 first because the offsets are in that unit. For a channel of 128
    // with multiplier 0.5 and offset 32, the result is 96, handed to cairo as 96 / 255.
    double a = alpha * 255 * ct.alphaMultiplier + ct.alphaOffset;
    auto c = [](double v) { return std::clamp(v, 0.0, 255.0) / 255.0; };
    cairo_set_source_rgba(cr, c(r), c(g), c(b), c(a));
}

void roundRectPath(cairo_t* cr, const Rectangle& r, double ew, double eh) {
    // ew and eh are full ellipse diameters, and the radii are capped at half the sides so that
    // opposite corners cannot overlap: a 100 x 40 rectangle with a 60 x 60 ellipse gets radii 30
    // and 20.
    double rx = std::clamp(ew / 2, 0.0, std::abs(r.width) / 2), ry = std::clamp(eh / 2, 0.0, std::abs(r.height) / 2);
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        return;
    }
    // Adds a quarter of a unit circle stretched to the radii. cairo fixes path points when they
    // are added and a restore does not undo the path, so the stretch shapes the corner without
    // distorting a later stroke.
    auto corner = [&](double cx, double cy, double a0) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, a0, a0 + M_PI / 2);
        cairo_restore(cr);
    };
    // Without a fresh subpath, the first arc would be joined by a line to whatever point came
    // before. The following arcs rely on that joining for the straight sides.
    cairo_new_sub_path(cr);
    corner(r.right() - rx, r.y + ry, -M_PI / 2);
    corner(r.right() - rx, r.bottom() - ry, 0);
    corner(r.x + rx, r.bottom() - ry, M_PI / 2);
    corner(r.x + rx, r.y + ry, M_PI);
    cairo_close_path(cr);
}

void figurePath(cairo_t* cr, const Figure& f) {
    cairo_new_path(cr);
    switch (f.kind) {
        case FigureKind::Rect:
            cairo_rectangle(cr, f.rect.x, f.rect.y, f.rect.width, f.rect.height);
            break;
        case FigureKind::RoundRect:
            roundRectPath(cr, f.rect, f.ellipseW, f.ellipseH);
            break;
        case FigureKind::Ellipse: {
            double rx = f.rect.width / 2, ry = f.rect.height / 2;
            // A flat ellipse leaves the path empty, so nothing is filled or stroked; scaling by 0
            // would also break the context.
            if (rx <= 0 || ry <= 0) return;
            cairo_save(cr);
            cairo_translate(cr, f.rect.x + rx, f.rect.y + ry);
            cairo_scale(cr, rx, ry);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_close_path(cr);
            cairo_restore(cr);
            break;
        }
        case FigureKind::Path: {
            // The end of the last segment, kept for the curve conversion. It starts at the origin,
            // so a path that begins with a line or curve instead of a move starts from (0, 0).
            double px = 0, py = 0;
            for (const auto& s : f.path) {
                switch (s.op) {
                    case PathOp::MoveTo:
                        cairo_move_to(cr, s.x, s.y);
                        break;
                    case PathOp::LineTo:
                        if (!cairo_has_current_point(cr)) cairo_move_to(cr, px, py);
                        cairo_line_to(cr, s.x, s.y);
                        break;
                    case PathOp::CurveTo: {
                        if (!cairo_has_current_point(cr)) cairo_move_to(cr, px, py);
                        // A quadratic curve as the cubic with the same shape.
                        double x1 = px + 2.0 / 3.0 * (s.cx - px), y1 = py + 2.0 / 3.0 * (s.cy - py);
                        // From (0, 0) by way of (3, 3) to (6, 0), the cubic's control points come
                        // out as (2, 2) and (4, 2).
                        double x2 = s.x + 2.0 / 3.0 * (s.cx - s.x), y2 = s.y + 2.0 / 3.0 * (s.cy - s.y);
                        cairo_curve_to(cr, x1, y1, x2, y2, s.x, s.y);
                        break;
                    }
                    case PathOp::Close:
                        cairo_close_path(cr);
                        break;
                }
                if (s.op != PathOp::Close) {
                    px = s.x;
                    py = s.y;
                }
            }
            break;
        }
    }
}

// Folds one value into a running hash. The outcome depends on the order of the values, so the
// mixing order below is part of the stamp.
std::uint64_t mix(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 0x100000001B3ull + (h >> 29); }

// Hashes the bit pattern, so 0.0 and -0.0 count as different; that costs at most a needless
// redraw.
std::uint64_t mixDouble(std::uint64_t h, double v) { return mix(h, std::bit_cast<std::uint64_t>(v)); }

std::uint64_t mixTransform(std::uint64_t h, const ColorTransform& c) {
    for (double v : {c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier, c.redOffset,
                     c.greenOffset, c.blueOffset, c.alphaOffset})
        h = mixDouble(h, v);
    return h;
}

std::uint64_t mixFilters(std::uint64_t h, const FilterList& fl) {
    for (const auto& f : fl) {
        // The kind goes in ahead of the numbers, so two filters of different kinds with equal
        // values still give different input to the hash.
        h = mix(h, f.index() + 1);
        if (auto* d = std::get_if<DropShadowFilter>(&f)) {
            for (double v : {d->distance, d->angle, d->alpha, d->blurX, d->blurY, d->strength}) h = mixDouble(h, v);
            h = mix(h, (std::uint64_t(d->color) << 8) ^ (std::uint64_t(d->quality) << 3) ^ (d->inner ? 4u : 0u) ^
                           (d->knockout ? 2u : 0u) ^ (d->hideObject ? 1u : 0u));
        } else if (auto* g = std::get_if<GlowFilter>(&f)) {
            for (double v : {g->alpha, g->blurX, g->blurY, g->strength}) h = mixDouble(h, v);
            h = mix(h, (std::uint64_t(g->color) << 8) ^ (std::uint64_t(g->quality) << 2) ^ (g->inner ? 2u : 0u) ^
                           (g->knockout ? 1u : 0u));
        } else if (auto* cm = std::get_if<ColorMatrixFilter>(&f)) {
            for (double v : cm->matrix) h = mixDouble(h, v);
        }
        // Bevels are not drawn.
    }
    return h;
}

// A stamp of what o's subtree draws in o's own space: its content and scroll window, and each
// descendant's place, look, filters and content.
std::uint64_t subtreePicture(const DisplayObject& o) {
    // The node's own matrix, colour and filters are left out, since the cache key holds them
    // separately. Anything added to the drawing of descendants must be mixed in here too, or a
    // stale image would be reused.
    std::uint64_t h = mix(0x9E3779B97F4A7C15ull, Renderer::contentStamp(o) + 1);
    if (const auto& r = o.scrollRect())
        h = mixDouble(mixDouble(mixDouble(mixDouble(h, r->x), r->y), r->width), r->height);
    if (auto* c = o.asContainer()) {
        for (const auto& child : c->children()) {
            // A hidden child adds just its serial: changes inside it keep the stamp, while
            // showing, hiding or reordering children alters the input.
            h = mix(h, child->serial());
            if (!child->visible()) continue;
            h = mixFilters(h, child->filters());
            Matrix m = child->localMatrix();
            for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, child->alpha()}) h = mixDouble(h, v);
            h = mix(mixTransform(h, child->colorTransform()), child->cacheAsBitmap() ? 3 : 4);
            h = mix(h, subtreePicture(*child));
        }
    }
    return h;
}

// Device-space rectangle that cr may still draw into.
Rectangle deviceClip(cairo_t* cr) {
    // Clip extents are reported in the current user space, so the matrix must be the identity for
    // them to be device pixels.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
    return {x1, y1, x2 - x1, y2 - y1};
}

Rectangle intersect(const Rectangle& a, const Rectangle& b) {
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    double r = std::min(a.right(), b.right()), bt = std::min(a.bottom(), b.bottom());
    // Rectangles that merely touch share no area and count as disjoint, which callers detect with
    // isEmpty().
    if (r <= l || bt <= t) return {};
    return {l, t, r - l, bt - t};
}

// Antialiasing and hairlines reach about a pixel past an object's bounds.
constexpr double kEdgePixels = 2;

Rectangle grown(const Rectangle& r, double by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// The area a filtered object may be drawn over, in device space: the target's whole area
// whatever clip is set (a partial redraw clips to the part being drawn). A filtered object is
// drawn whole into its own image, so its pixels never depend on which part is being drawn.
Rectangle targetArea(cairo_t* cr) {
    cairo_save(cr);
    cairo_reset_clip(cr);
    Rectangle r = deviceClip(cr);
    cairo_restore(cr);
    return r;
}

}  // namespace

// The object's alpha is folded into the multiplier, limited to 0..1, before the ancestors'
// transform is applied. The result is what children receive as their outer transform.
ColorTransform Renderer::childTransform(const DisplayObject& o, const ColorTransform& outer) {
    ColorTransform own = o.colorTransform();
    own.alphaMultiplier *= std::clamp(o.alpha(), 0.0, 1.0);
    return own.concat(outer);
}

// Both parts are needed: with a multiplier of 0, a positive offset can still make pixels visible.
bool Renderer::hides(const ColorTransform& ct) { return ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0; }

// A list holding nothing but bevels counts as no filters, so it does not force the node through an
// image.
bool Renderer::drawsFilters(const FilterList& fl) {
    for (const auto& f : fl)
        if (!std::holds_alternative<BevelFilter>(f)) return true;
    return false;
}

bool Renderer::drawsAsImage(const DisplayObject& o) { return o.cacheAsBitmap() || drawsFilters(o.filters()); }

// Returns 0 when the node itself has nothing to draw. For bitmaps the address of the data is mixed
// in as well, so switching to another BitmapData with an equal stamp is noticed, and so is a
// change of smoothing.
std::uint64_t Renderer::contentStamp(const DisplayObject& o) {
    if (const Graphics* g = o.graphicsContent()) return g->empty() ? 0 : g->stamp();
    if (auto* bm = o.asBitmap()) {
        const BitmapData* d = bm->bitmapData();
        if (!d) return 0;
        return mix(mix(d->stamp(), reinterpret_cast<std::uintptr_t>(d)), bm->smoothing() ? 1 : 2);
    }
    if (auto* tf = o.asTextField()) return tf->text().empty() ? 0 : tf->stamp();
    return 0;
}

// Reaches add up because each filter works on the output of the one before. At scale 2, a shadow
// with blur 4 and distance 5 needs (8 + 5) * 2 = 26 pixels, and a glow with blur 3 after it adds
// 12, giving 38.
double Renderer::filterReach(const FilterList& fl, double filterScale) {
    double pad = 0;
    for (const auto& f : fl) {
        if (auto* d = std::get_if<DropShadowFilter>(&f))
            pad += (std::max(d->blurX, d->blurY) * 2 + std::abs(d->distance)) * filterScale;
        else if (auto* gl = std::get_if<GlowFilter>(&f))
            pad += std::max(gl->blurX, gl->blurY) * 2 * filterScale;
    }
    return pad;
}

// Where a walk of a span stands: drawing once it met `from`, stopped once it met `until`.
struct Renderer::SpanWalk {
    DrawSpan span;
    bool drawing = span.from == 0;
    bool stopped = false;
    // Whether o is drawn; called once per node in drawing order.
    bool enter(const DisplayObject& o) {
        // The end is tested before the start, so `from` is included and `until` is not: over A, B,
        // C, D, a span from B until D draws B and C. Two spans that meet at one serial therefore
        // draw that object once.
        if (span.until && o.serial() == span.until) stopped = true;
        if (!drawing && o.serial() == span.from) drawing = true;
        return drawing && !stopped;
    }
};

// Siblings compete while depth adds up: a child reaching 8 with a grandchild reaching 6 needs 14,
// and a sibling reaching 10 does not change that.
double Renderer::nestedReach(const DisplayObject& o, double filterScale) {
    double most = 0;
    if (auto* c = o.asContainer())
        for (const auto& child : c->children())
            if (child->visible())
                most = std::max(most, filterReach(child->filters(), filterScale) + nestedReach(*child, filterScale));
    return most;
}

void Renderer::drawTree(cairo_t* cr, const DisplayObject& o, const Matrix& toDevice, double filterScale,
                        const ColorTransform& outer, const DrawSpan& span) {
    if (!o.visible()) return;
    ColorTransform ct = childTransform(o, outer);
    if (hides(ct)) return;
    SpanWalk walk{span};
    // A full draw passes no walk at all, which spares every node the serial comparisons.
    const bool whole = span.from == 0 && span.until == 0;
    drawNode(cr, o, o.localMatrix().then(toDevice), ct, filterScale, whole ? nullptr : &walk);
}

// Draws o under m alone: its own visibility, local matrix, alpha, colour transform and filters are
// ignored, while its descendants keep theirs.
void Renderer::drawContent(cairo_t* cr, const DisplayObject& o, const Matrix& m) {
    drawPlain(cr, o, m, {}, 1, nullptr);
}

void Renderer::drawNode(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct,
                        double filterScale, SpanWalk* span) {
    // The walk sees the group's own serial but none inside it, so a span boundary must name the
    // group and not a member; otherwise it would never be met.
    if (drawsAsImage(o)) {
        // A group drawn as an image: in the span or not as a whole.
        if (!span || span->enter(o)) drawAsImage(cr, o, m, ct, filterScale);
        return;
    }
    drawPlain(cr, o, m, ct, filterScale, span);
}

void Renderer::drawPlain(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct,
                         double filterScale, SpanWalk* span) {
    // Outside the span the node draws nothing itself, but its children may lie inside it.
    const bool own = !span || span->enter(o);
    // The walk can stop at this very node, and then neither it nor its children belong to the
    // span.
    if (span && span->stopped) return;
    // A scroll rectangle clips the node and its subtree (it is in o's own space).
    const bool clipped = o.scrollRect().has_value();
    if (clipped) {
        cairo_save(cr);
        const Rectangle& r = *o.scrollRect();
        // The save must be undone on this early exit too. With an unusable matrix or an empty
        // window, the whole subtree is invisible.
        if (!setMatrix(cr, m) || r.isEmpty()) {
            cairo_restore(cr);
            return;
        }
        // cairo keeps the clip in device space, so it goes on holding while descendants set
        // matrices of their own, and nested scroll rectangles can only narrow it.
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_clip(cr);
    }
    const Graphics* g = o.graphicsContent();
    // What lies wholly outside the area being drawn (a band of a partial redraw) is skipped:
    // it would leave no pixel there.
    auto outside = [&] { return !grown(m.transformRect(o.contentBounds()), kEdgePixels).intersects(deviceClip(cr)); };
    if (!own) {
        // Not this node's turn.
    } else if (g && !g->empty()) {
        if (!outside()) {
            cairo_save(cr);
            if (setMatrix(cr, m)) drawGraphics(cr, *g, ct);
            cairo_restore(cr);
        }
    } else if (!g) {
        if (!outside()) drawOther(cr, o, m, ct);
    }
    if (auto* c = o.asContainer()) {
        for (const auto& child : c->children()) {
            // Breaking rather than returning lets the restore below still run.
            if (span && span->stopped) break;
            if (!child->visible()) continue;
            ColorTransform cct = childTransform(*child, ct);
            // Invisible and fully transparent children are skipped before the walk sees them, so a
            // span must start and end at nodes that are really drawn.
            if (hides(cct)) continue;
            drawNode(cr, *child, child->localMatrix().then(m), cct, filterScale, span);
        }
    }
    if (clipped) cairo_restore(cr);
}

void Renderer::drawGraphics(cairo_t* cr, const Graphics& g, const ColorTransform& ct) {
    // With the even-odd rule, a subpath lying inside another one of the same figure cuts a hole.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& f : g.figures()) {
        if (!f.fill && !f.line) continue;
        figurePath(cr, f);
        if (f.fill && f.fill->alpha > 0) {
            setColor(cr, f.fill->color, f.fill->alpha, ct);
            // The path is kept for the line, which goes over the fill.
            cairo_fill_preserve(cr);
        }
        if (f.line && f.line->alpha > 0) {
            double w = f.line->thickness;
            if (w <= 0) {
                // A hairline: one device pixel whatever the scale.
                double dx = 1, dy = 0;
                // Converts one device pixel to user units: under a uniform scale of 4 the width
                // becomes 0.25, which the stroke scales back to 1.
                cairo_device_to_user_distance(cr, &dx, &dy);
                w = std::hypot(dx, dy);
            }
            cairo_set_line_width(cr, w);
            setColor(cr, f.line->color, f.line->alpha, ct);
            cairo_stroke_preserve(cr);
        }
        cairo_new_path(cr);
    }
}

void Renderer::drawOther(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct) {
    auto paintWithTransform = [&](const std::function<void()>& paint) {
        cairo_save(cr);
        if (ct.isIdentity()) {
            if (setMatrix(cr, m)) paint();
        } else {
            // Draw into a group no larger than the object, then change its pixels.
            Rectangle area = intersect(
                o.contentBounds().isEmpty() ? deviceClip(cr) : m.transformRect(o.contentBounds()), deviceClip(cr));
            if (!area.isEmpty()) {
                cairo_identity_matrix(cr);
                // The clip bounds the size of the group pushed next. The extra pixel covers the
                // fraction lost by flooring the origin: x 2.5 with width 3.2 ends at 5.7, and the
                // clip spans 2 to 7.
                cairo_rectangle(cr, std::floor(area.x), std::floor(area.y), std::ceil(area.width) + 1,
                                std::ceil(area.height) + 1);
                cairo_clip(cr);
                // The group starts transparent, so the colour change reaches this object's pixels
                // and not what was drawn beneath it.
                cairo_push_group_with_content(cr, CAIRO_CONTENT_COLOR_ALPHA);
                if (setMatrix(cr, m)) paint();
                cairo_pattern_t* pat = cairo_pop_group(cr);
                // The surface stays owned by the pattern, so only the pattern is destroyed.
                cairo_surface_t* s = nullptr;
                if (cairo_pattern_get_surface(pat, &s) == CAIRO_STATUS_SUCCESS)
                    PixelEffects::applyColorTransform(s, ct);
                cairo_identity_matrix(cr);
                cairo_set_source(cr, pat);
                cairo_paint(cr);
                cairo_pattern_destroy(pat);
            }
        }
        cairo_restore(cr);
    };

    if (auto* bm = o.asBitmap()) {
        const BitmapData* data = bm->bitmapData();
        if (!data || data->width() <= 0 || data->height() <= 0) return;
        // cairo only reads the pixels of a source; the const view keeps the bitmap's stamp as it is.
        cairo_surface_t* s = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(data->data())), CAIRO_FORMAT_ARGB32,
            data->width(), data->height(), data->stride());
        auto paint = [&] {
            cairo_set_source_surface(cr, s, 0, 0);
            // The filter belongs to the source pattern, and setting a source surface makes a new
            // one, so this has to come second.
            cairo_pattern_set_filter(cairo_get_source(cr), bm->smoothing() ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
            cairo_paint(cr);
        };
        // A plain fade is left to cairo, which avoids the temporary group and the pass over its
        // pixels.
        if (alphaOnly(ct) && !ct.isIdentity()) {
            cairo_save(cr);
            if (setMatrix(cr, m)) {
                cairo_set_source_surface(cr, s, 0, 0);
                cairo_pattern_set_filter(cairo_get_source(cr),
                                         bm->smoothing() ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
                cairo_paint_with_alpha(cr, std::clamp(ct.alphaMultiplier, 0.0, 1.0));
            }
            cairo_restore(cr);
        } else {
            paintWithTransform(paint);
        }
        cairo_surface_destroy(s);
        return;
    }
    if (auto* tf = o.asTextField()) {
        // The text area applies the colour transform to the glyphs itself.
        cairo_save(cr);
        if (setMatrix(cr, m)) TextRenderer::draw(cr, *tf, ct);
        cairo_restore(cr);
    }
}

void Renderer::drawAsImage(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct,
                           double filterScale) {
    // Shadows of filtered objects inside reach past the subtree too.
    double pad = filterReach(o.filters(), filterScale) + nestedReach(o, filterScale);
    Rectangle b = o.treeBounds(m);
    b = {b.x - pad, b.y - pad, b.width + 2 * pad, b.height + 2 * pad};
    // Only the decision to draw depends on the current clip; the image itself is sized from the
    // bounds and the whole target, so partial redraws get the same pixels.
    if (!grown(b, kEdgePixels).intersects(deviceClip(cr))) return;
    const Rectangle target = targetArea(cr);
    Rectangle area = intersect(b, target);
    if (area.isEmpty()) return;
    // A group not much larger than the target is drawn whole, also where it leaves the target: its
    // picture then stays the same when it moves, and its blur has the part outside to draw from.
    if (std::isfinite(b.x) && std::isfinite(b.y) && b.width * b.height <= 4 * target.width * target.height) area = b;
    // The image sits on whole device pixels, so painting it back needs no resampling: an area from
    // -3.4 to 10.2 gives x0 = -4 and w = 15.
    int x0 = int(std::floor(area.x)), y0 = int(std::floor(area.y));
    int w = int(std::ceil(area.right())) - x0, h = int(std::ceil(area.bottom())) - y0;
    if (w <= 0 || h <= 0) return;
    // Any fraction of a pixel stays in this matrix. A group drawn whole that moves by whole pixels
    // moves x0 equally, so the matrix, and with it the cache key, stays the same.
    const Matrix inner = m.then(Matrix{1, 0, 0, 1, double(-x0), double(-y0)});
    auto paintAt = [&](cairo_surface_t* img) {
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, img, x0, y0);
        cairo_paint(cr);
        cairo_restore(cr);
    };
    // The frame being drawn may keep the image for later frames.
    auto* cache =
        static_cast<ImageCache*>(cairo_surface_get_user_data(cairo_get_group_target(cr), ImageCache::surfaceKey()));
    ImageCache::Key key;
    if (cache) {
        key = {inner, w, h, ct, o.filters(), filterScale, subtreePicture(o)};
        if (cairo_surface_t* kept = cache->find(o.serial(), key)) {
            paintAt(kept);
            return;
        }
    }
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    {
        cairo_t* c2 = cairo_create(img);
        // Calls drawPlain because drawNode would send o straight back here without end. The colour
        // transform goes in before the filters, so a faded object also casts a fainter shadow.
        drawPlain(c2, o, inner, ct, filterScale, nullptr);
        cairo_destroy(c2);
    }
    // Filters run in list order, each on the result of the one before. At every turn img is the
    // single reference held here, replaced by the new surface when a filter makes one.
    for (const auto& f : o.filters()) {
        cairo_surface_t* shadow = nullptr;
        bool keepObject = true;
        if (auto* d = std::get_if<DropShadowFilter>(&f)) {
            if (d->inner) continue;
            double rad = d->angle * M_PI / 180;
            // Blur and distance are in stage units and need the scale: angle 90 and distance 4 at
            // scale 2 shift the shadow by 8 pixels downwards.
            shadow = PixelEffects::shadowOf(img, d->color, d->alpha, d->blurX * filterScale, d->blurY * filterScale,
                                            d->strength, d->quality, std::cos(rad) * d->distance * filterScale,
                                            std::sin(rad) * d->distance * filterScale);
            keepObject = !d->knockout && !d->hideObject;
        } else if (auto* gl = std::get_if<GlowFilter>(&f)) {
            if (gl->inner) continue;
            shadow = PixelEffects::shadowOf(img, gl->color, gl->alpha, gl->blurX * filterScale, gl->blurY * filterScale,
                                            gl->strength, gl->quality, 0, 0);
            keepObject = !gl->knockout;
        } else if (auto* cm = std::get_if<ColorMatrixFilter>(&f)) {
            PixelEffects::applyColorMatrix(img, *cm);
            // The matrix changed img in place, so there is no new surface to swap in.
            continue;
        } else {
            continue;  // bevels are not drawn
        }
        if (keepObject) {
            // The object is painted over its own shadow, on the shadow's surface, and the pair
            // becomes the input of the next filter.
            cairo_t* c3 = cairo_create(shadow);
            cairo_set_source_surface(c3, img, 0, 0);
            cairo_paint(c3);
            cairo_destroy(c3);
        }
        cairo_surface_destroy(img);
        img = shadow;
    }
    // The cache takes its own reference, so the destroy at the end gives up just the local one.
    if (cache) cache->keep(o.serial(), key, img);
    paintAt(img);
    cairo_surface_destroy(img);
}

// Gives BitmapData a way to draw display objects into itself. The surface wraps the target's own
// memory, so the source is drawn over the pixels already there, and the flush makes sure they are
// all written before the surface goes.
void Renderer::installBitmapDrawer() {
    BitmapData::setDrawer([](BitmapData& target, const DisplayObject& source, const Matrix& m) {
        if (target.width() <= 0 || target.height() <= 0) return;
        cairo_surface_t* s =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.data()), CAIRO_FORMAT_ARGB32,
                                                target.width(), target.height(), target.stride());
        cairo_t* cr = cairo_create(s);
        drawContent(cr, source, m);
        cairo_destroy(cr);
        cairo_surface_flush(s);
        cairo_surface_destroy(s);
    });
}

}  // namespace platform

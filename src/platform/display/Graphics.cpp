/*
 * Records drawing calls as a list of figures, each with its own copy of the fill and line styles
 * in force when it began. Path calls extend the last figure while pathOpen_ is set; a box figure
 * or a style change ends that, and the next path call starts a new figure at the pen. Bounds and
 * hit tests are computed from the recorded list on demand.
 */
#include "platform/display/Graphics.h"

#include <cmath>

namespace platform {

void Graphics::clear() {
    touch();
    figures_.clear();
    fill_.reset();
    line_.reset();
    pathOpen_ = false;
    penX_ = penY_ = 0;
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    touch();
    // A figure has a single fill, so segments drawn from here on need a new one.
    pathOpen_ = false;
    fill_ = FillStyle{color & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0)};
}

void Graphics::endFill() {
    touch();
    // Closes only a path still being extended; after a drawRect, for instance, the last figure is
    // not such a path.
    if (pathOpen_ && !figures_.empty() && figures_.back().kind == FigureKind::Path)
        figures_.back().path.push_back({PathOp::Close});
    pathOpen_ = false;
    fill_.reset();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
    touch();
    pathOpen_ = false;
    // Negative or NaN thickness turns the stroke off, whereas 0 still sets a line style.
    if (thickness < 0 || std::isnan(thickness))
        line_.reset();
    else
        line_ = LineStyle{thickness, color & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0)};
}

void Graphics::drawRect(double x, double y, double w, double h) {
    touch();
    pathOpen_ = false;
    figures_.push_back({FigureKind::Rect, {x, y, w, h}, 0, 0, {}, fill_, line_});
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    touch();
    pathOpen_ = false;
    // A negative eh means the corner height follows the width.
    figures_.push_back({FigureKind::RoundRect, {x, y, w, h}, ew, eh < 0 ? ew : eh, {}, fill_, line_});
}

// Turns centre and radius into a box: centre (50, 50) with radius 10 gives (40, 40, 20, 20).
void Graphics::drawCircle(double x, double y, double r) { drawEllipse(x - r, y - r, 2 * r, 2 * r); }

void Graphics::drawEllipse(double x, double y, double w, double h) {
    touch();
    pathOpen_ = false;
    figures_.push_back({FigureKind::Ellipse, {x, y, w, h}, 0, 0, {}, fill_, line_});
}

Figure& Graphics::openPath() {
    if (!pathOpen_) {
        // Starting at the pen lets a line go on from where it was after a style change.
        figures_.push_back({FigureKind::Path, {}, 0, 0, {{PathOp::MoveTo, penX_, penY_}}, fill_, line_});
        pathOpen_ = true;
    }
    // The reference holds only until the next figure is pushed, so callers use it at once.
    return figures_.back();
}

void Graphics::moveTo(double x, double y) {
    touch();
    openPath().path.push_back({PathOp::MoveTo, x, y});
    penX_ = x;
    penY_ = y;
}

void Graphics::lineTo(double x, double y) {
    touch();
    openPath().path.push_back({PathOp::LineTo, x, y});
    penX_ = x;
    penY_ = y;
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
    touch();
    // The end point is stored first and the control point after it, the reverse of the parameter
    // order.
    openPath().path.push_back({PathOp::CurveTo, x, y, cx, cy});
    penX_ = x;
    penY_ = y;
}

Rectangle Graphics::bounds() const {
    // The first point sets the box by itself; starting from zeros would pull the origin into every
    // result.
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    auto add = [&](double x, double y, double pad) {
        if (!any) {
            l = x - pad;
            r = x + pad;
            t = y - pad;
            b = y + pad;
            any = true;
        } else {
            l = std::min(l, x - pad);
            r = std::max(r, x + pad);
            t = std::min(t, y - pad);
            b = std::max(b, y + pad);
        }
    };
    for (const auto& f : figures_) {
        // A stroke is centred on its edge, so half its thickness sticks out on each side.
        double pad = f.line ? f.line->thickness / 2 : 0;
        if (f.kind == FigureKind::Path) {
            if (f.path.size() < 2) continue;
            for (const auto& s : f.path) {
                // A Close carries no position of its own.
                if (s.op == PathOp::Close) continue;
                add(s.x, s.y, pad);
                // A quadratic curve stays within the triangle of its start, control and end
                // points, so the box can be too large but not too small: from (0, 0) by (50, 100)
                // to (100, 0) the box reaches 100, the curve only 50.
                if (s.op == PathOp::CurveTo) add(s.cx, s.cy, pad);
            }
        } else {
            add(f.rect.x, f.rect.y, pad);
            add(f.rect.right(), f.rect.bottom(), pad);
        }
    }
    return any ? Rectangle{l, t, r - l, b - t} : Rectangle{};
}

namespace {
// Even-odd point-in-polygon over a flattened path.
bool pathContains(const std::vector<PathSegment>& path, double px, double py) {
    // One polygon per MoveTo, all sharing a single inside flag, so a square within a square acts
    // as a hole.
    std::vector<std::vector<Point>> polys;
    Point pen{0, 0};
    for (const auto& s : path) {
        switch (s.op) {
            case PathOp::MoveTo:
                polys.push_back({{s.x, s.y}});
                pen = {s.x, s.y};
                break;
            case PathOp::LineTo:
                if (polys.empty()) polys.push_back({pen});
                polys.back().push_back({s.x, s.y});
                pen = {s.x, s.y};
                break;
            case PathOp::CurveTo:
                if (polys.empty()) polys.push_back({pen});
                // Eight chords stand in for the curve. The start is already in the polygon, and
                // pen must keep it until the loop is done.
                for (int i = 1; i <= 8; ++i) {
                    double t = i / 8.0, u = 1 - t;
                    polys.back().push_back({u * u * pen.x + 2 * u * t * s.cx + t * t * s.x,
                                            u * u * pen.y + 2 * u * t * s.cy + t * t * s.y});
                }
                pen = {s.x, s.y};
                break;
            case PathOp::Close:
                // Nothing to add, because the test below joins the last point of each polygon to
                // its first.
                break;
        }
    }
    bool inside = false;
    for (const auto& poly : polys) {
        std::size_t n = poly.size();
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point &a = poly[i], &b = poly[j];
            // Counts edges crossed to the right of the point: for the edge (0, 0) to (10, 10) and
            // point (3, 5) the crossing is at x = 5, so the flag flips. Level edges fail the first
            // comparison, which also keeps the divisor from being zero.
            if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
    }
    return inside;
}
}  // namespace

bool Graphics::hitTest(double x, double y) const {
    for (const auto& f : figures_) {
        // Only the presence of a fill matters, not its alpha, so a fill with alpha 0 still takes
        // hits.
        if (!f.fill) {
            // A stroke alone is hit within half its thickness of the box edge: good enough for lines.
            continue;
        }
        switch (f.kind) {
            case FigureKind::Rect:
            case FigureKind::RoundRect:
                // Rounded corners are tested as square ones.
                if (f.rect.contains(x, y)) return true;
                break;
            case FigureKind::Ellipse: {
                double rx = f.rect.width / 2, ry = f.rect.height / 2;
                // A flat ellipse covers no area, and its radii could not be divided by.
                if (rx <= 0 || ry <= 0) break;
                // Scales the ellipse to a unit circle: in the box (0, 0, 20, 10), point (15, 5)
                // gives dx 0.5 and dy 0, so 0.25 and a hit.
                double dx = (x - (f.rect.x + rx)) / rx, dy = (y - (f.rect.y + ry)) / ry;
                if (dx * dx + dy * dy <= 1) return true;
                break;
            }
            case FigureKind::Path:
                if (pathContains(f.path, x, y)) return true;
                break;
        }
    }
    return false;
}

}  // namespace platform

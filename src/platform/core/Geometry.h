/*
 * Plain value types for 2D layout: rectangles are a corner and a size, and matrices are built from
 * position, scale and rotation, chained with then() and undone with inverted().
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace platform {

struct Point {
    double x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rectangle {
    double x = 0, y = 0, width = 0, height = 0;
    bool isEmpty() const { return width <= 0 || height <= 0; }
    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // Half-open: x 0 with width 10 holds 0 but not 10, so adjoining rectangles share no point.
    bool contains(double px, double py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    bool intersects(const Rectangle& o) const {
        return !isEmpty() && !o.isEmpty() && o.x < right() && x < o.right() && o.y < bottom() && y < o.bottom();
    }
    // Union that treats an empty rectangle as nothing.
    Rectangle united(const Rectangle& o) const {
        // Only an all-zero rectangle is skipped; one of no size at (5, 5) still counts, and with
        // {0, 0, 2, 2} gives {0, 0, 5, 5}.
        if (isEmpty() && width == 0 && height == 0 && x == 0 && y == 0) return o;
        if (o.isEmpty() && o.width == 0 && o.height == 0 && o.x == 0 && o.y == 0) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

// Affine 2D transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this then o (apply this first, then o).
    Matrix then(const Matrix& o) const {
        // Order matters: doubling then moving by 10 takes x 3 to 16, the reverse gives 26.
        return {a * o.a + b * o.c, a * o.b + b * o.d,          c * o.a + d * o.c,
                c * o.b + d * o.d, tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
    }
    Matrix inverted() const {
        double det = a * d - b * c;
        // Scale 0 has no inverse; the all-zero matrix sends every point to (0, 0) instead of
        // dividing by zero.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    Rectangle transformRect(const Rectangle& r) const {
        Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                      apply({r.right(), r.bottom()})};
        // Corners can swap sides, so the extremes are searched: scaling x by -1 turns {0, 0, 10,
        // 5} into {-10, 0, 10, 5}.
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    static Matrix fromTransform(double x, double y, double sx, double sy, double rotationDeg) {
        if (rotationDeg == 0) return {sx, 0, 0, sy, x, y};  // most nodes: no sine to take
        double r = rotationDeg * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        // Scales first, then rotates, then moves: with sx 2 and 90 degrees, (1, 0) lands at (x, y
        // + 2).
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
};

}  // namespace platform

#pragma once
// Vector drawing recorded as a list of filled or stroked figures. The renderer draws
// the list; bounds and hit tests read it. A fill of alpha 0 is still a fill: it catches presses.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/display/PictureStamp.h"

namespace platform {

struct FillStyle {
    std::uint32_t color = 0;
    double alpha = 1;
};

struct LineStyle {
    double thickness = 0;
    std::uint32_t color = 0;
    double alpha = 1;
};

enum class PathOp { MoveTo, LineTo, CurveTo, Close };
struct PathSegment {
    PathOp op;
    double x = 0, y = 0;    // end point
    double cx = 0, cy = 0;  // control point of a quadratic curve
};

enum class FigureKind { Rect, RoundRect, Ellipse, Path };

struct Figure {
    FigureKind kind = FigureKind::Path;
    Rectangle rect;                     // Rect, RoundRect, Ellipse
    double ellipseW = 0, ellipseH = 0;  // RoundRect corner size
    std::vector<PathSegment> path;      // Path
    std::optional<FillStyle> fill;
    std::optional<LineStyle> line;
};

class Graphics {
public:
    void clear();
    void beginFill(std::uint32_t color, double alpha = 1.0);
    void endFill();
    void lineStyle(double thickness = -1, std::uint32_t color = 0, double alpha = 1.0);  // negative: no line
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH = -1);
    void drawCircle(double x, double y, double r);
    void drawEllipse(double x, double y, double w, double h);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);

    const std::vector<Figure>& figures() const { return figures_; }
    bool empty() const { return figures_.empty(); }
    // Bounds of every figure, lines included (half their thickness outside).
    Rectangle bounds() const;
    // Whether a filled figure covers the local point (alpha ignored).
    bool hitTest(double x, double y) const;
    // Changes with every drawing call, so two equal stamps mean the same figures.
    std::uint64_t stamp() const { return stamp_; }

private:
    Figure& openPath();
    void touch() { stamp_ = nextPictureStamp(); }
    std::uint64_t stamp_ = nextPictureStamp();
    std::vector<Figure> figures_;
    std::optional<FillStyle> fill_;
    std::optional<LineStyle> line_;
    bool pathOpen_ = false;
    double penX_ = 0, penY_ = 0;
};

}  // namespace platform

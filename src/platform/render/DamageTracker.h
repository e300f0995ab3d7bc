#pragma once
// Finds what changed on the screen between two frames. Each walk records, for every object the
// renderer would draw, what decides its pixels (device transform, colour, content stamp, filters,
// clip) and where they land; comparing with the last walk gives the device rectangles to redraw.
// An empty answer means the last frame still shows exactly what the tree holds.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Filters.h"
#include "platform/render/StageView.h"

namespace platform {

class DisplayObject;
class Stage;

// A rectangle of whole device pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    long area() const { return long(w) * h; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class DamageTracker {
public:
    // The rectangles (clipped to the screen, merged) whose pixels may differ from the last walk.
    // The first walk, a walk after reset() and a walk with another view give the whole screen.
    std::vector<PixelRect> update(const Stage& stage, const StageView& view);
    // Forgets the last walk (the screen must be drawn whole next time).
    void reset();

    // Of the last update: how many objects, from the start of the drawing order, draw exactly as
    // in the walk before (0 when the whole screen was given); the count never ends inside a
    // group drawn as one image (filtered or cached).
    std::size_t steadyCount() const { return steady_; }
    // The objects of the last walk that draw pixels, in drawing order, by serial.
    std::size_t drawnCount() const { return last_.size(); }
    std::uint64_t serialAt(std::size_t i) const { return last_[i].serial; }
    // i, or where the group drawn as one image that holds object i starts.
    std::size_t groupStart(std::size_t i) const { return i < last_.size() && last_[i].group < i ? last_[i].group : i; }
    // rects grown until no object of the last walk from index `from` on crosses their sides unless
    // cutting it leaves its pixels as they are (text, bitmaps, groups drawn as one image, upright filled
    // rectangles), overlapping ones joined. cairo's coverage of a shape's edge pixels changes when
    // a clip cuts the shape (its edges are then stepped from another start), so only such
    // rectangles, redrawn over a picture of the objects before `from`, come out as a whole redraw.
    std::vector<PixelRect> widened(std::vector<PixelRect> rects, std::size_t from) const;

    // More rectangles than this are merged into their bounding box.
    static constexpr std::size_t kMaxRects = 8;

private:
    struct Drawn {
        std::uint64_t serial = 0;
        Matrix m;
        ColorTransform ct;
        std::uint64_t content = 0;  // what the object draws itself (stamp), 0 for nothing
        FilterList filters;
        std::optional<Rectangle> clip;  // device-space box of the scroll rectangles above it
        Rectangle bounds;               // device pixels it may touch
        std::size_t group = SIZE_MAX;   // index of the group drawn as one image that holds it, if any
        bool cuttable = false;          // a clip through it leaves its pixels as they are
        bool asImage = false;           // drawn with its subtree as one image
        bool samePicture(const Drawn& o) const;
    };
    void walk(const DisplayObject& o, const Matrix& toDevice, const ColorTransform& outer, double reach,
              const std::optional<Rectangle>& clip, double filterScale, std::size_t group);
    void damage(const Rectangle& r);
    std::vector<PixelRect> merged() const;

    std::vector<Drawn> last_, now_;
    std::unordered_map<std::uint64_t, std::size_t> lastIndex_;
    std::vector<Rectangle> dirty_;
    bool whole_ = true;
    std::size_t steady_ = 0;
    std::uint64_t walkedAt_ = 0;  // pictureChanges() when the last walk began
    int width_ = 0, height_ = 0;
    Matrix view_;
};

}  // namespace platform

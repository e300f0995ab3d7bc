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
        bool samePicture(const Drawn& o) const;
    };
    void walk(const DisplayObject& o, const Matrix& toDevice, const ColorTransform& outer, double reach,
              const std::optional<Rectangle>& clip, double filterScale);
    void damage(const Rectangle& r);
    std::vector<PixelRect> merged() const;

    std::vector<Drawn> last_, now_;
    std::unordered_map<std::uint64_t, std::size_t> lastIndex_;
    std::vector<Rectangle> dirty_;
    bool whole_ = true;
    int width_ = 0, height_ = 0;
    Matrix view_;
};

}  // namespace platform

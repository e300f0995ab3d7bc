#pragma once
// What a tween changes and how. Every property left empty is not touched.
#include <cstdint>
#include <optional>

#include "platform/core/BoundMethod.h"
#include "platform/core/Geometry.h"
#include "platform/tween/Ease.h"

namespace platform {

// Values for the first drop shadow in the target's filter list (one is added, from
// nothing visible, when it has none).
struct DropShadowVars {
    std::optional<double> distance{}, angle{}, alpha{}, blurX{}, blurY{}, strength{};
    std::optional<std::uint32_t> color{};
    bool remove = false;  // take the filter off when the tween completes
};

// Values for the first glow in the target's filter list (added likewise).
struct GlowVars {
    std::optional<double> alpha{}, blurX{}, blurY{}, strength{};
    std::optional<std::uint32_t> color{};
    bool remove = false;
};

struct TweenVars {
    std::optional<double> x{}, y{}, scaleX{}, scaleY{}, alpha{}, rotation{};
    std::optional<double> scale{};        // both scales at once
    std::optional<std::uint32_t> tint{};  // full tint to this colour
    bool removeTint = false;              // tween the colour transform back to none
    std::optional<DropShadowVars> dropShadow{};
    std::optional<GlowVars> glow{};
    // Scale and rotate about this point of the parent's space: x and y follow so the
    // target's point under it stays put.
    std::optional<Point> transformAroundPoint{};

    double delay = 0;   // seconds, or frames with useFrames
    Ease ease{};        // quad ease-out unless given
    int repeat = 0;     // extra cycles; -1 forever
    bool yoyo = false;  // every other cycle runs backwards
    double repeatDelay = 0;
    bool useFrames = false;  // duration and delays count frames
    bool overwrite = true;   // on start, takes its properties from older tweens of the target

    BoundMethod onStart{};
    BoundMethod onUpdate{};
    BoundMethod onComplete{};  // bind(obj, &C::done, args...) carries the parameters
    BoundMethod onRepeat{};
};

}  // namespace platform

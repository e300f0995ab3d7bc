#pragma once
// The largest movie the loader accepts. Anything beyond is refused as malformed, so a
// hostile or broken file cannot exhaust memory or the stack.
#include <cstddef>

namespace platform {

struct MovieLimits {
    static constexpr std::size_t kMaxBytes = 64u << 20;
    static constexpr int kMaxJsonDepth = 24;
    static constexpr std::size_t kMaxSymbols = 20000;
    static constexpr int kMaxFrames = 20000;
    static constexpr std::size_t kMaxLayers = 1000;
    static constexpr std::size_t kMaxKeyframes = 20000;
    static constexpr std::size_t kMaxPlacementsPerKeyframe = 10000;
    static constexpr std::size_t kMaxPlacements = 500000;  // in the whole movie
    static constexpr std::size_t kMaxFigures = 10000;
    static constexpr std::size_t kMaxPathCommands = 100000;
    static constexpr std::size_t kMaxFilters = 16;
    static constexpr std::size_t kMaxListEntries = 10000;  // labels, actions, sounds
    static constexpr std::size_t kMaxNameLength = 256;
    static constexpr std::size_t kMaxTextLength = 1u << 20;
    static constexpr double kMaxStageSide = 16384;
    static constexpr double kMaxFrameRate = 120;
    static constexpr double kMaxCoordinate = 1e6;
    static constexpr int kMaxNesting = 64;        // clips inside clips
    static constexpr double kMaxInstances = 1e6;  // display objects one symbol can expand to
};

}  // namespace platform

#pragma once
// Orientation names the stage reports and accepts. A desktop stage only keeps them as
// state: nothing rotates.
namespace platform {

struct StageOrientation {
    static constexpr const char* DEFAULT = "default";
    static constexpr const char* ROTATED_LEFT = "rotatedLeft";
    static constexpr const char* ROTATED_RIGHT = "rotatedRight";
    static constexpr const char* UPSIDE_DOWN = "upsideDown";
    static constexpr const char* UNKNOWN = "unknown";
};

}  // namespace platform

#pragma once
// Coordinates between an object and the stage, and colour tints. Class-level only.
#include <cstdint>

#include "platform/core/Geometry.h"

namespace platform {
class DisplayObject;
}

namespace app {

// Multipliers and offsets of a colour transform; unset fields take the identity values.
struct TransformRecord {
    double rm = 1, gm = 1, bm = 1, am = 1;
    double ro = 0, go = 0, bo = 0, ao = 0;
};

class Conversions {
public:
    Conversions() = delete;
    // The object's origin in stage coordinates (or its topmost ancestor's when off stage).
    static platform::Point local_to_global(const platform::DisplayObject& obj);
    // A stage point in the object's coordinates.
    static platform::Point global_to_local(const platform::DisplayObject& obj, platform::Point p);
    // Each channel becomes channel * (1 - amount) + amount * the colour's channel; alpha unchanged.
    static void setRGB(platform::DisplayObject& obj, std::uint32_t colour, double amount = 1);
    static void setTransform(platform::DisplayObject& obj, const TransformRecord& t);
    static void resetTransform(platform::DisplayObject& obj);
};

}  // namespace app

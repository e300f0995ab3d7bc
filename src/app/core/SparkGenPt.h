#pragma once
// The sparkle generator for points instead of display objects (points in stage coordinates).
// Each point stands as an empty marker of zero size, so a hand keeps exactly its offset.
#include "app/core/SparkleGenerator.h"
#include "platform/core/Geometry.h"

namespace app {

class SparkGenPt : public SparkleGenerator {
public:
    void addSparkPt(platform::Point p, double scale, std::uint32_t colour, double radius, int look);
    // A hand for the points, with no auto-clear; b is optional.
    void handPt(platform::Point a, const platform::Point* b, const std::string& direction, int delay, double offset,
                bool turning = true, double scale = 1);
    void addSparkOrbPt(platform::Point p, double scale = 1);

private:
    platform::Ref<platform::Sprite> marker(platform::Point p);
};

}  // namespace app

#include "app/core/SparkGenPt.h"

namespace app {
using namespace platform;

Ref<Sprite> SparkGenPt::marker(Point p) {
    // Placed in the generator so that its stage position is the point whatever the
    // generator's own place, then dropped once the hint has read it.
    auto m = make<Sprite>();
    Point local = globalToLocal(p);
    m->setX(local.x);
    m->setY(local.y);
    addChild(m);
    return m;
}

void SparkGenPt::addSparkPt(Point p, double scale, std::uint32_t colour, double radius, int look) {
    auto m = marker(p);
    addSparkles(m.get(), scale, colour, radius, look);
    removeChild(m.get());
}

void SparkGenPt::handPt(Point a, const Point* b, const std::string& direction, int delay, double offset, bool turning,
                        double scale) {
    auto ma = marker(a);
    Ref<Sprite> mb = b ? marker(*b) : nullptr;
    makeHand(ma.get(), mb.get(), direction, delay, offset, turning, scale);
    removeChild(ma.get());
    if (mb) removeChild(mb.get());
}

void SparkGenPt::addSparkOrbPt(Point p, double scale) {
    auto m = marker(p);
    addSparklesOrb(m.get(), scale);
    removeChild(m.get());
}

}  // namespace app

/*
 * Converts points between an object's own space and the stage's, and writes colour transforms;
 * each setter hands the object a complete transform.
 */
#include "app/core/Conversions.h"

#include "platform/display/DisplayObject.h"

namespace app {
using namespace platform;

Point Conversions::local_to_global(const DisplayObject& obj) { return obj.localToGlobal({0, 0}); }

Point Conversions::global_to_local(const DisplayObject& obj, Point p) { return obj.globalToLocal(p); }

// Blends towards a flat colour: amount 0 leaves the channels unscaled with no offset, 1 replaces
// them. For 0xFFFFE5 at 0.5 the multipliers become 0.5 and the blue offset 114.5 (half of 229).
// Starting from the current transform keeps its alpha values.
void Conversions::setRGB(DisplayObject& obj, std::uint32_t colour, double amount) {
    ColorTransform c = obj.colorTransform();
    c.redMultiplier = c.greenMultiplier = c.blueMultiplier = 1 - amount;
    c.redOffset = amount * ((colour >> 16) & 0xFF);
    c.greenOffset = amount * ((colour >> 8) & 0xFF);
    c.blueOffset = amount * (colour & 0xFF);
    obj.setColorTransform(c);
}

// Replaces all eight values, alpha included, so nothing of an earlier tint remains.
void Conversions::setTransform(DisplayObject& obj, const TransformRecord& t) {
    obj.setColorTransform(ColorTransform{.redMultiplier = t.rm,
                                         .greenMultiplier = t.gm,
                                         .blueMultiplier = t.bm,
                                         .alphaMultiplier = t.am,
                                         .redOffset = t.ro,
                                         .greenOffset = t.go,
                                         .blueOffset = t.bo,
                                         .alphaOffset = t.ao});
}

void Conversions::resetTransform(DisplayObject& obj) { obj.setColorTransform(ColorTransform{}); }

}  // namespace app

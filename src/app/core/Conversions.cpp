#include "app/core/Conversions.h"

#include "platform/display/DisplayObject.h"

namespace app {
using namespace platform;

Point Conversions::local_to_global(const DisplayObject& obj) { return obj.localToGlobal({0, 0}); }

Point Conversions::global_to_local(const DisplayObject& obj, Point p) { return obj.globalToLocal(p); }

void Conversions::setRGB(DisplayObject& obj, std::uint32_t colour, double amount) {
    ColorTransform c = obj.colorTransform();
    double keep = 1 - amount;
    c.redMultiplier = keep;
    c.greenMultiplier = keep;
    c.blueMultiplier = keep;
    c.redOffset = amount * ((colour >> 16) & 0xFF);
    c.greenOffset = amount * ((colour >> 8) & 0xFF);
    c.blueOffset = amount * (colour & 0xFF);
    obj.setColorTransform(c);
}

void Conversions::setTransform(DisplayObject& obj, const TransformRecord& t) {
    ColorTransform c;
    c.redMultiplier = t.rm;
    c.greenMultiplier = t.gm;
    c.blueMultiplier = t.bm;
    c.alphaMultiplier = t.am;
    c.redOffset = t.ro;
    c.greenOffset = t.go;
    c.blueOffset = t.bo;
    c.alphaOffset = t.ao;
    obj.setColorTransform(c);
}

void Conversions::resetTransform(DisplayObject& obj) { obj.setColorTransform(ColorTransform{}); }

}  // namespace app

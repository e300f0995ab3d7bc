#pragma once
// Vector art that a movie carries as SVG text, turned into pixels for a Bitmap.
#include <string>

#include "platform/core/Object.h"
#include "platform/display/BitmapData.h"

namespace platform {

class SvgArt {
public:
    // The picture at its own size times scale; null (and a trace line naming `what`) when the
    // text is not a usable SVG document.
    static Ref<BitmapData> rasterize(const std::string& svg, double scale = 1, const std::string& what = "svg");
};

}  // namespace platform

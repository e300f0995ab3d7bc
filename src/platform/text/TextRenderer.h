#pragma once
// Draws a text field into a cairo context. The caller (the display-tree renderer) sets the
// context's matrix to the field's own space (its concatenated transform) and passes the colour
// transform in force, with the alpha of the field and its ancestors folded into alphaMultiplier;
// the field's own alpha and visibility are not read here. Text is clipped to the field's box and
// laid out exactly as it was measured.
#include <cairo.h>

#include "platform/display/ColorTransform.h"
#include "platform/text/TextField.h"

namespace platform {

class TextRenderer {
public:
    static void draw(cairo_t* cr, const TextField& field, const ColorTransform& ct = {});
};

}  // namespace platform

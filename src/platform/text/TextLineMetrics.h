#pragma once
// Measures of one laid-out line of a text field, in the field's own pixels.
namespace platform {

struct TextLineMetrics {
    double x = 0;       // left edge of the line's text inside the field (gutter and alignment included)
    double width = 0;   // advance width of the line's text
    double height = 0;  // ascent + descent + leading
    double ascent = 0;
    double descent = 0;
    double leading = 0;
};

}  // namespace platform

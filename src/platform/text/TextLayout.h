#pragma once
// The measured lines of one text field (private to the text area; TextField.h only names it).
#include <cstddef>
#include <vector>

#include "platform/text/TextLineMetrics.h"

typedef struct _PangoLayout PangoLayout;

namespace platform {

struct TextLayout {
    TextLayout() = default;
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;
    ~TextLayout();

    std::vector<TextLineMetrics> lines;  // x is the offset inside the text area (no gutter)
    std::vector<double> lineTops;        // top of each line inside the text area
    // Code point range of each line (test faces draw from these).
    std::vector<std::pair<std::size_t, std::size_t>> lineChars;
    double textWidth = 0, textHeight = 0;
    bool testFace = false;
    bool multiColor = false;
    // The Pango layout the lines came from, built for drawing on first use.
    mutable PangoLayout* pango = nullptr;
};

}  // namespace platform

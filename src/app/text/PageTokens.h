#pragma once
// Every paragraph of one page cut into tokens and segmented: what the page builder lays out.
#include <cstdint>
#include <vector>

#include "app/text/ParagraphTokens.h"

namespace app {

struct PageTokens {
    std::vector<ParagraphTokens> paragraphs;
    // The list in force after the last paragraph: the page-level read button's (a new [count]
    // list when the page has no paragraphs).
    SegmentList pageSegments;
    int wordCount = 0;            // buttons on the page, punctuation included
    std::uint32_t pageColor = 0;  // the page's text colour, else the book's
};

}  // namespace app

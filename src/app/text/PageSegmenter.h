#pragma once
// Cuts every paragraph of a page into tokens and works out the highlight segments of its read
// buttons. Segments depend only on the tokens, so this runs before (and without) layout; it
// reads the book settings in force (manBreaks, abbreviations), so setGlobal comes first.
#include "app/text/BookPage.h"
#include "app/text/PageTokens.h"

namespace app {

class PageSegmenter {
public:
    static PageTokens build(const BookPage& page);
};

}  // namespace app

#pragma once
// One `page` of a book text file, as read.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/text/BookParagraph.h"
#include "app/text/TextAttributes.h"

namespace app {

struct BookPage {
    TextAttributes attrs;
    std::optional<std::uint32_t> txtColor;  // the page's own text colour, when it sets one

    // A page-level read button (built, not shown) when `sndFile` is present.
    bool hasSndFile = false;
    std::string sndFile;  // accepted path; "" when refused
    std::optional<std::string> sndTime;
    std::optional<std::string> imgTime;

    std::vector<BookParagraph> paragraphs;
};

}  // namespace app

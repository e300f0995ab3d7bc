#pragma once
// One `paragraph` of a book text file, as read (nothing laid out yet).
#include <optional>
#include <string>
#include <vector>

#include "app/text/TextAttributes.h"

namespace app {

struct BookParagraph {
    TextAttributes attrs;  // every attribute as written
    std::string text;      // character content, outer white space removed

    double xPos = 0, yPos = 0;        // text origin in page-movie coordinates
    std::vector<double> txtBoxWidth;  // per-line width limits; empty = no wrapping
    std::vector<double> indent;       // per-line extra left offsets of a line's first word

    // The paragraph has a read button exactly when the attribute `sndFile` is present.
    bool hasSndFile = false;
    std::string sndFile;                 // the accepted sound path; "" when the path was refused
    std::optional<std::string> sndTime;  // cue texts as written ("0,1.8,2.9")
    std::optional<std::string> imgTime;
};

}  // namespace app

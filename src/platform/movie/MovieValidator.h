#pragma once
// The checks that need the whole movie: every reference names a symbol of the right kind,
// frame numbers lie inside their timeline, labels and class names are unique, no clip
// contains itself, and no symbol expands to an absurd number of display objects.
#include "platform/movie/MovieData.h"

namespace platform {

class MovieValidator {
public:
    // Throws MovieError naming the symbol and the field of the first fault.
    static void check(const MovieData& m);
};

}  // namespace platform

/*
 * Builds one message from the file, symbol and field where known, writing "movie" for an empty
 * file name.
 */
#include "platform/movie/MovieError.h"

namespace platform {

std::string MovieError::describe(const std::string& file) const {
    std::string s = file.empty() ? std::string("movie") : file;
    if (!symbol_.empty()) s += ": symbol \"" + symbol_ + "\"";
    if (!field_.empty()) s += ": field \"" + field_ + "\"";
    s += ": ";
    s += what();
    return s;
}

}  // namespace platform

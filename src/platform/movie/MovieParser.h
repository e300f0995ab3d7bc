#pragma once
// Movie file bytes into checked movie data. Strict: wrong types, unknown fields, values out
// of range, missing symbols and cycles are all refused, with a message that names the file,
// the symbol and the field. Either the whole movie is returned or nothing.
#include <memory>
#include <string>
#include <string_view>

#include "platform/movie/MovieData.h"

namespace platform {

struct MovieParseResult {
    std::shared_ptr<const MovieData> movie;  // null on failure
    std::string error;                       // set on failure
    explicit operator bool() const { return movie != nullptr; }
};

class MovieParser {
public:
    static constexpr const char* kFormat = "zmovie";
    static constexpr int kVersion = 1;
    // The file extension of movie files, as content paths get it appended.
    static constexpr const char* kExtension = ".zmv";

    // `name` is the file the bytes came from, used in messages.
    static MovieParseResult parse(std::string_view bytes, const std::string& name);
};

}  // namespace platform

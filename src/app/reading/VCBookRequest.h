#pragma once
// What a sample screen hands the talking-book viewer: the book movie, its text file, and a
// stamp passed on to the narration preloads.
#include <string>

namespace app {

struct VCBookRequest {
    std::string swfURL;
    std::string xmlStr;
    std::string datestamp;
};

}  // namespace app

#pragma once
#include <string>

namespace platform {

// One request header line, name and value as sent.
struct URLRequestHeader {
    std::string name;
    std::string value;
    friend bool operator==(const URLRequestHeader&, const URLRequestHeader&) = default;
};

}  // namespace platform

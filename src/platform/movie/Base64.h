#pragma once
// Standard base64 (RFC 4648, with padding), for the pictures and sounds a movie file embeds.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Base64 {
public:
    static std::string encode(const std::uint8_t* data, std::size_t size);
    static std::string encode(const std::vector<std::uint8_t>& data) { return encode(data.data(), data.size()); }
    // Null on any character outside the alphabet or a bad length.
    static std::optional<std::vector<std::uint8_t>> decode(std::string_view text);
};

}  // namespace platform

#pragma once
// PNG bytes into pixels, through cairo. The header's size is checked before any pixel is
// decoded, so an absurd picture is refused cheaply.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"

namespace platform {

class PngDecoder {
public:
    static constexpr int kMaxSide = 8192;
    static constexpr long kMaxPixels = 16l << 20;  // 64 MiB of pixels
    // Null with a reason in `error` when the bytes are not a PNG of an allowed size.
    static Ref<BitmapData> decode(const std::vector<std::uint8_t>& png, std::string& error);
    // A PNG file of the pixels (for tools and tests).
    static std::vector<std::uint8_t> encode(const BitmapData& data);
};

}  // namespace platform

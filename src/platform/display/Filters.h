/*
 * Plain values with memberwise equality, gathered in a variant so that one list can mix kinds.
 * DisplayObject::setFilters relies on that equality: lists that match in order, kind and every
 * value are not reported as a picture change.
 */
#pragma once
// Display filters as data; the renderer draws them, tweens change their values.
#include <array>
#include <cstdint>
#include <variant>
#include <vector>

namespace platform {

struct DropShadowFilter {
    double distance = 4, angle = 45;
    std::uint32_t color = 0;
    double alpha = 1, blurX = 4, blurY = 4, strength = 1;
    int quality = 1;
    bool inner = false, knockout = false, hideObject = false;
    // Being defaulted, the comparison takes in any field added later, so a new setting cannot be
    // missed by change detection.
    friend bool operator==(const DropShadowFilter&, const DropShadowFilter&) = default;
};

struct GlowFilter {
    std::uint32_t color = 0xFF0000;
    double alpha = 1, blurX = 6, blurY = 6, strength = 2;
    int quality = 1;
    bool inner = false, knockout = false;
    friend bool operator==(const GlowFilter&, const GlowFilter&) = default;
};

struct BevelFilter {
    double distance = 4, angle = 45;
    std::uint32_t highlightColor = 0xFFFFFF;
    double highlightAlpha = 1;
    std::uint32_t shadowColor = 0;
    double shadowAlpha = 1, blurX = 4, blurY = 4, strength = 1;
    int quality = 1;
    friend bool operator==(const BevelFilter&, const BevelFilter&) = default;
};

struct ColorMatrixFilter {
    // Four rows of five, one row per output channel. The ones at indices 0, 6, 12 and 18 pass each
    // channel through unchanged, and the last column adds nothing.
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    friend bool operator==(const ColorMatrixFilter&, const ColorMatrixFilter&) = default;
};

using BitmapFilter = std::variant<DropShadowFilter, GlowFilter, BevelFilter, ColorMatrixFilter>;
using FilterList = std::vector<BitmapFilter>;

}  // namespace platform

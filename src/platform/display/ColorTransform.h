/*
 * Maps each channel to value * multiplier + offset, and composes such maps so that nested nodes
 * can be folded into one. The tint helpers use only the offsets, on a 0 to 255 scale.
 */
#pragma once
#include <cstdint>

namespace platform {

// Per-channel multiply then offset, as a clip's colour transform. Setting `color` tints fully.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    // Full tint: multipliers 0, offsets from the colour.
    void setColor(std::uint32_t rgb) {
        // The alpha pair is left alone, so a half-faded object stays half faded when tinted.
        redMultiplier = greenMultiplier = blueMultiplier = 0;
        redOffset = (rgb >> 16) & 0xFF;
        greenOffset = (rgb >> 8) & 0xFF;
        blueOffset = rgb & 0xFF;
    }
    std::uint32_t color() const {
        // Reads the offsets alone, so the result is the full tint only while the colour
        // multipliers are 0.
        return (std::uint32_t(redOffset) & 0xFF) << 16 | (std::uint32_t(greenOffset) & 0xFF) << 8 |
               (std::uint32_t(blueOffset) & 0xFF);
    }
    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    // The outer transform applied after this one.
    ColorTransform concat(const ColorTransform& outer) const {
        // Substituting this result into the outer map gives (c * m1 + o1) * m2 + o2. With 0.5 and
        // 20 inside 2 and 10, the multiplier is 1 and the offset 20 * 2 + 10 = 50; in the opposite
        // order the offset would be 25.
        ColorTransform r;
        r.redMultiplier = redMultiplier * outer.redMultiplier;
        r.greenMultiplier = greenMultiplier * outer.greenMultiplier;
        r.blueMultiplier = blueMultiplier * outer.blueMultiplier;
        r.alphaMultiplier = alphaMultiplier * outer.alphaMultiplier;
        r.redOffset = redOffset * outer.redMultiplier + outer.redOffset;
        r.greenOffset = greenOffset * outer.greenMultiplier + outer.greenOffset;
        r.blueOffset = blueOffset * outer.blueMultiplier + outer.blueOffset;
        r.alphaOffset = alphaOffset * outer.alphaMultiplier + outer.alphaOffset;
        return r;
    }
    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

}  // namespace platform

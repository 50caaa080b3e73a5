#pragma once

#include <cstdint>

namespace platform {

// Per-channel multipliers and offsets (offsets in 0..255 units), applied as c' = c·m + o and clamped.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    // Every pixel takes the colour 0xRRGGBB and keeps its alpha.
    static ColorTransform tint(uint32_t rgb);
    static ColorTransform withAlpha(double alpha) {
        ColorTransform t;
        t.alphaMultiplier = alpha;
        return t;
    }

    // This transform applied after `inner` (a child's transform inside its parent's).
    ColorTransform after(const ColorTransform& inner) const;
    // The transformed colour (0xRRGGBB) and alpha (0..1).
    uint32_t applyToRgb(uint32_t rgb) const;
    double applyToAlpha(double alpha) const;
    // A 32-bit 0xAARRGGBB pixel, not premultiplied.
    uint32_t applyToArgb(uint32_t argb) const;
    bool isIdentity() const { return *this == ColorTransform(); }

    bool operator==(const ColorTransform&) const = default;
};

}  // namespace platform

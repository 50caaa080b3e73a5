/*
 * Combines and applies colour transforms. after folds a parent's and a child's transform into one
 * without clamping; only the apply methods clamp, the 8-bit channels through channel and a 0..1
 * alpha on its own.
 */
#include "platform/render/ColorTransform.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
uint32_t channel(uint32_t value, double multiplier, double offset) {
    // Clamped while still signed, as a negative sum would wrap in uint32_t; 200 · 1.5 gives 300,
    // stored as 255.
    return static_cast<uint32_t>(std::clamp(std::lround(value * multiplier + offset), 0L, 255L));
}
}  // namespace

ColorTransform ColorTransform::tint(uint32_t rgb) {
    ColorTransform t;
    t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 0;
    t.redOffset = (rgb >> 16) & 0xFF;
    t.greenOffset = (rgb >> 8) & 0xFF;
    t.blueOffset = rgb & 0xFF;
    return t;
}

ColorTransform ColorTransform::after(const ColorTransform& inner) const {
    ColorTransform t;
    t.redMultiplier = redMultiplier * inner.redMultiplier;
    t.greenMultiplier = greenMultiplier * inner.greenMultiplier;
    t.blueMultiplier = blueMultiplier * inner.blueMultiplier;
    t.alphaMultiplier = alphaMultiplier * inner.alphaMultiplier;
    // The inner offset is scaled by the outer multiplier: outer 0.5 and 10 over inner 1 and 100
    // give 0.5 and 60, so 100 becomes 110.
    t.redOffset = redOffset + redMultiplier * inner.redOffset;
    t.greenOffset = greenOffset + greenMultiplier * inner.greenOffset;
    t.blueOffset = blueOffset + blueMultiplier * inner.blueOffset;
    t.alphaOffset = alphaOffset + alphaMultiplier * inner.alphaOffset;
    return t;
}

uint32_t ColorTransform::applyToRgb(uint32_t rgb) const {
    return channel((rgb >> 16) & 0xFF, redMultiplier, redOffset) << 16 |
           channel((rgb >> 8) & 0xFF, greenMultiplier, greenOffset) << 8 |
           channel(rgb & 0xFF, blueMultiplier, blueOffset);
}

double ColorTransform::applyToAlpha(double alpha) const {
    // Offsets count in 255ths here: alpha 0.5 with offset 51 gives 0.7.
    return std::clamp(alpha * alphaMultiplier + alphaOffset / 255.0, 0.0, 1.0);
}

uint32_t ColorTransform::applyToArgb(uint32_t argb) const {
    return channel(argb >> 24, alphaMultiplier, alphaOffset) << 24 | applyToRgb(argb & 0xFFFFFF);
}

}  // namespace platform

#include "platform/camera/MeanColour.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Spreads a channel's total over the pixels by an error accumulator: no division per pixel.
struct ChannelSpread {
    uint32_t base;
    uint64_t remainder;
    uint64_t accumulated = 0;

    ChannelSpread(double mean, uint64_t count) {
        const double clamped = std::isfinite(mean) ? std::clamp(mean, 0.0, 255.0) : 0.0;
        const auto total = static_cast<uint64_t>(std::llround(clamped * static_cast<double>(count)));
        base = static_cast<uint32_t>(total / count);
        remainder = total % count;
    }
    uint32_t next(uint64_t count) {
        accumulated += remainder;
        const uint32_t carry = accumulated >= count ? 1u : 0u;
        accumulated -= carry * count;
        return base + carry;
    }
};

}  // namespace

void MeanColour::paint(ArgbBitmap& bitmap) const {
    const uint64_t count = bitmap.pixelCount();
    if (count == 0) return;
    ChannelSpread r(red, count), g(green, count), b(blue, count);
    uint32_t* pixels = bitmap.data();
    for (uint64_t i = 0; i < count; ++i) {
        pixels[i] = ArgbBitmap::argb(255, r.next(count), g.next(count), b.next(count));
    }
}

}  // namespace platform

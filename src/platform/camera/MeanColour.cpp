#include "platform/camera/MeanColour.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

// One channel's total split into a base level for every pixel and a number of pixels one level
// above it.
struct ChannelTotal {
    uint32_t base;
    uint64_t raised;
    uint32_t shift;

    ChannelTotal(double mean, uint64_t count, uint32_t shiftBits) : shift(shiftBits) {
        const double clamped = std::isfinite(mean) ? std::clamp(mean, 0.0, 255.0) : 0.0;
        const auto total = static_cast<uint64_t>(std::llround(clamped * static_cast<double>(count)));
        base = static_cast<uint32_t>(total / count);
        raised = total % count;
    }
    // Raised pixels before pixel index i: spread evenly over the rows.
    uint64_t raisedBefore(uint64_t i, uint64_t count) const { return i * raised / count; }
};

}  // namespace

// Filling runs of equal words keeps this to a few block fills per row, where a per-pixel spread
// would cost as much as the engine's whole analysis of the frame. Each row holds its share of the
// raised pixels at its start, so every row's mean is the colour's to within one level over the
// row, and the frame's to within one part in the pixel count.
void MeanColour::paint(ArgbBitmap& bitmap) const {
    const uint64_t count = bitmap.pixelCount();
    if (count == 0) return;
    std::array<ChannelTotal, 3> channels = {ChannelTotal(red, count, 16), ChannelTotal(green, count, 8),
                                            ChannelTotal(blue, count, 0)};
    const uint32_t baseWord = ArgbBitmap::argb(255, channels[0].base, channels[1].base, channels[2].base);
    const auto width = static_cast<uint64_t>(bitmap.width());
    uint32_t* pixels = bitmap.data();
    for (uint64_t rowStart = 0; rowStart < count; rowStart += width) {
        // Within the row, pixels before a channel's threshold are raised in that channel.
        std::array<std::pair<uint64_t, uint32_t>, 3> thresholds;
        for (size_t c = 0; c < channels.size(); ++c) {
            const uint64_t raisedInRow =
                channels[c].raisedBefore(rowStart + width, count) - channels[c].raisedBefore(rowStart, count);
            thresholds[c] = {raisedInRow, 1u << channels[c].shift};
        }
        std::sort(thresholds.begin(), thresholds.end());
        uint32_t word = baseWord;
        for (const auto& [threshold, unit] : thresholds) word += unit;
        uint64_t position = 0;
        for (const auto& [threshold, unit] : thresholds) {
            std::fill(pixels + rowStart + position, pixels + rowStart + threshold, word);
            position = threshold;
            word -= unit;
        }
        std::fill(pixels + rowStart + position, pixels + rowStart + width, word);
    }
}

}  // namespace platform

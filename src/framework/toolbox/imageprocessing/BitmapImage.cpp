#include "framework/toolbox/imageprocessing/BitmapImage.hpp"

#include <algorithm>

namespace {

// Red and blue are summed together in one 32-bit word, red in the upper half and blue in the lower:
// over 256 pixels neither half can exceed 65280, so the halves never carry into each other. Each
// block's sums are then added up in 64 bits, so no frame size overflows.
constexpr size_t BLOCK_PIXELS = 256;

struct ChannelSums {
    uint64_t red = 0;
    uint64_t green = 0;
    uint64_t blue = 0;
};

ChannelSums sumChannels(const uint32_t* pixels, size_t count) {
    ChannelSums sums;
    for (size_t start = 0; start < count; start += BLOCK_PIXELS) {
        const size_t end = std::min(count, start + BLOCK_PIXELS);
        uint32_t redAndBlue = 0, green = 0;
        for (size_t i = start; i < end; ++i) {
            const uint32_t word = pixels[i];
            redAndBlue += word & 0x00FF00FFu;
            green += (word >> 8) & 0xFFu;
        }
        sums.red += redAndBlue >> 16;
        sums.blue += redAndBlue & 0xFFFFu;
        sums.green += green;
    }
    return sums;
}

}  // namespace

BitmapImage::BitmapImage(const platform::ArgbBitmap& bitmap) {
    const size_t count = bitmap.pixelCount();
    if (count == 0) return;
    const ChannelSums sums = sumChannels(bitmap.data(), count);
    _averageRed = static_cast<uint32_t>(sums.red / count);
    _averageGreen = static_cast<uint32_t>(sums.green / count);
    _averageBlue = static_cast<uint32_t>(sums.blue / count);
    _averageRGB = _averageRed * 65536u + _averageGreen * 256u + _averageBlue;
    _averagePixelIntensity = (static_cast<double>(_averageRed) + _averageGreen + _averageBlue) / 3;
}

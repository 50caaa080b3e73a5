#include "framework/toolbox/imageprocessing/BitmapImage.hpp"

#include <algorithm>

namespace {

// 255 x 2^24 still fits in 32 bits, so a block of this many pixels sums in 32-bit lanes that the
// compiler can vectorise; the blocks add up in 64 bits, so no frame size overflows.
constexpr size_t BLOCK_PIXELS = size_t{1} << 24;

struct ChannelSums {
    uint64_t red = 0;
    uint64_t green = 0;
    uint64_t blue = 0;
};

ChannelSums sumChannels(const uint32_t* pixels, size_t count) {
    ChannelSums sums;
    for (size_t start = 0; start < count; start += BLOCK_PIXELS) {
        const size_t end = std::min(count, start + BLOCK_PIXELS);
        uint32_t red = 0, green = 0, blue = 0;
        for (size_t i = start; i < end; ++i) {
            const uint32_t word = pixels[i];
            red += (word >> 16) & 0xFFu;
            green += (word >> 8) & 0xFFu;
            blue += word & 0xFFu;
        }
        sums.red += red;
        sums.green += green;
        sums.blue += blue;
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

/*
 * Checks the sizes a driver reports against its buffer, then copies the pixels row by row as
 * opaque ARGB words.
 */
#include "platform/linux/V4l2Frames.hpp"

#include <limits>

namespace platform {

ArgbBitmap V4l2Frames::rgb24ToArgb(const uint8_t* buffer, size_t bufferBytes, uint32_t width, uint32_t height,
                                   uint32_t bytesPerLine) {
    constexpr uint32_t limit = static_cast<uint32_t>(std::numeric_limits<int32_t>::max());
    if (!buffer || width == 0 || height == 0 || width > limit || height > limit) return {};
    if (static_cast<uint64_t>(bytesPerLine) < static_cast<uint64_t>(width) * 3) return {};
    // The last row needs no padding: width 2, height 2 and a stride of 8 need 8 + 6 = 14 bytes,
    // not 16. The 64-bit sums keep large sizes from wrapping.
    const uint64_t needed = static_cast<uint64_t>(bytesPerLine) * (height - 1) + static_cast<uint64_t>(width) * 3;
    if (needed > bufferBytes) return {};
    ArgbBitmap bitmap(static_cast<int32_t>(width), static_cast<int32_t>(height));
    uint32_t* out = bitmap.data();
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* row = buffer + static_cast<size_t>(y) * bytesPerLine;
        for (uint32_t x = 0; x < width; ++x, row += 3) *out++ = ArgbBitmap::argb(255, row[0], row[1], row[2]);
    }
    return bitmap;
}

}  // namespace platform

#pragma once

#include "platform/camera/ArgbBitmap.hpp"

#include <cstddef>
#include <cstdint>

namespace platform {

// Conversion of the device's packed RGB24 rows (red, green, blue bytes) into ARGB words.
class V4l2Frames {
public:
    // An empty bitmap when the sizes do not fit the buffer: a row shorter than width x 3 bytes, or a
    // buffer shorter than height rows. A driver's answer is never read past its end.
    static ArgbBitmap rgb24ToArgb(const uint8_t* buffer, size_t bufferBytes, uint32_t width, uint32_t height,
                                  uint32_t bytesPerLine);
};

}  // namespace platform

// A driver's frame buffer with the sizes it claims: the first 12 bytes give width, height and bytes
// per line, the rest is the buffer. The conversion must never read past the buffer, and a bitmap it
// gives must have exactly the claimed size.

#include "platform/linux/V4l2Frames.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 12) return 0;
    uint32_t sizes[3];
    std::memcpy(sizes, data, sizeof sizes);
    // Keep claims small enough that a fitting buffer can exist, so that accepted frames are explored.
    const uint32_t width = sizes[0] % 512, height = sizes[1] % 512, bytesPerLine = sizes[2] % 2048;
    // A copy of exactly the claimed length, so that the sanitizer sees any read past its end.
    const std::vector<uint8_t> buffer(data + 12, data + size);
    const auto bitmap = platform::V4l2Frames::rgb24ToArgb(buffer.data(), buffer.size(), width, height, bytesPerLine);
    if (!bitmap.empty() &&
        (static_cast<uint32_t>(bitmap.width()) != width || static_cast<uint32_t>(bitmap.height()) != height)) {
        std::abort();
    }
    return 0;
}

#pragma once

#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <cstdlib>

namespace testing_support {

// Whether the pixel of a rendered picture is the colour 0xRRGGBB, give or take the antialiasing of an
// edge (per channel).
inline ::testing::AssertionResult pixelIs(const QImage& picture, int x, int y, uint32_t color, int tolerance = 24) {
    const uint32_t pixel = picture.pixel(x, y) & 0xFFFFFF;
    for (int shift : {16, 8, 0}) {
        const int have = static_cast<int>((pixel >> shift) & 0xFF), want = static_cast<int>((color >> shift) & 0xFF);
        if (std::abs(have - want) > tolerance)
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is 0x" << std::hex << pixel
                                                 << ", not 0x" << color;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support

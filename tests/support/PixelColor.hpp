#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>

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

// The contrast ratio of two colours 0xRRGGBB, from 1 (the same) to 21 (black on white), as readability
// guidelines measure it: 4.5 or more reads well for body text, 3 for large or bold text.
inline double contrastRatio(uint32_t first, uint32_t second) {
    const auto luminance = [](uint32_t color) {
        const auto linear = [](uint32_t channel) {
            const double c = channel / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear((color >> 16) & 0xFF) + 0.7152 * linear((color >> 8) & 0xFF) +
               0.0722 * linear(color & 0xFF);
    };
    const double a = luminance(first), b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// How a text painted in a box of the picture stands out from what lies behind it: the contrast of
// the pixel that differs most from the box's commonest colour (its background) with that colour.
// 1 when the box shows one colour only.
inline double inkContrast(const QImage& picture, const QRect& box) {
    std::map<uint32_t, int> counts;
    const QRect inside = box.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[picture.pixel(x, y) & 0xFFFFFF];
    if (counts.empty()) return 1;
    const uint32_t background =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    double best = 1;
    for (const auto& [color, count] : counts) best = std::max(best, contrastRatio(color, background));
    return best;
}

}  // namespace testing_support

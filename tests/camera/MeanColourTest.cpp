/*
 * Paints frames with fractional mean colours and measures them again, since a pixel holds whole
 * levels only and the fraction has to come from raising some of the pixels. One measure is exact,
 * to see the fraction; the other is BitmapImage, which truncates.
 */
#include "framework/toolbox/imageprocessing/BitmapImage.hpp"
#include "platform/camera/MeanColour.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using platform::ArgbBitmap;
using platform::MeanColour;

namespace {

struct Means {
    double red = 0, green = 0, blue = 0;
};

// Sums in double and does not truncate, unlike BitmapImage. The bitmap must not be empty, or the
// division gives NaN.
Means exactMeans(const ArgbBitmap& bitmap) {
    Means sums;
    for (size_t i = 0; i < bitmap.pixelCount(); ++i) {
        const uint32_t word = bitmap.data()[i];
        sums.red += (word >> 16) & 0xFF;
        sums.green += (word >> 8) & 0xFF;
        sums.blue += word & 0xFF;
    }
    const double n = static_cast<double>(bitmap.pixelCount());
    return {sums.red / n, sums.green / n, sums.blue / n};
}

TEST(MeanColour, PaintKeepsTheMeansToTheSecondDecimalBeforeTruncation) {
    const std::vector<MeanColour> colours = {{252.65, 44.459, 22.006}, {0, 255, 127.5}, {135.999, 0.004, 254.995}};
    for (const auto& colour : colours) {
        ArgbBitmap frame(230, 170);
        colour.paint(frame);
        const Means means = exactMeans(frame);
        // The frame has 230 * 170 = 39100 pixels, so one pixel raised by one level moves the mean
        // by 1 / 39100: the paint may be off by one such pixel at most.
        EXPECT_NEAR(means.red, colour.red, 1.0 / 39100) << colour.red;
        EXPECT_NEAR(means.green, colour.green, 1.0 / 39100) << colour.green;
        EXPECT_NEAR(means.blue, colour.blue, 1.0 / 39100) << colour.blue;
        for (int32_t y : {0, 85, 169}) {  // each row carries its share of the raised pixels
            ArgbBitmap row(230, 1);
            std::copy(frame.data() + y * 230, frame.data() + (y + 1) * 230, row.data());
            EXPECT_NEAR(exactMeans(row).red, colour.red, 1.0 / 230) << colour.red << " row " << y;
        }
        const BitmapImage image(frame);
        EXPECT_EQ(image.averageRed(), static_cast<uint32_t>(colour.red));
        EXPECT_EQ(image.averageGreen(), static_cast<uint32_t>(colour.green));
    }
}

TEST(MeanColour, PaintClampsOutOfRangeMeansAndIsOpaque) {
    ArgbBitmap frame(4, 4, 0);
    // The frame starts with alpha 0, so the opaque result shows that paint writes alpha too; 300
    // becomes 255 and -4 becomes 0.
    MeanColour{300, -4, 255}.paint(frame);
    EXPECT_EQ(frame.pixel(3, 3), 0xFFFF00FFu);
}

}  // namespace

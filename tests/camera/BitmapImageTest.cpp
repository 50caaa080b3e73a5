/*
 * Measures bitmaps of known colours and compares the channel means, the packed colour and the
 * intensity with values worked out by hand. The packed colour and the intensity both come from the
 * channel means after truncation, so fractions lost there never reach them.
 */
#include "framework/toolbox/imageprocessing/BitmapImage.hpp"

#include <gtest/gtest.h>

#include <vector>

using platform::ArgbBitmap;

namespace {

// One bitmap with its expected results; rgb packs the truncated means as red * 65536 + green * 256
// + blue. For the two pixels that is 655360 + 5120 + 32 = 660512, and the intensity is (10 + 20 +
// 32) / 3, not the 63.5 / 3 of the exact means.
struct MeansCase {
    const char* name;
    ArgbBitmap bitmap;
    uint32_t red, green, blue, rgb;
    double intensity;
};

TEST(BitmapImage, TruncatesEachChannelMeanAndAveragesTheTruncatedMeans) {
    const std::vector<MeansCase> cases = {
        // sums 21, 41 and 65 halved and truncated; alpha does not count
        {"two pixels",
         ArgbBitmap::fromPixels(2, 1, {ArgbBitmap::argb(255, 10, 20, 32), ArgbBitmap::argb(0, 11, 21, 33)}), 10, 20, 32,
         660512, 62.0 / 3},
        {"black", ArgbBitmap(230, 170, 0xFF000000u), 0, 0, 0, 0, 0},
        {"white", ArgbBitmap(230, 170, 0xFFFFFFFFu), 255, 255, 255, 0xFFFFFFu, 255},
        {"finger red", ArgbBitmap(3, 3, ArgbBitmap::argb(255, 200, 40, 30)), 200, 40, 30, 200u * 65536 + 40 * 256 + 30,
         90},
        {"empty counts as nothing", ArgbBitmap(), 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const BitmapImage image(c.bitmap);
        EXPECT_EQ(image.averageRed(), c.red) << c.name;
        EXPECT_EQ(image.averageGreen(), c.green) << c.name;
        EXPECT_EQ(image.averageBlue(), c.blue) << c.name;
        EXPECT_EQ(image.averageRGB(), c.rgb) << c.name;
        EXPECT_DOUBLE_EQ(image.averagePixelIntensity(), c.intensity) << c.name;
    }
}

// 4096 x 4097 white pixels sum to more than 2^32 per channel: a 32-bit sum would wrap and give a
// mean near 0.
TEST(BitmapImage, LargeFramesDoNotOverflowTheSums) {
    const BitmapImage image(ArgbBitmap(4096, 4097, 0xFFFFFFFFu));
    EXPECT_EQ(image.averageRed(), 255u);
    EXPECT_EQ(image.averageBlue(), 255u);
    EXPECT_DOUBLE_EQ(image.averagePixelIntensity(), 255);
}

}  // namespace

/*
 * Builds small bitmaps from sizes and pixel lists and draws one scaled into another, to fix which
 * sizes are refused, which count as empty and which source pixel each target pixel takes.
 */
#include "platform/camera/ArgbBitmap.hpp"
#include "platform/files/PlatformError.hpp"

#include <gtest/gtest.h>

using platform::ArgbBitmap;

namespace {

TEST(ArgbBitmap, RefusesPixelsThatDoNotMatchTheSize) {
    EXPECT_THROW(ArgbBitmap::fromPixels(2, 2, {1, 2, 3}), platform::PlatformError);
    EXPECT_THROW(ArgbBitmap::fromPixels(0, 5, {1}), platform::PlatformError);
    EXPECT_TRUE(ArgbBitmap::fromPixels(0, 0, {}).empty());
    EXPECT_TRUE(ArgbBitmap(-3, 4).empty());
}

TEST(ArgbBitmap, DrawScaledMapsEachPixelToTheNearestSourcePixel) {
    const ArgbBitmap source = ArgbBitmap::fromPixels(2, 2, {1, 2, 3, 4});
    ArgbBitmap target(4, 2);
    target.drawScaled(source);
    // Four columns over two: target columns 0 and 1 take source column 0, and 2 and 3 take column
    // 1. The rows map one to one.
    EXPECT_EQ(std::vector<uint32_t>(target.data(), target.data() + 8), (std::vector<uint32_t>{1, 1, 2, 2, 3, 3, 4, 4}));
    ArgbBitmap shrunk(1, 1);
    shrunk.drawScaled(source);
    EXPECT_EQ(shrunk.pixel(0, 0), 1u);
}

}  // namespace

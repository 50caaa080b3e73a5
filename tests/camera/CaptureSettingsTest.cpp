#include "platform/camera/CameraMode.hpp"
#include "platform/camera/FrameRateMeter.hpp"

#include <gtest/gtest.h>

using platform::CameraMode;
using platform::CaptureSettings;

namespace {

TEST(CaptureSettings, TakesTheNearestModeByTheKeepSizeRule) {
    const std::vector<CameraMode> modes = {{640, 480, 5, 30}, {320, 240, 15, 15}, {1280, 720, 30, 60}};
    struct Case {
        int32_t width, height;
        double fps;
        bool keepSize;
        CaptureSettings expected;
    };
    const std::vector<Case> cases = {
        {640, 480, 20, true, {640, 480, 20}},     // a mode of that size and rate
        {640, 480, 20, false, {640, 480, 20}},
        {230, 170, 20, true, {320, 240, 15}},     // size first: the nearest size, rate brought into range
        {230, 170, 20, false, {640, 480, 20}},    // rate first: the only other mode holding 20
        {1280, 720, 20, true, {1280, 720, 30}},
        {1920, 1080, 60, false, {1280, 720, 60}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CaptureSettings::choose(modes, c.width, c.height, c.fps, c.keepSize), c.expected)
            << c.width << "x" << c.height << "@" << c.fps << (c.keepSize ? " keep size" : " keep rate");
    }
    EXPECT_EQ(CaptureSettings::choose({}, 230, 170, 20, false), (CaptureSettings{230, 170, 20}));
}

TEST(FrameRateMeter, CountsTheFramesOfTheLastSecondAndFallsToZero) {
    platform::FrameRateMeter meter;
    EXPECT_EQ(meter.framesPerSecond(0), 0);
    for (uint64_t t = 0; t <= 2000; t += 50) meter.frameAt(t);
    EXPECT_DOUBLE_EQ(meter.framesPerSecond(2000), 20);
    EXPECT_DOUBLE_EQ(meter.framesPerSecond(2500), 20);  // the frames from 1550 on
    EXPECT_EQ(meter.framesPerSecond(3000), 0);          // one frame left within the second
    meter.frameAt(3000);
    meter.frameAt(3000);
    EXPECT_EQ(meter.framesPerSecond(3000), 0);          // no time span: not an infinity
}

}  // namespace

/*
 * Feeds evenly grey frames with made-up times to a motion detector and checks what each one
 * reports. The answer has three states: true when motion starts, false when it ends, and no value
 * when nothing changes. Each frame is compared with the one before it, so the order of the calls
 * matters.
 */
#include "platform/camera/MotionDetector.hpp"

#include <gtest/gtest.h>

using platform::ArgbBitmap;
using platform::MotionDetector;

namespace {

ArgbBitmap grey(uint32_t level) { return ArgbBitmap(32, 24, ArgbBitmap::argb(255, level, level, level)); }

TEST(MotionDetector, StartsOnAChangeAboveTheLevelAndEndsAfterTheTimeOut) {
    MotionDetector detector;
    detector.setMotionLevel(25, 2000);
    EXPECT_EQ(detector.addFrame(grey(100), 0), std::nullopt);     // nothing to compare with yet
    EXPECT_EQ(detector.addFrame(grey(101), 50), std::nullopt);    // a pulse-sized change
    EXPECT_EQ(detector.activityLevel(), 2);
    // Compared with true itself, as a plain truth test on the optional would also pass for a
    // contained false.
    EXPECT_EQ(detector.addFrame(grey(117), 100), true);           // 16 grey levels: level 25
    EXPECT_EQ(detector.activityLevel(), 25);
    EXPECT_EQ(detector.addFrame(grey(160), 150), std::nullopt);   // still moving
    EXPECT_EQ(detector.addFrame(grey(160), 2100), std::nullopt);  // still within the time-out
    // The last change came at 150, so the 2000 ms are up at exactly 2150; at 2100 only 1950 had
    // passed.
    EXPECT_EQ(detector.addFrame(grey(160), 2150), false);
    EXPECT_FALSE(detector.active());
    EXPECT_EQ(detector.addFrame(grey(255), 2200), true);          // a full swing is level 100
    EXPECT_EQ(detector.activityLevel(), 100);
}

TEST(MotionDetector, KeepsLevelsInRangeAndForgetsOnReset) {
    MotionDetector detector;
    detector.setMotionLevel(250, -5);
    EXPECT_EQ(detector.motionLevel(), 100);
    EXPECT_EQ(detector.motionTimeout(), 0);
    detector.setMotionLevel(10, 0);
    detector.addFrame(grey(0), 0);
    EXPECT_EQ(detector.addFrame(grey(200), 10), true);
    detector.reset();
    EXPECT_FALSE(detector.active());
    // Against the forgotten frame this would be a change of 200 grey levels and would start motion
    // again.
    EXPECT_EQ(detector.addFrame(grey(0), 20), std::nullopt);  // the last frame was forgotten
    EXPECT_EQ(detector.addFrame(ArgbBitmap(), 30), std::nullopt);
}

}  // namespace

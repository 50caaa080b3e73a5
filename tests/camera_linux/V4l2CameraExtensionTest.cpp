/*
 * Checks the Linux camera pieces without any hardware: the conversion of RGB rows to ARGB pixels,
 * the answers of the extension when its video device is missing, and the search for a torch LED.
 * Temporary folders stand in for the LED directory, so brightness files can be written, switched
 * through LedTorch and read back.
 */
#include "platform/linux/LedTorch.hpp"
#include "platform/linux/V4l2CameraExtension.hpp"
#include "platform/linux/V4l2Frames.hpp"

#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <fstream>

using platform::NativeValue;
using platform::V4l2CameraExtension;

namespace {

// Gives the first line without its line break, or an empty string when the file cannot be opened.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string content;
    std::getline(file, content);
    return content;
}

TEST(V4l2Frames, ConvertsRowsWithPaddingAndRefusesShortBuffers) {
    // Two rows of two pixels, each row padded to 8 bytes.
    const std::vector<uint8_t> rows = {200, 40, 30, 1, 2, 3, 0, 0, 10, 20, 30, 255, 255, 255};
    // The buffer has 14 bytes, 8 for the padded first row and 6 for the last, whose padding may be
    // absent. That is the least that will do: 13 bytes are refused just below.
    const auto bitmap = platform::V4l2Frames::rgb24ToArgb(rows.data(), rows.size(), 2, 2, 8);
    ASSERT_EQ(bitmap.pixelCount(), 4u);
    EXPECT_EQ(bitmap.pixel(0, 0), 0xFFC8281Eu);
    EXPECT_EQ(bitmap.pixel(1, 0), 0xFF010203u);
    EXPECT_EQ(bitmap.pixel(0, 1), 0xFF0A141Eu);
    EXPECT_EQ(bitmap.pixel(1, 1), 0xFFFFFFFFu);
    EXPECT_TRUE(platform::V4l2Frames::rgb24ToArgb(rows.data(), rows.size() - 1, 2, 2, 8).empty());
    // Two pixels of three bytes need a row of 6, so 5 cannot hold them.
    EXPECT_TRUE(platform::V4l2Frames::rgb24ToArgb(rows.data(), rows.size(), 2, 2, 5).empty());  // row too short
    // This width is one more than a signed 32-bit integer can hold.
    EXPECT_TRUE(platform::V4l2Frames::rgb24ToArgb(rows.data(), rows.size(), 0x80000000u, 1, 8).empty());
    EXPECT_TRUE(platform::V4l2Frames::rgb24ToArgb(nullptr, 0, 2, 2, 8).empty());
}

TEST(V4l2CameraExtension, WithoutADeviceAnswersThatNothingIsSupported) {
    testing_support::TempDir leds;
    // Neither the device path nor any LED exists in the empty folder.
    V4l2CameraExtension extension({leds.path() / "video9", leds.path()});
    EXPECT_EQ(extension.call("isSupported", {}), NativeValue{false});
    EXPECT_EQ(extension.call("isFlashSupported", {}), NativeValue{false});
    EXPECT_EQ(extension.call("startCamera", {int32_t{230}, int32_t{170}, int32_t{20}}), NativeValue{false});
    EXPECT_EQ(extension.call("getFrameBuffer", {}), NativeValue{});
    EXPECT_EQ(extension.call("currentFPS", {}), NativeValue{0.0});
    EXPECT_EQ(extension.call("stopCamera", {}), NativeValue{});
    // An unknown method gives the empty value, just as stopCamera does with nothing running.
    EXPECT_EQ(extension.call("zoom", {}), NativeValue{});
    // Too few arguments, and of the wrong type, also end in a plain false.
    EXPECT_EQ(extension.call("startCamera", {std::string("230")}), NativeValue{false});
}

TEST(LedTorch, FindsAWritableTorchAndLightsItAtFullBrightness) {
    testing_support::TempDir leds;
    // A second LED that is no torch stands beside the right one, so find has to choose between
    // them.
    leds.write("input3::capslock/brightness", "0\n");
    leds.write("white:torch/brightness", "0\n");
    leds.write("white:torch/max_brightness", "180\n");
    const auto torch = platform::LedTorch::find(leds.path());
    ASSERT_TRUE(torch.has_value());
    EXPECT_EQ(torch->path().filename(), "white:torch");
    ASSERT_TRUE(torch->setLit(true));
    // The value written is the one read from max_brightness.
    EXPECT_EQ(readFile(torch->path() / "brightness"), "180");
    ASSERT_TRUE(torch->setLit(false));
    EXPECT_EQ(readFile(torch->path() / "brightness"), "0");

    V4l2CameraExtension extension({leds.path() / "video9", leds.path()});
    // The flash depends on the LED folder alone: it is supported although the video device is
    // missing.
    EXPECT_EQ(extension.call("isFlashSupported", {}), NativeValue{true});
    EXPECT_FALSE(platform::LedTorch::find(leds.path() / "missing").has_value());
}

}  // namespace

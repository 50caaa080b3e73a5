/*
 * Checks the path from a text of timed mean colours to frames drawn by a camera. Parsing and
 * loading come first, with the exact message for each refused input. The playback tests then
 * attach a RecordedCamera to a Video and move a VirtualRuntime's clock by hand, so each frame
 * falls at a known millisecond after the capture began. The last test loads real recordings and is
 * skipped where there are none.
 */
#include "platform/camera/RecordedCamera.hpp"
#include "platform/camera/Video.hpp"
#include "platform/files/PlatformError.hpp"
#include "platform/runtime/VirtualRuntime.hpp"

#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using platform::MeanColourRecording;
using platform::RecordedCamera;
using platform::VirtualRuntime;

namespace {

// Two frames share the time 67: equal times are accepted, while a time that goes backwards is
// refused. At playback the later of the two is the one seen.
const char* const RECORDING =
    "time,R,G,B\r\n"
    "0,165.606,44.459,22.006\r\n"
    "33,165.616,44.273,21.78\r\n"
    "67,165.432,43.88,21.495\r\n"
    "67,165.0,43.0,21.0\r\n"
    "140,164.997,43.492,21.292\r\n";

TEST(MeanColourRecording, ReadsFramesAndRefusesBadLinesWithTheirNumber) {
    const auto recording = MeanColourRecording::parse(RECORDING, "ppg.csv");
    ASSERT_EQ(recording.frames().size(), 5u);
    EXPECT_EQ(recording.frames()[1].captureTimeMs, 33u);
    EXPECT_DOUBLE_EQ(recording.frames()[1].colour.blue, 21.78);
    // The duration is the time of the last frame.
    EXPECT_EQ(recording.durationMs(), 140u);

    const std::vector<std::pair<const char*, const char*>> refused = {
        {"", "ppg.csv: the recording is empty"},
        {"time,R,G,B\n", "ppg.csv: the recording has no frames"},
        {"t,R,G,B\n0,1,2,3\n", "ppg.csv line 1: the header must be \"time,R,G,B\""},
        {"time,R,G,B\n0,1,2\n", "ppg.csv line 2: expected 4 comma-separated values, found 3"},
        {"time,R,G,B\n0,1,x,3\n", "ppg.csv line 2: \"x\" is not a number"},
        {"time,R,G,B\n0,1,NaN,3\n", "ppg.csv line 2: \"NaN\" is not a number"},
        {"time,R,G,B\n0,1,2,3\n\n0,256,2,3\n", "ppg.csv line 4: a channel mean must lie within 0 ... 255"},
        {"time,R,G,B\n-1,1,2,3\n", "ppg.csv line 2: the time must be 0 ms or more"},
        {"time,R,G,B\n4294967296,1,2,3\n", "ppg.csv line 2: the time is too large: at most 4294967295 ms"},
        {"time,R,G,B\n0,1e400,2,3\n", "ppg.csv line 2: \"1e400\" is not a number"},
        {"time,R,G,B\n0,\x1b[2J\xff,2,3\n", "ppg.csv line 2: \"\\x1b[2J\\xff\" is not a number"},
        {"time,R,G,B\n50,1,2,3\n49,1,2,3\n", "ppg.csv line 3: the time goes backwards"},
    };
    for (const auto& [text, message] : refused) {
        try {
            MeanColourRecording::parse(text, "ppg.csv");
            // Reached only when parse did not throw, so an input accepted by mistake fails the
            // test instead of passing silently.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const platform::PlatformError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
    EXPECT_THROW(MeanColourRecording::load("/nonexistent/ppg.csv"), platform::PlatformError);
}

// Only a regular file is read: a folder, and a stream without end, are refused, and so is a file past
// the limit, before it is read rather than found to be no recording. A path is outside text: its line
// break stands escaped, whether the file cannot be read or holds no recording.
TEST(MeanColourRecording, LoadsLineByLineWithinItsLimit) {
    testing_support::TempDir folder;
    const auto path = folder.write("ppg.csv", RECORDING);
    EXPECT_EQ(MeanColourRecording::load(path).frames().size(), 5u);

    const auto huge = folder.write("huge.csv", RECORDING);
    // Growing the valid recording to one byte past the limit keeps its first lines good, so the
    // size alone is the reason for the refusal.
    std::filesystem::resize_file(huge, MeanColourRecording::MAXIMUM_BYTES + 1);
    const std::string shownFolder = folder.path().string();
    const std::vector<std::pair<std::filesystem::path, std::string>> refused = {
        {folder.path(), shownFolder + ": is a folder, not a regular file"},
        {"/dev/zero", "/dev/zero: is a character device, not a regular file"},
        {huge, shownFolder + "/huge.csv: too large (more than 16777216 bytes)"},
        {folder.path() / "gone\nppg.csv", shownFolder + "/gone\\x0appg.csv: No such file or directory"},
        {folder.write("bad\nppg.csv", "0,1,2,3\n"),
         shownFolder + "/bad\\x0appg.csv line 1: the header must be \"time,R,G,B\""},
    };
    for (const auto& [source, message] : refused) {
        try {
            MeanColourRecording::load(source);
            ADD_FAILURE() << "accepted: " << source;
        } catch (const platform::PlatformError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST(RecordedCamera, EachPollSeesTheLatestFrameWhoseTimeHasPassed) {
    VirtualRuntime runtime;
    runtime.advance(500);
    auto camera = std::make_shared<RecordedCamera>(MeanColourRecording::parse(RECORDING, "ppg.csv"));
    platform::Video video(230, 170);
    video.attachCamera(camera);
    struct Poll {
        uint32_t atMs;
        double red;
    };
    // Display frames every 50 ms from the start of the capture at 500.
    const std::vector<Poll> polls = {{500, 165.606}, {550, 165.616}, {600, 165.0}, {630, 165.0}, {640, 164.997}};
    // Counted from 500, the frames fall due at 500, 533, 567, 567 and 640. The poll at 550 sees
    // the second, 600 and 630 both see the later frame of 567, and 640 sees the last one in the
    // very millisecond it is due.
    for (const auto& poll : polls) {
        // The clock moves by the difference to the poll's time, so the polls must be listed in
        // ascending order.
        runtime.advance(poll.atMs - runtime.getTimer());
        platform::ArgbBitmap frame(230, 170);
        ASSERT_TRUE(video.draw(frame));
        double red = 0;
        for (size_t i = 0; i < frame.pixelCount(); ++i) red += (frame.data()[i] >> 16) & 0xFF;
        // Pixels hold whole reds, so a mean such as 165.606 must come from a mixture of
        // neighbouring values over the frame. With 230 * 170 = 39100 pixels, one pixel off by one
        // moves the mean by 1/39100, which is the tolerance.
        EXPECT_NEAR(red / static_cast<double>(frame.pixelCount()), poll.red, 1.0 / 39100) << poll.atMs;
    }
    EXPECT_TRUE(camera->finished());
    // The first frame of 67 ms was replaced before any poll saw it, yet it counts as delivered.
    EXPECT_EQ(camera->framesDelivered(), 5u);
}

// However long the capture was stopped, a new capture plays the recording again from its start.
TEST(RecordedCamera, StartsPartWayAndPlaysFromThereAgainAtEachCapture) {
    VirtualRuntime runtime;
    auto camera = std::make_shared<RecordedCamera>(MeanColourRecording::parse(RECORDING, "ppg.csv"), 30);
    platform::Video video(230, 170);
    // Draws into a single pixel, which takes the mean as a whole number, and gives -1 when the
    // camera has no frame to draw.
    const auto redOfTheCurrentFrame = [&camera] {
        platform::ArgbBitmap frame(1, 1);
        return camera->drawFrame(frame) ? static_cast<int>((frame.data()[0] >> 16) & 0xFF) : -1;
    };
    video.attachCamera(camera);
    runtime.runUntilIdle();
    EXPECT_EQ(camera->framesDelivered(), 0u);  // the first frame at or after 30 ms comes 3 ms in
    runtime.advance(150);
    // Starting at 30 ms skips the frame at 0; the others come 3, 37, 37 and 110 ms into the
    // capture.
    EXPECT_EQ(camera->framesDelivered(), 4u);
    EXPECT_TRUE(camera->finished());
    EXPECT_EQ(redOfTheCurrentFrame(), 165);  // the last frame, 164.997

    video.attachCamera(nullptr);
    runtime.advance(60000);
    video.attachCamera(camera);
    EXPECT_FALSE(camera->finished());
    // The playback position starts over from 30 ms, so the frame of 33 ms is again due after 3 ms.
    // The delivery count runs on from the 4 of the first capture.
    runtime.advance(3);
    EXPECT_EQ(camera->framesDelivered(), 5u);
    EXPECT_EQ(redOfTheCurrentFrame(), 166);  // the frame of 33 ms, 165.616
    runtime.advance(150);
    EXPECT_EQ(camera->framesDelivered(), 8u);
    EXPECT_TRUE(camera->finished());
}

TEST(RecordedCamera, PlaysTheSharedRecordings) {
    const char* dataDir = std::getenv("TEMBREL_DATA_DIR");
    // The null test must come first, because a path cannot be built from a null pointer.
    if (!dataDir || !std::filesystem::is_directory(std::filesystem::path(dataDir) / "ppg")) {
        GTEST_SKIP() << "no recordings in TEMBREL_DATA_DIR";
    }
    for (const char* subject : {"subject_05", "subject_08", "subject_20"}) {
        const auto path = std::filesystem::path(dataDir) / "ppg" / subject / "PPG.csv";
        const auto recording = MeanColourRecording::load(path);
        EXPECT_GT(recording.frames().size(), 2000u) << subject;
        EXPECT_GT(recording.durationMs(), 60000u) << subject;
    }
}

}  // namespace

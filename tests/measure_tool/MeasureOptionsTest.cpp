/*
 * Checks how command-line arguments become a MeasureOptions, and how MeasureCamera::create turns
 * those options into a camera. Bad arguments end in a MeasureOptionsError whose text is compared
 * word for word, so a changed message needs a change here too. The content of a recording is not
 * looked at until the camera is created, and trouble with it is a PlatformError instead.
 */
#include "MeasureCamera.hpp"
#include "MeasureOptions.hpp"

#include "platform/camera/RecordedCamera.hpp"
#include "platform/files/PlatformError.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

namespace {

// The list starts at the first option, with no program name in front.
MeasureOptions parse(std::vector<std::string> arguments) { return MeasureOptions::parse(arguments); }

TEST(MeasureOptions, DefaultsAndBothOptionForms) {
    const auto defaults = parse({"--synthetic"});
    EXPECT_EQ(defaults.source, MeasureOptions::Source::Synthetic);
    EXPECT_EQ(defaults.durationS, 30u);
    EXPECT_EQ(defaults.timeoutS, 10u);
    EXPECT_TRUE(defaults.smart);
    EXPECT_FALSE(defaults.json);
    // Without --fps the rate stays unset, so that it can be told apart from one the user gave.
    EXPECT_FALSE(defaults.synthetic.framesPerSecond.has_value());

    // Mixes "--name=value" and "--name value" on purpose. The fractions 84.375, 40.5 and 1.5 are
    // exact in binary, so the doubles can be compared with EXPECT_EQ.
    const auto synthetic = parse({"--synthetic", "--rate=84.375", "--colour", "180,50,40.5", "--amplitude", "1.5",
                                  "--fps=24", "--duration", "0", "--timeout=15", "--smart", "off", "--json"});
    EXPECT_EQ(synthetic.synthetic.pulseRateBpm, 84.375);
    EXPECT_EQ(synthetic.synthetic.fingerColour, (platform::MeanColour{180, 50, 40.5}));
    EXPECT_EQ(synthetic.synthetic.pulseAmplitude, 1.5);
    EXPECT_EQ(synthetic.synthetic.framesPerSecond, 24);
    EXPECT_EQ(synthetic.durationS, 0u);
    EXPECT_EQ(synthetic.timeoutS, 15u);
    EXPECT_FALSE(synthetic.smart);
    EXPECT_TRUE(synthetic.json);

    const auto recording = parse({"--csv", "PPG.csv", "--start-ms", "5000"});
    EXPECT_EQ(recording.source, MeasureOptions::Source::Recording);
    EXPECT_EQ(recording.csvPath, "PPG.csv");
    EXPECT_EQ(recording.startMs, 5000u);
    // --help is accepted without a source, although an empty argument list is refused.
    EXPECT_TRUE(parse({"--help"}).help);
}

TEST(MeasureOptions, RefusesWithAClearReason) {
    // Some options have two rules. For --duration, -1 and 2.5 fail as whole numbers from 0 to
    // 3600, while 14 passes that check and fails the next, which allows 0 or at least 15. The
    // upper bound of --start-ms is the largest 32-bit unsigned value.
    const std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
        {{}, "give one of --csv FILE, --synthetic and --play FILE"},
        {{"--csv", "a.csv", "--synthetic"}, "give one of --csv FILE, --synthetic and --play FILE"},
        {{"--synthetic", "--csv"}, "--csv needs a value"},
        {{"--synthetic", "--speed", "2"}, "unknown option \"--speed\""},
        {{"--synthetic", "--json=yes"}, "--json takes no value"},
        {{"--synthetic", "--duration", "-1"}, "--duration takes a whole number from 0 to 3600, not \"-1\""},
        {{"--synthetic", "--duration", "2.5"}, "--duration takes a whole number from 0 to 3600, not \"2.5\""},
        {{"--synthetic", "--duration", "14"}, "--duration takes 0 (no limit) or at least 15 seconds, not \"14\""},
        {{"--synthetic", "--timeout", "9"}, "--timeout takes a whole number from 10 to 3600, not \"9\""},
        {{"--synthetic", "--smart", "yes"}, "--smart takes on or off, not \"yes\""},
        {{"--synthetic", "--rate", "fast"}, "--rate takes a number from 1 to 300, not \"fast\""},
        {{"--synthetic", "--colour", "200,40"},
         "--colour takes three channel means from 0 to 255 as R,G,B, not \"200,40\""},
        {{"--synthetic", "--colour", "200,40,300"},
         "--colour takes three channel means from 0 to 255 as R,G,B, not \"200,40,300\""},
        // Beyond the range of a number: refused, not read as 0.
        {{"--csv", "a.csv", "--start-ms", "1e400"},
         "--start-ms takes a whole number from 0 to 4294967295, not \"1e400\""},
        {{"--synthetic", "--start-ms", "10"}, "--start-ms does not apply to --synthetic"},
        {{"--csv", "a.csv", "--rate", "60"}, "--rate does not apply to --csv"},
    };
    for (const auto& [arguments, message] : refused) {
        try {
            MeasureOptions::parse(arguments);
            // Reached only when parse returned without throwing.
            ADD_FAILURE() << "accepted: " << message;
        } catch (const MeasureOptionsError& error) {
            // One side is a std::string, so this compares the text and not two pointers.
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST(MeasureCamera, OpensTheRecordingOrRefusesItClearly) {
    testing_support::TempDir folder;
    const auto path = folder.write("PPG.csv", "time,R,G,B\n0,200,40,30\n40,201,41,31\n");
    // The start may fall exactly on the last frame, at 40 ms. Both frames are still in the
    // recording: the start does not cut away the earlier one.
    auto options = parse({"--csv", path.string(), "--start-ms", "40"});
    const auto camera = std::dynamic_pointer_cast<platform::RecordedCamera>(MeasureCamera::create(options));
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->recording().frames().size(), 2u);

    // One millisecond past the last frame nothing is left to play, so the camera is refused.
    options.startMs = 41;
    EXPECT_THROW(MeasureCamera::create(options), platform::PlatformError);
    options.csvPath = folder.path() / "missing.csv";
    EXPECT_THROW(MeasureCamera::create(options), platform::PlatformError);
    EXPECT_NE(std::dynamic_pointer_cast<platform::SyntheticCamera>(MeasureCamera::create(parse({"--synthetic"}))),
              nullptr);
}

}  // namespace

/*
 * Runs whole measures through MeasureSession::run, from synthetic signals, a generated recording
 * and, where present, real ones. A measure that goes wrong still returns an outcome, with its
 * ending type and exit status 1. Only trouble with files, such as a missing recording or a record
 * that cannot be saved, is thrown as a PlatformError.
 */
#include "MeasureSession.hpp"

#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"
#include "platform/files/PlatformError.hpp"
#include "support/TempDir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <numbers>
#include <sstream>

namespace {

MeasureOutcome measure(std::vector<std::string> arguments) {
    return MeasureSession::run(MeasureOptions::parse(arguments));
}

// Rates on a bin of the spectrum come out as themselves, rounded: 9.375 bpm apart at 20 frames a second.
TEST(MeasureSession, SyntheticBinCentredRatesGiveThemselvesAsTheMean) {
    // 56.25, 75 and 93.75 are 6, 8 and 10 times 9.375, so each lies on a bin. The mean is a whole
    // number: 56.25 becomes 56 and 93.75 becomes 94.
    const std::vector<std::pair<const char*, int32_t>> rates = {{"56.25", 56}, {"75", 75}, {"93.75", 94}};
    for (const auto& [rate, expected] : rates) {
        const auto outcome = measure({"--synthetic", "--rate", rate});
        EXPECT_EQ(outcome.kind, MeasureOutcome::Kind::Valid) << rate;
        EXPECT_EQ(outcome.KVRmean, expected) << rate;
        EXPECT_EQ(outcome.endingType, "NORMAL_ENDING") << rate;
        EXPECT_EQ(outcome.exitStatus(), 0) << rate;
    }
}

TEST(MeasureSession, PrintsEveryRunTickAndEndsSmartlyOrAtTheRunLimit) {
    std::vector<MeasureOutcome::LiveHeartRate> live;
    const auto smart = MeasureSession::run(MeasureOptions::parse({"--synthetic"}),
                                           [&](const MeasureOutcome::LiveHeartRate& rate) { live.push_back(rate); });
    // ASSERT keeps front() and back() from being called on an empty list. The callback sees the
    // same ticks that the outcome keeps in heartRates.
    ASSERT_EQ(live.size(), 14u);
    EXPECT_TRUE(live.front().signalLost);
    EXPECT_EQ(live.back().runSeconds, 14u);
    EXPECT_EQ(live.back().KVR, 75);
    EXPECT_EQ(smart.heartRates.size(), live.size());
    EXPECT_EQ(smart.nbSamples, 15u);
    // The length covers more than the run: 21 s in all against 14 run ticks.
    EXPECT_EQ(smart.actualMeasureDurationS, 21u);

    // With the smart ending off, the run goes on to its 20 s limit. MEASURE_TIMEOUT is then the
    // expected ending and the result still counts as valid, unlike the timeouts of finger
    // detection and calibration.
    const auto timed = measure({"--synthetic", "--smart", "off", "--duration", "20"});
    EXPECT_EQ(timed.endingType, "MEASURE_TIMEOUT");
    EXPECT_EQ(timed.kind, MeasureOutcome::Kind::Valid);
}

TEST(MeasureSession, FailuresAreOutcomesWithTheirEndingType) {
    // The wait for a finger lasts as long as --timeout says, hence the 12 s below.
    const auto noFinger = measure({"--synthetic", "--colour", "120,120,120", "--timeout", "12"});
    EXPECT_EQ(noFinger.kind, MeasureOutcome::Kind::Failed);
    EXPECT_EQ(noFinger.endingType, "FINGER_DETECTION_TIMEOUT");
    EXPECT_EQ(noFinger.actualMeasureDurationS, 12u);
    EXPECT_EQ(noFinger.exitStatus(), 1);
    // This dark red gets past finger detection, as its ending type shows, but calibration never
    // succeeds on it.
    const auto dark = measure({"--synthetic", "--colour", "30,5,4"});
    EXPECT_EQ(dark.endingType, "CALIBRATION_TIMEOUT");
}

// A record that cannot be written is an error with its reason, not a result: a folder or a FIFO as
// the path (which stays a FIFO), or a file in a folder that cannot be written (root writes there all
// the same).
TEST(MeasureSession, ARecordThatIsNotSavedIsAnError) {
    testing_support::TempDir folder;
    const auto fifo = folder.path() / "measure.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto locked = folder.path() / "locked";
    std::filesystem::create_directory(locked);
    // Written before the folder loses its write permission. The file keeps its own mode, so the
    // refusal expected below comes from the folder.
    folder.write("locked/measure.bin", "an earlier record");
    // The execute bit stays, since without it the path inside the folder could not even be
    // reached.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::vector<std::pair<std::filesystem::path, std::string>> cases = {
        {folder.path(), "is a folder"},
        {fifo, "is a FIFO, not a regular file"},
        {locked / "measure.bin", "Permission denied"},
    };
    for (const auto& [path, reason] : cases) {
        // Permission bits do not stop root, so the save would succeed and the case would fail for
        // no good reason.
        if (reason == "Permission denied" && ::geteuid() == 0) {
            std::cout << "skipped the read-only folder: root writes into it\n";
            continue;
        }
        try {
            measure({"--synthetic", "--record", path.string()});
            ADD_FAILURE() << "saved to " << path;
        } catch (const platform::PlatformError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr("the measure record was not saved: ")) << path;
            EXPECT_THAT(error.what(), ::testing::HasSubstr(reason)) << path;
        }
    }
    // Gives the write permission back, because the folder's contents cannot be removed without it.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    // The refused save must not have put a regular file in place of the FIFO.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

TEST(MeasureSession, AnUnlimitedRunIsStoppedWhenTheRecordingRunsOut) {
    std::ostringstream csv;
    csv << "time,R,G,B\n";
    for (uint32_t t = 0; t <= 28000; t += 33) {
        // 1.25 beats a second are 75 bpm, the mean expected below. A row every 33 ms gives about
        // 30 frames a second, and the last one is at 27984 ms.
        const double pulse = 2 * std::sin(2 * std::numbers::pi * 1.25 * t / 1000.0);
        csv << t << "," << 200 + pulse << "," << 40 + pulse << "," << 30 + pulse << "\n";
    }
    testing_support::TempDir folder;
    const auto path = folder.write("PPG.csv", csv.str());
    // A duration of 0 sets no limit, so the end of the recording stops the run. The ending type is
    // that of a stop by the user, and the note carries the actual reason.
    const auto outcome = measure({"--csv", path.string(), "--duration", "0"});
    EXPECT_EQ(outcome.note, "the recording ran out");
    EXPECT_EQ(outcome.endingType, "ENDED_BY_USER");
    EXPECT_EQ(outcome.KVRmean, 75);
    EXPECT_THROW(measure({"--csv", (folder.path() / "missing.csv").string()}), platform::PlatformError);
}

// Real fingertips: each recording must end in a result or a clear failure, never a crash.
TEST(MeasureSession, TheSharedRecordingsRunToAnOutcome) {
    const char* dataDir = std::getenv("TEMBREL_DATA_DIR");
    // The null check comes first, because a path must not be built from a null pointer. GTEST_SKIP
    // leaves the test at once, so the loop below runs only with the folder present.
    if (!dataDir || !std::filesystem::is_directory(std::filesystem::path(dataDir) / "ppg")) {
        GTEST_SKIP() << "no recordings in TEMBREL_DATA_DIR";
    }
    for (const char* subject : {"subject_05", "subject_08", "subject_20"}) {
        const auto path = std::filesystem::path(dataDir) / "ppg" / subject / "PPG.csv";
        const auto outcome = measure({"--csv", path.string()});
        // No heart rate is checked: valid or failed, the measure only has to end with an ending
        // type that has a name.
        EXPECT_FALSE(outcome.endingType.empty()) << subject;
        EXPECT_FALSE(outcome.endingType.starts_with("UNKNOWN")) << subject;
    }
}

}  // namespace

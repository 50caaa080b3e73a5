/*
 * Fills in outcomes by hand, without running a measure, and pins the live line, the closing line,
 * the JSON and the exit status made from them.
 */
#include "MeasureOutcome.hpp"

#include <gtest/gtest.h>

namespace {

TEST(MeasureOutcome, PrintsEachKindOfEndAsALineAndAsJson) {
    MeasureOutcome valid;
    // The values are the run second, KVR, KVRmean and whether the signal was lost; -1 stands for
    // no value. With the signal lost, the live line leaves KVR out and prints only the mean.
    valid.heartRates = {{1, -1, -1, true}, {2, 75, 75, false}};
    valid.kind = MeasureOutcome::Kind::Valid;
    valid.status = "FINISHED_VALID";
    valid.endingType = "NORMAL_ENDING";
    valid.KVRmean = 75;
    valid.nbSamples = 15;
    valid.nbValidSamples = 15;
    valid.actualMeasureDurationS = 21;
    EXPECT_EQ(MeasureOutcome::liveLine(valid.heartRates[0]), "run 1 s: pulse signal lost, KVRmean -1");
    EXPECT_EQ(MeasureOutcome::liveLine(valid.heartRates[1]), "run 2 s: KVR 75, KVRmean 75");
    EXPECT_EQ(valid.outcomeLine(), "valid result: KVRmean 75 bpm from 15 samples (15 valid), NORMAL_ENDING after 21 s");
    EXPECT_EQ(valid.toJson(),
              "{\"heartRates\":[{\"runSeconds\":1,\"KVR\":-1,\"KVRmean\":-1,\"signalLost\":true},"
              "{\"runSeconds\":2,\"KVR\":75,\"KVRmean\":75,\"signalLost\":false}],"
              "\"outcome\":\"valid\",\"status\":\"FINISHED_VALID\",\"endingType\":\"NORMAL_ENDING\",\"KVRmean\":75,"
              "\"nbSamples\":15,\"nbValidSamples\":15,\"actualMeasureDuration\":21}");
    EXPECT_EQ(valid.exitStatus(), 0);

    MeasureOutcome failed;
    // kind is left unset: a new outcome counts as failed until told otherwise.
    failed.status = "FAILED";
    failed.endingType = "FINGER_DETECTION_TIMEOUT";
    failed.actualMeasureDurationS = 10;
    failed.note = "said \"no\"";
    EXPECT_EQ(failed.outcomeLine(), "measure failed: FINGER_DETECTION_TIMEOUT after 10 s (said \"no\")");
    EXPECT_NE(failed.toJson().find("\"outcome\":\"failed\""), std::string::npos);
    // The quotes inside the note are escaped in the JSON but printed as they are in the closing
    // line.
    EXPECT_NE(failed.toJson().find("\"note\":\"said \\\"no\\\"\""), std::string::npos);
    EXPECT_EQ(failed.exitStatus(), 1);

    MeasureOutcome nonValid = valid;
    nonValid.kind = MeasureOutcome::Kind::NonValid;
    nonValid.KVRmean = -1;
    // rfind with position 0 can match only at the start, so a result of 0 means the line begins
    // with this text.
    EXPECT_EQ(nonValid.outcomeLine().rfind("no valid result: KVRmean -1 bpm", 0), 0u);
    // A measure that ran to its end without a valid result exits with 1, just like a failed one.
    EXPECT_EQ(nonValid.exitStatus(), 1);
}

}  // namespace

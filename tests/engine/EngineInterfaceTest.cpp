/*
 * Pins down the texts and default values that the engine's small value types show to the outside:
 * names of ids, the configuration listing, number formatting, event types, error messages and the
 * empty measure result. No engine is built here and no time passes; each test calls a type
 * directly and compares what it returns. The listings are compared as exact text, so a change in
 * wording, order or number format shows up here first.
 */
#include "framework/healthsensors/pulsesensor/PulseMeasureEndingsEnum.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureStatusEnum.hpp"
#include "framework/healthsensors/pulsesensor/measuredata/PulseMeasureResult.hpp"
#include "framework/toolbox/dataprocessing/NumberText.hpp"
#include "healthsensors/veltrin/engine/VeltrinConfiguration.hpp"
#include "healthsensors/veltrin/engine/VeltrinError.hpp"
#include "healthsensors/veltrin/engine/VeltrinEvents.hpp"
#include "healthsensors/veltrin/engine/VeltrinStatesEnum.hpp"

#include "support/PopUpRecorder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

TEST(EngineEnumerations, NamesAndUnknownIds) {
    // Ids 1 and 11 are the two ends of the range, so 0 and 12, just outside it, must give the
    // fallback text instead of reading past the names.
    EXPECT_EQ(VeltrinStatesEnum::toString(1), "INIT_STATE");
    EXPECT_EQ(VeltrinStatesEnum::toString(11), "RESET_STATE");
    EXPECT_EQ(VeltrinStatesEnum::toString(0), "UNKNOWN STATE ID!");
    EXPECT_EQ(VeltrinStatesEnum::toString(12), "UNKNOWN STATE ID!");

    // The statuses count from 0, unlike the states and the endings, so the value tried below the
    // range is -1.
    EXPECT_EQ(PulseMeasureStatusEnum::toString(0), "INITIALIZING");
    EXPECT_EQ(PulseMeasureStatusEnum::toString(7), "CALIBRATING LOW LIGHT");
    EXPECT_EQ(PulseMeasureStatusEnum::toString(10), "CALIBRATING NON RELIABLE SAMPLE");
    EXPECT_EQ(PulseMeasureStatusEnum::toString(11), "FINISHED_NONVALID");
    EXPECT_EQ(PulseMeasureStatusEnum::toString(15), "RESET");
    EXPECT_EQ(PulseMeasureStatusEnum::toString(16), "UNKNOWN MEASURE STATUS ID!");
    EXPECT_EQ(PulseMeasureStatusEnum::toString(-1), "UNKNOWN MEASURE STATUS ID!");

    EXPECT_EQ(PulseMeasureEndingsEnum::toString(1), "FINGER_DETECTION_TIMEOUT");
    EXPECT_EQ(PulseMeasureEndingsEnum::toString(6), "ENDED_BY_USER");
    EXPECT_EQ(PulseMeasureEndingsEnum::toString(0), "UNKNOWN MEASURE ENDING ID!");
}

TEST(VeltrinConfiguration, ListingMatchesTheStoredForm) {
    // The whole text is compared, which fixes the order of the settings, the units in the labels,
    // the number format and the line break after the last entry. A setting that is added, moved or
    // given a new value needs the same change here.
    const std::string golden =
        "--------------- Veltrin Configuration -------------\n"
        "SENSOR_ENGINE_VERSION: v1.5\n"
        "CAM_HEIGHT (px): 170\n"
        "CAM_WIDTH (px): 230\n"
        "CAM_QUALITY (0-100): 100\n"
        "CAM_BANDWIDTH: 0\n"
        "MIN_STAGE_FRAME_RATE (Hz): 10\n"
        "STD_STAGE_FRAME_RATE (Hz): 20\n"
        "FINGER_DETECTION_RATE (Hz): 1\n"
        "MIN_FINGER_DETECTION_TIMEOUT (s): 10\n"
        "FINGER_DETECTION_COLOUR_RATIO_THRESHOLD: 0.7\n"
        "FINGER_MOTION_LEVEL (0-100): 25\n"
        "CALIBRATION_CALCULATION_WINDOW (ms): 3000\n"
        "CALIBRATION_RATE (Hz): 1\n"
        "CALIBRATION_TIMEOUT (s): 15\n"
        "CALIBRATION_LIGHT_INTENSITY_THRESHOLD: 15\n"
        "DIM_LIGHT_INTENSITY_THRESHOLD: 30\n"
        "PSQ_LOW_THRESHOLD: 0.02\n"
        "PSQ_HIGH_THRESHOLD: 5\n"
        "PSA_CALCULATION_RATE (Hz): 5\n"
        "PSA_CALCULATION_WINDOW (ms): 1500\n"
        "PSA_THRESHOLD: 1\n"
        "KVR_CALCULATION_WINDOW (ms): 5000\n"
        "KVR_SLOWLY_VARYING_COMPONENT_EXTRACTION_WINDOW (ms): 1000\n"
        "KVR_FAST_VARYING_COMPONENT_SMOOTHING_WINDOW (nb of frames): 3\n"
        "KVR_CALCULATION_RATE (ms): 1\n"
        "KVR_LOW_THRESHOLD (bpm): 30\n"
        "KVR_HIGH_THRESHOLD (bpm): 220\n"
        "PCR_THRESHOLD: 2\n"
        "MIN_MEASURE_RUN_DURATION (s): 15\n"
        "MIN_RELIABLE_DATASET_SIZE: 9\n";
    EXPECT_EQ(VeltrinConfiguration::toString(), golden);
}

TEST(NumberText, ShortestDecimalForms) {
    const double inf = std::numeric_limits<double>::infinity();
    // The pairs hold the edge cases of the format: negative zero loses its sign, a third keeps the
    // 16 digits needed to read the same double back, 1e-7 is still written out while 1.5e-8 takes
    // an exponent, and a large exponent carries a plus sign.
    const std::pair<double, const char*> cases[] = {
        {10, "10"},           {0.7, "0.7"},         {0.02, "0.02"},     {5000, "5000"},   {-3, "-3"},
        {-0.0, "0"},          {73.5, "73.5"},       {1.0 / 3, "0.3333333333333333"},   {1e21, "1e+21"},
        {1e-7, "0.0000001"},  {1.5e-8, "1.5e-8"},   {NAN, "NaN"},       {inf, "Infinity"}, {-inf, "-Infinity"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberText::of(value), text) << text;
}

TEST(VeltrinEvents, SharedBubblingEventsAndTheirListing) {
    // Listeners register under these type strings, not under the names of the constants, so
    // changing a string silently disconnects whoever still uses the old one.
    EXPECT_EQ(VeltrinEvents::KVR_UPDATED_EVENT.type(), "KVRupdated");
    EXPECT_EQ(VeltrinEvents::INCOMPATIBLE_STAGE_FRAMERATE_EVENT.type(), "incompatibleStageFrameRate");
    EXPECT_TRUE(VeltrinEvents::FINGER_DETECTED_EVENT.bubbles());
    EXPECT_FALSE(VeltrinEvents::FINGER_DETECTED_EVENT.cancelable());

    const std::string listing = VeltrinEvents::toString();
    // With a start position of 0, rfind can match only at the very beginning, which makes this a
    // prefix test.
    EXPECT_EQ(listing.rfind("--------------- Veltrin custom Events list -------------\nWEBCAM_DETECTED_EVENT: ", 0),
              0u);
    EXPECT_NE(listing.find("\nPLAYING_MEASURE_EVENT: [Event type=\"playingMeasure\" bubbles=true cancelable=false]"),
              std::string::npos);
    // Unlike the configuration listing, this one ends without a line break.
    EXPECT_NE(listing.back(), '\n');
}

TEST(VeltrinError, TechnicalTextNamesTheEnginePackage) {
    testing_support::PopUpRecorder popUps;
    const VeltrinError error(ErrorManager::COMMAND_NOT_AUTHORIZED);
    // The message is made of the qualified class name, the general text of the error, its number
    // and then the detail. No detail was passed here, so it ends after the colon and the space.
    EXPECT_EQ(error.message(),
              "com.quarlix.healthsensors.veltrin.engine::VeltrinError: Command not allowed in this mode/from this "
              "state (error_id = 2): ");
}

TEST(PulseMeasureResult, DefaultsAndBenchmarkSetters) {
    PulseMeasureResult result;
    // Not set is -1 for the rates and the device but NaN for the other means. NaN compares unequal
    // even to itself, so those need isnan instead of EXPECT_EQ.
    EXPECT_EQ(result.KVRmean(), -1);
    EXPECT_TRUE(std::isnan(result.PCRmean()) && std::isnan(result.PSQmean()) && std::isnan(result.PSAmean()) &&
                std::isnan(result.PSMmean()));
    EXPECT_EQ(result.nbSamples(), 0);
    EXPECT_EQ(result.nbValidSamples(), 0);
    EXPECT_EQ(result.benchmarkKVR(), -1);
    EXPECT_EQ(result.benchmarkDevice(), -1);
    // An unset device goes through the id names and gives their fallback text, while an unset rate
    // is printed as the plain -1.
    EXPECT_EQ(result.toString(),
              "--------------- Pulse Measure Results -------------\n"
              "KVRmean: -1\nPCRmean: NaN\nPSQmean: NaN\nPSAmean: NaN\nPSMmean: NaN\nnbSamples: 0\nnbValidSamples: 0\n"
              "benchmarkKVR: -1\nbenchmarkDevice: UNKNOWN BENCHMARK DEVICE ID!\n");
    result.setBenchmarkKVR(72);
    result.setBenchmarkDevice(2);
    EXPECT_EQ(result.benchmarkKVR(), 72);
    EXPECT_EQ(result.benchmarkDevice(), 2);
    // The short constructor takes KVRmean first and PCRmean second; swapped arguments would
    // compile and fail only here.
    EXPECT_NE(PulseMeasureResult(75, 4.5).toString().find("KVRmean: 75\nPCRmean: 4.5\n"), std::string::npos);
}

}  // namespace

/*
 * Checks the record that a measure leaves behind: how it is listed as text, and that it survives
 * being encoded to AMF3 and decoded again. The first two tests fill the record types by hand, the
 * others run a whole measure through EngineFixture and read the record from the engine. One of
 * these uses the fixture's default mode and the other mode 2, which differ in whether the samples
 * themselves are stored.
 */
#include "../run/EngineFixture.hpp"

#include "healthsensors/veltrin/engine/VeltrinConfiguration.hpp"
#include "healthsensors/veltrin/engine/measuredata/PulseMeasureData.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinRecordTypes.hpp"
#include "platform/amf3/Amf3.hpp"

namespace engine_tests {
namespace {

// Parts that were not filled in are listed as NULL instead of being left out, and the remaining
// fields show their defaults. A status left at 0 therefore reads INITIALIZING, while the ending
// type has no name yet.
TEST(PulseMeasureData, AnEmptyRecordListsItsMissingParts) {
    const PulseMeasureData record;
    const std::string expected =
        "Veltrin Configuration: NULL\n\n"
        "Pulse Measure Settings: NULL\n\n"
        "Pulse Measure Environment: NULL\n\n"
        "------------- Pulse Measure Parameters -------------\n"
        "mean FPS: NaN\n"
        "mean FCR: NaN\n"
        "signalsBuffer Length: 0\n"
        "pulseSignalBuffer Length: 0\n"
        "measureEndingType: UNKNOWN MEASURE ENDING ID!\n"
        "measure status: INITIALIZING\n"
        "\n"
        "Pulse Measure Result: NULL\n"
        "\n"
        "----------------------------------------------------\n";
    EXPECT_EQ(record.toString(), expected);
}

TEST(PulseMeasureData, SettingsAndResultListings) {
    PulseMeasureSettings settings;
    // The fields are set in another order than they are listed: the listing puts the calculation
    // rate before the window.
    settings.camFPS = 20;
    settings.fcr = 20;
    settings.measureRunDuration = 30;
    settings.KVRcalculationWindow = 5000;
    settings.KVRcalculationRate = 1;
    EXPECT_EQ(settings.toString(),
              "--------------- Pulse Measure Settings -------------\n"
              "fps: 20\nfcr: 20\nmeasure run duration(s): 30\nKVR calculation Rate(Hz): 1\n"
              "KVR calculation Window(ms): 5000\n");
    // The arguments are the five means, then the number of samples and of valid samples. The
    // fractions used are exact in binary, so they print in full. The benchmark fields are left
    // alone and must come out as not set.
    const auto result = PulseMeasureResultSerializable::from(PulseMeasureResult(75, 4.5, 2.125, 3, 80.25, 15, 14));
    EXPECT_EQ(result.toString(),
              "------------- Pulse Measure Results -------------\n"
              "KVRmean: 75\nPCRmean: 4.5\nPSQmean: 2.125\nPSAmean: 3\nPSMmean: 80.25\nnbSamples: 15\n"
              "nbValidSamples: 14\nbenchmarkKVR: -1\nbenchmarkMethod: UNKNOWN BENCHMARK METHOD ID!\n"
              "benchmarkDevice: UNKNOWN BENCHMARK DEVICE ID!\n");
}

TEST_F(EngineFixture, AMeasureLeavesItsRecordWhichStoresAndReadsBackAlike) {
    buildReady(ScriptedCameraSensor::finger(75));
    start(30);
    runToEnd();
    const PulseMeasureData& record = engine->pulseMeasureData();
    EXPECT_FALSE(record.pulseSignalSamples.has_value());  // capture mode keeps no stored samples
    EXPECT_EQ(record.veltrinConfiguration, VeltrinConfiguration::toString());
    // The listing checked below names these two numbers: ending 5 is NORMAL_ENDING and status 12
    // is FINISHED_VALID.
    EXPECT_EQ(record.measureEndingType, 5);
    EXPECT_EQ(record.measureStatus, 12);
    // 1 s of finger detection, 6 s of calibration and 14 s of run.
    EXPECT_EQ(record.actualMeasureDuration, 21u);
    EXPECT_FALSE(record.signalsBuffer.empty());
    EXPECT_EQ(record.pulseMeasureResult->KVRmean, 75);
    EXPECT_EQ(record.veltrinMeasurementConditions->webcamModel, "scripted camera");
    EXPECT_EQ(record.pulseMeasureSettings->measureRunDuration, 30u);
    const std::string listing = record.toString();
    EXPECT_NE(listing.find("measureEndingType: NORMAL_ENDING\nmeasure status: FINISHED_VALID\n"), std::string::npos);

    const std::string bytes = platform::Amf3::encode(record);
    const auto back = platform::Amf3::decode<PulseMeasureData>(bytes);
    // Comparing listings covers the single values and the nested parts in one step.
    EXPECT_EQ(back.toString(), listing);
    EXPECT_EQ(back.pulseSignalBuffer.size(), record.pulseSignalBuffer.size());
    // The listing gives only the length of this buffer, so its contents need a comparison of their
    // own.
    EXPECT_EQ(back.signalsBuffer, record.signalsBuffer);
    // Both class names have to be in the bytes, since a typed AMF3 object carries its class name.
    // Renaming one changes the stored form.
    EXPECT_NE(bytes.find("quarlix.healthsensors.veltrin.PulseMeasureData"), std::string::npos);
    EXPECT_NE(bytes.find("quarlix.healthsensors.veltrin.RGBSignalsData"), std::string::npos);
}

TEST_F(EngineFixture, RecordModeKeepsTheStoredFormOfEverySample) {
    // buildReady has no mode parameter, so connecting and authorising are done by hand to get mode
    // 2.
    build(ScriptedCameraSensor::finger(75), {}, 2);
    engine->connectCamera();
    engine->authorizeCamera();
    start(30);
    runToEnd();
    const auto& stored = engine->pulseMeasureData().pulseSignalSamples;
    ASSERT_TRUE(stored.has_value());
    // The stored list must match the live one in length, and its first entry is then compared
    // field by field with the first live sample.
    ASSERT_EQ(stored->size(), engine->pulseSignalSamples().size());
    const auto& first = stored->front();
    const auto& sample = engine->pulseSignalSamples().front();
    EXPECT_EQ(first.pulseSignalDataVector, sample.signalDataSet());
    EXPECT_EQ(first.KVR, 75);
    EXPECT_EQ(first.PCR, sample.PCR());
    EXPECT_EQ(first.FPS, 20);
    EXPECT_TRUE(first.isValidSample);
    const auto back = platform::Amf3::decode<PulseMeasureData>(platform::Amf3::encode(engine->pulseMeasureData()));
    ASSERT_TRUE(back.pulseSignalSamples.has_value());
    EXPECT_EQ(back.pulseSignalSamples->size(), stored->size());
    // The last entry is read back as well, which would show a decoder that loses its place
    // somewhere along the list.
    EXPECT_EQ(back.pulseSignalSamples->back().pulseSignalDataVector, stored->back().pulseSignalDataVector);
}

}  // namespace
}  // namespace engine_tests

/*
 * Supplies the record that the codec and file tests share, and the means to alter it once encoded.
 * Rewriting reads the bytes into a tree of AMF3 values, visits the tree to edit each object of one
 * type, and writes the tree out again. In this way a test can produce bytes that the encoder
 * itself would not write.
 */
#include "RecordFixture.hpp"

#include "healthsensors/veltrin/engine/MeasureRecordCodec.hpp"
#include "healthsensors/veltrin/engine/VeltrinConfiguration.hpp"
#include "platform/amf3/Amf3Array.hpp"
#include "platform/amf3/Amf3Reader.hpp"
#include "platform/amf3/Amf3Vector.hpp"
#include "platform/amf3/Amf3Writer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace records_tests {

namespace {

// Five points, 50 apart in time and 0.25 in amplitude. With a first time of 1000 and an offset of
// 0.5 they run from 80.5 at 1000 to 81.5 at 1200, which agrees with the minimum and maximum below.
// An invalid sample carries -1 and NaN in place of two results.
VeltrinSignalSampleSerializable storedSample(uint32_t firstTime, double amplitudeOffset, bool valid) {
    VeltrinSignalSampleSerializable sample;
    for (uint32_t i = 0; i < 5; ++i)
        sample.pulseSignalDataVector.push_back({80.0 + amplitudeOffset + i * 0.25, firstTime + 50 * i});
    sample.isValidSample = valid;
    sample.minValue = 80.0 + amplitudeOffset;
    sample.maxValue = 81.0 + amplitudeOffset;
    sample.PSM = 80.5;
    sample.PSA = 1.0;
    sample.KVR = valid ? 75 : -1;
    sample.PCR = valid ? 4.25 : NAN;
    sample.PSQ = 0.5;
    sample.FCR = 20.0;
    sample.FPS = 20.0;
    return sample;
}

// Goes through sealed fields and vector items, and through nothing else. Children come before
// their object, so an edit may reorder or add fields without disturbing the loop over them. The
// value is const, yet edits take effect because objects are held by shared pointers. Visited
// objects are not recorded, so the tree must have no cycles.
void visit(const platform::Amf3Value& value, const std::string& typeName,
           const std::function<void(platform::Amf3Object&)>& edit) {
    if (const auto* object = value.as<std::shared_ptr<platform::Amf3Object>>()) {
        for (const auto& field : (*object)->sealedValues) visit(field, typeName, edit);
        if ((*object)->className() == typeName) edit(**object);
    } else if (const auto* vector = value.as<std::shared_ptr<platform::Amf3Vector<platform::Amf3Value>>>()) {
        for (const auto& item : (*vector)->items) visit(item, typeName, edit);
    }
}

}  // namespace

// Each call gives the same values, and tests rely on this when they compare against a fresh copy.
// Several values are there to strain the encoding: a large time, a negative zero, an infinity and
// NaNs.
PulseMeasureData smallRecord() {
    PulseMeasureData record;
    for (uint32_t i = 0; i < 3; ++i) {
        RGBSignalsData frame;
        frame.captureTime = 50 * i;
        frame.averageRed = 200;
        frame.averageGreen = 40 + i;
        frame.averageBlue = 30;
        // Packs the three colours into one number, a byte for each: for the first frame 200 *
        // 65536 + 40 * 256 + 30 = 13117470.
        frame.averageRGB = 200 * 65536 + (40 + i) * 256 + 30;
        frame.averagePixelIntensity = (200.0 + 40 + i + 30) / 3;
        record.signalsBuffer.push_back(frame);
    }
    // Replaces 100 and still comes after 0 and 50, so the times keep ascending.
    record.signalsBuffer[2].captureTime = 300000000;  // beyond the 29-bit integers
    // The amplitudes repeat 80, 80.5 and 81, at times from 25 to 375.
    for (uint32_t i = 0; i < 8; ++i) record.pulseSignalBuffer.push_back({80.0 + (i % 3) * 0.5, 25 + 50 * i});
    record.pulseSignalBuffer[3].amplitude = -0.0;
    record.pulseSignalSamples = std::vector{storedSample(0, 0.0, true), storedSample(1000, 0.5, false)};
    VeltrinMeasurementConditions conditions;
    conditions.userName = "MyFirstName";
    conditions.webcamModel = "synthetic camera";
    conditions.gender = 0;
    record.veltrinMeasurementConditions = conditions;
    // Taken from the running code, so the record matches the constants of the program that loads
    // it.
    record.veltrinConfiguration = VeltrinConfiguration::toString();
    PulseMeasureSettings settings;
    settings.camFPS = 20;
    settings.fcr = 20;
    settings.measureRunDuration = 30;
    settings.KVRcalculationWindow = 5000;
    settings.KVRcalculationRate = 1;
    record.pulseMeasureSettings = settings;
    record.measureEndingType = 5;
    record.measureStatus = 12;
    record.actualMeasureDuration = 21;
    record.meanFPS = 20;
    record.meanFCR = std::numeric_limits<double>::infinity();
    PulseMeasureResultSerializable result;
    result.KVRmean = 75;
    result.PCRmean = 4.25;
    result.PSQmean = 0.5;
    result.PSAmean = NAN;
    result.PSMmean = 80.5;
    // Agrees with the two samples stored above, of which the first is valid.
    result.nbSamples = 2;
    result.nbValidSamples = 1;
    record.pulseMeasureResult = result;
    return record;
}

std::string rewritten(const std::string& bytes, const std::string& typeName,
                      const std::function<void(platform::Amf3Object&)>& edit) {
    // Accepts every class name, so that records with unknown types can be edited too; refusing
    // them is left to the record decoder.
    const auto value = platform::Amf3Reader::readOne(bytes, [](const std::string&) { return true; });
    // If no object has this type, nothing is edited and no error is raised.
    visit(value, typeName, edit);
    return platform::Amf3Writer::write(value);
}

// Finds the value through the index of its name. The reference points into the object and holds
// only until its list of values grows or is replaced. A misspelled name throws, so a test cannot
// go on with an edit that never happened.
platform::Amf3Value& fieldOf(platform::Amf3Object& object, const std::string& name) {
    const auto& names = object.traits->sealedNames;
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) throw std::logic_error("no field " + name + " in " + object.className());
    return object.sealedValues[size_t(found - names.begin())];
}

}  // namespace records_tests

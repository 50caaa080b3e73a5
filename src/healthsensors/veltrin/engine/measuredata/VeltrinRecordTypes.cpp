/*
 * Describes each measure record to the AMF3 registry as a type name plus a list of field names
 * bound to member pointers. The names are written out by hand, separately from the C++ members, so
 * renaming a member leaves the stored name alone, while editing a string here changes the stored
 * form. A field added to a record struct is not stored until it is listed here as well.
 */
#include "healthsensors/veltrin/engine/measuredata/VeltrinRecordTypes.hpp"

#include "healthsensors/veltrin/engine/measuredata/PulseMeasureData.hpp"
#include "platform/amf3/Amf3.hpp"

#include <string>

void VeltrinRecordTypes::registerTypes(platform::Amf3Registry& registry) {
    const std::string prefix = PREFIX;
    // The fields follow the struct's order, with the window before the rate, unlike the text
    // listing.
    registry.define<PulseMeasureSettings>(prefix + "PulseMeasureSettings")
        .field("camFPS", &PulseMeasureSettings::camFPS)
        .field("fcr", &PulseMeasureSettings::fcr)
        .field("measureRunDuration", &PulseMeasureSettings::measureRunDuration)
        .field("KVRcalculationWindow", &PulseMeasureSettings::KVRcalculationWindow)
        .field("KVRcalculationRate", &PulseMeasureSettings::KVRcalculationRate);
    // The first five fields are inherited. A pointer to an inherited member has the base class's
    // member type even when written with the derived name, so field() has to accept members of a
    // base. The type name is built from PREFIX and differs from QUALIFIED_CLASS_NAME, which
    // ClassRegistry uses; the two are not interchangeable.
    registry.define<VeltrinMeasurementConditions>(prefix + "VeltrinMeasurementConditions")
        .field("businessCustomerID", &VeltrinMeasurementConditions::businessCustomerID)
        .field("memberID", &VeltrinMeasurementConditions::memberID)
        .field("userName", &VeltrinMeasurementConditions::userName)
        .field("gender", &VeltrinMeasurementConditions::gender)
        .field("ageGroup", &VeltrinMeasurementConditions::ageGroup)
        .field("lightSource", &VeltrinMeasurementConditions::lightSource)
        .field("webcamType", &VeltrinMeasurementConditions::webcamType)
        .field("webcamModel", &VeltrinMeasurementConditions::webcamModel)
        .field("webcamModelByUser", &VeltrinMeasurementConditions::webcamModelByUser);
    // This record is stored by itself in pulseSignalBuffer, one amplitude and one capture time per
    // entry.
    registry.define<SignalData>(prefix + "SignalData")
        .field("amplitude", &SignalData::amplitude)
        .field("captureTime", &SignalData::captureTime);
    // Everything but FPS is inherited from the general pulse sample, so FPS stands last, after the
    // base fields.
    registry.define<VeltrinSignalSampleSerializable>(prefix + "VeltrinSignalSampleSerializable")
        .field("pulseSignalDataVector", &VeltrinSignalSampleSerializable::pulseSignalDataVector)
        .field("slowlyVaryingComponentExtractionWindow",
               &VeltrinSignalSampleSerializable::slowlyVaryingComponentExtractionWindow)
        .field("smoothedFastVaryingComponentSmoothingWindow",
               &VeltrinSignalSampleSerializable::smoothedFastVaryingComponentSmoothingWindow)
        .field("isValidSample", &VeltrinSignalSampleSerializable::isValidSample)
        .field("minValue", &VeltrinSignalSampleSerializable::minValue)
        .field("maxValue", &VeltrinSignalSampleSerializable::maxValue)
        .field("PSM", &VeltrinSignalSampleSerializable::PSM)
        .field("PSA", &VeltrinSignalSampleSerializable::PSA)
        .field("KVR", &VeltrinSignalSampleSerializable::KVR)
        .field("PCR", &VeltrinSignalSampleSerializable::PCR)
        .field("PSQ", &VeltrinSignalSampleSerializable::PSQ)
        .field("FCR", &VeltrinSignalSampleSerializable::FCR)
        .field("FPS", &VeltrinSignalSampleSerializable::FPS);
    // captureTime is the inherited field and goes first; the colour means follow in the order of
    // the struct.
    registry.define<RGBSignalsData>(prefix + "RGBSignalsData")
        .field("captureTime", &RGBSignalsData::captureTime)
        .field("averagePixelIntensity", &RGBSignalsData::averagePixelIntensity)
        .field("averageRGB", &RGBSignalsData::averageRGB)
        .field("averageRed", &RGBSignalsData::averageRed)
        .field("averageGreen", &RGBSignalsData::averageGreen)
        .field("averageBlue", &RGBSignalsData::averageBlue);
    // benchmarkMethod is stored although from() leaves it at -1, so a record made that way carries
    // -1 there.
    registry.define<PulseMeasureResultSerializable>(prefix + "PulseMeasureResultSerializable")
        .field("KVRmean", &PulseMeasureResultSerializable::KVRmean)
        .field("PCRmean", &PulseMeasureResultSerializable::PCRmean)
        .field("PSQmean", &PulseMeasureResultSerializable::PSQmean)
        .field("PSAmean", &PulseMeasureResultSerializable::PSAmean)
        .field("PSMmean", &PulseMeasureResultSerializable::PSMmean)
        .field("nbSamples", &PulseMeasureResultSerializable::nbSamples)
        .field("nbValidSamples", &PulseMeasureResultSerializable::nbValidSamples)
        .field("benchmarkKVR", &PulseMeasureResultSerializable::benchmarkKVR)
        .field("benchmarkMethod", &PulseMeasureResultSerializable::benchmarkMethod)
        .field("benchmarkDevice", &PulseMeasureResultSerializable::benchmarkDevice);
    // The outer record refers to the six types above through its buffers and optional parts. It
    // stores actualMeasureDuration and pulseSignalSamples, which toString() leaves out, so a
    // stored record holds more than its listing shows.
    registry.define<PulseMeasureData>(prefix + "PulseMeasureData")
        .field("signalsBuffer", &PulseMeasureData::signalsBuffer)
        .field("pulseSignalBuffer", &PulseMeasureData::pulseSignalBuffer)
        .field("pulseSignalSamples", &PulseMeasureData::pulseSignalSamples)
        .field("veltrinMeasurementConditions", &PulseMeasureData::veltrinMeasurementConditions)
        .field("veltrinConfiguration", &PulseMeasureData::veltrinConfiguration)
        .field("pulseMeasureSettings", &PulseMeasureData::pulseMeasureSettings)
        .field("measureEndingType", &PulseMeasureData::measureEndingType)
        .field("measureStatus", &PulseMeasureData::measureStatus)
        .field("actualMeasureDuration", &PulseMeasureData::actualMeasureDuration)
        .field("meanFPS", &PulseMeasureData::meanFPS)
        .field("meanFCR", &PulseMeasureData::meanFCR)
        .field("pulseMeasureResult", &PulseMeasureData::pulseMeasureResult);
}

/*
 * Checks that a measure record survives encoding to AMF3 and decoding, and that bytes which hold
 * no valid record are refused with a telling reason. The tests start from the bytes of
 * smallRecord, and rewritten changes the objects of one type inside those bytes to produce a
 * variant. The variant goes back to the decoder, either to be read as the same record or, through
 * refusalOf, to give the text of its refusal.
 */
#include "RecordFixture.hpp"

#include "healthsensors/veltrin/engine/MeasureRecordCodec.hpp"
#include "platform/amf3/Amf3Markers.hpp"
#include "platform/amf3/Amf3Vector.hpp"
#include "platform/files/PlatformError.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace records_tests {

namespace {

using ::testing::HasSubstr;

// The class names inside the bytes are full names. Rewriting compares them whole, so a name
// without this prefix would match no object and leave the record unchanged.
const std::string prefix = "quarlix.healthsensors.veltrin.";

// Turns the decoder's outcome into one string: the error's text, or "accepted". Only PlatformError
// counts as a refusal; any other exception passes through and fails the test.
std::string refusalOf(const std::string& bytes) {
    try {
        MeasureRecordCodec::decode(bytes);
    } catch (const platform::PlatformError& error) {
        return error.what();
    }
    return "accepted";
}

// Compares field by field because a plain comparison would fail on NaN, which is not equal to
// itself. Two doubles agree if they are equal or both NaN; a NaN on one side only is a difference.
void expectSameSamples(const VeltrinSignalSampleSerializable& a, const VeltrinSignalSampleSerializable& b) {
    EXPECT_EQ(a.pulseSignalDataVector, b.pulseSignalDataVector);
    EXPECT_EQ(a.slowlyVaryingComponentExtractionWindow, b.slowlyVaryingComponentExtractionWindow);
    EXPECT_EQ(a.smoothedFastVaryingComponentSmoothingWindow, b.smoothedFastVaryingComponentSmoothingWindow);
    EXPECT_EQ(a.isValidSample, b.isValidSample);
    EXPECT_EQ(a.KVR, b.KVR);
    for (const auto& [x, y] : {std::pair{a.minValue, b.minValue},
                               {a.maxValue, b.maxValue},
                               {a.PSM, b.PSM},
                               {a.PSA, b.PSA},
                               {a.PCR, b.PCR},
                               {a.PSQ, b.PSQ},
                               {a.FCR, b.FCR},
                               {a.FPS, b.FPS}})
        EXPECT_TRUE(x == y || (std::isnan(x) && std::isnan(y))) << x << " " << y;
}

TEST(MeasureRecordCodec, ARoundTripKeepsEveryField) {
    const auto record = smallRecord();
    const auto bytes = MeasureRecordCodec::encode(record);
    // The record begins with its object marker, with no header before it.
    EXPECT_EQ(static_cast<uint8_t>(bytes.front()), platform::Amf3Markers::OBJECT);
    const auto back = MeasureRecordCodec::decode(bytes);

    // The listing does not cover everything: the samples, for one, are not in it. They and the
    // values that text could hide are therefore checked one by one below.
    EXPECT_EQ(back.toString(), record.toString());
    EXPECT_EQ(back.signalsBuffer, record.signalsBuffer);
    // Too large for an AMF3 integer, whose highest value is 268435455, so it has to come back
    // correctly from another number form.
    EXPECT_EQ(back.signalsBuffer[2].captureTime, 300000000u);
    EXPECT_EQ(back.pulseSignalBuffer, record.pulseSignalBuffer);
    // Comparing the buffers cannot see this, since -0.0 equals 0.0; only the sign bit tells them
    // apart.
    EXPECT_TRUE(std::signbit(back.pulseSignalBuffer[3].amplitude)) << "-0 survives";
    EXPECT_TRUE(std::isinf(back.meanFCR));
    EXPECT_TRUE(std::isnan(back.pulseMeasureResult->PSAmean));
    EXPECT_EQ(back.actualMeasureDuration, 21u);
    EXPECT_EQ(back.veltrinMeasurementConditions->userName, "MyFirstName");
    ASSERT_TRUE(back.pulseSignalSamples);
    ASSERT_EQ(back.pulseSignalSamples->size(), 2u);
    for (size_t i = 0; i < 2; ++i) expectSameSamples((*back.pulseSignalSamples)[i], (*record.pulseSignalSamples)[i]);
}

// A default record has none of its optional parts set. Each must come back unset, not as a part
// filled with default values.
TEST(MeasureRecordCodec, AbsentPartsTravelAsNull) {
    PulseMeasureData empty;
    const auto back = MeasureRecordCodec::decode(MeasureRecordCodec::encode(empty));
    EXPECT_FALSE(back.pulseSignalSamples);
    EXPECT_FALSE(back.veltrinMeasurementConditions);
    EXPECT_FALSE(back.veltrinConfiguration);
    EXPECT_FALSE(back.pulseMeasureSettings);
    EXPECT_FALSE(back.pulseMeasureResult);
    EXPECT_EQ(back.toString(), empty.toString());
}

TEST(MeasureRecordCodec, ReadsFieldsByNameInAnyOrderAndWholeNumbersAsDoubles) {
    const auto bytes = MeasureRecordCodec::encode(smallRecord());
    std::string edited = bytes;
    // Each round reads and writes the whole record but edits one type, so the edits add up and the
    // order of the names does not matter.
    for (const char* name : {"PulseMeasureSettings", "VeltrinMeasurementConditions", "VeltrinSignalSampleSerializable",
                             "RGBSignalsData", "SignalData", "PulseMeasureResultSerializable", "PulseMeasureData"}) {
        const std::string type = prefix + name;
        edited = rewritten(edited, type, [](platform::Amf3Object& object) {
            // Works on a copy because several objects may point to the same traits: changing them
            // in place would, for example, reverse the names again for the next frame.
            auto traits = std::make_shared<platform::Amf3Traits>(*object.traits);
            // Names and values are reversed together, since a value belongs to the name at the
            // same index. For the same reason the extra field is added to both lists.
            std::reverse(traits->sealedNames.begin(), traits->sealedNames.end());
            std::reverse(object.sealedValues.begin(), object.sealedValues.end());
            traits->sealedNames.push_back("addedLater");
            object.sealedValues.emplace_back("ignored");
            object.traits = traits;
            // Whole numbers become doubles, 21 becoming 21.0. The new value is made before the
            // assignment replaces the integer that the pointer refers to.
            for (auto& value : object.sealedValues)
                if (const auto* whole = value.as<int32_t>()) value = platform::Amf3Value(double(*whole));
        });
    }
    // Makes sure the edits took effect; otherwise decoding unchanged bytes would pass the test
    // without proving anything.
    ASSERT_NE(edited, bytes);
    EXPECT_EQ(MeasureRecordCodec::decode(edited).toString(), smallRecord().toString());
}

TEST(MeasureRecordCodec, EveryTruncationIsRefused) {
    const auto bytes = MeasureRecordCodec::encode(smallRecord());
    // Goes through every shorter length, from no bytes at all to one byte missing.
    for (size_t length = 0; length < bytes.size(); ++length)
        EXPECT_NE(refusalOf(bytes.substr(0, length)), "accepted") << length;
    EXPECT_NE(refusalOf(bytes + '\x01'), "accepted") << "nothing may follow the record";
}

TEST(MeasureRecordCodec, RefusesWhatIsNoMeasureRecord) {
    const auto bytes = MeasureRecordCodec::encode(smallRecord());
    using Edit = std::function<void(platform::Amf3Object&)>;
    // One spoiled record: the edit is applied to every object of the named type, and the refusal
    // must contain the expected text, so that it is refused for the right reason.
    struct Case {
        const char* what;
        std::string type;
        Edit edit;
        const char* expected;
    };
    // The returned function keeps its own copy of the value but only the pointer to the name, so
    // the name has to be a literal or something equally lasting.
    const auto setField = [](const char* name, platform::Amf3Value value) {
        return [name, value](platform::Amf3Object& object) { fieldOf(object, name) = value; };
    };
    const Case cases[] = {
        {"a text for a number", prefix + "PulseMeasureData", setField("meanFPS", platform::Amf3Value("20")),
         "a number"},
        {"a text for a record", prefix + "PulseMeasureData",
         setField("pulseMeasureSettings", platform::Amf3Value(std::string("settings"))), "PulseMeasureSettings"},
        {"a one-point window", prefix + "VeltrinSignalSampleSerializable",
         [](platform::Amf3Object& object) {
             // The lookup yields the shared vector inside the record's tree, so changing its items
             // changes what is written back.
             auto& items = (*fieldOf(object, "pulseSignalDataVector")
                                 .as<std::shared_ptr<platform::Amf3Vector<platform::Amf3Value>>>())
                               ->items;
             // The fixture's samples have five points; this leaves one, just below the two that
             // are needed.
             items.resize(1);
         },
         "fewer than two points"},
        {"a window going back in time", prefix + "VeltrinSignalSampleSerializable",
         [](platform::Amf3Object& object) {
             auto& items = (*fieldOf(object, "pulseSignalDataVector")
                                 .as<std::shared_ptr<platform::Amf3Vector<platform::Amf3Value>>>())
                               ->items;
             // The first two times, 0 and 50, become 50 and 0, so the very first step goes
             // backwards.
             std::swap(items[0], items[1]);
         },
         "do not ascend"},
        {"a sample without frame rate", prefix + "VeltrinSignalSampleSerializable",
         setField("FPS", platform::Amf3Value(NAN)), "not a positive number"},
        {"an infinite amplitude in a window", prefix + "SignalData",
         setField("amplitude", platform::Amf3Value(std::numeric_limits<double>::infinity())), "not finite"},
    };
    // Each case starts from the same intact bytes, so no case inherits the damage of another.
    for (const auto& c : cases)
        EXPECT_THAT(refusalOf(rewritten(bytes, c.type, c.edit)), HasSubstr(c.expected)) << c.what;

    EXPECT_THAT(refusalOf(rewritten(bytes, prefix + "PulseMeasureData",
                                    [](platform::Amf3Object& object) {
                                        auto traits = std::make_shared<platform::Amf3Traits>(*object.traits);
                                        // Only the last part of the name is unknown. The rewriting
                                        // accepts any class name, so the refusal comes from the
                                        // record decoder.
                                        traits->className = "quarlix.healthsensors.veltrin.Other";
                                        object.traits = traits;
                                    })),
                HasSubstr("Other"))
        << "an unknown type name";
    // A well-formed AMF3 string, not damaged bytes: its length 3 is written as 3 * 2 + 1 = 7. The
    // refusal is thus about the type of the value.
    EXPECT_NE(refusalOf(std::string{0x06, 0x07, 'a', 'b', 'c'}), "accepted") << "a text is no record";
    EXPECT_NE(refusalOf(""), "accepted");
}

}  // namespace

}  // namespace records_tests

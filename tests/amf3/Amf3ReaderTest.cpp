/*
 * Checks the reader against two sources: bytes that the writer makes from one value of many kinds,
 * and encodings spelled out by hand in hexadecimal. The first serves the round trip and the
 * truncation test, the second the table of malformed inputs and the stream test. Refusals must
 * arrive as Amf3Error, and the malformed table also checks their wording. Both sources use "T" as
 * the one accepted type name.
 */
#include "Amf3Hex.hpp"

#include "platform/amf3/Amf3.hpp"
#include "platform/amf3/Amf3Array.hpp"
#include "platform/amf3/Amf3Object.hpp"
#include "platform/amf3/Amf3Vector.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::Amf3Array;
using platform::Amf3Error;
using platform::Amf3Object;
using platform::Amf3Reader;
using platform::Amf3Traits;
using platform::Amf3Value;
using platform::Amf3Vector;
using platform::Amf3Writer;

bool onlyT(const std::string& typeName) { return typeName == "T"; }

// The malformed cases run with the default limits, and the nesting case counts on their depth of
// 64.
Amf3Value read(std::string_view hex, Amf3Reader::TypePredicate known = onlyT, platform::Amf3Limits limits = {}) {
    return Amf3Reader::readOne(bytesOf(hex), std::move(known), limits);
}

// A value holding every kind, with shared strings, traits and objects.
Amf3Value everyKind() {
    // Both typed objects hold these same traits, and "label" is a member name here, a sealed value
    // and a dynamic key below, so strings and traits repeat.
    auto traits = std::make_shared<Amf3Traits>(Amf3Traits{"T", false, {"x", "label"}});
    auto shared = std::make_shared<Amf3Object>();
    shared->traits = traits;
    // The lowest integer that fits AMF3's 29-bit signed form; the dense part below holds the
    // highest, (1 << 28) - 1.
    shared->sealedValues = {-(1 << 28), "label"};
    auto other = std::make_shared<Amf3Object>();
    other->traits = traits;
    other->sealedValues = {1.25, nullptr};
    auto anonymous = std::make_shared<Amf3Object>();
    anonymous->traits = std::make_shared<Amf3Traits>(Amf3Traits{"", true, {}});
    anonymous->dynamicMembers = {{"label", shared}, {"flag", false}};
    auto objects = std::make_shared<Amf3Vector<Amf3Value>>(Amf3Vector<Amf3Value>{true, "T", {shared, other}});
    auto array = std::make_shared<Amf3Array>();
    array->associative = {{"when", platform::Amf3Date{1.5e12}}, {"xml", platform::Amf3Xml{"<a/>", true}}};
    // Order matters: the round-trip test looks up the object vector at index 7 and the shared
    // object at index 9.
    array->dense = {platform::Amf3Undefined{},
                    true,
                    (1 << 28) - 1,
                    std::make_shared<Amf3Vector<double>>(Amf3Vector<double>{false, {0.5, -2}}),
                    std::make_shared<Amf3Vector<std::int32_t>>(Amf3Vector<std::int32_t>{false, {-7}}),
                    std::make_shared<Amf3Vector<std::uint32_t>>(Amf3Vector<std::uint32_t>{true, {7u}}),
                    std::make_shared<platform::Amf3ByteArray>(platform::Amf3ByteArray{0, 255}),
                    objects,
                    anonymous,
                    shared};
    return array;
}

TEST(Amf3Reader, ReadsBackWhatTheWriterWrote) {
    const std::string bytes = Amf3Writer::write(everyKind());
    const Amf3Value value = Amf3Reader::readOne(bytes, onlyT);
    // Written again it gives the same bytes: same values, same tables, same references.
    EXPECT_EQ(hexOf(Amf3Writer::write(value)), hexOf(bytes));

    const auto& array = **value.as<std::shared_ptr<Amf3Array>>();
    const auto& objects = **array.dense[7].as<std::shared_ptr<Amf3Vector<Amf3Value>>>();
    EXPECT_TRUE(objects.fixed);
    EXPECT_EQ(objects.elementTypeName, "T");
    // Compares the two pointers, not the contents: the reference must lead back to one object,
    // where an equal copy would fail.
    EXPECT_EQ(*objects.items[0].as<std::shared_ptr<Amf3Object>>(), *array.dense[9].as<std::shared_ptr<Amf3Object>>());
    const auto& shared = **array.dense[9].as<std::shared_ptr<Amf3Object>>();
    EXPECT_EQ(shared.className(), "T");
    EXPECT_EQ(*shared.sealedValues[0].as<std::int32_t>(), -(1 << 28));
    EXPECT_EQ(array.associative[0].second.as<platform::Amf3Date>()->millis, 1.5e12);
}

// Lengths run from 0 to one byte short of the whole, so every proper prefix is tried and the
// complete encoding is not.
TEST(Amf3Reader, RefusesAnEncodingCutAtAnyByte) {
    const std::string bytes = Amf3Writer::write(everyKind());
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(Amf3Reader::readOne(bytes.substr(0, length), onlyT), Amf3Error) << "cut at " << length;
}

struct Malformed {
    const char* name;
    // Owns its text because the nesting case is built at run time.
    std::string hex;
    const char* reason;
};

TEST(Amf3Reader, RefusesMalformedInputWithAClearReason) {
    std::string deep;
    // Each round opens an array with one dense item and no associative part; 65 of them around a
    // final null go one past the limit.
    for (int level = 0; level < 65; ++level) deep += "09 03 01 ";
    deep += "01";
    // The low bit of a length or reference number tells them apart: 1 means inline, 0 a table
    // index, with the rest shifted right by one. So "06 02" is string reference 1, while "81 01"
    // is 1 * 128 + 1 = 129, an inline length of 64. Inline traits use four flag bits: "83 73" is
    // 499, and 499 >> 4 gives 31 sealed members.
    const Malformed cases[] = {
        {"nothing", "", "no value left"},
        {"string reference past the table", "06 02", "string reference 1 is past the 0 strings"},
        {"object reference past the table", "09 05 01 01 09 04", "object reference 2 is past the 1 objects"},
        {"traits reference past the table", "0A 05", "traits reference 1 is past the 0 traits"},
        {"string longer than the input", "06 81 01 41", "needs 64 bytes, 1 left"},
        {"array count beyond the input", "09 BF FF FF FF 01", "134217727 items cannot fit"},
        {"vector of doubles beyond the input", "0F 05 00 3F F0 00 00 00 00 00 00", "2 items cannot fit"},
        {"sealed count beyond the input", "0A 83 73 03 54 03 78", "31 sealed members cannot fit"},
        {"nesting deeper than the limit", deep, "nested deeper than 64 levels"},
        {"an array that contains itself", "09 03 01 09 00", "cycles are not accepted"},
        {"an unknown type name", "0A 13 03 55 03 78 04 01", "unknown type name \"U\""},
        {"a vector of an unknown type", "10 01 00 03 55", "unknown type name \"U\""},
        {"a type name of control bytes", "0A 13 03 1B 03 78 04 01", "unknown type name \"\\x1b\""},
        {"an externalizable object", "0A 07 03 54", "externalizable"},
        {"a dictionary", "11 01 00", "dictionaries are not accepted"},
        {"an unknown marker", "12", "unknown type marker 18"},
        {"a reference that changes the kind", "09 05 01 0A 0B 01 01 0C 02", "points to a object"},
        {"bytes after the value", "01 01", "unexpected bytes after the value"},
    };
    for (const auto& malformed : cases) {
        try {
            read(malformed.hex);
            // Reached only when nothing was thrown; it records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << malformed.name << ": accepted";
        } catch (const Amf3Error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(malformed.reason)) << malformed.name;
            EXPECT_THAT(error.what(), testing::HasSubstr("(at byte ")) << malformed.name;
        }
    }
}

TEST(Amf3Reader, BoundsTheTextThatStringReferencesExpandTo) {
    // One 60-byte string, then a reference to it: 120 bytes of text from 66 bytes of input.
    const std::string text(60, 'x');
    auto array = std::make_shared<Amf3Array>();
    array->dense = {text, text};
    const std::string bytes = Amf3Writer::write(array);
    EXPECT_NO_THROW(Amf3Reader::readOne(bytes, onlyT, {.maxDepth = 64, .maxStringBytes = 120}));
    // The limit is inclusive and the reference counts in full: 60 + 60 passes at 120 and fails at
    // 119.
    EXPECT_THROW(Amf3Reader::readOne(bytes, onlyT, {.maxDepth = 64, .maxStringBytes = 119}), Amf3Error);
}

TEST(Amf3Reader, KeepsItsTablesAcrossValuesOfOneStream) {
    // The first value is an inline string of length 1 (03 >> 1); the second is reference 0, which
    // resolves only if the string table outlives the first read.
    const std::string bytes = bytesOf("06 03 61 06 00");
    Amf3Reader reader(bytes, onlyT);
    EXPECT_EQ(*reader.read().as<std::string>(), "a");
    EXPECT_EQ(*reader.read().as<std::string>(), "a");
    EXPECT_TRUE(reader.atEnd());
}

}  // namespace

/*
 * Compares the writer's output byte for byte with hex strings worked out by hand. Each test builds
 * a value, mostly through shared pointers because the format's references follow object identity,
 * passes it to Amf3Writer::write and turns the bytes into hex. The array tests put several values
 * into one message, since the string, object and traits tables take effect within a message. The
 * last test covers values that have to be refused with Amf3Error.
 */
#include "Amf3Hex.hpp"

#include "platform/amf3/Amf3.hpp"
#include "platform/amf3/Amf3Array.hpp"
#include "platform/amf3/Amf3Object.hpp"
#include "platform/amf3/Amf3Vector.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using platform::Amf3Array;
using platform::Amf3Error;
using platform::Amf3Object;
using platform::Amf3Traits;
using platform::Amf3Value;
using platform::Amf3Vector;
using platform::Amf3Writer;

// Takes the traits as a shared pointer so that several objects can use the same ones. It does not
// compare the number of values with the number of names; the refusal test relies on that.
std::shared_ptr<Amf3Object> typedObject(std::shared_ptr<const Amf3Traits> traits, std::vector<Amf3Value> values) {
    auto object = std::make_shared<Amf3Object>();
    object->traits = std::move(traits);
    object->sealedValues = std::move(values);
    return object;
}

struct Encoding {
    const char* name;
    Amf3Value value;
    const char* hex;
};

// Hand-checked against the published description of the format: markers, U29 groups of seven bits
// with a full fourth byte, integers beyond 29 bits sent as doubles, big-endian doubles.
TEST(Amf3Writer, EncodesScalarsByteForByte) {
    // Two rows worked through: 128 is 1 * 128 + 0, so its groups are 1 and 0, and the first gets
    // the continuation bit, giving 81 00. "hello" has 5 bytes, and 5 * 2 + 1 = 11 gives the length
    // byte 0B, whose low bit marks text sent in place.
    const Encoding cases[] = {
        {"undefined", platform::Amf3Undefined{}, "00"},
        {"null", nullptr, "01"},
        {"false", false, "02"},
        {"true", true, "03"},
        {"zero", 0, "04 00"},
        {"127, last one-byte U29", 127, "04 7F"},
        {"128, first two-byte U29", 128, "04 81 00"},
        {"16383, last two-byte U29", 16383, "04 FF 7F"},
        {"16384, first three-byte U29", 16384, "04 81 80 00"},
        {"2097151, last three-byte U29", 2097151, "04 FF FF 7F"},
        {"2097152, first four-byte U29", 2097152, "04 80 C0 80 00"},
        {"2^28 - 1, largest integer", (1 << 28) - 1, "04 BF FF FF FF"},
        {"-1", -1, "04 FF FF FF FF"},
        {"-2^28, smallest integer", -(1 << 28), "04 C0 80 80 00"},
        {"2^28 becomes a double", 1 << 28, "05 41 B0 00 00 00 00 00 00"},
        {"-2^28 - 1 becomes a double", -(1 << 28) - 1, "05 C1 B0 00 00 01 00 00 00"},
        {"1.5", 1.5, "05 3F F8 00 00 00 00 00 00"},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), "05 7F F8 00 00 00 00 00 00"},
        {"empty string", "", "06 01"},
        {"string", "hello", "06 0B 68 65 6C 6C 6F"},
        {"date", platform::Amf3Date{1000.0}, "08 01 40 8F 40 00 00 00 00 00"},
        {"xml", platform::Amf3Xml{"<a/>", false}, "0B 09 3C 61 2F 3E"},
    };
    for (const auto& encoding : cases)
        EXPECT_EQ(hexOf(Amf3Writer::write(encoding.value)), encoding.hex) << encoding.name;
}

TEST(Amf3Writer, SendsRepeatedStringsByReferenceButNeverTheEmptyOne) {
    auto array = std::make_shared<Amf3Array>();
    // The empty string is 06 01 both times and takes no index, so "b" is string 1, not 2, and its
    // repeat is 06 02. The repeat of "a", string 0, is 06 00.
    array->dense = {"a", "", "b", "a", "", "b"};
    EXPECT_EQ(hexOf(Amf3Writer::write(array)), "09 0D 01 06 03 61 06 01 06 03 62 06 00 06 01 06 02");
}

TEST(Amf3Writer, EncodesArraysVectorsAndByteArrays) {
    auto mixed = std::make_shared<Amf3Array>();
    // The named part goes first: key "k" and its value, then the empty key 01 as its end, and
    // after it the dense element 04 01.
    mixed->associative = {{"k", true}};
    mixed->dense = {1};
    EXPECT_EQ(hexOf(Amf3Writer::write(mixed)), "09 03 03 6B 03 01 04 01");

    auto doubles = std::make_shared<Amf3Vector<double>>(Amf3Vector<double>{false, {1.0}});
    EXPECT_EQ(hexOf(Amf3Writer::write(doubles)), "0F 03 00 3F F0 00 00 00 00 00 00");
    // The third byte is 01 because this vector has a fixed length. Its elements take four
    // big-endian bytes each, without the U29 packing or a marker.
    auto ints = std::make_shared<Amf3Vector<std::int32_t>>(Amf3Vector<std::int32_t>{true, {-1, 2}});
    EXPECT_EQ(hexOf(Amf3Writer::write(ints)), "0D 05 01 FF FF FF FF 00 00 00 02");
    auto uints = std::make_shared<Amf3Vector<std::uint32_t>>(Amf3Vector<std::uint32_t>{false, {4294967295u}});
    EXPECT_EQ(hexOf(Amf3Writer::write(uints)), "0E 03 00 FF FF FF FF");
    auto objects = std::make_shared<Amf3Vector<Amf3Value>>(Amf3Vector<Amf3Value>{false, "T", {nullptr}});
    EXPECT_EQ(hexOf(Amf3Writer::write(objects)), "10 03 00 03 54 01");
    EXPECT_EQ(hexOf(Amf3Writer::write(std::make_shared<platform::Amf3ByteArray>(platform::Amf3ByteArray{1, 2}))),
              "0C 05 01 02");
}

TEST(Amf3Writer, SendsTraitsAndObjectsAgainByReference) {
    // One traits object for both: 13 is one sealed name (1 * 16) plus the low bits 3 for an object
    // and traits sent in place.
    auto traits = std::make_shared<Amf3Traits>(Amf3Traits{"T", false, {"x"}});
    auto first = typedObject(traits, {1});
    auto second = typedObject(traits, {2});
    auto array = std::make_shared<Amf3Array>();
    array->dense = {first, second, first};
    // The array is object 0, the first object 1: its second appearance is reference 1 (U29 0x02);
    // the second object reuses traits 0 (U29 0x01).
    EXPECT_EQ(hexOf(Amf3Writer::write(array)), "09 07 01 0A 13 03 54 03 78 04 01 0A 01 04 02 0A 02");
}

TEST(Amf3Writer, CountsDatesInTheObjectTable) {
    auto traits = std::make_shared<Amf3Traits>(Amf3Traits{"", false, {}});
    auto object = typedObject(traits, {});
    auto array = std::make_shared<Amf3Array>();
    // The date has to take index 1. Were it not counted, the object would be number 1 and its
    // repeat would read 0A 02 instead of 0A 04.
    array->dense = {platform::Amf3Date{0}, object, object};
    // Array 0, date 1, object 2.
    EXPECT_EQ(hexOf(Amf3Writer::write(array)), "09 07 01 08 01 00 00 00 00 00 00 00 00 0A 03 01 0A 04");
}

TEST(Amf3Writer, EncodesDynamicMembersAfterTheSealedOnes) {
    // A dynamic type without sealed names: 0B is the dynamic bit 8 plus 3. The members follow as
    // key and value, and an empty key, the last 01, ends them.
    auto traits = std::make_shared<Amf3Traits>(Amf3Traits{"", true, {}});
    auto object = typedObject(traits, {});
    object->dynamicMembers = {{"a", 1}};
    EXPECT_EQ(hexOf(Amf3Writer::write(object)), "0A 0B 01 03 61 04 01 01");
}

TEST(Amf3Writer, RefusesWhatTheFormatCannotCarry) {
    auto array = std::make_shared<Amf3Array>();
    // The array holds itself, which the writer must refuse rather than follow without end.
    array->dense = {array};
    EXPECT_THROW(Amf3Writer::write(array), Amf3Error);
    array->dense.clear();  // breaks the cycle the test made

    auto emptyKey = std::make_shared<Amf3Array>();
    // An empty key marks the end of the named part, so a member with that name could not be told
    // from the end.
    emptyKey->associative = {{"", 1}};
    EXPECT_THROW(Amf3Writer::write(emptyKey), Amf3Error);

    // Two sealed names but one value: a reader takes one value per name and would run into the
    // bytes that follow.
    auto traits = std::make_shared<Amf3Traits>(Amf3Traits{"T", false, {"x", "y"}});
    EXPECT_THROW(Amf3Writer::write(typedObject(traits, {1})), Amf3Error);
}

}  // namespace

/*
 * Registers plain C++ structs under AMF3 type names and checks what encoding and decoding make of
 * them. The fixture's constructor fills a registry for each test; a test then encodes a record and
 * reads it back, or writes a hand-built object with Amf3Writer and decodes that, which lets the
 * reader meet field names, types and references that a plain round trip would not give it. Fields
 * are matched by name, so a struct's initial values show which fields were absent. A type has to
 * be in the registry before a value of it is encoded or decoded.
 */
#include "Amf3Hex.hpp"

#include "platform/amf3/Amf3.hpp"
#include "platform/amf3/Amf3Array.hpp"
#include "platform/amf3/Amf3Object.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>

namespace {

using platform::Amf3;
using platform::Amf3Error;
using platform::Amf3Object;
using platform::Amf3Registry;
using platform::Amf3Traits;
using platform::Amf3Value;

// The initial value of the measured doubles. NaN differs from itself under ==, so a field that
// still holds it is tested with std::isnan.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A small tree shaped like the measure records: a base class, vectors of records, an absent list,
// a nullable text, a shared settings record, numbers of every width, dates and a map.
struct Point {
    double amplitude = NaN;
    std::uint32_t captureTime = 0;
    // Compares amplitude with ==, so two points whose amplitude is NaN are unequal even when they
    // came from the same bytes.
    bool operator==(const Point&) const = default;
};
struct Timed {
    std::uint32_t captureTime = 0;
};
// The base part is not registered by itself: Colour lists the inherited captureTime among its own
// fields.
struct Colour : Timed {
    double intensity = NaN;
    std::uint32_t rgb = 0;
    // Written out because Timed has no operator==, which leaves a defaulted comparison of the
    // derived struct deleted.
    bool operator==(const Colour& other) const {
        return captureTime == other.captureTime && intensity == other.intensity && rgb == other.rgb;
    }
};
struct Settings {
    double fps = NaN;
    std::uint32_t duration = 0;
};
// The initial values -1, NaN and false differ from what the tests send, so a field that was
// skipped can be told from one that was read.
struct Result {
    std::int32_t mean = -1;
    double quality = NaN;
    bool valid = false;
};
struct Measure {
    std::vector<Colour> colours;
    std::vector<Point> signal;
    // An empty optional stands for an absent list, which has to stay distinct from a list with no
    // elements.
    std::optional<std::vector<Point>> stored;
    std::optional<std::string> configuration;
    std::shared_ptr<Settings> settings;
    // Null in the plain round trip; in the sharing test it points to the same object as settings.
    std::shared_ptr<Settings> sameSettings;
    std::optional<Result> result;
    std::vector<double> spectrum;
    std::vector<std::uint32_t> counts;
    std::vector<std::int32_t> offsets;
    std::vector<std::uint8_t> raw;
    std::vector<std::string> names;
    std::map<std::string, std::int32_t> tallies;
    double startedAt = 0;
    std::optional<double> birthDate;
    Amf3Value extra;
};
// Holds its children by value, so decoding a reference to a node means copying that node with
// everything below it. std::vector accepts the still incomplete Node as its element type here.
struct Node {
    std::vector<Node> children;
};

class Amf3Records : public testing::Test {
protected:
    Amf3Records() {
        types.define<Point>("test.Point")
            .field("amplitude", &Point::amplitude)
            .field("captureTime", &Point::captureTime);
        types.define<Colour>("test.Colour")
            .field("captureTime", &Colour::captureTime)
            .field("intensity", &Colour::intensity)
            .field("rgb", &Colour::rgb);
        types.define<Settings>("test.Settings").field("fps", &Settings::fps).field("duration", &Settings::duration);
        types.define<Result>("test.Result")
            .field("mean", &Result::mean)
            .field("quality", &Result::quality)
            .field("valid", &Result::valid);
        // startedAt and birthDate are plain doubles in C++, so dateField is what makes them travel
        // as AMF3 dates. Registered with field, they would be read from ordinary numbers instead.
        types.define<Measure>("test.Measure")
            .field("colours", &Measure::colours)
            .field("signal", &Measure::signal)
            .field("stored", &Measure::stored)
            .field("configuration", &Measure::configuration)
            .field("settings", &Measure::settings)
            .field("sameSettings", &Measure::sameSettings)
            .field("result", &Measure::result)
            .field("spectrum", &Measure::spectrum)
            .field("counts", &Measure::counts)
            .field("offsets", &Measure::offsets)
            .field("raw", &Measure::raw)
            .field("names", &Measure::names)
            .field("tallies", &Measure::tallies)
            .dateField("startedAt", &Measure::startedAt)
            .dateField("birthDate", &Measure::birthDate)
            .field("extra", &Measure::extra);
        types.define<Node>("test.Node").field("children", &Node::children);
    }

    template <class T>
    T roundTrip(const T& value) {
        return Amf3::decode<T>(Amf3::encode(value, types), types);
    }

    // A typed object built by hand, as a foreign writer might send it.
    static std::shared_ptr<Amf3Object> object(std::string className, std::vector<std::string> names,
                                              std::vector<Amf3Value> values) {
        auto result = std::make_shared<Amf3Object>();
        // The false makes the traits sealed, without dynamic members. Each name belongs to the
        // value at the same index of sealedValues, so both lists need the same length.
        result->traits = std::make_shared<Amf3Traits>(Amf3Traits{std::move(className), false, std::move(names)});
        result->sealedValues = std::move(values);
        return result;
    }
    // Decodes the bytes as a Measure and gives the refusal's text. "accepted" contains none of the
    // expected texts, so a missing refusal fails the check; an exception of another type escapes
    // and fails the test.
    std::string errorOf(const std::string& bytes) {
        try {
            Amf3::decode<Measure>(bytes, types);
        } catch (const Amf3Error& error) {
            return error.what();
        }
        return "accepted";
    }

    // Belongs to one test: GoogleTest builds a new fixture for each, so a type redefined in one
    // test stays as the constructor set it in the others.
    Amf3Registry types;
};

TEST_F(Amf3Records, ReadBackAsTheSameRecords) {
    Measure measure;
    Colour colour;
    colour.captureTime = 40;
    colour.intensity = 120.5;
    colour.rgb = 0xFF8040;
    measure.colours = {colour, colour};
    // The second point carries a NaN and the third the largest 32-bit unsigned value. That value
    // is beyond the format's 29-bit integers, but a double holds it exactly.
    measure.signal = {{1.5, 0}, {NaN, 50}, {-3, 4294967295u}};
    measure.configuration = "constants\n";
    measure.settings = std::make_shared<Settings>(Settings{20, 30});
    measure.result = Result{72, 0.8, true};
    measure.spectrum = {0.25, -1e300};
    // 268435456 is 2^28, one more than the largest value an AMF3 integer can carry, so the list
    // crosses that limit.
    measure.counts = {0, 268435456u, 4294967295u};
    measure.offsets = {-(1 << 30), 5};
    measure.raw = {0, 7, 255};
    // A repeated string and an empty one: the second "a" can go as a reference, while the empty
    // string has no place in the reference table.
    measure.names = {"a", "", "a"};
    measure.tallies = {{"low", -2}, {"high", 1 << 29}};
    measure.startedAt = 1356994800000.0;
    // 86,400,000 ms are one day, so this date lies one day before the epoch and checks that the
    // sign survives.
    measure.birthDate = -86400000.0;
    measure.extra = "anything";

    const Measure back = roundTrip(measure);
    EXPECT_EQ(back.colours, measure.colours);
    ASSERT_EQ(back.signal.size(), 3u);
    EXPECT_EQ(back.signal[0], measure.signal[0]);
    // The NaN point is checked by itself, which is why the signal is compared element by element
    // and not as a whole vector like the colours.
    EXPECT_TRUE(std::isnan(back.signal[1].amplitude));
    EXPECT_EQ(back.signal[2], measure.signal[2]);
    EXPECT_FALSE(back.stored.has_value());
    EXPECT_EQ(back.configuration, measure.configuration);
    ASSERT_TRUE(back.settings);
    EXPECT_EQ(back.settings->fps, 20);
    EXPECT_EQ(back.settings->duration, 30u);
    EXPECT_FALSE(back.sameSettings);
    ASSERT_TRUE(back.result);
    EXPECT_EQ(back.result->mean, 72);
    EXPECT_EQ(back.result->quality, 0.8);
    EXPECT_TRUE(back.result->valid);
    EXPECT_EQ(back.spectrum, measure.spectrum);
    EXPECT_EQ(back.counts, measure.counts);
    EXPECT_EQ(back.offsets, measure.offsets);
    EXPECT_EQ(back.raw, measure.raw);
    EXPECT_EQ(back.names, measure.names);
    EXPECT_EQ(back.tallies, measure.tallies);
    EXPECT_EQ(back.startedAt, measure.startedAt);
    EXPECT_EQ(back.birthDate, measure.birthDate);
    EXPECT_EQ(*back.extra.as<std::string>(), "anything");
}

TEST_F(Amf3Records, WriteVectorsOfRecordsWithTheElementTypeName) {
    const Amf3Value value = Amf3::toValue(std::vector<Point>{{1, 2}}, types);
    // as gives a pointer to the held shared_ptr, so the first star reaches the shared_ptr and the
    // second the vector.
    const auto& vector = **value.as<std::shared_ptr<platform::Amf3Vector<Amf3Value>>>();
    EXPECT_EQ(vector.elementTypeName, "test.Point");
    // The traits name the type by a reference to the vector's element type name (string 0).
    EXPECT_EQ(hexOf(Amf3::encode(std::vector<Point>{{1, 2}}, types)),
              "10 03 00 15 74 65 73 74 2E 50 6F 69 6E 74 0A 23 00 13 61 6D 70 6C 69 74 75 64 65 17 63 61 70 74 75 "
              "72 65 54 69 6D 65 05 3F F0 00 00 00 00 00 00 04 02");
}

TEST_F(Amf3Records, KeepASharedRecordSharedAndSendItOnce) {
    Measure measure;
    measure.settings = std::make_shared<Settings>(Settings{20, 30});
    measure.sameSettings = measure.settings;
    const std::string bytes = Amf3::encode(measure, types);
    const Measure back = Amf3::decode<Measure>(bytes, types);
    ASSERT_TRUE(back.settings);
    // Compares the pointers and not the contents: both fields must lead to one decoded object.
    EXPECT_EQ(back.settings, back.sameSettings);
    EXPECT_NE(back.settings, measure.settings);

    // The settings object is sent once; its second appearance is a 2-byte object reference.
    Measure unshared = measure;
    // Equal contents in a separate object: sharing goes by identity, so this one is written in
    // full and the encoding grows.
    unshared.sameSettings = std::make_shared<Settings>(*measure.settings);
    EXPECT_LT(bytes.size(), Amf3::encode(unshared, types).size());
}

TEST_F(Amf3Records, ReadNumberFieldsFromIntegersAndDoublesAlike) {
    struct Case {
        Amf3Value mean;
        std::int32_t expected;
    };
    // Fractions are cut towards zero, NaN and infinity give 0, and larger numbers wrap modulo
    // 2^32: 4294967297 is 2^32 + 1 and gives 1, while 2147483648 is 2^31 and gives the smallest
    // 32-bit integer.
    const Case cases[] = {{3.9, 3}, {-3.9, -3}, {NaN, 0}, {std::numeric_limits<double>::infinity(), 0},
                          {4294967297.0, 1}, {2147483648.0, -2147483647 - 1}, {42, 42}};
    for (const auto& test : cases) {
        const std::string bytes =
            platform::Amf3Writer::write(object("test.Result", {"mean", "quality"}, {test.mean, 2}));
        const Result result = Amf3::decode<Result>(bytes, types);
        EXPECT_EQ(result.mean, test.expected);
        EXPECT_EQ(result.quality, 2.0);
    }
    // The same wrapping for an unsigned field: -1 + 2^32 = 4294967295.
    const std::string negative = platform::Amf3Writer::write(object("test.Settings", {"duration"}, {-1.0}));
    EXPECT_EQ(Amf3::decode<Settings>(negative, types).duration, 4294967295u);
}

TEST_F(Amf3Records, MatchFieldsByNameKeepingInitialValuesForAbsentOnes) {
    // "unknown" matches no registered field and is skipped, yet its value must still be consumed
    // for "valid" to be read from the right place.
    auto result = object("test.Result", {"unknown", "valid"}, {"skipped", true});
    const Result back = Amf3::decode<Result>(platform::Amf3Writer::write(result), types);
    EXPECT_TRUE(back.valid);
    EXPECT_EQ(back.mean, -1);
    EXPECT_TRUE(std::isnan(back.quality));

    // The same field sent as a dynamic member instead of a sealed one has to be found by its name
    // too.
    auto dynamic = std::make_shared<Amf3Object>();
    dynamic->traits = std::make_shared<Amf3Traits>(Amf3Traits{"test.Result", true, {}});
    dynamic->dynamicMembers = {{"mean", 60}};
    EXPECT_EQ(Amf3::decode<Result>(platform::Amf3Writer::write(dynamic), types).mean, 60);
}

TEST_F(Amf3Records, RefuseMismatchesNamingTheField) {
    auto badPoint = object("test.Point", {"amplitude"}, {"loud"});
    // The first element is an acceptable point without fields, so the index 1 in the message shows
    // that the path names the failing element and not just the list.
    auto points = std::make_shared<platform::Amf3Vector<Amf3Value>>(
        platform::Amf3Vector<Amf3Value>{false, "test.Point", {object("test.Point", {}, {}), badPoint}});
    EXPECT_THAT(errorOf(platform::Amf3Writer::write(object("test.Measure", {"signal"}, {points}))),
                testing::HasSubstr("signal[1].amplitude: expected a number, found string"));

    EXPECT_THAT(
        errorOf(platform::Amf3Writer::write(object("test.Measure", {"result"}, {object("test.Point", {}, {})}))),
        testing::HasSubstr("result: expected an object of type test.Result, found one of type \"test.Point\""));
    EXPECT_THAT(errorOf(platform::Amf3Writer::write(object("test.Measure", {"startedAt"}, {12.0}))),
                testing::HasSubstr("startedAt: expected a date, found double"));
    EXPECT_THAT(errorOf(platform::Amf3Writer::write(object("other.Measure", {}, {}))),
                testing::HasSubstr("unknown type name \"other.Measure\""));
    EXPECT_THAT(errorOf(platform::Amf3Writer::write(true)),
                testing::HasSubstr("expected an object of type test.Measure, found boolean"));
}

TEST_F(Amf3Records, RefuseToWriteUnregisteredTypes) {
    struct Unregistered {
        int value = 0;
    };
    EXPECT_THROW(Amf3::encode(Unregistered{}, types), Amf3Error);
    // Point is registered in the fixture's registry but not in the empty one passed here: the
    // registry given to the call decides.
    EXPECT_THROW(Amf3::encode(Point{}, Amf3Registry{}), Amf3Error);
}

TEST_F(Amf3Records, BoundWhatReferencesMayMultiplyIntoCopies) {
    // Each level holds ten references to the level below: seven levels would be ten million nodes
    // copied from a few dozen bytes.
    Amf3Value level = object("test.Node", {"children"}, {std::make_shared<platform::Amf3Array>()});
    for (int depth = 0; depth < 7; ++depth) {
        auto children = std::make_shared<platform::Amf3Array>();
        // Ten pointers to one object: the writer sends it once and then nine short references.
        // Seven rounds make 10^7 paths to the leaf while the bytes grow by a few per round.
        children->dense.assign(10, level);
        level = object("test.Node", {"children"}, {children});
    }
    const std::string bytes = platform::Amf3Writer::write(level);
    EXPECT_LT(bytes.size(), 200u);
    try {
        Amf3::decode<Node>(bytes, types);
        // Reached when decoding did not throw; without it, an accepted input would pass the test
        // unnoticed.
        ADD_FAILURE() << "accepted";
    } catch (const Amf3Error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("expand beyond"));
    }
}

TEST_F(Amf3Records, UseTheLatestDefinitionOfAName) {
    // Replaces the constructor's definition, which had both fields. The amplitude 5 is then not
    // carried, so it comes back as its initial NaN while captureTime still makes the trip.
    types.define<Point>("test.Point").field("captureTime", &Point::captureTime);
    const Point back = roundTrip(Point{5, 6});
    EXPECT_TRUE(std::isnan(back.amplitude));
    EXPECT_EQ(back.captureTime, 6u);
}

}  // namespace

// Feeds arbitrary bytes to the AMF3 reader, as a record file from outside would. Whatever the
// reader accepts must write back and read again to the same bytes; whatever it refuses must be an
// Amf3Error. The bytes are also decoded into records shaped like the measure records, under their
// type names, so that the seeds of real record files reach the typed paths.

#include "platform/amf3/Amf3.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Point {
    double amplitude = NAN;
    std::uint32_t captureTime = 0;
};
struct Colour {
    std::uint32_t captureTime = 0;
    double averagePixelIntensity = NAN;
    std::uint32_t averageRGB = 0;
};
struct Sample {
    std::vector<Point> pulseSignalDataVector;
    bool isValidSample = false;
    std::int32_t KVR = 0;
    double FPS = NAN;
};
struct Settings {
    double camFPS = NAN;
    std::uint32_t measureRunDuration = 0;
};
struct Measure {
    std::vector<Colour> signalsBuffer;
    std::vector<Point> pulseSignalBuffer;
    std::optional<std::vector<Sample>> pulseSignalSamples;
    std::optional<std::string> veltrinConfiguration;
    std::shared_ptr<Settings> pulseMeasureSettings;
    std::int32_t measureEndingType = 0;
    double meanFPS = NAN;
    std::vector<double> spectrum;
};

const platform::Amf3Registry& registry() {
    static platform::Amf3Registry types = [] {
        platform::Amf3Registry made;
        const std::string prefix = "quarlix.healthsensors.veltrin.";
        made.define<Point>(prefix + "SignalData")
            .field("amplitude", &Point::amplitude)
            .field("captureTime", &Point::captureTime);
        made.define<Colour>(prefix + "RGBSignalsData")
            .field("captureTime", &Colour::captureTime)
            .field("averagePixelIntensity", &Colour::averagePixelIntensity)
            .field("averageRGB", &Colour::averageRGB);
        made.define<Sample>(prefix + "VeltrinSignalSampleSerializable")
            .field("pulseSignalDataVector", &Sample::pulseSignalDataVector)
            .field("isValidSample", &Sample::isValidSample)
            .field("KVR", &Sample::KVR)
            .field("FPS", &Sample::FPS);
        made.define<Settings>(prefix + "PulseMeasureSettings")
            .field("camFPS", &Settings::camFPS)
            .field("measureRunDuration", &Settings::measureRunDuration);
        made.define<Measure>(prefix + "PulseMeasureData")
            .field("signalsBuffer", &Measure::signalsBuffer)
            .field("pulseSignalBuffer", &Measure::pulseSignalBuffer)
            .field("pulseSignalSamples", &Measure::pulseSignalSamples)
            .field("veltrinConfiguration", &Measure::veltrinConfiguration)
            .field("pulseMeasureSettings", &Measure::pulseMeasureSettings)
            .field("measureEndingType", &Measure::measureEndingType)
            .field("meanFPS", &Measure::meanFPS)
            .field("spectrum", &Measure::spectrum);
        return made;
    }();
    return types;
}

bool known(const std::string& typeName) { return registry().knows(typeName); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // What is accepted must survive a second trip unchanged; an exception escaping from here on is a
    // fault the fuzzer reports.
    std::optional<platform::Amf3Value> value;
    try {
        value = platform::Amf3Reader::readOne(bytes, known);
    } catch (const platform::Amf3Error&) {
    }
    if (value) {
        const std::string written = platform::Amf3Writer::write(*value);
        if (platform::Amf3Writer::write(platform::Amf3Reader::readOne(written, known)) != written) std::abort();
    }

    std::optional<Measure> measure;
    try {
        measure = platform::Amf3::decode<Measure>(bytes, registry());
    } catch (const platform::Amf3Error&) {
    }
    if (measure) platform::Amf3::decode<Measure>(platform::Amf3::encode(*measure, registry()), registry());
    return 0;
}

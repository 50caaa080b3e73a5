// Feeds arbitrary bytes to the AMF3 reader, as a record file from outside would. Whatever the
// reader accepts must write back and read again to the same bytes; whatever it refuses must be an
// Amf3Error. The bytes are also decoded as a measure record, the record file's content.

#include "healthsensors/veltrin/engine/measuredata/PulseMeasureData.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinRecordTypes.hpp"
#include "platform/amf3/Amf3.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Measure = PulseMeasureData;

const platform::Amf3Registry& registry() {
    static platform::Amf3Registry types = [] {
        platform::Amf3Registry made;
        VeltrinRecordTypes::registerTypes(made);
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

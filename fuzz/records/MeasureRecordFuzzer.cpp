// Feeds arbitrary bytes to the decoder of measure record files, as a file chosen for a replay would
// be. A refusal must be a PlatformError; a record that is accepted must write back to bytes that
// decode to the same listing and the same stored samples.

#include "healthsensors/veltrin/engine/MeasureRecordCodec.hpp"
#include "platform/files/PlatformError.hpp"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<PulseMeasureData> record;
    try {
        record = MeasureRecordCodec::decode(bytes);
    } catch (const platform::PlatformError&) {
        return 0;
    }
    const auto again = MeasureRecordCodec::decode(MeasureRecordCodec::encode(*record));
    if (again.toString() != record->toString()) std::abort();
    const auto samples = [](const PulseMeasureData& r) {
        return r.pulseSignalSamples ? r.pulseSignalSamples->size() : 0;
    };
    if (samples(again) != samples(*record)) std::abort();
    return 0;
}

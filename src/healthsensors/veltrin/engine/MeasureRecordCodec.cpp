#include "healthsensors/veltrin/engine/MeasureRecordCodec.hpp"

#include "healthsensors/veltrin/engine/measuredata/VeltrinRecordTypes.hpp"
#include "platform/amf3/Amf3.hpp"

#include <cmath>

namespace {

// The shared registry, with the record types defined once before the first use.
platform::Amf3Registry& recordTypes() {
    static const bool defined = [] {
        VeltrinRecordTypes::registerTypes(platform::Amf3Registry::shared());
        return true;
    }();
    (void)defined;
    return platform::Amf3Registry::shared();
}

void checkReplayable(const VeltrinSignalSampleSerializable& sample, size_t index) {
    const auto refuse = [index](const std::string& problem) {
        throw platform::Amf3Error("stored sample " + std::to_string(index) + ": " + problem);
    };
    const auto& points = sample.pulseSignalDataVector;
    if (points.size() < 2) refuse("its window holds fewer than two points");
    for (size_t i = 0; i < points.size(); ++i) {
        if (!std::isfinite(points[i].amplitude)) refuse("its window holds an amplitude that is not finite");
        if (i > 0 && points[i].captureTime <= points[i - 1].captureTime)
            refuse("the capture times of its window do not ascend");
    }
    if (!(std::isfinite(sample.FPS) && sample.FPS > 0)) refuse("its camera frame rate is not a positive number");
}

}  // namespace

std::string MeasureRecordCodec::encode(const PulseMeasureData& record) {
    return platform::Amf3::encode(record, recordTypes());
}

PulseMeasureData MeasureRecordCodec::decode(std::string_view bytes) {
    auto record = platform::Amf3::decode<PulseMeasureData>(bytes, recordTypes());
    if (record.pulseSignalSamples)
        for (size_t i = 0; i < record.pulseSignalSamples->size(); ++i)
            checkReplayable((*record.pulseSignalSamples)[i], i);
    return record;
}

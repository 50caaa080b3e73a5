#pragma once

#include "healthsensors/veltrin/engine/measuredata/PulseMeasureData.hpp"

#include <string>
#include <string_view>

// The measure record file: one AMF3 value, the PulseMeasureData object, with nothing before or after
// it, in the record types of VeltrinRecordTypes (defined in the shared registry on first use).
//
// A record file is outside input. decode() reads it with the bounded AMF3 reader, which accepts only
// the registered record types; and what a replay analyses again must be sound too: every stored
// window holds at least two points in ascending capture time with finite amplitudes, and its camera
// frame rate is a positive number. Anything else is refused whole with a platform::PlatformError
// naming what is wrong.
class MeasureRecordCodec {
public:
    MeasureRecordCodec() = delete;

    static std::string encode(const PulseMeasureData& record);
    static PulseMeasureData decode(std::string_view bytes);
};

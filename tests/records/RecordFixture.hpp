#pragma once

#include "healthsensors/veltrin/engine/measuredata/PulseMeasureData.hpp"
#include "platform/amf3/Amf3Object.hpp"

#include <functional>
#include <string>

namespace records_tests {

// A small record with every part present: three finger frames, a signal buffer, two stored samples,
// conditions, settings, the constants' listing and a result. Some of its figures are NaN, infinite,
// -0 or beyond the AMF3 integers, so that a round trip shows they survive.
PulseMeasureData smallRecord();

// Decodes AMF3 bytes, lets `edit` change every typed object of the given type name (the whole type
// name, "quarlix.healthsensors.veltrin.SignalData") in place, and encodes the result again.
std::string rewritten(const std::string& bytes, const std::string& typeName,
                      const std::function<void(platform::Amf3Object&)>& edit);

// The value of a sealed field of an object, which must have it.
platform::Amf3Value& fieldOf(platform::Amf3Object& object, const std::string& name);

}  // namespace records_tests

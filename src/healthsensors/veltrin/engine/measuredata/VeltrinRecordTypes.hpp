#pragma once

namespace platform {
class Amf3Registry;
}

// The type names under which the measure records are stored and deep-copied:
// "quarlix.healthsensors.veltrin." and the class name. Base classes have none; their fields travel
// inside the derived records, first.
struct VeltrinRecordTypes {
    static constexpr const char* PREFIX = "quarlix.healthsensors.veltrin.";

    // Defines the seven record types (again: a new definition replaces the old one).
    static void registerTypes(platform::Amf3Registry& registry);
};

#include "framework/measurementconditions/BenchmarkDevicesEnum.hpp"

#include "framework/appconfig/EnumTable.hpp"

namespace {
constexpr EnumTable<5> names(
    {{
        {BenchmarkDevicesEnum::OXYMETER, "OXYMETER"},
        {BenchmarkDevicesEnum::PULSEMETER, "PULSEMETER"},
        {BenchmarkDevicesEnum::TENSIOMETER, "TENSIOMETER"},
        {BenchmarkDevicesEnum::OTHER, "OTHER"},
        {BenchmarkDevicesEnum::MANUAL, "MANUAL"},
    }},
    "UNKNOWN BENCHMARK DEVICE ID!");
}  // namespace

std::string BenchmarkDevicesEnum::toString(int id) { return names.nameOf(id); }

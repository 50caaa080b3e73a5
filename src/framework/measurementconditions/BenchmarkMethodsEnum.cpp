#include "framework/measurementconditions/BenchmarkMethodsEnum.hpp"

#include "framework/appconfig/EnumTable.hpp"

namespace {
constexpr EnumTable<2> names(
    {{
        {BenchmarkMethodsEnum::MANUAL, "MANUAL"},
        {BenchmarkMethodsEnum::INSTRUMENTAL, "INSTRUMENTAL"},
    }},
    "UNKNOWN BENCHMARK METHOD ID!");
}  // namespace

std::string BenchmarkMethodsEnum::toString(int id) { return names.nameOf(id); }

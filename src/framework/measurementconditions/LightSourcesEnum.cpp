#include "framework/measurementconditions/LightSourcesEnum.hpp"

#include "framework/appconfig/EnumTable.hpp"

namespace {
constexpr EnumTable<7> names(
    {{
        {LightSourcesEnum::SUNNY_DAYLIGHT, "SUNNY_DAYLIGHT"},
        {LightSourcesEnum::CLOUDY_DAYLIGHT, "CLOUDY_DAYLIGHT"},
        {LightSourcesEnum::DIM_DAYLIGHT, "DIM_DAYLIGHT"},
        {LightSourcesEnum::INCANDESCENT_LIGHT, "INCANDESCENT_LIGHT"},
        {LightSourcesEnum::FC_LIGHT, "FC_LIGHT"},
        {LightSourcesEnum::LED_LIGHT, "LED_LIGHT"},
        {LightSourcesEnum::NEON_LIGHT, "NEON_LIGHT"},
    }},
    "UNKNOWN LIGHT ID!");
}  // namespace

std::string LightSourcesEnum::toString(int id) { return names.nameOf(id); }

#include "framework/healthsensors/sensorconfig/SensorModesEnum.hpp"

#include "framework/appconfig/EnumTable.hpp"

namespace {
constexpr EnumTable<3> names(
    {{
        {SensorModesEnum::CAPTURE_MODE, "CAPTURE_MODE"},
        {SensorModesEnum::RECORD_MODE, "RECORD_MODE"},
        {SensorModesEnum::PLAY_MODE, "PLAY_MODE"},
    }},
    "UNKNOWN MODE ID!");
}  // namespace

std::string SensorModesEnum::toString(int id) { return names.nameOf(id); }

int SensorModesEnum::getId(const std::string& text) { return names.codeOf(text, NameMatch::IgnoringCase); }

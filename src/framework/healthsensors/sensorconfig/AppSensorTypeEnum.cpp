/*
 * Converts sensor type codes to names and back through one constant table, so both directions stay
 * in step. Parsing ignores case, so "webcam" also gives 1.
 */
#include "framework/healthsensors/sensorconfig/AppSensorTypeEnum.hpp"

#include "framework/appconfig/EnumTable.hpp"

namespace {
constexpr EnumTable<3> names(
    {{
        {AppSensorTypeEnum::WEBCAM, "WEBCAM"},
        {AppSensorTypeEnum::OXIMETER, "OXIMETER"},
        {AppSensorTypeEnum::TENSIOMETER, "TENSIOMETER"},
    }},
    "UNKNOWN SENSOR TYPE ID!");
}  // namespace

std::string AppSensorTypeEnum::toString(int id) { return names.nameOf(id); }

int AppSensorTypeEnum::getId(const std::string& text) { return names.codeOf(text, NameMatch::IgnoringCase); }

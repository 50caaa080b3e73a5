#include "framework/measurementconditions/CamTypesEnum.hpp"

#include "framework/appconfig/EnumTable.hpp"

namespace {
constexpr EnumTable<2> names(
    {{
        {CamTypesEnum::INTEGRATED, "INTEGRATED"},
        {CamTypesEnum::EXTERNAL, "EXTERNAL"},
    }},
    "UNKNOWN CAM TYPE ID!");
}  // namespace

std::string CamTypesEnum::toString(int id) { return names.nameOf(id); }

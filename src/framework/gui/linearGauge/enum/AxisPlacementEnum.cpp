/*
 * Keeps the label placement codes and their names in one constexpr table that both lookups read,
 * so a placement added to the table is known in both directions.
 */
#include "framework/gui/linearGauge/enum/AxisPlacementEnum.hpp"

#include "framework/appconfig/EnumTable.hpp"

namespace {
constexpr EnumTable<3> names({{{AxisPlacementEnum::OVER, "OVER"},
                               {AxisPlacementEnum::INSIDE, "INSIDE"},
                               {AxisPlacementEnum::UNDER, "UNDER"}}},
                             "UNKNOWN PLACEMENT TYPE!");
}  // namespace

std::string AxisPlacementEnum::toString(int id) { return names.nameOf(id); }

int AxisPlacementEnum::getId(std::string_view name) { return names.codeOf(name, NameMatch::IgnoringCase); }

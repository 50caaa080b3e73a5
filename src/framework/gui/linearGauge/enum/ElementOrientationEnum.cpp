/*
 * Keeps the bar direction codes and their names in one constexpr table, which serves both lookups,
 * so the two directions of translation cannot drift apart.
 */
#include "framework/gui/linearGauge/enum/ElementOrientationEnum.hpp"

#include "framework/appconfig/EnumTable.hpp"

namespace {
constexpr EnumTable<2> names({{{ElementOrientationEnum::HORIZONTAL, "HORIZONTAL"},
                               {ElementOrientationEnum::VERTICAL, "VERTICAL"}}},
                             "UNKNOWN ORIENTATION TYPE!");
}  // namespace

std::string ElementOrientationEnum::toString(int id) { return names.nameOf(id); }

int ElementOrientationEnum::getId(std::string_view name) { return names.codeOf(name, NameMatch::IgnoringCase); }

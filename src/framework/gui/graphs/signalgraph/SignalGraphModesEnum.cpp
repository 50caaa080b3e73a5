/*
 * Translates mode ids to names and back through one constant table.
 */
#include "framework/gui/graphs/signalgraph/SignalGraphModesEnum.hpp"

#include "framework/appconfig/EnumTable.hpp"

namespace {
// Both directions read this table, so a new mode needs one row here and a larger EnumTable size.
constexpr EnumTable<2> names({{{SignalGraphModesEnum::STANDARD_MODE, "STANDARD_MODE"},
                               {SignalGraphModesEnum::SIN_WAVE_1_MODE, "SIN_WAVE_1_MODE"}}},
                             "UNKNOWN MODE ID!");
}  // namespace

std::string SignalGraphModesEnum::toString(int id) { return names.nameOf(id); }

int SignalGraphModesEnum::getId(const std::string& text) { return names.codeOf(text, NameMatch::IgnoringCase); }

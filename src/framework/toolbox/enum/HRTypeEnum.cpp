/*
 * Converts heart rate type codes to names and back. Both directions read the same constexpr table,
 * so they cannot disagree.
 */
#include "framework/toolbox/enum/HRTypeEnum.hpp"

#include "framework/appconfig/EnumTable.hpp"

namespace {
constexpr EnumTable<2> names({{{HRTypeEnum::RESTING, "RESTING"},
                               {HRTypeEnum::TRAINING, "TRAINING"}}},
                             "UNKNOWN HR TYPE!");
}  // namespace

std::string HRTypeEnum::toString(int id) { return names.nameOf(id); }

int HRTypeEnum::getId(std::string_view text) { return names.codeOf(text, NameMatch::IgnoringCase); }

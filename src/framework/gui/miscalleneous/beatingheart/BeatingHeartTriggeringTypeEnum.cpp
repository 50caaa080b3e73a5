/*
 * Translates triggering types to names and back.
 */
#include "framework/gui/miscalleneous/beatingheart/BeatingHeartTriggeringTypeEnum.hpp"

#include "framework/appconfig/EnumTable.hpp"

namespace {
// One table serves both directions, so a new type needs its entry here and the table size raised
// from 2 to 3.
constexpr EnumTable<2> names({{{BeatingHeartTriggeringTypeEnum::AUTO_TRIGGERED, "AUTO_TRIGGERED"},
                               {BeatingHeartTriggeringTypeEnum::EVENT_TRIGGERED, "EVENT_TRIGGERED"}}},
                             "UNKNOWN TRIGGERING TYPE ID!");
}  // namespace

std::string BeatingHeartTriggeringTypeEnum::toString(int id) { return names.nameOf(id); }

int BeatingHeartTriggeringTypeEnum::getId(const std::string& text) { return names.codeOf(text, NameMatch::IgnoringCase); }

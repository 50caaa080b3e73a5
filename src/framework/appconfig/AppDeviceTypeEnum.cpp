/*
 * Translates device type codes to names and back by searching one compile-time table, so both
 * directions always agree on the spelling.
 */
#include "framework/appconfig/AppDeviceTypeEnum.hpp"

#include "framework/appconfig/EnumTable.hpp"

namespace {
constexpr EnumTable<2> names(
    {{
        {AppDeviceTypeEnum::LARGE_SCREEN, "LARGE_SCREEN"},
        {AppDeviceTypeEnum::SMALL_SCREEN, "SMALL_SCREEN"},
    }},
    "UNKNOWN APPLICATION DEVICE TYPE!");
}  // namespace

std::string AppDeviceTypeEnum::toString(int id) { return names.nameOf(id); }

// "small_screen" gives 2; an empty text matches no entry and gives -1.
int AppDeviceTypeEnum::getId(const std::string& text) { return names.codeOf(text, NameMatch::IgnoringCase); }

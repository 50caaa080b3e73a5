/*
 * Translates operating system codes to names and back through one compile-time table.
 */
#include "framework/appconfig/AppPlateformOSEnum.hpp"

#include "framework/appconfig/EnumTable.hpp"

namespace {
// A new code needs its entry here and a larger size; without the entry, toString gives the unknown
// text and getId gives -1 for its name.
constexpr EnumTable<6> names(
    {{
        {AppPlateformOSEnum::WINDOWS, "WINDOWS"},
        {AppPlateformOSEnum::MAC, "MAC"},
        {AppPlateformOSEnum::LINUX, "LINUX"},
        {AppPlateformOSEnum::ANDROID, "ANDROID"},
        {AppPlateformOSEnum::IOS, "IOS"},
        {AppPlateformOSEnum::QNX, "QNX"},
    }},
    "UNKNOWN APPLICATION CONTEXT!");
}  // namespace

std::string AppPlateformOSEnum::toString(int id) { return names.nameOf(id); }

int AppPlateformOSEnum::getId(const std::string& text) { return names.codeOf(text, NameMatch::IgnoringCase); }

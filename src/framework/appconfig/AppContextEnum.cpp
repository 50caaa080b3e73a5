/*
 * Translates application context codes to names and back through one compile-time table. An
 * unknown code gives the fixed text, while an unknown name gives -1.
 */
#include "framework/appconfig/AppContextEnum.hpp"

#include "framework/appconfig/EnumTable.hpp"

namespace {
constexpr EnumTable<3> names(
    {{
        {AppContextEnum::BROWSER_PLUGIN, "BROWSER_PLUGIN"},
        {AppContextEnum::DESKTOP_RUNTIME, "DESKTOP_RUNTIME"},
        {AppContextEnum::MOBILE, "MOBILE"},
    }},
    "UNKNOWN APPLICATION CONTEXT!");
}  // namespace

std::string AppContextEnum::toString(int id) { return names.nameOf(id); }

// Case is ignored, so "mobile" and "Mobile" both give 3.
int AppContextEnum::getId(const std::string& text) { return names.codeOf(text, NameMatch::IgnoringCase); }

/*
 * Translates environment codes to names and back through one compile-time table.
 */
#include "framework/appconfig/AppEnvEnum.hpp"

#include "framework/appconfig/EnumTable.hpp"

namespace {
// The size must equal the number of entries: a larger one would add a code 0 with an empty name,
// and nameOf(0) would return that instead of the unknown text.
constexpr EnumTable<6> names(
    {{
        {AppEnvEnum::DEVELOPMENT, "DEVELOPMENT"},
        {AppEnvEnum::TESTING, "TESTING"},
        {AppEnvEnum::ALPHA_TESTING, "ALPHA_TESTING"},
        {AppEnvEnum::ALPHA, "ALPHA"},
        {AppEnvEnum::STAGING, "STAGING"},
        {AppEnvEnum::PRODUCTION, "PRODUCTION"},
    }},
    "UNKNOWN APPLICATION ENVIRONMENT!");
}  // namespace

std::string AppEnvEnum::toString(int id) { return names.nameOf(id); }

int AppEnvEnum::getId(const std::string& text) { return names.codeOf(text, NameMatch::IgnoringCase); }

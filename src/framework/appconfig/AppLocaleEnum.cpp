/*
 * Translates locale codes to names and back through one compile-time table, searched by value, so
 * the order of the entries has no effect.
 */
#include "framework/appconfig/AppLocaleEnum.hpp"

#include "framework/appconfig/EnumTable.hpp"

namespace {
constexpr EnumTable<11> names(
    {{
        {AppLocaleEnum::fr_FR, "fr_FR"},
        {AppLocaleEnum::en_EN, "en_EN"},
        {AppLocaleEnum::en_US, "en_US"},
        {AppLocaleEnum::de_DE, "de_DE"},
        {AppLocaleEnum::es_ES, "es_ES"},
        {AppLocaleEnum::it_IT, "it_IT"},
        {AppLocaleEnum::po_PO, "po_PO"},
        {AppLocaleEnum::cn_CN, "cn_CN"},
        {AppLocaleEnum::jp_JP, "jp_JP"},
        {AppLocaleEnum::kr_KR, "kr_KR"},
        {AppLocaleEnum::ru_RU, "ru_RU"},
    }},
    "UNKNOWN OR UNSUPPORTED APPLICATION LOCALE!");
}  // namespace

std::string AppLocaleEnum::toString(int id) { return names.nameOf(id); }

// Unlike the other enumerations' lookups, this one respects case: "fr_FR" gives 1, but "fr_fr"
// gives -1.
int AppLocaleEnum::getId(const std::string& text) { return names.codeOf(text, NameMatch::Exact); }

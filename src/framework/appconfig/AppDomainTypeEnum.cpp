/*
 * Turns a domain type code into its name through a compile-time table; there is no lookup from
 * name to code here.
 */
#include "framework/appconfig/AppDomainTypeEnum.hpp"

#include "framework/appconfig/EnumTable.hpp"

namespace {
constexpr EnumTable<2> names(
    {{
        {AppDomainTypeEnum::LOCAL, "LOCAL"},
        {AppDomainTypeEnum::WEB_SERVER, "WEB_SERVER"},
    }},
    "UNKNOWN APPLICATION DOMAIN TYPE!");
}  // namespace

std::string AppDomainTypeEnum::toString(int id) { return names.nameOf(id); }

/*
 * Converts sensor product codes to names and back through one constant table. Matching is exact,
 * so "veltrin" names no product and gives -1.
 */
#include "framework/healthsensors/sensorconfig/CoreAppNamesEnum.hpp"

#include "framework/appconfig/EnumTable.hpp"

namespace {
constexpr EnumTable<2> names(
    {{
        {CoreAppNamesEnum::VELTRIN, "Veltrin"},
        {CoreAppNamesEnum::DORVANE, "Dorvane"},
    }},
    "UNKNOWN CORE APPLICATION ID!");
}  // namespace

std::string CoreAppNamesEnum::toString(int id) { return names.nameOf(id); }

int CoreAppNamesEnum::getId(const std::string& text) { return names.codeOf(text, NameMatch::Exact); }

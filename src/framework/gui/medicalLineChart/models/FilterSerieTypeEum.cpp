/*
 * Maps series type codes to their names and back through one constant table, so the two directions
 * cannot drift apart.
 */
#include "framework/gui/medicalLineChart/models/FilterSerieTypeEum.hpp"

#include "framework/appconfig/EnumTable.hpp"

namespace {
// The entry count is part of the table's type, so a new kind changes both.
constexpr EnumTable<5> names({{{FilterSerieTypeEum::YEAR, "YEAR"},
                               {FilterSerieTypeEum::MONTH, "MONTH"},
                               {FilterSerieTypeEum::WEEK, "WEEK"},
                               {FilterSerieTypeEum::DAY, "DAY"},
                               {FilterSerieTypeEum::LAST, "LAST"}}},
                             "UNKNOWN SERIE TYPE!");
}  // namespace

std::string FilterSerieTypeEum::toString(int id) { return names.nameOf(id); }

int FilterSerieTypeEum::getId(std::string_view name) { return names.codeOf(name, NameMatch::IgnoringCase); }

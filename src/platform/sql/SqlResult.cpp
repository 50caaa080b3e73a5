/*
 * Finds a column by scanning the names in order and converts its value, writing to the caller's
 * field only when both steps succeed.
 */
#include "platform/sql/SqlResult.hpp"

namespace platform {

// With duplicate names the first column wins. The pointer leads into the row's own values, so it
// is valid only as long as they are.
const SqlValue* SqlRowView::column(std::string_view name) const {
    for (size_t index = 0; index < _columns.size(); ++index)
        if (_columns[index] == name) return &_values[index];
    return nullptr;
}

void SqlRowView::read(std::string_view name, int32_t& field) const {
    if (const auto* value = column(name))
        if (auto integer = value->asInteger()) field = static_cast<int32_t>(*integer);
}

void SqlRowView::read(std::string_view name, bool& field) const {
    if (const auto* value = column(name))
        if (auto integer = value->asInteger()) field = *integer != 0;
}

void SqlRowView::read(std::string_view name, std::string& field) const {
    if (const auto* value = column(name))
        if (auto text = value->asText()) field = std::move(*text);
}

void SqlRowView::read(std::string_view name, std::optional<std::string>& field) const {
    if (const auto* value = column(name))
        if (auto text = value->asText()) field = std::move(*text);
}

void SqlRowView::readDate(std::string_view name, std::optional<double>& field) const {
    if (const auto* value = column(name))
        if (auto real = value->asReal()) field = *real;
}

}  // namespace platform

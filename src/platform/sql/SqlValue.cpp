/*
 * Makes date values and reads a stored value back as an integer, a real or text. Each reading
 * tries the variant's alternatives in turn and gives none for NULL. Text is not parsed, so
 * asInteger and asReal give none even for "12".
 */
#include "platform/sql/SqlValue.hpp"

#include <cmath>

namespace platform {

SqlValue SqlValue::date(double millisecondsSinceEpoch) {
    // Rounds to the nearest millisecond, halves away from zero: 1500.5 is stored as 1501.
    return SqlValue(static_cast<int64_t>(std::llround(millisecondsSinceEpoch)));
}

SqlValue SqlValue::date(const std::optional<double>& millisecondsSinceEpoch) {
    return millisecondsSinceEpoch ? date(*millisecondsSinceEpoch) : SqlValue();
}

std::optional<int64_t> SqlValue::asInteger() const {
    if (const auto* integer = std::get_if<int64_t>(&_value)) return *integer;
    // NaN and the infinities have no integer to stand for them and give none; -2.7 gives -2.
    if (const auto* real = std::get_if<double>(&_value); real && std::isfinite(*real))
        return static_cast<int64_t>(*real);
    return std::nullopt;
}

std::optional<double> SqlValue::asReal() const {
    if (const auto* integer = std::get_if<int64_t>(&_value)) return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(&_value)) return *real;
    return std::nullopt;
}

std::optional<std::string> SqlValue::asText() const {
    if (const auto* text = std::get_if<std::string>(&_value)) return *text;
    if (const auto* integer = std::get_if<int64_t>(&_value)) return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&_value)) return std::to_string(*real);
    return std::nullopt;
}

}  // namespace platform

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace platform {

// One value bound to a statement parameter or read from a column: NULL, integer, real or text.
// Booleans are stored as 1 and 0; dates as whole milliseconds since the epoch, so that a date reads
// back as the same instant and a date column sorts in time order.
class SqlValue {
public:
    using Storage = std::variant<std::monostate, int64_t, double, std::string>;

    SqlValue() = default;
    SqlValue(int value) : _value(int64_t{value}) {}
    SqlValue(int64_t value) : _value(value) {}
    SqlValue(bool value) : _value(int64_t{value ? 1 : 0}) {}
    SqlValue(double value) : _value(value) {}
    SqlValue(std::string value) : _value(std::move(value)) {}
    SqlValue(const char* value) : _value(std::string(value)) {}
    // NULL for none.
    SqlValue(const std::optional<std::string>& value) {
        if (value) _value = *value;
    }

    static SqlValue date(double millisecondsSinceEpoch);
    static SqlValue date(const std::optional<double>& millisecondsSinceEpoch);

    const Storage& storage() const { return _value; }
    bool isNull() const { return std::holds_alternative<std::monostate>(_value); }

    // Readings for record fields; none when the value cannot stand for the kind asked.
    std::optional<int64_t> asInteger() const;   // an integer, or a real cut toward zero
    std::optional<double> asReal() const;       // an integer or a real
    std::optional<std::string> asText() const;  // a text, or a number written out

    bool operator==(const SqlValue&) const = default;

private:
    Storage _value;
};

}  // namespace platform

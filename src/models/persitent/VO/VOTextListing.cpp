/*
 * Appends one line per field to a shared string, with the overloads turning their value into text
 * and handing it to the std::string overload, which returns the listing for chaining.
 */
#include "models/persitent/VO/VOTextListing.hpp"

#include <cmath>
#include <ctime>

VOTextListing& VOTextListing::field(const std::string& name, int value) { return field(name, std::to_string(value)); }

VOTextListing& VOTextListing::field(const std::string& name, bool value) {
    // The explicit std::string matters: a bare character pointer would convert to bool first and
    // call this overload again without end.
    return field(name, std::string(value ? "true" : "false"));
}

VOTextListing& VOTextListing::field(const std::string& name, const std::string& value) {
    _text.append("\n").append(name).append(" : ").append(value);
    return *this;
}

VOTextListing& VOTextListing::field(const std::string& name, const std::optional<std::string>& value) {
    return field(name, value.value_or("null"));
}

VOTextListing& VOTextListing::dateField(const std::string& name, const std::optional<double>& millisecondsSinceEpoch) {
    return field(name, millisecondsSinceEpoch ? dateText(*millisecondsSinceEpoch) : std::string("null"));
}

std::string VOTextListing::dateText(double millisecondsSinceEpoch) {
    // Rounding down keeps times before 1970 in their own second: -1500 ms gives -2, not -1.
    const auto seconds = static_cast<std::time_t>(std::floor(millisecondsSinceEpoch / 1000.0));
    std::tm local{};
    localtime_r(&seconds, &local);
    char buffer[64];
    const size_t length = std::strftime(buffer, sizeof buffer, "%a %b %e %H:%M:%S GMT%z %Y", &local);
    return std::string(buffer, length);
}

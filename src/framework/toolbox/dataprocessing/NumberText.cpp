/*
 * Formats a double with std::to_chars, which ignores the locale and, given no precision, picks the
 * shortest digits that read back; the magnitude alone decides the notation.
 */
#include "framework/toolbox/dataprocessing/NumberText.hpp"

#include <charconv>
#include <cmath>

std::string NumberText::of(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // -0 included
    // Far more than needed: the fixed form is limited to magnitudes below 1e21, so the result's
    // error code is not consulted.
    char buffer[400];
    const double magnitude = std::fabs(value);
    const bool fixed = magnitude >= 1e-7 && magnitude < 1e21;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      fixed ? std::chars_format::fixed : std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    if (!fixed) {
        // "1e-07" -> "1e-7": no padding of the exponent.
        const auto exponent = text.find('e');
        // Skips the "e" and the sign; the loop always leaves one digit.
        std::size_t digits = exponent + 2;
        while (digits + 1 < text.size() && text[digits] == '0') text.erase(digits, 1);
    }
    return text;
}

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The text without leading and trailing white space (blank, tab, CR, LF, form feed, vertical tab).
std::string trimmed(std::string_view text);

// Whether a settings text reads as a number, and which. The one syntax every settings reader uses:
// optional surrounding white space, then either a decimal number (optional sign, digits with an
// optional fraction, or a fraction alone, and an optional exponent) or a hexadecimal integer written
// "0x" or "0X" and hex digits (the colour notation). "" and any other text are not numbers; neither
// are "NaN" and "Infinity".
std::optional<double> readNumber(std::string_view text);

}  // namespace platform

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The text without leading and trailing white space (blank, tab, CR, LF, form feed, vertical tab).
std::string trimmed(std::string_view text);
// The same, on the text itself, for a long one that need not be copied.
void trimInPlace(std::string& text);

// The letters A to Z made a to z, every other byte left as it is: the one case-insensitive form of
// names, keywords, schemes and hex digits. Unlike std::tolower it does not follow the C locale, which
// may change other bytes, those of UTF-8 text among them.
char asciiLowerCase(char c);
std::string asciiLowerCase(std::string_view text);

// Whether a settings text reads as a number, and which. The one syntax every settings reader uses:
// optional surrounding white space, then either a decimal number (optional sign, digits with an
// optional fraction, or a fraction alone, and an optional exponent) or a hexadecimal integer written
// "0x" or "0X" and hex digits (the colour notation). "" and any other text are not numbers; neither
// are "NaN" and "Infinity", nor a number beyond the range of a double ("1e400", or "1e-400", which
// would read as infinity or as 0).
std::optional<double> readNumber(std::string_view text);

// A number of a settings file stored as an integer: truncated toward zero and held within the range
// of the integer type, so that an absurd value ("1e30") gives the largest or the smallest one.
int32_t truncatedToInt32(double number);
uint32_t truncatedToUint32(double number);

// Bytes read from a file, made fit to stand in a message: control bytes and bytes that are not
// UTF-8 are written as \xHH (a backslash as \\), and text past 60 bytes is cut, "..." marking the
// cut. Valid UTF-8 text stands as it is.
std::string printable(std::string_view bytes);
// The same, whole: for a text from outside (a server's answer, a name read from a file) that goes
// into a message or the trace, where a line break or a control byte of its own must not stand raw.
std::string escaped(std::string_view bytes);

}  // namespace platform

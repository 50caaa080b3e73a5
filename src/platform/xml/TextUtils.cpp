/*
 * Trims, lower-cases and escapes text, and turns it into numbers under one strict syntax. The
 * functions keep no state and do not depend on the C locale. Both trimming functions share one
 * view-based core, and both escaping functions share one loop, differing only in how many bytes it
 * may show. Number reading checks the whole text by hand before from_chars computes a decimal
 * value.
 */
#include "platform/xml/TextUtils.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>

namespace platform {

namespace {
// Bytes of 0x80 and above do not match, so trimming cannot cut into a UTF-8 character.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

char asciiLowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string asciiLowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = asciiLowerCase(c);
    return lower;
}

namespace {
// The result points into the given text and is valid only as long as that is. Text of white space
// alone gives an empty view at its end.
std::string_view trimmedView(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}
}  // namespace

std::string trimmed(std::string_view text) { return std::string(trimmedView(text)); }

void trimInPlace(std::string& text) {
    const std::string_view kept = trimmedView(text);
    const auto begin = static_cast<size_t>(kept.data() - text.data());
    // The tail goes first, while begin still counts from the old start: for "  ab " begin is 2 and
    // the kept size 2, so the cut is at 4, then the first 2 go.
    text.erase(begin + kept.size());
    text.erase(0, begin);
}

std::optional<double> readNumber(std::string_view raw) {
    const std::string text = trimmed(raw);
    if (text.empty()) return std::nullopt;

    // No sign is taken before the prefix: "-0x10", like a bare "0x", falls through to the decimal
    // check, which stops at the x and gives none.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        double value = 0;
        for (size_t i = 2; i < text.size(); ++i) {
            const char c = asciiLowerCase(text[i]);
            int digit;
            if (isDigit(c)) digit = c - '0';
            else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else return std::nullopt;
            // "0x1F" gives 1 * 16 + 15 = 31. Gathering in a double avoids integer wrap-around; a
            // very long number reaches infinity and is refused below.
            value = value * 16 + digit;
        }
        if (!std::isfinite(value)) return std::nullopt;
        return value;
    }

    // Checked by hand so that strtod's extras (inf, nan, hex floats) are not accepted.
    size_t i = 0;
    if (text[i] == '+' || text[i] == '-') ++i;
    // Counts digits on both sides of the point, so "5." and ".5" pass while "." and "+" do not.
    size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t exponentDigits = 0;
        while (i < text.size() && isDigit(text[i])) ++i, ++exponentDigits;
        // An exponent mark needs digits after it: "1e" and "1e+" are refused.
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    // from_chars ignores the C locale (a toolkit may set a comma decimal point) but takes no '+'.
    const size_t start = text[0] == '+' ? 1 : 0;
    double value = 0;
    // The syntax is known to be good here, so an error means the value is out of range.
    if (std::from_chars(text.data() + start, text.data() + text.size(), value).ec != std::errc()) return std::nullopt;
    return value;
}

int32_t truncatedToInt32(double number) {
    // Clamping comes before the cast because casting an out-of-range double is undefined. -2.7
    // gives -2. NaN passes through clamp, so it must not be given.
    return static_cast<int32_t>(std::clamp(std::trunc(number), -2147483648.0, 2147483647.0));
}

uint32_t truncatedToUint32(double number) {
    // Negative numbers become 0.
    return static_cast<uint32_t>(std::clamp(std::trunc(number), 0.0, 4294967295.0));
}

namespace {
// The length of the UTF-8 sequence at the start of the text, or 0 when it is not one.
size_t utf8SequenceLength(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    // Read without a size check, so the text must not be empty.
    const unsigned char lead = byte(0);
    size_t length;
    uint32_t codePoint;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, codePoint = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, codePoint = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, codePoint = lead & 0x07;
    else return 0;
    if (text.size() < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
        codePoint = codePoint << 6 | (byte(i) & 0x3F);
    }
    // Over-long forms, surrogates and code points past U+10FFFF are not UTF-8.
    const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length] || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) return 0;
    return length;
}

// The bytes written as printable() and escaped() say, up to the first whole character at or past
// `shownBytes`, then "..." when some are left.
std::string escapedUpTo(std::string_view bytes, size_t shownBytes) {
    std::string shown;
    size_t i = 0;
    // The limit is tested only between characters: with 60, a three-byte character starting at
    // index 59 is still shown whole.
    while (i < bytes.size() && i < shownBytes) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x20 && c < 0x7F) {
            // Doubled so that a backslash in the text cannot be mistaken for the start of an
            // escape.
            if (c == '\\') shown += '\\';
            shown += static_cast<char>(c);
            ++i;
        } else if (const size_t length = c >= 0x80 ? utf8SequenceLength(bytes.substr(i)) : 0) {
            shown.append(bytes.substr(i, length));
            i += length;
        } else {
            static constexpr char hex[] = "0123456789abcdef";
            shown += {'\\', 'x', hex[c >> 4], hex[c & 0xF]};
            // Only one byte is consumed, so a broken sequence is escaped byte by byte and valid
            // text after it is still recognised.
            ++i;
        }
    }
    if (i < bytes.size()) shown += "...";
    return shown;
}
}  // namespace

std::string printable(std::string_view bytes) { return escapedUpTo(bytes, 60); }

// With the full size as the limit the loop reaches the end, so no "..." is added.
std::string escaped(std::string_view bytes) { return escapedUpTo(bytes, bytes.size()); }

}  // namespace platform

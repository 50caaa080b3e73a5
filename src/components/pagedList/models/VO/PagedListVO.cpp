/*
 * Turns page elements of an XML document into immutable shared records, falling back to a default
 * or 0 where an attribute is absent or unreadable instead of failing.
 */
#include "components/pagedList/models/VO/PagedListVO.hpp"

#include "platform/xml/TextUtils.hpp"

#include <cctype>
#include <limits>

namespace {

// Decimal digits, or "0x" and hexadecimal digits; anything else, and a value beyond 32 bits, is 0.
uint32_t colourOf(const std::string& text) {
    // "0x" alone is too short to count as hexadecimal; it is then read as decimal and gives 0
    // because of the "x". "FF" without the prefix gives 0 as well.
    const bool hexadecimal = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string digits = hexadecimal ? text.substr(2) : text;
    if (digits.empty()) return 0;
    const int base = hexadecimal ? 16 : 10;
    uint64_t value = 0;
    for (const char character : digits) {
        // The character tests are undefined for negative values, which a plain char may hold.
        const auto byte = static_cast<unsigned char>(character);
        const bool valid = hexadecimal ? std::isxdigit(byte) != 0 : std::isdigit(byte) != 0;
        if (!valid) return 0;
        const int digit = std::isdigit(byte) ? byte - '0' : platform::asciiLowerCase(character) - 'a' + 10;
        value = value * base + digit;
        // Checked after every digit, so the 64-bit value cannot wrap however long the text is:
        // "4294967295" passes, "4294967296" gives 0.
        if (value > std::numeric_limits<uint32_t>::max()) return 0;
    }
    return static_cast<uint32_t>(value);
}

}  // namespace

PagedListVO::PagedListVO(const platform::XmlElement& page)
    : isOptionnal(page.attribute("isOptionnal") == "true"),
      isConsolePageInsertAfter(page.attribute("isConsolePageInsertAfter") == "true"),
      isBgRadialGradient(page.attribute("isBgRadialGradient") != "false") {
    // An absent or empty attribute keeps the member's default.
    if (const auto align = page.attribute("horizontalAlign"); !align.empty()) horizontalAlign = align;
    if (const auto colour = page.attribute("bgColor"); !colour.empty()) bgColor = colourOf(colour);
    for (const auto& elements : page.children("elements"))
        for (const auto& element : elements.children("element")) elementsList.emplace_back(element);
}

// Each call makes new records, so pages read twice count as different pages to a renderer.
PagedListRecords pagedListRecordsOf(const platform::XmlList& pages) {
    PagedListRecords records;
    records.reserve(pages.size());
    for (const auto& page : pages) records.push_back(std::make_shared<const PagedListVO>(page));
    return records;
}

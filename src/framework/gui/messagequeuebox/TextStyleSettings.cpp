/*
 * Interprets the style texts and builds a text format from them.
 */
#include "framework/gui/messagequeuebox/TextStyleSettings.hpp"

#include "platform/xml/TextUtils.hpp"

#include <cmath>

std::optional<std::string> TextStyleSettings::switchOf(const std::string& attribute) {
    if (attribute == "null") return std::nullopt;
    return attribute;
}

platform::TextFormat TextStyleSettings::toTextFormat(const std::optional<std::string>& align) const {
    platform::TextFormat format;
    format.font = font;
    // "0", a negative size or a text that is no number leaves the size unset.
    if (auto s = platform::readNumber(size); s && *s > 0) format.size = *s;
    // The range check comes before the cast, so a value above 0xFFFFFF is dropped, not cut down.
    if (auto c = platform::readNumber(colour); c && *c >= 0 && *c <= 0xFFFFFF)
        format.color = static_cast<uint32_t>(*c);
    // An empty switch compares unequal to "true" and so gives false.
    format.bold = bold == "true";
    format.italic = italic == "true";
    format.underline = underline == "true";
    if (align) format.align = *align;
    return format;
}

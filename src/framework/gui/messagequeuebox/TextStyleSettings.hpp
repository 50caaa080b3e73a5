#pragma once

#include "platform/display/TextFormat.hpp"

#include <optional>
#include <string>

// A text style as the widget settings write it: a font name, a size and a colour as texts (the colour
// "0x" and six hexadecimal digits), and three style switches, each off when empty (the settings said
// "null") and on when it holds "true".
struct TextStyleSettings {
    std::string font;
    std::string size;
    std::string colour;
    std::optional<std::string> bold;
    std::optional<std::string> italic;
    std::optional<std::string> underline;

    // A switch as read from its attribute: "null" leaves it empty.
    static std::optional<std::string> switchOf(const std::string& attribute);
    // Sizes and colours that do not read as numbers are left to the text field's defaults.
    platform::TextFormat toTextFormat(const std::optional<std::string>& align = std::nullopt) const;
};

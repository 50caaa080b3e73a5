/*
 * Fills a parameter box's placement and text styles from an XML fragment and prints them back as
 * text. Reading checks that the required attributes are present and the numeric ones readable
 * before it assigns any field, so a refusal by these checks leaves the earlier values untouched.
 */
#include "framework/gui/parameterbox/ParameterBoxSettings.hpp"

#include "framework/gui/parameterbox/ParameterBoxError.hpp"
#include "platform/xml/TextUtils.hpp"

#include <vector>

namespace {
// valueUnderline and embedFonts are not listed, so a fragment may omit them, whereas unitUnderline
// must be given.
const std::vector<std::string> requiredAttributes = {
    "valuePosX", "valuePosY", "valueFont", "valueSize", "valueColour", "valueBold", "valueItalic",
    "unitPosX",  "unitPosY",  "unitFont",  "unitSize",  "unitColour",  "unitBold",  "unitItalic",
    "unitUnderline", "symbolPosX", "symbolPosY"};
const std::vector<std::string> numberAttributes = {"valuePosX", "valuePosY", "valueSize", "unitPosX",
                                                   "unitPosY",  "unitSize",  "symbolPosX", "symbolPosY"};
}  // namespace

void ParameterBoxSettings::read(const platform::XmlList& fragment) {
    const auto at = [&](const std::string& name) { return fragment.attribute(name); };
    for (const auto& name : requiredAttributes)
        if (at(name).empty())
            throw ParameterBoxError(ErrorManager::MISSING_PARAMETER, "Missing attribute in parameterBoxSettingsXml.");
    // Runs after the presence check, so an empty number is reported as missing and not as invalid.
    for (const auto& name : numberAttributes)
        if (!platform::readNumber(at(name)))
            throw ParameterBoxError(ErrorManager::INVALID_PARAMETER,
                                    "Invalid format number in parameterBoxSettingsXml.");
    // Dereferences the optional without a test, which holds only because the loop above has proved
    // the text readable. A name read through this lambda must therefore also stand in
    // numberAttributes.
    const auto number = [&](const std::string& name) {
        return platform::truncatedToInt32(*platform::readNumber(at(name)));
    };
    valuePosX = number("valuePosX");
    valuePosY = number("valuePosY");
    unitPosX = number("unitPosX");
    unitPosY = number("unitPosY");
    symbolPosX = number("symbolPosX");
    symbolPosY = number("symbolPosY");
    // The prefix picks the attribute family: "value" reads valueFont, valueSize and so on. The
    // size stays a text here, although it was checked as a number.
    const auto style = [&](const std::string& prefix, TextStyleSettings& into) {
        into.font = at(prefix + "Font");
        into.size = at(prefix + "Size");
        into.colour = at(prefix + "Colour");
        into.bold = TextStyleSettings::switchOf(at(prefix + "Bold"));
        into.italic = TextStyleSettings::switchOf(at(prefix + "Italic"));
        const std::string underline = at(prefix + "Underline");
        // Only valueUnderline can be empty at this point; it is then left unset without going
        // through switchOf().
        into.underline = underline.empty() ? std::nullopt : TextStyleSettings::switchOf(underline);
    };
    style("value", value);
    style("unit", unit);
    // Only the exact text "true" turns embedding on; an empty text, "TRUE" or "1" gives false.
    embedFonts = at("embedFonts") == "true";
}

std::string ParameterBoxSettings::toString() const {
    // An unset switch has no text of its own, so it prints as "null".
    const auto sw = [](const std::optional<std::string>& s) { return s ? *s : std::string("null"); };
    const auto style = [&](const std::string& prefix, const TextStyleSettings& s) {
        return prefix + "Font: " + s.font + "\n" + prefix + "Size: " + s.size + "\n" + prefix + "Colour: " + s.colour +
               "\n" + prefix + "Bold: " + sw(s.bold) + "\n" + prefix + "Italic: " + sw(s.italic) + "\n" + prefix +
               "Underline: " + sw(s.underline) + "\n";
    };
    return "-------------- ParameterBox settings -----------\nvaluePosX: " + std::to_string(valuePosX) +
           "\nvaluePosY: " + std::to_string(valuePosY) + "\n" + style("value", value) + "unitPosX: " +
           std::to_string(unitPosX) + "\nunitPosY: " + std::to_string(unitPosY) + "\n" + style("unit", unit) +
           "symbolPosX: " + std::to_string(symbolPosX) + "\nsymbolPosY: " + std::to_string(symbolPosY) +
           "\nembedFonts: " + (embedFonts ? "true" : "false") + "\n";
}

/*
 * Turns the settings fragment into typed geometry and text styles, and dumps them as text. Reading
 * runs in two phases: the required attributes are checked for presence and the numeric ones for
 * format, and only then are fields assigned, so a refused fragment leaves the settings as they
 * were. Colours and switches are kept as texts and interpreted later by TextStyleSettings.
 */
#include "framework/gui/messagequeuebox/MessageQueueBoxSettings.hpp"

#include "framework/gui/messagequeuebox/MessageQueueBoxError.hpp"
#include "platform/xml/TextUtils.hpp"

#include <vector>

namespace {
// There is no "valueSize" here because the value style borrows the success size. The optional
// attributes bodyMultiline, embedFonts and textAlign are missing from the list too.
const std::vector<std::string> requiredAttributes = {
    "xpos", "ypos", "symbolPosX", "symbolPosY", "width", "messageFont", "messageSize", "messageColour",
    "messageBold", "messageItalic", "messageUnderline", "successFont", "successSize", "successColour",
    "successBold", "successItalic", "successUnderline", "valueFont", "valueColour", "valueBold", "valueItalic",
    "valueUnderline"};
// Each name also stands in requiredAttributes, so an empty text has been refused before its number
// is read.
const std::vector<std::string> numberAttributes = {"xpos", "ypos", "symbolPosX", "symbolPosY", "width",
                                                   "messageSize", "successSize"};
}  // namespace

void MessageQueueBoxSettings::read(const platform::XmlList& fragment) {
    const auto at = [&](const std::string& name) { return fragment.attribute(name); };
    for (const auto& name : requiredAttributes)
        if (at(name).empty())
            throw MessageQueueBoxError(ErrorManager::MISSING_PARAMETER,
                                       "Missing attribute in messageQueueBoxSettingsXml.");
    for (const auto& name : numberAttributes)
        if (!platform::readNumber(at(name)))
            throw MessageQueueBoxError(ErrorManager::INVALID_PARAMETER,
                                       "Invalid format number in messageQueueBoxSettingsXml.");
    // The format check above makes these dereferences valid. Fractions are dropped: "12.9" gives
    // 12.
    posX = platform::truncatedToInt32(*platform::readNumber(at("xpos")));
    posY = platform::truncatedToInt32(*platform::readNumber(at("ypos")));
    symbolPosX = platform::truncatedToInt32(*platform::readNumber(at("symbolPosX")));
    symbolPosY = platform::truncatedToInt32(*platform::readNumber(at("symbolPosY")));
    width = platform::truncatedToInt32(*platform::readNumber(at("width")));
    // An exact comparison: "True" or an absent attribute gives false.
    isMultiline = at("bodyMultiline") == "true";
    // Builds the attribute names from a prefix: "message" reads messageFont, messageSize,
    // messageColour and so on.
    const auto style = [&](const std::string& prefix, TextStyleSettings& into, bool withSize) {
        into.font = at(prefix + "Font");
        if (withSize) into.size = at(prefix + "Size");
        into.colour = at(prefix + "Colour");
        into.bold = TextStyleSettings::switchOf(at(prefix + "Bold"));
        into.italic = TextStyleSettings::switchOf(at(prefix + "Italic"));
        into.underline = TextStyleSettings::switchOf(at(prefix + "Underline"));
    };
    style("message", message, true);
    style("success", success, true);
    style("value", value, false);
    // Must follow the reading of the success style, or the value would take over the earlier
    // success size.
    value.size = success.size;
    embedFonts = at("embedFonts") == "true";
    // Without the attribute the present alignment stays; "Center" is stored as "center", and an
    // unknown word such as "middle" becomes "left".
    if (const auto align = at("textAlign"); !align.empty()) {
        const std::string lower = platform::asciiLowerCase(align);
        const bool known = lower == "center" || lower == "end" || lower == "justify" || lower == "left" ||
                           lower == "right" || lower == "start";
        textAlign = known ? lower : "left";
    }
}

std::string MessageQueueBoxSettings::toString() const {
    // An empty switch is written as "null", the same word that switchOf reads as empty.
    const auto sw = [](const std::optional<std::string>& s) { return s ? *s : std::string("null"); };
    const auto style = [&](const std::string& prefix, const TextStyleSettings& s) {
        return prefix + "Font: " + s.font + "\n" + prefix + "Size: " + s.size + "\n" + prefix + "Colour: " + s.colour +
               "\n" + prefix + "Bold: " + sw(s.bold) + "\n" + prefix + "Italic: " + sw(s.italic) + "\n" + prefix +
               "Underline: " + sw(s.underline) + "\n";
    };
    return "-------------- MessageQueueBox settings -----------\nmaxNbOfMessagesInQueue: " +
           std::to_string(maxNbOfMessagesInQueue) + "\nposX: " + std::to_string(posX) + "\nposY: " +
           std::to_string(posY) + "\nisMultiline: " + (isMultiline ? "true" : "false") +
           "\nsymbolPosX: " + std::to_string(symbolPosX) + "\nsymbolPosY: " + std::to_string(symbolPosY) +
           "\nwidth: " + std::to_string(width) + "\n" + style("message", message) + style("success", success) +
           style("value", value) + "embedFonts: " + (embedFonts ? "true" : "false") + "\ntextAlign: " + textAlign +
           "\n";
}

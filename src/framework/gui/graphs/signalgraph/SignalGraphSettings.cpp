/*
 * Fills the signal graph's settings from XML attributes and prints them as text. Reading goes in
 * passes: all attributes must be present, then the numeric ones must parse, and only then are
 * fields assigned. SignalGraph's constructor calls read before it derives its geometry, and checks
 * the time span itself.
 */
#include "framework/gui/graphs/signalgraph/SignalGraphSettings.hpp"

#include "framework/gui/graphs/signalgraph/SignalGraphDisplayModesEnum.hpp"
#include "framework/gui/graphs/signalgraph/SignalGraphError.hpp"
#include "framework/gui/graphs/signalgraph/SignalGraphModesEnum.hpp"
#include "framework/gui/graphs/signalgraph/SignalGraphPlotModesEnum.hpp"
#include "platform/xml/TextUtils.hpp"

#include <algorithm>
#include <sstream>
#include <vector>

namespace {
// Each name here must be present and parse as a number. lineColour and linePixelHinting stay out
// because they only have to be present.
const std::vector<std::string> numberAttributes = {"xorigin", "yorigin", "width", "height", "graphMode",
                                                   "displayMode", "lineThickness", "lineAlpha",
                                                   "cursorBlinkSpeed", "timeLineSpan"};
}  // namespace

// A missing attribute is reported before a malformed one, whatever their order in the XML.
// graphPlotMode has no attribute here and keeps its default.
void SignalGraphSettings::read(const platform::XmlList& fragment) {
    const auto at = [&](const std::string& name) { return fragment.attribute(name); };
    for (const auto& name : numberAttributes)
        if (at(name).empty())
            throw SignalGraphError(ErrorManager::MISSING_PARAMETER, "Missing attribute in signalGraphSettingsXml");
    if (at("lineColour").empty() || at("linePixelHinting").empty())
        throw SignalGraphError(ErrorManager::MISSING_PARAMETER, "Missing attribute in signalGraphSettingsXml");
    for (const auto& name : numberAttributes)
        if (!platform::readNumber(at(name)))
            throw SignalGraphError(ErrorManager::INVALID_PARAMETER, "Invalid format number in signalGraphSettingsXml");
    // Dereferences without a check, which holds only for names in numberAttributes, since the loop
    // above has proved that they parse.
    const auto number = [&](const std::string& name) { return *platform::readNumber(at(name)); };
    graphOriginX = platform::truncatedToInt32(number("xorigin"));
    graphOriginY = platform::truncatedToInt32(number("yorigin"));
    graphWidth = platform::truncatedToUint32(number("width"));
    graphHeight = platform::truncatedToUint32(number("height"));
    graphMode = platform::truncatedToInt32(number("graphMode"));
    graphDisplayMode = platform::truncatedToUint32(number("displayMode"));
    lineThickness = number("lineThickness");
    lineAlpha = number("lineAlpha");
    cursorBlinkSpeed = platform::truncatedToUint32(number("cursorBlinkSpeed"));
    // A span of "-3" becomes 0 here and is then refused by SignalGraph's constructor, which
    // accepts 5000 to 15000.
    timeLineSpan = platform::truncatedToUint32(number("timeLineSpan"));
    // The id is compared after truncation, so "1.0" is accepted as the sine mode.
    if (graphMode != SignalGraphModesEnum::STANDARD_MODE && graphMode != SignalGraphModesEnum::SIN_WAVE_1_MODE)
        throw SignalGraphError(ErrorManager::INVALID_PARAMETER, "unknown signal graph mode id.");
    // Text that is not a number gives 0, black, instead of a refusal. Numbers are held within 0 to
    // 0xFFFFFF before the cast: 20000000 becomes 16777215 and -5 becomes 0.
    const auto colour = platform::readNumber(at("lineColour"));
    lineColour = colour ? static_cast<uint32_t>(std::clamp(*colour, 0.0, 16777215.0)) : 0;
    // Any non-empty value hints, as the graph has always drawn.
    linePixelHinting = true;
}

// Modes are printed by name, while the colour comes out in decimal, so white reads 16777215.
std::string SignalGraphSettings::toString() const {
    std::ostringstream out;
    out << "-------------- SignalGraph settings -----------\n"
        << "graphOriginX: " << graphOriginX << "\ngraphOriginY: " << graphOriginY << "\ngraphWidth: " << graphWidth
        << "\ngraphHeight: " << graphHeight << "\ngraphMode: " << SignalGraphModesEnum::toString(graphMode)
        << "\ngraphDisplayMode: " << SignalGraphDisplayModesEnum::toString(static_cast<int>(graphDisplayMode))
        << "\ngraphPlotMode: " << SignalGraphPlotModesEnum::toString(static_cast<int>(graphPlotMode))
        << "\nlineThickness: " << lineThickness << "\nlineColour: " << lineColour << "\nlineAlpha: " << lineAlpha
        << "\nlinePixelHinting: " << (linePixelHinting ? "true" : "false") << "\ngraphCursorBlinkSpeed: "
        << cursorBlinkSpeed << "\ntimeLineSpan: " << timeLineSpan << "\n";
    return out.str();
}

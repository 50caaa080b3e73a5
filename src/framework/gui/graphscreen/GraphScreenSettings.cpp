/*
 * Reads the graph screen's position and split line from XML attributes and prints them as text.
 * The position is required, while the split positions are required only when the split is on.
 */
#include "framework/gui/graphscreen/GraphScreenSettings.hpp"

#include "framework/gui/graphscreen/GraphScreenError.hpp"
#include "platform/xml/TextUtils.hpp"

void GraphScreenSettings::read(const platform::XmlList& settings) {
    // Only the first element of the list counts.
    const platform::XmlElement element = settings.first();
    // Only the exact text "true" turns the split on. A missing attribute or "True" turns it off,
    // although the field's default is on.
    leftRightScreenSplit = element.attribute("leftRightScreenSplit") == "true";
    const std::string x = element.attribute("xpos"), y = element.attribute("ypos");
    if (x.empty() || y.empty())
        throw GraphScreenError(ErrorManager::MISSING_PARAMETER, "Missing attribute in graphScreenSettingsXml");
    if (!platform::readNumber(x) || !platform::readNumber(y))
        throw GraphScreenError(ErrorManager::INVALID_PARAMETER, "Invalid format number in graphScreenSettingsXml");
    posX = platform::truncatedToInt32(*platform::readNumber(x));
    posY = platform::truncatedToInt32(*platform::readNumber(y));
    // Without a split the remaining attributes are not looked at, even if malformed, and splitY0
    // and splitY1 keep their values.
    if (!leftRightScreenSplit) return;
    const std::string y0 = element.attribute("splitPosY0"), y1 = element.attribute("splitPosY1");
    if (y0.empty() || y1.empty())
        throw GraphScreenError(ErrorManager::MISSING_PARAMETER,
                               "If leftRightScreenSplit attribute is set to true you need to provide values for both "
                               "splitPosY0 and splitPosY1 attributes in graphScreenSettingsXml");
    if (!platform::readNumber(y0) || !platform::readNumber(y1))
        throw GraphScreenError(
            ErrorManager::INVALID_PARAMETER,
            "If leftRightScreenSplit attribute is set to true you need to provide int values for both "
            "splitPosY0 and splitPosY1 attributes in graphScreenSettingsXml");
    // Fractions pass the number check and are cut off here: "12.7" gives 12.
    splitY0 = platform::truncatedToInt32(*platform::readNumber(y0));
    splitY1 = platform::truncatedToInt32(*platform::readNumber(y1));
}

std::string GraphScreenSettings::toString() const {
    return "-------------- GraphScreen settings -----------\nposX: " + std::to_string(posX) + "\nposY: " +
           std::to_string(posY) + "\nsplitY0: " + std::to_string(splitY0) + "\nsplitY1: " + std::to_string(splitY1) +
           "\nleftRightScreenSplit: " + (leftRightScreenSplit ? "true" : "false") + "\n";
}

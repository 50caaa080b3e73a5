/*
 * Lists the positions of the pop-up's pieces as text, one "name: value" line each, under a
 * heading.
 */
#include "framework/gui/messagepopup/view/MessagePopUpSettings.hpp"

#include <utility>

// Names and values are paired by hand in a local table, so a position added to the struct shows up
// here only once it is added to the table too. The lines follow the table's order, X before Y.
std::string MessagePopUpSettings::toString() const {
    const std::pair<const char*, int32_t> fields[] = {
        {"domainLogoPosX", domainLogoPosX},       {"domainLogoPosY", domainLogoPosY},
        {"warningSymbolPosX", warningSymbolPosX}, {"warningSymbolPosY", warningSymbolPosY},
        {"errorSymbolPosX", errorSymbolPosX},     {"errorSymbolPosY", errorSymbolPosY},
        {"boxPosX", boxPosX},                     {"boxPosY", boxPosY},
        {"boxShadowPosX", boxShadowPosX},         {"boxShadowPosY", boxShadowPosY},
        {"closeButtonPosX", closeButtonPosX},     {"closeButtonPosY", closeButtonPosY},
        {"okButtonPosX", okButtonPosX},           {"okButtonPosY", okButtonPosY},
        {"titlePosX", titlePosX},                 {"titlePosY", titlePosY},
        {"contentsPosX", contentsPosX},           {"contentsPosY", contentsPosY},
    };
    std::string summary = "-------------- MessagePopUp settings summary-----------\n";
    for (const auto& [name, value] : fields) summary += std::string(name) + ": " + std::to_string(value) + "\n";
    return summary;
}

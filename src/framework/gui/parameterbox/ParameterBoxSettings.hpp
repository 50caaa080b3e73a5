#pragma once

#include "framework/gui/messagequeuebox/TextStyleSettings.hpp"
#include "platform/xml/XmlElement.hpp"

#include <cstdint>
#include <string>

// The placement and text styles of a parameter box; the defaults hold without a settings fragment.
struct ParameterBoxSettings {
    int32_t valuePosX = 82;
    int32_t valuePosY = 30;
    TextStyleSettings value{"Arial", "48", "0x00FFFF", "true", std::nullopt, std::nullopt};
    int32_t unitPosX = 77;
    int32_t unitPosY = 75;
    TextStyleSettings unit{"Arial", "18", "0xFFFFFF", "true", "true", std::nullopt};
    int32_t symbolPosX = 92;
    int32_t symbolPosY = 33;
    bool embedFonts = false;

    // Reads a non-empty fragment over all its elements; refusals are ParameterBoxError.
    void read(const platform::XmlList& fragment);
    std::string toString() const;
};

#pragma once

#include "platform/xml/XmlElement.hpp"

#include <cstdint>
#include <string>

// The geometry and line of the signal graph; the defaults hold without a settings fragment.
struct SignalGraphSettings {
    int32_t graphOriginX = 125;
    int32_t graphOriginY = 85;
    uint32_t graphWidth = 243;
    uint32_t graphHeight = 145;
    uint32_t graphDisplayMode = 0;
    int32_t graphMode = 0;
    uint32_t graphPlotMode = 0;
    double lineThickness = 1.5;
    uint32_t lineColour = 0xFFFFFF;
    double lineAlpha = 0.8;
    bool linePixelHinting = true;
    uint32_t cursorBlinkSpeed = 10;
    uint32_t timeLineSpan = 8000;

    // Reads a non-empty fragment over all its elements; refusals are SignalGraphError. Sizes, speeds
    // and spans below 0 are taken as 0 rather than wrapped to huge unsigned values.
    void read(const platform::XmlList& fragment);
    std::string toString() const;
};

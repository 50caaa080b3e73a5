#pragma once

#include "platform/xml/XmlElement.hpp"

#include <cstdint>
#include <string>

// The place of the graph screen and its split line; the defaults hold with an empty settings list.
struct GraphScreenSettings {
    int32_t posX = 480;
    int32_t posY = 100;
    int32_t splitY0 = 5;
    int32_t splitY1 = 71;
    bool leftRightScreenSplit = true;

    // Reads a non-empty list; refusals are GraphScreenError.
    void read(const platform::XmlList& settings);
    std::string toString() const;
};

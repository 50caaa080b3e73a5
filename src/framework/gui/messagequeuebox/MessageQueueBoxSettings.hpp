#pragma once

#include "framework/gui/messagequeuebox/TextStyleSettings.hpp"
#include "platform/xml/XmlElement.hpp"

#include <cstdint>
#include <string>

// The geometry and text styles of one message queue box, read from its settings fragment.
struct MessageQueueBoxSettings {
    uint32_t maxNbOfMessagesInQueue = 3;
    int32_t posX = 0;
    int32_t posY = 0;
    bool isMultiline = false;
    int32_t symbolPosX = 0;
    int32_t symbolPosY = 0;
    int32_t width = 0;
    TextStyleSettings message{"Arial", "18", "0xFFFFFF", "true", "true", std::nullopt};
    TextStyleSettings success{"Arial", "18", "0xFFFFFF", "true", "true", std::nullopt};
    // Its size is always the success size.
    TextStyleSettings value{"Arial", "24", "0x00FFFF", "true", std::nullopt, std::nullopt};
    bool embedFonts = false;
    std::string textAlign = "left";

    // Reads the fragment over all its elements; refusals are MessageQueueBoxError with the texts of
    // the settings checks. maxNbOfMessagesInQueue is left as it is.
    void read(const platform::XmlList& fragment);
    std::string toString() const;
};

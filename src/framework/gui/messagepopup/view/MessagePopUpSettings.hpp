#pragma once

#include <cstdint>
#include <string>

// The positions of the nine pieces of the drawn pop-up, as read from its settings element.
struct MessagePopUpSettings {
    int32_t domainLogoPosX = 0;
    int32_t domainLogoPosY = 0;
    int32_t warningSymbolPosX = 0;
    int32_t warningSymbolPosY = 0;
    int32_t errorSymbolPosX = 0;
    int32_t errorSymbolPosY = 0;
    int32_t boxPosX = 0;
    int32_t boxPosY = 0;
    int32_t boxShadowPosX = 0;
    int32_t boxShadowPosY = 0;
    int32_t closeButtonPosX = 0;
    int32_t closeButtonPosY = 0;
    int32_t okButtonPosX = 0;
    int32_t okButtonPosY = 0;
    int32_t titlePosX = 0;
    int32_t titlePosY = 0;
    int32_t contentsPosX = 0;
    int32_t contentsPosY = 0;

    std::string toString() const;
};

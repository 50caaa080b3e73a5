#pragma once

#include <cstdint>

// The console position read from the settings document's "console" element.
struct HealthSensorConsoleSettings {
    uint32_t consolePosX = 500;
    uint32_t consolePosY = 188;
};

#pragma once

#include "healthsensors/veltrin/gui/mobiles/console/MaxMeasureRunDurationsEnum.hpp"

// The camera console's own entries of the settings document.
struct VeltrinMobileConsoleSettings {
    int maxMeasureRunDuration = MaxMeasureRunDurationsEnum::THIRTY_SECONDS;
    bool enableTimeBar = true;
    bool enableAnimatedConsoleFrame = true;
    bool enableHeartBeating = true;
};

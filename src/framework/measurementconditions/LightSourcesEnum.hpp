#pragma once

#include <string>

// The light a measure is taken in; 0 is a real light source, -1 stands for none given.
struct LightSourcesEnum {
    static constexpr int SUNNY_DAYLIGHT = 0;
    static constexpr int CLOUDY_DAYLIGHT = 1;
    static constexpr int DIM_DAYLIGHT = 2;
    static constexpr int INCANDESCENT_LIGHT = 3;
    static constexpr int FC_LIGHT = 4;
    static constexpr int LED_LIGHT = 5;
    static constexpr int NEON_LIGHT = 6;

    static std::string toString(int id);
};

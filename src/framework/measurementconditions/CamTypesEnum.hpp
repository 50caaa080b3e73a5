#pragma once

#include <string>

// Whether the camera is built into the device or plugged in.
struct CamTypesEnum {
    static constexpr int INTEGRATED = 1;
    static constexpr int EXTERNAL = 2;

    static std::string toString(int id);
};

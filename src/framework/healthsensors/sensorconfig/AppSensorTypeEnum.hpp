#pragma once

#include <string>

// The kinds of sensor; the camera pulse sensor is a WEBCAM.
struct AppSensorTypeEnum {
    static constexpr int WEBCAM = 1;
    static constexpr int OXIMETER = 2;
    static constexpr int TENSIOMETER = 3;

    static std::string toString(int id);
    // -1 when the text names no member.
    static int getId(const std::string& text);
};

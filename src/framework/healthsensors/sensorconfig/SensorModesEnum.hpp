#pragma once

#include <string>

// How the sensor measures: from the live camera, from the camera while recording, or replaying a file.
struct SensorModesEnum {
    static constexpr int CAPTURE_MODE = 1;
    static constexpr int RECORD_MODE = 2;
    static constexpr int PLAY_MODE = 3;

    static std::string toString(int id);
    // -1 when the text names no member.
    static int getId(const std::string& text);
};

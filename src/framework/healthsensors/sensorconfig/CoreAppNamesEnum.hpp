#pragma once

#include <string>

// The sensor products; the text is the id of a sensorConfig element of the configuration file.
struct CoreAppNamesEnum {
    static constexpr int VELTRIN = 1;
    static constexpr int DORVANE = 2;

    static std::string toString(int id);
    // -1 when the text names no member.
    static int getId(const std::string& text);
};

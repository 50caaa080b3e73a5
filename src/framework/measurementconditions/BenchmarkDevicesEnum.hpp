#pragma once

#include <string>

// The device that gave a reference heart rate for comparison.
struct BenchmarkDevicesEnum {
    static constexpr int OXYMETER = 1;
    static constexpr int PULSEMETER = 2;
    static constexpr int TENSIOMETER = 3;
    static constexpr int OTHER = 4;
    static constexpr int MANUAL = 5;

    static std::string toString(int id);
};

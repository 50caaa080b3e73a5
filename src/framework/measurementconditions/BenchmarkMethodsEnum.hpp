#pragma once

#include <string>

// How a reference heart rate for comparison was obtained.
struct BenchmarkMethodsEnum {
    static constexpr int MANUAL = 1;
    static constexpr int INSTRUMENTAL = 2;

    static std::string toString(int id);
};

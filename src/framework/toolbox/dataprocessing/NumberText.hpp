#pragma once

#include <string>

// Numbers written as the listings of measures write them: the shortest decimal form that reads back
// as the same value ("10", "0.7", "0.02", "5000"), "NaN", "Infinity" and "-Infinity", an exponent
// only below 1e-7 or from 1e21 on ("1e+21", "1e-7").
struct NumberText {
    static std::string of(double value);
};

#pragma once

#include "framework/toolbox/signalprocessing/SignalData.hpp"

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace signal_fixtures {

// count values periodMs apart, value(t in seconds).
inline std::vector<SignalData> series(std::size_t count, uint32_t periodMs,
                                      const std::function<double(double)>& value) {
    std::vector<SignalData> values;
    for (std::size_t i = 0; i < count; ++i) {
        const uint32_t time = static_cast<uint32_t>(i) * periodMs;
        values.push_back({value(time / 1000.0), time});
    }
    return values;
}

// The engine's 5 s window of a pulse: 102 values 50 ms apart of 100 + 2 sin(2 pi f t).
inline std::vector<SignalData> pulse(double frequencyHz, std::size_t count = 102, uint32_t periodMs = 50,
                                     double level = 100) {
    return series(count, periodMs,
                  [=](double t) { return level + 2 * std::sin(2 * std::numbers::pi * frequencyHz * t); });
}

inline std::vector<SignalData> constant(double value, std::size_t count = 102, uint32_t periodMs = 50) {
    return series(count, periodMs, [=](double) { return value; });
}

}  // namespace signal_fixtures

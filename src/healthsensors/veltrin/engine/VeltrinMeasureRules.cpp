/*
 * Decides, by plain arithmetic on its arguments, whether a finger covers the camera, which records
 * form the newest window and whether a heart rate fits the values already trusted. No function
 * keeps state or calls another one here, so each can be changed alone. Thresholds come from
 * VeltrinConfiguration, and run ticks split at MIN_MEASURE_RUN_DURATION - 1, which is tick 14.
 */
#include "healthsensors/veltrin/engine/VeltrinMeasureRules.hpp"

#include "framework/toolbox/dataprocessing/KVRreliableResults.hpp"
#include "healthsensors/veltrin/engine/VeltrinConfiguration.hpp"

#include <algorithm>
#include <cmath>

bool VeltrinMeasureRules::isFinger(uint32_t red, uint32_t green, uint32_t blue) {
    const double r = red, g = green, b = blue;
    // With red and blue both 0 the ratio is 0 / 0: no finger.
    const double ratio = r > b ? std::min(b / r, g / r) : std::min(r / b, g / b);
    // Red 200, green 40, blue 30 gives min(0.15, 0.2) = 0.15, a finger. A NaN ratio compares
    // false.
    return ratio < VeltrinConfiguration::FINGER_DETECTION_COLOUR_RATIO_THRESHOLD;
}

std::optional<std::vector<SignalData>> VeltrinMeasureRules::latestWindow(const std::vector<SignalData>& buffer,
                                                                         uint32_t windowMs) {
    if (buffer.empty()) return std::nullopt;
    const uint32_t newest = buffer.back().captureTime;
    for (std::size_t i = buffer.size(); i-- > 0;) {
        // The test is strict, so a record exactly windowMs old does not end the search. With times
        // 0, 40, 80, 120 and a window of 70, the record at 40 is the first more than 70 older, and
        // 40, 80, 120 are returned.
        if (newest - buffer[i].captureTime > windowMs)
            return std::vector<SignalData>(buffer.begin() + static_cast<std::ptrdiff_t>(i), buffer.end());
    }
    return std::nullopt;
}

int32_t VeltrinMeasureRules::liveMinimumSize(int32_t runTick) {
    const int32_t lastShortTick = VeltrinConfiguration::MIN_MEASURE_RUN_DURATION - 1;
    // Tick 13 gives 2 + 13 / 5 = 4, tick 14 gives 2 + 0 / 5 = 2 and tick 19 gives 3.
    return 2 + (runTick < lastShortTick ? runTick : runTick - lastShortTick) / 5;
}

int32_t VeltrinMeasureRules::resultMinimumSize(int32_t runTick) {
    const int32_t lastShortTick = VeltrinConfiguration::MIN_MEASURE_RUN_DURATION - 1;
    // Division truncates toward zero, as the rule wants below tick 14 too.
    return static_cast<int32_t>(VeltrinConfiguration::MIN_RELIABLE_DATASET_SIZE) + (runTick - lastShortTick) / 5;
}

double VeltrinMeasureRules::outlierFactor(double deviation) {
    if (deviation < 5) return 3;
    if (deviation < 10) return 2;
    return 1;
}

bool VeltrinMeasureRules::agrees(const KVRreliableResults* reliable, int32_t KVR, bool isValidSample) {
    if (!reliable || !reliable->hasReliableMean()) return false;
    const auto& values = *reliable->reliableValues();
    // Kept one-sided: the value one above does not count.
    const auto matching = std::count_if(values.begin(), values.end(),
                                        [KVR](int32_t value) { return value == KVR || value == KVR - 1; });
    if (matching == 0) return false;
    if (isValidSample) return true;
    // The third is rounded down: 11 reliable values need 3 matches, 12 need 4.
    return matching >= 3 && matching >= static_cast<std::ptrdiff_t>(values.size() / 3);
}

double VeltrinMeasureRules::meanFrameCaptureRate(const std::vector<SignalData>& buffer) {
    if (buffer.empty()) return NAN;
    const uint32_t span = buffer.back().captureTime - buffer.front().captureTime;
    return span == 0 ? NAN : 1000.0 * double(buffer.size()) / span;
}

int32_t VeltrinMeasureRules::roundHalfUp(double value) {
    // Halves go up for negatives too: 2.5 gives 3 and -2.5 gives -2, where std::round would give
    // -3.
    return static_cast<int32_t>(std::floor(value + 0.5));
}

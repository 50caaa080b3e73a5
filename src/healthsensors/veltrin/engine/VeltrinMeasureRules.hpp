#pragma once

#include "framework/toolbox/signalprocessing/SignalData.hpp"

#include <cstdint>
#include <optional>
#include <vector>

class KVRreliableResults;

// The engine's rules that do not depend on its state: the finger colour test, the newest window of
// the brightness signal, the sizes a reliable set needs, and when a new heart rate is trusted.
struct VeltrinMeasureRules {
    // The smaller of the other two channels over the larger of red and blue, below 0.7. Kept as it
    // stands, though a blue scene or a very dark frame passes too.
    static bool isFinger(uint32_t red, uint32_t green, uint32_t blue);

    // The newest records whose span just exceeds windowMs, oldest first: from the newest back to the
    // first one more than windowMs older, that one included. None when the buffer spans no more.
    static std::optional<std::vector<SignalData>> latestWindow(const std::vector<SignalData>& buffer,
                                                               uint32_t windowMs);

    // The minimum size of the live reliable set at run tick c: 2, 3, 4 by fives up to tick 13, and
    // again from 2 at tick 14.
    static int32_t liveMinimumSize(int32_t runTick);
    // The minimum number of valid samples of a result at run tick c: 9 at tick 14, one more every 5.
    static int32_t resultMinimumSize(int32_t runTick);
    // The outlier factor for heart rates of this deviation: 3 below 5, 2 below 10, else 1.
    static double outlierFactor(double deviation);

    // Whether a sample's heart rate agrees with the reliable set: its value or the value one below is
    // among the reliable values; for a sample that is not valid, at least 3 of them and a third.
    static bool agrees(const KVRreliableResults* reliable, int32_t KVR, bool isValidSample);

    // Records per second over the buffer's span, counting r records rather than r - 1 intervals, so
    // it reads a little high (stored records carry it so). NaN when the buffer spans no time.
    static double meanFrameCaptureRate(const std::vector<SignalData>& buffer);

    static int32_t roundHalfUp(double value);
};

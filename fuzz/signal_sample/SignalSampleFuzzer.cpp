// A replayed record hands the analysis windows from a file: any amplitudes (NaN and infinities
// included), any capture times (out of order, equal, far apart), any count. The analysis must give
// its figures without reading outside a buffer or converting a NaN to an integer.
#include "healthsensors/veltrin/engine/signals/VeltrinSignalSample.hpp"
#include "framework/errormanager/ErrorManager.hpp"

#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Each value is 4 bytes of capture time and 8 of amplitude; the first 8 bytes are the frame rate.
    if (size < 8) return 0;
    double framesPerSecond;
    std::memcpy(&framesPerSecond, data, 8);
    std::vector<SignalData> values;
    for (size_t offset = 8; offset + 12 <= size && values.size() < 2048; offset += 12) {
        SignalData value;
        std::memcpy(&value.captureTime, data + offset, 4);
        std::memcpy(&value.amplitude, data + offset + 4, 8);
        values.push_back(value);
    }
    try {
        const VeltrinSignalSample sample(values, 1000, 3, 30.0 / 60, 220.0 / 60, nullptr, framesPerSecond);
        volatile double sink = sample.PSQ() + sample.PSM() + sample.FCR() + sample.PCR() + sample.KVR();
        sink = sink + sample.isValidSample() + sample.FFPA() + sample.smoothedFastVaryingComponentDataSetObject().SA();
        const VeltrinSignalSample copy(sample);
        sink = sink + copy.KVR();
        (void)sink;
    } catch (const ErrorManager&) {
        // An empty window or a NaN frame rate is refused: that is the expected answer.
    }
    return 0;
}

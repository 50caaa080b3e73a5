#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What one measure of the tool gave: the live heart rates in the order they came, and how it ended.
struct MeasureOutcome {
    enum class Kind { Valid, NonValid, Failed };

    // One run tick: a trusted heart rate, or the pulse signal lost (KVR -1).
    struct LiveHeartRate {
        uint32_t runSeconds = 0;
        int32_t KVR = -1;
        int32_t KVRmean = -1;
        bool signalLost = false;
    };

    std::vector<LiveHeartRate> heartRates;
    Kind kind = Kind::Failed;
    // The engine's names of the final status and of the ending type.
    std::string status;
    std::string endingType;
    int32_t KVRmean = -1;
    uint32_t nbSamples = 0;
    uint32_t nbValidSamples = 0;
    uint32_t actualMeasureDurationS = 0;
    // Why the tool ended the measure itself, when it did ("" otherwise).
    std::string note;

    // 0 for a valid result, 1 for a measure that ended without one.
    int exitStatus() const { return kind == Kind::Valid ? 0 : 1; }

    static std::string liveLine(const LiveHeartRate& rate);
    std::string outcomeLine() const;
    std::string toJson() const;
};

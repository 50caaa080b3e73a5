#pragma once

#include "framework/healthsensors/pulsesensor/measuredata/PulseMeasureResult.hpp"

#include <cstdint>
#include <memory>
#include <string>

class PulseSignalSample;

// What the rest of the application sees of any pulse sensor engine. Which state each member needs
// and what it then does is the engine's own contract; a refused call throws the engine's error.
class IPulseSensor {
public:
    virtual ~IPulseSensor() = default;

    virtual std::string applicationVersion() const = 0;
    // A SensorModesEnum value.
    virtual int mode() const = 0;
    // A VeltrinStatesEnum value.
    virtual int state() const = 0;
    virtual bool smartMeasureMode() const = 0;
    // A PulseMeasureStatusEnum value.
    virtual int measureStatus() const = 0;
    // A PulseMeasureEndingsEnum value of the ended or failed measure.
    virtual int measureEndingType() const = 0;
    virtual PulseMeasureResult pulseMeasureResult() const = 0;
    // Frame capture rates, values per second: at camera connection, now, and the mean of the ended run.
    virtual double fcr() const = 0;
    virtual double currentFCR() const = 0;
    virtual double meanFCR() const = 0;
    // Durations in seconds; a run duration of 0 means no limit.
    virtual uint32_t measureRunDuration() const = 0;
    virtual uint32_t currentMeasureDuration() const = 0;
    virtual uint32_t currentMeasureRunDuration() const = 0;
    virtual uint32_t actualMeasureDuration() const = 0;
    // Heart rates in bpm, -1 when there is none.
    virtual int32_t KVR() const = 0;
    virtual int32_t KVRmean() const = 0;
    // The latest analysed 5-second sample, or none.
    virtual std::shared_ptr<const PulseSignalSample> currentPulseSignalSample() const = 0;
    virtual double PCR() const = 0;
    virtual double PSQ() const = 0;
    virtual double PSA() const = 0;
    virtual double PSM() const = 0;

    virtual void startMeasure(uint32_t measureRunDuration = 15, uint32_t fingerDetectionTimeOut = 10) = 0;
    virtual void stopMeasure() = 0;
    virtual void reset() = 0;
    virtual void setSmartMeasureMode(bool enabled = true) = 0;
    virtual void playMeasure() = 0;
};

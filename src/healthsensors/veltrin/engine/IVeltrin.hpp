#pragma once

#include <cstdint>
#include <memory>
#include <string>

class VeltrinMeasurementConditions;

namespace platform {
class Video;
}

// The camera side of the engine.
class IVeltrin {
public:
    virtual ~IVeltrin() = default;

    // The live video of a runtime camera sensor; none for any other sensor.
    virtual const platform::Video* video() const = 0;
    virtual std::string camName() const = 0;
    virtual int32_t camWidth() const = 0;
    virtual int32_t camHeight() const = 0;
    virtual int32_t camQuality() const = 0;
    virtual int32_t camBandwidth() const = 0;
    // Camera frame rates, frames per second: asked for, reported now, and the mean of the ended run.
    virtual double fps() const = 0;
    virtual double currentFPS() const = 0;
    virtual double meanFPS() const = 0;
    // A deep copy: changing it leaves the engine's own conditions as they are.
    virtual std::unique_ptr<VeltrinMeasurementConditions> veltrinMeasurementConditions() const = 0;

    virtual void connectCamera() = 0;
    virtual void authorizeCamera() = 0;
};

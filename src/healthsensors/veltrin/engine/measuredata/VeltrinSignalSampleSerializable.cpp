/*
 * Makes the stored form of a sample: fillFrom takes the shared pulse fields, then the camera's own
 * FPS is added.
 */
#include "healthsensors/veltrin/engine/measuredata/VeltrinSignalSampleSerializable.hpp"

#include "healthsensors/veltrin/engine/signals/VeltrinSignalSample.hpp"

VeltrinSignalSampleSerializable VeltrinSignalSampleSerializable::from(const VeltrinSignalSample& sample) {
    VeltrinSignalSampleSerializable stored;
    stored.fillFrom(sample);
    stored.FPS = sample.FPS();
    return stored;
}

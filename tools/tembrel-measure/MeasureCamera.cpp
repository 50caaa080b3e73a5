/*
 * Builds the camera the options select: synthetic settings are passed on as they stand, while a
 * recording is loaded from csvPath and its start time checked before the camera takes it over.
 */
#include "MeasureCamera.hpp"

#include "platform/camera/RecordedCamera.hpp"
#include "platform/files/PlatformError.hpp"

std::shared_ptr<platform::Camera> MeasureCamera::create(const MeasureOptions& options) {
    if (options.source == MeasureOptions::Source::Synthetic) {
        return std::make_shared<platform::SyntheticCamera>(options.synthetic);
    }
    auto recording = platform::MeanColourRecording::load(options.csvPath);
    const uint32_t lastMs = recording.frames().back().captureTimeMs;
    // The last frame's own time still passes: if it is 30000 ms, a start of 30000 is accepted and
    // 30001 throws.
    if (options.startMs > lastMs) {
        throw platform::PlatformError("--start-ms " + std::to_string(options.startMs) + " lies past the end of " +
                                      options.csvPath.string() + " (" + std::to_string(lastMs) + " ms)");
    }
    return std::make_shared<platform::RecordedCamera>(std::move(recording), options.startMs,
                                                      "Recording " + options.csvPath.filename().string());
}

#pragma once

#include "MeasureOptions.hpp"
#include "MeasureOutcome.hpp"

#include <functional>

// One whole measure without a screen, on a virtual clock of its own: the configuration set-up from
// the package, the engine on the runtime camera sensor over the camera the options name, then
// startMeasure(duration, timeout) and every live heart rate until the measure ends. A measure
// without a run limit, or one whose recording runs out, is stopped by the tool as a user would.
// Set-up failures (the configuration, the recording) throw; the measure's own failures are outcomes.
class MeasureSession {
public:
    using LiveListener = std::function<void(const MeasureOutcome::LiveHeartRate&)>;

    static MeasureOutcome run(const MeasureOptions& options, const LiveListener& onLiveHeartRate = {});
};

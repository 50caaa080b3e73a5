#pragma once

#include <memory>

class ICameraSensor;
class MeasurementConditions;

namespace platform {
class Stage;
}

// What a pulse sensor engine named in the configuration file is built with: its camera sensor, the
// stage whose display frames it captures on, the sensor mode (SensorModesEnum) and the shared
// measurement conditions (none allowed only when replaying).
struct PulseSensorArguments {
    std::shared_ptr<ICameraSensor> cameraSensor;
    platform::Stage* stage = nullptr;
    int mode = 1;
    std::shared_ptr<MeasurementConditions> conditions;
};

#pragma once

#include <memory>

class IHealthSensorConsole;
class IPulseSensor;

// What the measure screen hands the failed-measure page: the engine and the console of the measure.
struct NonValidResultData {
    std::shared_ptr<IPulseSensor> sensor;
    std::shared_ptr<IHealthSensorConsole> sensorConsole;
};

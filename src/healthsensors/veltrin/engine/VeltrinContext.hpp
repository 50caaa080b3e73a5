#pragma once

#include "framework/appconfig/AppContextEnum.hpp"
#include "framework/appconfig/AppPlateformOSEnum.hpp"
#include "healthsensors/veltrin/engine/VeltrinConfiguration.hpp"

#include <string>

// What the engine takes from the application's configuration when it is built: the context (the
// camera rules differ on a phone), the operating system (one Android rule) and the engine version
// the configuration file names.
struct VeltrinContext {
    int applicationContext = AppContextEnum::MOBILE;
    int applicationPlateformOS = AppPlateformOSEnum::LINUX;
    std::string sensorEngineVersion{VeltrinConfiguration::SENSOR_ENGINE_VERSION};

    // From AppConfig and SensorAppConfig, which must have been set up.
    static VeltrinContext fromConfiguration();
};

#pragma once

#include "platform/events/Event.hpp"

#include <memory>
#include <string>

class MeasurementConditions;

namespace platform {
class Stage;
}

// The static configuration of the sensor application and the entry of the start-up configuration.
// setUp runs AppConfig.setUp; once "AppConfigSetupCompleted" has been sent it reads the sensor section
// of the configuration file, creates the measurement-conditions object from its configured class name
// (ClassRegistry) and sends "SensorAppConfigSetupCompleted" on the stage, while the first event is
// still being delivered. Every getter but isSetUp refuses with COMMAND_NOT_AUTHORIZED until then.
class SensorAppConfig {
public:
    SensorAppConfig() = delete;

    static const platform::Event SETUP_COMPLETED_EVENT;

    // AppConfig.setUp's failures reach the caller unchanged.
    static void setUp(platform::Stage* stage, const std::string& configFileName, const std::string& applicationVersion,
                      bool noPopUpStage = false);

    static bool isSetUp();
    static bool isSensorMeasureTracingEnabled();
    static const std::string& sensorTracingHttpServiceUrl();
    static int applicationSensorMode();
    static int applicationSensorType();
    static int sensorEngineName();
    static const std::string& sensorEngineVersion();
    static const std::string& sensorConsoleVersion();
    static const std::string& sensorClassName();
    static const std::string& sensorMeasurementConditionsClassName();
    static const std::string& sensorConsoleClassName();
    static const std::string& sensorConsoleSkinFilePath();
    static const std::string& sensorConsoleSettingsFilePath();
    static const std::string& sensorConsoleTranslationsFilePath();
    static const std::string& sensorGuidelinesClassName();
    static const std::string& sensorGuidelinesErrorClassName();
    static const std::string& sensorGuidelinesEventsClassName();
    static const std::string& sensorGuidelinesSkinFilePath();
    static const std::string& sensorGuidelinesSettingsFilePath();
    static const std::string& sensorGuidelinesTranslationsFilePath();
    // The one conditions object of the run, shared (not copied) with whoever keeps it.
    static std::shared_ptr<MeasurementConditions> sensorMeasurementConditions();
    static std::string toString();

    // Back to the state at start, AppConfig's included. Tests only.
    static void resetForTests();
};

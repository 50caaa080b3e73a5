/*
 * Defines the shared event constants, each pairing the type string with a true flag for bubbling,
 * so that the console's ancestors can listen too.
 */
#include "framework/gui/healthsensorconsole/HealthSensorConsoleEvents.hpp"

const platform::Event HealthSensorConsoleEvents::CONSOLE_LOADING_COMPLETED_EVENT{"consoleLoadingCompleted", true};
const platform::Event HealthSensorConsoleEvents::SHOW_GUIDELINES_EVENT{"showGuidelines", true};
const platform::Event HealthSensorConsoleEvents::CONSOLE_END_OF_MEASURE_EVENT{"consoleEndOfMeasure", true};
const platform::Event HealthSensorConsoleEvents::CONSOLE_READY_FOR_NEXT_RUN_EVENT{"consoleReadyForNextRun", true};

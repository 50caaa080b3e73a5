/*
 * Turns a console state number into the name of its constant. Any other number, such as the -1 a
 * console holds before INIT_STATE is set, gives the fallback text instead of an error.
 */
#include "framework/gui/healthsensorconsole/HealthSensorConsoleStatesEnum.hpp"

std::string HealthSensorConsoleStatesEnum::toString(int id) {
    switch (id) {
        case INIT_STATE: return "INIT_STATE";
        case CONSOLE_LOADED_STATE: return "CONSOLE_LOADED_STATE";
        case SENSOR_ENGINE_ATTACHED_STATE: return "SENSOR_ENGINE_ATTACHED_STATE";
        case CONSOLE_RUNNING_STATE: return "CONSOLE_RUNNING_STATE";
        case CONSOLE_END_STATE: return "CONSOLE_END_STATE";
        case CONSOLE_READY_FOR_NEXT_RUN_STATE: return "CONSOLE_READY_FOR_NEXT_RUN_STATE";
        default: return "UNKNOWN STATE ID!";
    }
}

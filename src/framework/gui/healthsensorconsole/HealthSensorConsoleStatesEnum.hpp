#pragma once

#include <string>

// The states of a measurement console. A console never goes back to the first three once loaded.
struct HealthSensorConsoleStatesEnum {
    static constexpr int INIT_STATE = 1;
    static constexpr int CONSOLE_LOADED_STATE = 2;
    static constexpr int SENSOR_ENGINE_ATTACHED_STATE = 3;
    static constexpr int CONSOLE_RUNNING_STATE = 4;
    static constexpr int CONSOLE_END_STATE = 5;
    static constexpr int CONSOLE_READY_FOR_NEXT_RUN_STATE = 6;

    static std::string toString(int id);
};

#pragma once

#include "framework/errormanager/ErrorManager.hpp"

TEMBREL_ERROR_CLASS(SensorAppConfigError, "com.quarlix.framework.healthsensors.sensorconfig");

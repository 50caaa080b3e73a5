#pragma once

#include "framework/errormanager/ErrorManager.hpp"

// The engine's error, also raised by the console and the tracing client.
TEMBREL_ERROR_CLASS(VeltrinError, "com.quarlix.healthsensors.veltrin.engine");

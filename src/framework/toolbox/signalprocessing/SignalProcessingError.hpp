#pragma once

#include "framework/errormanager/ErrorManager.hpp"

// The signal toolbox's error.
TEMBREL_ERROR_CLASS(SignalProcessingError, "com.quarlix.framework.toolbox.signalprocessing");

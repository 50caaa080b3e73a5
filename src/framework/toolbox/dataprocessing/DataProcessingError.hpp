#pragma once

#include "framework/errormanager/ErrorManager.hpp"

// The statistics toolbox's error.
TEMBREL_ERROR_CLASS(DataProcessingError, "com.quarlix.framework.toolbox.dataprocessing");

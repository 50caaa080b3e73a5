/*
 * Declares the exception type the console throws for refused commands and unusable files.
 */
#pragma once

#include "framework/errormanager/ErrorManager.hpp"

TEMBREL_ERROR_CLASS(HealthSensorConsoleError, "com.quarlix.framework.gui.healthsensorconsole");

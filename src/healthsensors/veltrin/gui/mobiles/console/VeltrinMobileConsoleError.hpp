/*
 * Declares the console's own error type through the shared error-class macro.
 */
#pragma once

#include "framework/errormanager/ErrorManager.hpp"

TEMBREL_ERROR_CLASS(VeltrinMobileConsoleError, "com.quarlix.healthsensors.veltrin.gui.mobiles.console");

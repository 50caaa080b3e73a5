/*
 * Declares the error type thrown when parameter box settings are refused.
 */
#pragma once

#include "framework/errormanager/ErrorManager.hpp"

TEMBREL_ERROR_CLASS(ParameterBoxError, "com.quarlix.framework.gui.parameterbox");

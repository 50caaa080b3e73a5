/*
 * Declares the configuration's error class, whose construction already requests the pop-up.
 */
#pragma once

#include "framework/errormanager/ErrorManager.hpp"

TEMBREL_ERROR_CLASS(AppConfigError, "com.quarlix.framework.appconfig");

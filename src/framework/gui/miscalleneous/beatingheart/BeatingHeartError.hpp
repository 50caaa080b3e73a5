/*
 * Declares the error type with which BeatingHeart refuses its arguments.
 */
#pragma once

#include "framework/errormanager/ErrorManager.hpp"

TEMBREL_ERROR_CLASS(BeatingHeartError, "com.quarlix.framework.gui.miscalleneous.beatingheart");

/*
 * Declares the error Message throws when its id is empty.
 */
#pragma once

#include "framework/errormanager/ErrorManager.hpp"

TEMBREL_ERROR_CLASS(MessageError, "com.quarlix.framework.gui.message");

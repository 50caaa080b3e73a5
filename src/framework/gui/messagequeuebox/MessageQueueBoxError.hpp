/*
 * Declares the error type thrown by the settings and translation readers.
 */
#pragma once

#include "framework/errormanager/ErrorManager.hpp"

TEMBREL_ERROR_CLASS(MessageQueueBoxError, "com.quarlix.framework.gui.messagequeuebox");

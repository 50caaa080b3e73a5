/*
 * Declares the error type that the graph screen and its settings throw.
 */
#pragma once

#include "framework/errormanager/ErrorManager.hpp"

TEMBREL_ERROR_CLASS(GraphScreenError, "com.quarlix.framework.gui.graphscreen");

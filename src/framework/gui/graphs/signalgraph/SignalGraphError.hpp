/*
 * Declares the error type that the signal graph and its settings throw.
 */
#pragma once

#include "framework/errormanager/ErrorManager.hpp"

TEMBREL_ERROR_CLASS(SignalGraphError, "com.quarlix.framework.gui.graphs.signalgraph");

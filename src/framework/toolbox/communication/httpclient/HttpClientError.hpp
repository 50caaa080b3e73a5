/*
 * Declares, through TEMBREL_ERROR_CLASS, the type thrown for an HTTP client's failures.
 */
#pragma once

#include "framework/errormanager/ErrorManager.hpp"

TEMBREL_ERROR_CLASS(HttpClientError, "com.quarlix.framework.toolbox.communication.httpclient");

#pragma once

#include "framework/errormanager/ErrorManager.hpp"

// Refusals of the application's shared state: a second value for a field that is set once.
TEMBREL_ERROR_CLASS(ApplicationGlobalModelError, "models");

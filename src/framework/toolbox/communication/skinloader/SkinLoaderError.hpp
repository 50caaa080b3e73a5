/*
 * Declares the type SkinLoader throws for a missing name or unknown module.
 */
#pragma once

#include "framework/errormanager/ErrorManager.hpp"

TEMBREL_ERROR_CLASS(SkinLoaderError, "com.quarlix.framework.toolbox.communication.skinloader");

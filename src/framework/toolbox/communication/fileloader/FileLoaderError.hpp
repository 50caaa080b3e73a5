#pragma once

#include "framework/errormanager/ErrorManager.hpp"

TEMBREL_ERROR_CLASS(FileLoaderError, "com.quarlix.framework.toolbox.communication.fileloader");

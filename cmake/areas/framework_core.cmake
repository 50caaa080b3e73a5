# The framework's shared core: errors, messages, pop-up front end, application bus.
tembrel_library(tembrel_framework_core
  DIRS framework/errormanager framework/gui/message framework/gui/messagepopup framework/toolbox/event
  LINKS tembrel_platform_core)

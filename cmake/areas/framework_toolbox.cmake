# The framework's toolbox: dates, deep copy, the shared health enumerations.
tembrel_library(tembrel_framework_toolbox
  DIRS framework/toolbox/utilities framework/toolbox/enum
  LINKS tembrel_platform_amf3)

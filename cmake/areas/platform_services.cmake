# Services of the machine the program runs on: system information.
tembrel_library(tembrel_platform_services DIRS platform/services LINKS tembrel_platform_core)

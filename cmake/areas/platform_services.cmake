# Services of the machine the program runs on: system information, native alerts, the rate dialog,
# social sharing, analytics, the life cycle and the browser, with their stand-ins for tests.
tembrel_library(tembrel_platform_services DIRS platform/services LINKS tembrel_platform_core)

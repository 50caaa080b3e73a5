# The Qt backends of the platform services: alerts, the rate dialog, the browser and the life cycle.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
tembrel_library(tembrel_platform_qt_services DIRS platform/qt/services
  LINKS tembrel_platform_services Qt6::Core Qt6::Gui Qt6::Widgets)

# The Qt backends of the platform services: alerts, the rate dialog and the life cycle,
# which speaks to the desktop session's screen saver over D-Bus.
find_package(Qt6 REQUIRED COMPONENTS Widgets DBus)
tembrel_library(tembrel_platform_qt_services DIRS platform/qt/services
  LINKS tembrel_platform_services Qt6::Core Qt6::Gui Qt6::Widgets Qt6::DBus)
# The screen saver's notices reach a slot.
set_target_properties(tembrel_platform_qt_services PROPERTIES AUTOMOC ON)

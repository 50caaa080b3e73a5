# Qt 6 backends of the platform layer; the only library that includes Qt.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
tembrel_library(tembrel_platform_qt DIRS platform/qt LINKS tembrel_platform_core Qt6::Core Qt6::Gui Qt6::Widgets)

# Qt 6 backends of the platform layer; the only library that includes Qt.
tembrel_library(tembrel_platform_qt DIRS platform/qt LINKS tembrel_platform_core Qt6::Core Qt6::Gui)

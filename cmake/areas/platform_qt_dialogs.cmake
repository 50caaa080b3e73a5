# The Qt backend of the file dialogs.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
tembrel_library(tembrel_platform_qt_dialogs DIRS platform/qt/dialogs LINKS tembrel_platform_dialogs Qt6::Widgets)

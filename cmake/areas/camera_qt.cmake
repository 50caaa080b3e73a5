# The Qt Multimedia backend of the runtime camera.
find_package(Qt6 REQUIRED COMPONENTS Multimedia)
tembrel_library(tembrel_platform_qt_camera DIRS platform/qt/camera
  LINKS tembrel_platform_camera tembrel_platform_qt Qt6::Multimedia)

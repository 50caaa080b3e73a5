# The V4L2 backend of the native camera extension; the only library that includes V4L2.
pkg_check_modules(LIBV4L2 REQUIRED IMPORTED_TARGET libv4l2)
tembrel_library(tembrel_platform_linux DIRS platform/linux LINKS tembrel_platform_camera PkgConfig::LIBV4L2)

# The HTTP transport of the platform layer: libcurl on a worker thread, notices posted to the loop.
pkg_check_modules(LIBCURL REQUIRED IMPORTED_TARGET libcurl)
tembrel_library(tembrel_platform_http DIRS platform/http LINKS tembrel_platform_core PkgConfig::LIBCURL)

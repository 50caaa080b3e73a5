# The platform layer without any toolkit: loop, events, XML, files, packaged files, trace.
tembrel_library(tembrel_platform_core
  DIRS platform/runtime platform/events platform/xml platform/files platform/package platform/trace
  LINKS PkgConfig::PUGIXML Threads::Threads)
target_compile_definitions(tembrel_platform_core PRIVATE TEMBREL_PACKAGE_SOURCE_ROOT="${TEMBREL_PACKAGE_SOURCE_ROOT}")

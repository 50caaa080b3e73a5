# The mobile view framework drawn with the display tree: components, skins, navigators and controls.
tembrel_library(tembrel_platform_views DIRS platform/views
  LINKS tembrel_platform_display tembrel_platform_tween tembrel_platform_services tembrel_platform_core)

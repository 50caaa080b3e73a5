# The history screens: the list rows, the history screen with its chart, the measure detail page.
tembrel_library(tembrel_history_renderers
  DIRS renderers/history
  LINKS tembrel_screens_helpers tembrel_core tembrel_framework_healthtools tembrel_platform_views tembrel_skins
        tembrel_platform_locale tembrel_platform_services)
tembrel_library(tembrel_history_views
  DIRS views/history
  LINKS tembrel_history_renderers tembrel_screens_helpers tembrel_framework_linechart tembrel_skins tembrel_core
        tembrel_platform_views tembrel_platform_services tembrel_platform_tween)

# The history screens: the list rows, the history screen with its chart, the measure detail page.
tembrel_library(tembrel_history_renderers
  DIRS renderers/history
  LINKS tembrel_core tembrel_framework_healthtools tembrel_platform_views)

# The console's widgets, drawn on the display tree.
tembrel_library(tembrel_messagequeuebox DIRS framework/gui/messagequeuebox
  LINKS tembrel_framework_core tembrel_platform_display)

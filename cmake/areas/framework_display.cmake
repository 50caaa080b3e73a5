# Framework pieces drawn on the display tree, kept apart from the framework core so that the core
# builds without the display.
tembrel_library(tembrel_framework_messagepopup_view DIRS framework/gui/messagepopup/view
  LINKS tembrel_framework_core tembrel_platform_display tembrel_platform_skin)
tembrel_library(tembrel_framework_dpi DIRS framework/toolbox/utilities/dpi LINKS tembrel_platform_display)

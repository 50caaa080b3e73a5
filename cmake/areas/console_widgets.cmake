# The console's widgets, drawn on the display tree.
tembrel_library(tembrel_messagequeuebox DIRS framework/gui/messagequeuebox
  LINKS tembrel_framework_core tembrel_platform_display)
tembrel_library(tembrel_signalgraph DIRS framework/gui/graphs/signalgraph
  LINKS tembrel_framework_core tembrel_platform_display tembrel_signal)
tembrel_library(tembrel_beatingheart DIRS framework/gui/miscalleneous/beatingheart
  LINKS tembrel_signalgraph tembrel_platform_sound)
tembrel_library(tembrel_parameterbox DIRS framework/gui/parameterbox framework/gui/miscalleneous/pulseparameterbox
  LINKS tembrel_messagequeuebox tembrel_beatingheart)

# The console's widgets, drawn on the display tree.
tembrel_library(tembrel_messagequeuebox DIRS framework/gui/messagequeuebox
  LINKS tembrel_framework_core tembrel_platform_display)
tembrel_library(tembrel_signalgraph DIRS framework/gui/graphs/signalgraph
  LINKS tembrel_framework_core tembrel_platform_display tembrel_signal)
tembrel_library(tembrel_beatingheart DIRS framework/gui/miscalleneous/beatingheart
  LINKS tembrel_signalgraph tembrel_platform_sound)
tembrel_library(tembrel_parameterbox DIRS framework/gui/parameterbox framework/gui/miscalleneous/pulseparameterbox
  LINKS tembrel_messagequeuebox tembrel_beatingheart)
tembrel_library(tembrel_graphscreen DIRS framework/gui/graphscreen LINKS tembrel_signalgraph tembrel_parameterbox)
# The watch-like console's skin symbols.
tembrel_library(tembrel_veltrin_console_skin DIRS healthsensors/veltrin/gui/mobiles/console/skin LINKS tembrel_platform_skin)

# The measurement console: the sensor-independent base and the camera pulse console.
tembrel_library(tembrel_console_base
  DIRS framework/gui/healthsensorconsole
  LINKS tembrel_framework_loaders tembrel_framework_sensorconfig tembrel_graphscreen tembrel_messagequeuebox)

tembrel_library(tembrel_veltrin_console
  DIRS healthsensors/veltrin/gui/mobiles/console healthsensors/veltrin/gui/mobiles/event
  LINKS tembrel_console_base tembrel_engine tembrel_tracing tembrel_parameterbox tembrel_platform_skin)

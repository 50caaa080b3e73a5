# The measure tracing client: the engine's reports to a tracing service, over the HTTP client.
tembrel_library(tembrel_tracing
  DIRS healthsensors/veltrin/engine/tracing
  LINKS tembrel_engine tembrel_framework_loaders tembrel_framework_sensorconfig tembrel_platform_locale)

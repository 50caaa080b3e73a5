# The pulse engine's interface and its signal toolbox: data sets, spectrum, samples, statistics.
tembrel_library(tembrel_signal
  DIRS framework/healthsensors/pulsesensor framework/healthsensors/pulsesensor/measuredata
       framework/healthsensors/pulsesensor/signals framework/toolbox/signalprocessing
       framework/toolbox/dataprocessing
  LINKS tembrel_framework_core tembrel_measurement_conditions)

# The camera pulse engine.
tembrel_library(tembrel_engine
  DIRS healthsensors/veltrin/engine healthsensors/veltrin/engine/measuredata healthsensors/veltrin/engine/signals
  LINKS tembrel_signal tembrel_framework_sensorconfig tembrel_camera tembrel_platform_amf3)

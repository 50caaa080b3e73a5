# The sensor configuration, the registry of creatable classes and the measurement conditions.
tembrel_library(tembrel_measurement_conditions
  DIRS framework/measurementconditions
  LINKS tembrel_framework_core tembrel_framework_toolbox)

tembrel_library(tembrel_framework_sensorconfig
  DIRS framework/healthsensors/sensorconfig
  LINKS tembrel_framework_appconfig tembrel_measurement_conditions)

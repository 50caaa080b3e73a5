# The framework's chart widgets: the line chart of measures and the linear colour gauge.
tembrel_library(tembrel_framework_linechart
  DIRS framework/gui/medicalLineChart framework/gui/medicalLineChart/models
       framework/gui/medicalLineChart/dotElement framework/gui/medicalLineChart/event
  LINKS tembrel_platform_display tembrel_platform_sql tembrel_framework_dpi tembrel_framework_appconfig
        tembrel_framework_toolbox tembrel_signal)
tembrel_library(tembrel_framework_lineargauge
  DIRS framework/gui/linearGauge framework/gui/linearGauge/elements framework/gui/linearGauge/enum
  LINKS tembrel_platform_display tembrel_platform_tween tembrel_framework_appconfig tembrel_signal)

# The application configuration: configuration file, locale, translations.
tembrel_library(tembrel_framework_appconfig
  DIRS framework/appconfig
  LINKS tembrel_framework_loaders tembrel_platform_services)

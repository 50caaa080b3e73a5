# The framework's one-shot loaders: packaged files, built-in skin modules, HTTP requests.
tembrel_library(tembrel_framework_loaders
  DIRS framework/toolbox/communication/fileloader framework/toolbox/communication/skinloader
       framework/toolbox/communication/httpclient
  LINKS tembrel_framework_core tembrel_platform_http tembrel_platform_services)

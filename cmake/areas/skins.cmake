# The application's skins: the control skins with their pictures, and the application background.
tembrel_library(tembrel_skins DIRS controlskins controlskins/assets skins
  LINKS tembrel_platform_views tembrel_platform_skin)

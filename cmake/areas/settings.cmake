# The settings screen with its birth-date chooser.
tembrel_library(tembrel_settings_view
  DIRS views/settings
  LINKS tembrel_screens_helpers tembrel_core tembrel_platform_views tembrel_platform_locale tembrel_skins)

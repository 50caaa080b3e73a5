# The application core: the main class and its start-up chain, the shared state of the application,
# the tab indices, the tab container with its navigators and the splash view, and the sharing manager.
tembrel_library(tembrel_core
  DIRS . enum models navigators managers/viral
  LINKS tembrel_data tembrel_engine tembrel_veltrin_console tembrel_framework_sensorconfig
        tembrel_platform_services tembrel_platform_views tembrel_pagedlist_records)

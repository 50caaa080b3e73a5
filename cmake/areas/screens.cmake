# The records of content pages, read from page markup; the page models of src/models build on them.
tembrel_library(tembrel_pagedlist_records DIRS components/pagedList/models/VO LINKS tembrel_platform_core)

# The screens' helpers: share texts, check-up pages, the heart-rate gauge.
tembrel_library(tembrel_screens_helpers
  DIRS helpers
  LINKS tembrel_core tembrel_pagedlist_records tembrel_framework_healthtools tembrel_framework_lineargauge)

# The paged list of content pages and the screens.
tembrel_library(tembrel_screens_views
  DIRS components/pagedList components/pagedList/renderers components/pagedList/events renderers views
  LINKS tembrel_screens_helpers tembrel_core tembrel_platform_views tembrel_platform_image tembrel_veltrin_console tembrel_engine
        tembrel_framework_linechart tembrel_history_views tembrel_settings_view)

# The screens' logic that needs no view: page records, page models, share texts.
tembrel_library(tembrel_screens_logic
  DIRS components/pagedList/models/VO models helpers
  LINKS tembrel_data tembrel_framework_healthtools tembrel_framework_appconfig tembrel_framework_loaders)

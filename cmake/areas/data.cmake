# The statement runner over SQLite and the storage directory.
find_package(SQLite3 REQUIRED)
tembrel_library(tembrel_platform_sql
  DIRS platform/sql platform/storage
  LINKS tembrel_platform_core SQLite::SQLite3 Threads::Threads)

# The local database, its schema revisions and the data models.
tembrel_library(tembrel_data
  DIRS services errors events database models/persitent models/persitent/VO models/persitent/revision
       managers/DbRevision managers/DbRevision/events
  LINKS tembrel_platform_sql tembrel_framework_appconfig tembrel_framework_toolbox)

# The heart-rate reference ranges.
tembrel_library(tembrel_framework_healthtools DIRS framework/toolbox/healthtools LINKS tembrel_framework_toolbox)

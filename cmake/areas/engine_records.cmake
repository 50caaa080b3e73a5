# The measure record file and its replay, part of the engine library: AMF3 records, file dialogs.
target_link_libraries(tembrel_engine PUBLIC tembrel_platform_amf3 tembrel_platform_dialogs)

# The AMF3 codec: value tree, writer, bounded reader, registered record types.
tembrel_library(tembrel_platform_amf3 DIRS platform/amf3 LINKS tembrel_platform_core)

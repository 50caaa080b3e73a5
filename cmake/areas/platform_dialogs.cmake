# The file dialogs of the platform layer, the files chosen through them, and their scripted stand-in.
tembrel_library(tembrel_platform_dialogs DIRS platform/dialogs LINKS tembrel_platform_core)

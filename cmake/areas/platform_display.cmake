# The drawing side of the platform layer, without any toolkit: geometry and the canvas interface,
# the display tree, skin symbols, sound and tweening.
tembrel_library(tembrel_platform_render DIRS platform/render)
tembrel_library(tembrel_platform_display DIRS platform/display
  LINKS tembrel_platform_render tembrel_platform_core tembrel_platform_locale)
tembrel_library(tembrel_platform_sound DIRS platform/sound)
tembrel_library(tembrel_platform_tween DIRS platform/tween LINKS tembrel_platform_display)
tembrel_library(tembrel_platform_skin DIRS platform/skin LINKS tembrel_platform_display tembrel_platform_sound)
# Packaged pictures: PNG files decoded with libpng, each once.
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
tembrel_library(tembrel_platform_image DIRS platform/image LINKS tembrel_platform_render tembrel_platform_core PkgConfig::LIBPNG)

# Qt 6 backends of the display (painter, window, fonts) and of sound.
find_package(Qt6 REQUIRED COMPONENTS Multimedia)
tembrel_library(tembrel_platform_qt_display DIRS platform/qt/display
  LINKS tembrel_platform_display Qt6::Core Qt6::Gui)
tembrel_library(tembrel_platform_qt_sound DIRS platform/qt/sound LINKS tembrel_platform_sound tembrel_platform_core Qt6::Multimedia)

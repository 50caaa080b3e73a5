# Locale-aware formatting of the platform layer, through ICU.
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-i18n icu-uc)
tembrel_library(tembrel_platform_locale DIRS platform/locale LINKS tembrel_platform_core PkgConfig::ICU)

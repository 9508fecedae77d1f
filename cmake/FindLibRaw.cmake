# LibRaw, thread-safe build (libraw_r): the camera-RAW parser and decoder
# plug-ins and the RAW effect-IO module develop RAW files with it on several
# threads at once. Defines the imported target LibRaw::libraw_r.
include_guard(GLOBAL)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBRAW_R REQUIRED IMPORTED_TARGET GLOBAL libraw_r)
if(NOT TARGET LibRaw::libraw_r)
  add_library(LibRaw::libraw_r ALIAS PkgConfig::LIBRAW_R)
endif()
set(LibRaw_FOUND TRUE)

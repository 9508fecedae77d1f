# Image files that tests read, made at build time by real tools.

include_guard(GLOBAL)

find_program(IMAGEMAGICK_CONVERT convert REQUIRED)

# orvane_add_exif_jpeg(<output> DENSITY <dpi> [COMMENT <text>] [XMP <packet file>])
# A small JPEG whose EXIF block gives <dpi> pixels per inch. ImageMagick writes
# EXIF only from a profile it is handed, so a 1x1 TIFF written at that density
# becomes the block: its header and first IFD are what EXIF holds after the
# "Exif\0\0" signature of the APP1 segment.
function(orvane_add_exif_jpeg output)
  cmake_parse_arguments(ARG "" "DENSITY;COMMENT;XMP" "" ${ARGN})
  get_filename_component(dir "${output}" DIRECTORY)
  get_filename_component(stem "${output}" NAME_WE)
  set(ifd "${dir}/${stem}-ifd.tif")
  set(app1 "${dir}/${stem}-exif.bin")
  set(settings)
  if(DEFINED ARG_COMMENT)
    list(APPEND settings -comment "${ARG_COMMENT}")
  endif()
  set(profiles -profile "APP1:${app1}")
  if(DEFINED ARG_XMP)
    list(APPEND profiles -profile "XMP:${ARG_XMP}")
  endif()
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${dir}"
    COMMAND "${IMAGEMAGICK_CONVERT}" -size 1x1 xc:white -density ${ARG_DENSITY} -units PixelsPerInch -compress none
            "TIFF:${ifd}"
    COMMAND sh -c "printf 'Exif\\000\\000' > \"$0\" && cat \"$1\" >> \"$0\"" "${app1}" "${ifd}"
    COMMAND "${IMAGEMAGICK_CONVERT}" ${settings} -size 48x32 gradient:navy-orange ${profiles}
            -density ${ARG_DENSITY} -units PixelsPerInch "${output}"
    DEPENDS ${ARG_XMP}
    COMMENT "Making ${stem}.jpg with EXIF resolution ${ARG_DENSITY}"
    VERBATIM)
endfunction()

# orvane_add_comma_locale(<folder> <found-var>)
# Compiles the de_DE.UTF-8 locale, whose decimal separator is a comma, into
# <folder> at build time, for tests that show numbers in text ignore the
# process locale (they point LOCPATH at the folder). <found-var> is false where
# the system has no localedef or no definition of the locale; the output is
# then never made.
function(orvane_add_comma_locale folder found)
  find_program(ORVANE_LOCALEDEF localedef)
  if(NOT ORVANE_LOCALEDEF OR NOT EXISTS "/usr/share/i18n/locales/de_DE")
    set(${found} FALSE PARENT_SCOPE)
    return()
  endif()
  add_custom_command(
    OUTPUT "${folder}/de_DE.UTF-8/LC_NUMERIC"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
    COMMAND "${ORVANE_LOCALEDEF}" -i de_DE -f UTF-8 "${folder}/de_DE.UTF-8"
    COMMENT "Compiling the de_DE.UTF-8 locale"
    VERBATIM)
  set(${found} TRUE PARENT_SCOPE)
endfunction()

# Finds the parts of OpenCV the tree uses (core, imgproc, imgcodecs, dnn) from
# the Debian development packages, which ship no OpenCVConfig.cmake unless the
# whole libopencv-dev is installed. Defines OpenCVParts_FOUND,
# OpenCVParts_INCLUDE_DIR and the imported targets OpenCV::core,
# OpenCV::imgproc, OpenCV::imgcodecs and OpenCV::dnn (each carrying the ones it
# depends on).

find_path(OpenCVParts_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4)

set(_opencv_parts core imgproc imgcodecs dnn)
foreach(_part IN LISTS _opencv_parts)
  find_library(OpenCVParts_${_part}_LIBRARY NAMES opencv_${_part})
  mark_as_advanced(OpenCVParts_${_part}_LIBRARY)
endforeach()
mark_as_advanced(OpenCVParts_INCLUDE_DIR)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(OpenCVParts
  REQUIRED_VARS OpenCVParts_INCLUDE_DIR OpenCVParts_core_LIBRARY OpenCVParts_imgproc_LIBRARY
                OpenCVParts_imgcodecs_LIBRARY OpenCVParts_dnn_LIBRARY)

if(OpenCVParts_FOUND)
  set(_opencv_deps_core "")
  set(_opencv_deps_imgproc OpenCV::core)
  set(_opencv_deps_imgcodecs OpenCV::imgproc OpenCV::core)
  set(_opencv_deps_dnn OpenCV::imgproc OpenCV::core)
  foreach(_part IN LISTS _opencv_parts)
    if(NOT TARGET OpenCV::${_part})
      add_library(OpenCV::${_part} UNKNOWN IMPORTED)
      set_target_properties(OpenCV::${_part} PROPERTIES
        IMPORTED_LOCATION "${OpenCVParts_${_part}_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${OpenCVParts_INCLUDE_DIR}"
        INTERFACE_LINK_LIBRARIES "${_opencv_deps_${_part}}")
    endif()
  endforeach()
endif()

# The include check (scripts/check_includes.py), registered as a test.
#
# The check needs each target's sources and links as this configuration made
# them. CMake's graph options rerun the whole configuration, so the graph is
# written here instead, once every folder has been added: one line per target
# and property, "<target>\t<property>\t<value;value...>".

include_guard(GLOBAL)

find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(_orvane_targets_below dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _orvane_targets_below("${sub}" below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# orvane_add_include_check(): call once, at the end of the top CMakeLists.txt.
function(orvane_add_include_check)
  _orvane_targets_below("${PROJECT_SOURCE_DIR}" targets)
  set(graph "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    string(APPEND graph "${target}\tTYPE\t${type}\n${target}\tSOURCE_DIR\t${dir}\n")
    foreach(property SOURCES LINK_LIBRARIES INTERFACE_LINK_LIBRARIES INCLUDE_DIRECTORIES
                     INTERFACE_INCLUDE_DIRECTORIES)
      get_target_property(value ${target} ${property})
      if(value)
        string(REPLACE "\n" " " value "${value}")
        string(APPEND graph "${target}\t${property}\t${value}\n")
      endif()
    endforeach()
  endforeach()
  set(file "${PROJECT_BINARY_DIR}/include-check/targets.txt")
  set(old "")
  if(EXISTS "${file}")
    file(READ "${file}" old)
  endif()
  if(NOT old STREQUAL graph)
    file(WRITE "${file}" "${graph}")
  endif()

  add_test(NAME IncludeCheck
    COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/scripts/check_includes.py"
            --source "${PROJECT_SOURCE_DIR}" --graph "${file}")
endfunction()

# Build conventions shared by every target of the tree.
#
# One build type serves developers, CI and the program users start: Release,
# here -O1 without debug information and with asserts on (no NDEBUG). CI
# builds what developers build, so that on the CI machine it finds their
# objects in ccache, and it tests the optimised program users run. -O1 rather
# than -O2: -O2 doubles the compile time of the tree for little gain in the
# tests. Debug (-O0) compiles a little faster for a quick look.

include_guard(GLOBAL)

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()
set(CMAKE_C_FLAGS_RELEASE "-O1" CACHE STRING "" FORCE)
set(CMAKE_CXX_FLAGS_RELEASE "-O1" CACHE STRING "" FORCE)
set(CMAKE_C_FLAGS_DEBUG "-O0" CACHE STRING "" FORCE)
set(CMAKE_CXX_FLAGS_DEBUG "-O0" CACHE STRING "" FORCE)

# Every object is position independent, executables included, so that one
# precompiled header serves shared libraries, plug-ins and test programs.
add_compile_options(-fPIC)
# Hidden unless exported through the generated <Target>Export.h. A class whose
# objects other libraries or tests create or destroy is exported whole, never
# only its creator: an optimising compiler may turn a call through the
# interface into a direct call to any of the class's own members, its
# destructor included.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/lib")
set(CMAKE_BUILD_RPATH "${CMAKE_BINARY_DIR}/bin")

# lld links the tree's many test programs several times faster than the
# default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld ORVANE_HAVE_LLD)
if(ORVANE_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

option(ORVANE_ASAN "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(ORVANE_ASAN)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

option(ORVANE_FUZZ "Build the fuzz targets with libFuzzer (needs clang)" OFF)

# ccache, set up by the build itself: paths below the checkout are hashed
# relative to it and the working folder is not hashed, so a fresh clone in
# another folder hits the cache. The sloppiness lets ccache cache compiles that
# use a precompiled header.
find_program(ORVANE_CCACHE ccache)
if(ORVANE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(_orvane_launcher
    "${CMAKE_COMMAND}" -E env
    "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}"
    CCACHE_NOHASHDIR=1
    "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
    CCACHE_COMPRESS=1
    CCACHE_MAXSIZE=20G
    "${ORVANE_CCACHE}")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_orvane_launcher})
  set(CMAKE_C_COMPILER_LAUNCHER ${_orvane_launcher})
endif()

find_package(Threads REQUIRED)
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Network Sql PrintSupport LinguistTools Test)
find_package(Boost 1.74 REQUIRED COMPONENTS thread program_options)
find_package(glog REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(ZLIB REQUIRED)
find_package(QuaZip-Qt5 1.4 REQUIRED)
find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
find_package(OpenCVParts REQUIRED)
find_package(JPEG REQUIRED)
find_package(PNG REQUIRED)
find_package(TIFF REQUIRED)

include(GenerateExportHeader)

# The base every target links: one set of compile definitions and options for
# the whole tree, so that the shared precompiled headers are never silently
# rejected (GCC drops a PCH when a compile lacks a macro it was built with).
add_library(orvane_base INTERFACE)
target_link_libraries(orvane_base INTERFACE
  Qt5::Core Qt5::Gui Qt5::Widgets
  Boost::headers Boost::thread
  glog::glog Threads::Threads)
target_compile_definitions(orvane_base INTERFACE
  BOOST_ALL_NO_LIB
  BOOST_STACKTRACE_USE_BACKTRACE_OFF
  QT_DEPRECATED_WARNINGS
  GLOG_NO_ABBREVIATED_SEVERITIES)
target_compile_options(orvane_base INTERFACE
  -Wall -Wextra -Wno-unused-parameter -Werror=return-type -Werror=invalid-pch)
target_include_directories(orvane_base INTERFACE
  "${PROJECT_SOURCE_DIR}"
  "${PROJECT_BINARY_DIR}/exports")
target_include_directories(orvane_base SYSTEM INTERFACE "${RAPIDJSON_INCLUDE_DIR}")

# Shared precompiled headers: the heavy, stable headers built once and reused
# through REUSE_FROM by every library (core), widget library (ui) and test.
function(_orvane_pch_target name header)
  add_library(${name} OBJECT "${PROJECT_SOURCE_DIR}/cmake/pch/PchAnchor.cpp")
  target_link_libraries(${name} PRIVATE orvane_base ${ARGN})
  target_precompile_headers(${name} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch/${header}")
endfunction()
_orvane_pch_target(orvane_pch_core CorePch.h)
_orvane_pch_target(orvane_pch_test TestPch.h GTest::gtest GTest::gmock)
# Test code is compiled without optimisation: the libraries under test are
# optimised, the tests' own code gains nothing worth its compile time from it.
# Every target that reuses the test header gets the same level, since a
# precompiled header is only valid with the optimisation it was built with.
function(orvane_unoptimised_test_code target)
  target_compile_options(${target} PRIVATE -O0)
endfunction()
orvane_unoptimised_test_code(orvane_pch_test)

# Qt's code generators for a target. Nearly every target's moc file is empty,
# and loading a precompiled header would be nearly all of its compile time.
function(_orvane_qt_generators target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
  set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp"
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Batched compiles: each library and test program compiles its sources in
# batches, one translation unit of ORVANE_BATCH_SIZE sources that include one
# another's text. Most sources of the tree are small and nearly all of their
# compile time went into the headers (precompiled or not) that every one of
# them reads again. The batch files include the sources by their path below
# the checkout, so that ccache, which keys paths relative to the checkout,
# finds them from any clone. A source whose names clash with another's in the
# same batch (two helpers of one name in unnamed namespaces, say) gets
# unique names. A source with compile flags of its own (definitions, options,
# include folders, no precompiled header, SKIP_UNITY_BUILD_INCLUSION) stays on
# its own; ORVANE_BATCH_SIZE=1 compiles every source on its own.
set(ORVANE_BATCH_SIZE 8 CACHE STRING "Sources per batched translation unit (1: no batches)")
function(_orvane_batch_sources target)
  if(ORVANE_BATCH_SIZE LESS 2)
    return()
  endif()
  # Subfolders add their sources to the target later: batch them once the
  # whole tree is read.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY \"${PROJECT_SOURCE_DIR}\" CALL _orvane_write_batches ${target})")
endfunction()

function(_orvane_write_batches target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(members)
  foreach(source IN LISTS sources)
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${source_dir}")
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${path}")
    if(NOT source MATCHES "\\.cpp$" OR relative MATCHES "^\\.\\.")
      continue()
    endif()
    # A source with flags of its own compiles on its own.
    set(own_flags FALSE)
    foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS INCLUDE_DIRECTORIES SKIP_PRECOMPILE_HEADERS
                     SKIP_UNITY_BUILD_INCLUSION GENERATED)
      get_source_file_property(value "${path}" TARGET_DIRECTORY ${target} ${property})
      if(value)
        set(own_flags TRUE)
      endif()
    endforeach()
    if(NOT own_flags)
      list(APPEND members "${relative}")
      set_source_files_properties("${path}" TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    endif()
  endforeach()
  set(index 0)
  while(members)
    set(content "// Generated: one translation unit of several sources of ${target}.\n")
    foreach(n RANGE 1 ${ORVANE_BATCH_SIZE})
      if(members)
        list(POP_FRONT members member)
        string(APPEND content "#include \"${member}\"\n")
      endif()
    endforeach()
    set(batch "${binary_dir}/${target}_batches/Batch${index}.cpp")
    # Written only when it changes, so that configuring again rebuilds nothing.
    file(CONFIGURE OUTPUT "${batch}" CONTENT "${content}")
    target_sources(${target} PRIVATE "${batch}")
    math(EXPR index "${index} + 1")
  endwhile()
endfunction()

# orvane_add_subdirectories(<folder>...): adds the listed subfolders in the
# order given. Folders are named, never globbed, so that a new folder is a
# visible change and the build order is the one written here. A subfolder with
# a CMakeLists.txt that the list leaves out stops the configuration: a merge
# that brings a folder without its line would otherwise drop it silently.
function(orvane_add_subdirectories)
  file(GLOB _present LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  foreach(folder IN LISTS _present)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt" AND NOT folder IN_LIST ARGN)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${folder} has a CMakeLists.txt but is not listed "
                          "in orvane_add_subdirectories() of ${CMAKE_CURRENT_LIST_FILE}")
    endif()
  endforeach()
  foreach(folder IN LISTS ARGN)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# orvane_add_library(<target> [SHARED|STATIC|MODULE|OBJECT]
#                    SOURCES ... [PUBLIC ...] [PRIVATE ...] [NO_PCH])
# A library of the system (or a Platform stand-in): export header
# "<target>Export.h" with the macro <TARGET>_EXPORT, the shared base, the core
# precompiled header.
function(orvane_add_library target)
  cmake_parse_arguments(ARG "SHARED;STATIC;MODULE;OBJECT;NO_PCH" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  set(kind SHARED)
  foreach(k STATIC MODULE OBJECT)
    if(ARG_${k})
      set(kind ${k})
    endif()
  endforeach()
  add_library(${target} ${kind} ${ARG_SOURCES})
  string(TOUPPER "${target}" upper)
  generate_export_header(${target}
    BASE_NAME ${upper}
    EXPORT_FILE_NAME "${PROJECT_BINARY_DIR}/exports/${target}Export.h")
  if(NOT kind STREQUAL "SHARED" AND NOT kind STREQUAL "MODULE")
    target_compile_definitions(${target} PUBLIC ${upper}_STATIC_DEFINE)
  endif()
  target_link_libraries(${target} PUBLIC orvane_base ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  _orvane_qt_generators(${target})
  if(NOT ARG_NO_PCH)
    target_precompile_headers(${target} REUSE_FROM orvane_pch_core)
  endif()
  _orvane_batch_sources(${target})
endfunction()

# orvane_add_test(<target> SOURCES ... [LINK ...] [GUI | NO_MAIN])
# A GoogleTest program registered with CTest as one test: every case of the
# program runs in one process, since start-up, not the cases, took most of the
# time of one process per case. GoogleTest's output, which ctest
# --output-on-failure shows, names each failing case with its message; the
# last "[ RUN ]" line names a case that crashed or hung. One case alone:
# bin/<target> --gtest_filter=<Suite.Case>. GUI links the test main that makes
# a QApplication on the offscreen platform; NO_MAIN links none, for programs
# whose sources bring their own main().
function(orvane_add_test target)
  cmake_parse_arguments(ARG "GUI;NO_MAIN" "" "SOURCES;LINK" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  if(ARG_NO_MAIN)
    set(main)
  elseif(ARG_GUI)
    set(main OrvaneTestMainGui)
  else()
    set(main OrvaneTestMain)
  endif()
  target_link_libraries(${target} PRIVATE orvane_base ${main} GTest::gtest GTest::gmock ${ARG_LINK})
  _orvane_qt_generators(${target})
  target_precompile_headers(${target} REUSE_FROM orvane_pch_test)
  orvane_unoptimised_test_code(${target})
  _orvane_batch_sources(${target})
  if(ORVANE_ASAN)
    target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/TestSupport/LeakSuppressions.cpp")
  endif()
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
endfunction()

# orvane_add_benchmark(<target> SOURCES ... [LINK ...]): a Google Benchmark
# program under bench/. Built, never run by CTest.
function(orvane_add_benchmark target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE orvane_base benchmark::benchmark ${ARG_LINK})
  target_precompile_headers(${target} REUSE_FROM orvane_pch_core)
endfunction()

# orvane_add_fuzzer(<target> SOURCES ... [LINK ...] [CORPUS dir])
# With ORVANE_FUZZ (clang) a libFuzzer program; otherwise the same entry point
# linked with a small driver that replays the seed corpus, registered as a test
# so that every fuzz target keeps building and its seeds keep passing. Both
# start through the shared LLVMFuzzerInitialize of OrvaneFuzzSupport
# (TestSupport/Fuzz), which quiets the logging; a target with a start-up of
# its own defines OrvaneFuzzTargetInitialize.
function(orvane_add_fuzzer target)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LINK" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE orvane_base OrvaneFuzzSupport ${ARG_LINK})
  if(ORVANE_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  else()
    target_link_libraries(${target} PRIVATE OrvaneFuzzReplay)
    if(ARG_CORPUS)
      add_test(NAME ${target}.replay COMMAND ${target} "${ARG_CORPUS}")
      set_tests_properties(${target}.replay PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
  endif()
endfunction()

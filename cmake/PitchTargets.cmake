# Common compile settings for every target of the project.
add_library(pitch_options INTERFACE)
target_compile_options(pitch_options INTERFACE -Wall -Wextra -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 at -O3 reports std::string concatenation as an overlapping memcpy (a false
  # positive inside libstdc++), which would fail Release builds with -Werror.
  target_compile_options(pitch_options INTERFACE -Wno-restrict)
endif()
if(PITCH_WERROR)
  target_compile_options(pitch_options INTERFACE -Werror)
endif()
# The fuzz build (clang, PITCH_FUZZ): sanitizers on, and every library gets libFuzzer's
# coverage hooks, so the fuzz targets in tests/fuzz/ see the branches of the decoders they link.
option(PITCH_FUZZ "Build the libFuzzer targets of tests/fuzz (clang only)" OFF)
if(PITCH_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "PITCH_FUZZ needs clang (CC=clang CXX=clang++), found ${CMAKE_CXX_COMPILER_ID}")
endif()
if(PITCH_SANITIZE OR PITCH_FUZZ)
  target_compile_options(pitch_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=undefined)
  target_link_options(pitch_options INTERFACE -fsanitize=address,undefined)
endif()
if(PITCH_FUZZ)
  # clang 14 cannot assemble the function-type checks of -fsanitize=undefined next to the
  # coverage counters in coroutine code ("Cannot represent a difference across sections").
  target_compile_options(pitch_options INTERFACE -fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

# pitch_library(<target> <folder> [PUBLIC libs...] [PRIVATE libs...])
# One static library per subsystem folder; sources are every .cpp below the folder,
# so adding a file needs no edit here. A folder without sources yet is an interface target.
function(pitch_library target dir)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC pitch_options ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE pitch_options ${ARG_PUBLIC})
  endif()
endfunction()

# pitch_test(<name> <folder> [DEVELOPER] libs...): one test program per subsystem, from every
# .cpp in tests/<folder>, run by ctest. The sources form the object library <name>_objects:
# settings for a test folder's compiles and links go on it. DEVELOPER adds, in a build
# without PITCH_DEVELOPER, a second program <name>_developer from the same objects with the
# developer gate open, so the developer-only paths are tested in every build.
function(pitch_test name dir)
  cmake_parse_arguments(ARG "DEVELOPER" "" "" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_library(${name}_objects OBJECT ${srcs})
  target_link_libraries(${name}_objects PUBLIC pitch_test_support ${ARG_UNPARSED_ARGUMENTS}
                                               GTest::gtest GTest::gmock GTest::gtest_main)
  set(programs ${name})
  if(ARG_DEVELOPER AND NOT PITCH_DEVELOPER)
    list(APPEND programs ${name}_developer)
  endif()
  foreach(program IN LISTS programs)
    add_executable(${program})
    if(program MATCHES "_developer$")
      # Objects come before the libraries, so the library's closed gate is never linked.
      target_sources(${program} PRIVATE $<TARGET_OBJECTS:pitch_developer_gate_open>)
    endif()
    target_link_libraries(${program} PRIVATE ${name}_objects)
    add_test(NAME ${program} COMMAND ${program})
    set_tests_properties(${program} PROPERTIES
      ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;PITCH_RESOURCES=${CMAKE_SOURCE_DIR}/resources;PITCH_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
      TIMEOUT 600)
  endforeach()
endfunction()

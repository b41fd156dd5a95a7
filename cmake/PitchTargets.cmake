# Common compile settings for every target of the project.
add_library(pitch_options INTERFACE)
target_compile_options(pitch_options INTERFACE -Wall -Wextra -ffp-contract=off)
# Debug information names files from the source root, not from this clone's path: with
# CCACHE_BASEDIR (scripts/test sets it) a second clone of the same commit reuses the first
# one's objects.
target_compile_options(pitch_options INTERFACE -fdebug-prefix-map=${CMAKE_SOURCE_DIR}=.)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 at -O3 reports std::string concatenation as an overlapping memcpy (a false
  # positive inside libstdc++), which would fail Release builds with -Werror.
  target_compile_options(pitch_options INTERFACE -Wno-restrict)
endif()
if(PITCH_WERROR)
  target_compile_options(pitch_options INTERFACE -Werror)
endif()
# The fuzz build (clang, PITCH_FUZZ): sanitizers on, and the libraries the fuzz targets link
# get libFuzzer's coverage hooks, so the fuzz targets in tests/fuzz/ see the branches of the
# decoders they link.
option(PITCH_FUZZ "Build the libFuzzer targets of tests/fuzz (clang only)" OFF)
if(PITCH_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "PITCH_FUZZ needs clang (CC=clang CXX=clang++), found ${CMAKE_CXX_COMPILER_ID}")
endif()
# A target whose PITCH_PLAIN property is set compiles without the checks and unoptimized (see
# pitch_fuzz_plain); it still links with the sanitizer runtimes of the checked code it holds.
set(pitch_checked "$<NOT:$<BOOL:$<TARGET_PROPERTY:PITCH_PLAIN>>>")
if(PITCH_SANITIZE OR PITCH_FUZZ)
  target_compile_options(pitch_options INTERFACE
    "$<${pitch_checked}:-fsanitize=address,undefined;-fno-omit-frame-pointer;-fno-sanitize-recover=undefined>"
    "$<$<NOT:${pitch_checked}>:-O0>")
  target_link_options(pitch_options INTERFACE -fsanitize=address,undefined)
endif()
if(PITCH_FUZZ)
  # clang 14 cannot assemble the function-type checks of -fsanitize=undefined next to the
  # coverage counters in coroutine code ("Cannot represent a difference across sections").
  target_compile_options(pitch_options INTERFACE
    "$<${pitch_checked}:-fsanitize=fuzzer-no-link;-fno-sanitize=function>")
endif()

# pitch_reached(<out> <targets...>): the project targets the given ones link, on down,
# themselves included (imported targets are named but not followed).
function(pitch_reached out)
  set(reached)
  set(queue ${ARGN})
  while(queue)
    list(POP_FRONT queue t)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" t "${t}")
    if(NOT TARGET ${t} OR t IN_LIST reached)
      continue()
    endif()
    list(APPEND reached ${t})
    get_target_property(imported ${t} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    set(properties INTERFACE_LINK_LIBRARIES)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      list(APPEND properties LINK_LIBRARIES)
    endif()
    foreach(property IN LISTS properties)
      get_target_property(libs ${t} ${property})
      if(libs)
        list(APPEND queue ${libs})
      endif()
    endforeach()
  endwhile()
  set(${out} ${reached} PARENT_SCOPE)
endfunction()

# pitch_fuzz_plain(<fuzz targets...>): in the fuzz build only what the fuzz targets link (the
# libraries they name and what those link, on down) is compiled with the sanitizers and the
# coverage hooks. The client's other libraries and the program compile plain at -O0: they
# are built to show clang's warnings, which are the same at any level, and the gcc test build
# runs their code under the sanitizers. A sanitizer build costs several times a plain one.
function(pitch_fuzz_plain)
  pitch_reached(reached ${ARGN})
  get_property(top DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(app DIRECTORY ${CMAKE_SOURCE_DIR}/app PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS top app)
    if(NOT t IN_LIST reached)
      set_target_properties(${t} PROPERTIES PITCH_PLAIN ON)
    endif()
  endforeach()
endfunction()

# PITCH_PCH (the gcc test build): the standard headers, the engine's scene headers, the record
# type and the game manager are most of what nearly every file parses; precompiled, a file's
# compile skips that part. The headers are in cmake/pch/: Engine.h for the libraries below the
# game core, Client.h for the core and above, Tests.h for the test programs. The release and
# developer builds leave it off, so they still show a file that forgets an include.
option(PITCH_PCH "Precompile the headers nearly every file reads (gcc)" OFF)
if(PITCH_PCH AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR "PITCH_PCH is made for gcc, found ${CMAKE_CXX_COMPILER_ID}")
endif()

# pitch_precompile(<target> <Engine|Client|Tests>). A precompiled header is over 100 MB, so
# one per kind serves every target of that kind, made by a target of its own that has the
# usage requirements of the kind's base (pitch_engine, pitch_core, and the test library for
# Tests) but no private settings of any user: gcc refuses a header made with a macro its user
# lacks, or with other code-generation flags. The clang build leaves it off: its precompiled
# headers name this clone's paths, so a second clone would get no cached objects.
function(pitch_precompile target kind)
  if(NOT PITCH_PCH)
    return()
  endif()
  set(header ${CMAKE_SOURCE_DIR}/cmake/pch/${kind}.h)
  string(TOLOWER "pitch_pch_${kind}" maker)
  if(NOT TARGET ${maker})
    set(bases pitch_engine)
    set(pic ${PITCH_SHARED_LIBS})
    if(kind STREQUAL "Client")
      set(bases pitch_core)
    elseif(kind STREQUAL "Tests")
      set(bases pitch_core pitch_test_support GTest::gmock)
      set(pic OFF)
    endif()
    set(empty ${CMAKE_BINARY_DIR}/pitch_pch_empty.cpp)
    file(CONFIGURE OUTPUT ${empty} CONTENT "")
    add_library(${maker} OBJECT ${empty})
    # The bases' usage requirements without a link to them: a link would order the base's
    # own build after the header it uses.
    foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
      foreach(base IN LISTS bases)
        set_property(TARGET ${maker} APPEND PROPERTY ${property}
                     "$<TARGET_PROPERTY:${base},INTERFACE_${property}>")
      endforeach()
    endforeach()
    set_target_properties(${maker} PROPERTIES POSITION_INDEPENDENT_CODE ${pic})
    if(kind STREQUAL "Tests")
      target_compile_options(${maker} PRIVATE -Og)
    endif()
    target_precompile_headers(${maker} PRIVATE ${header})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${maker})
endfunction()

# PITCH_UNITY (the sanitizer test build): a library's sources compile in batches, one compile
# per PITCH_UNITY_BATCH files in path order, so the headers they share are parsed once a batch
# instead of once a file. A file's file-local names (anonymous namespace, static) must therefore
# differ from those of the other files of its library. The batch files include their sources
# by paths relative to themselves, so a second clone at another path still gets the first
# one's cached objects. The sources are kept in the target as headers, so their edits rebuild
# their batch.
option(PITCH_UNITY "Compile each library's sources in batches" OFF)
set(PITCH_UNITY_BATCH 16 CACHE STRING "Sources per batch of a PITCH_UNITY build")

function(pitch_unity target)
  if(NOT PITCH_UNITY)
    return()
  endif()
  set(srcs ${ARGN})
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity)
  set(batches)
  set(content)
  set(count 0)
  list(LENGTH srcs total)
  foreach(src IN LISTS srcs)
    file(RELATIVE_PATH rel ${dir} ${src})
    string(APPEND content "#include \"${rel}\"\n")
    math(EXPR count "${count} + 1")
    math(EXPR left "${total} - ${count}")
    list(LENGTH batches made)
    math(EXPR in_batch "${count} - ${made} * ${PITCH_UNITY_BATCH}")
    if(in_batch EQUAL PITCH_UNITY_BATCH OR left EQUAL 0)
      set(batch ${dir}/batch_${made}.cpp)
      file(CONFIGURE OUTPUT ${batch} CONTENT "${content}")
      list(APPEND batches ${batch})
      set(content)
    endif()
  endforeach()
  set_source_files_properties(${srcs} PROPERTIES HEADER_FILE_ONLY ON)
  # gcc takes an included source for a header and flags its file-local types held in a
  # class's fields or a coroutine's frame, which in a source file are as intended.
  set_source_files_properties(${batches} PROPERTIES
    COMPILE_OPTIONS "$<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>")
  target_sources(${target} PRIVATE ${batches})
endfunction()

# The sanitizer test build makes the subsystem libraries shared: its test programs each link
# most of the client, and the sanitizers' data for every check site would otherwise be copied
# into each of them (gigabytes on disk, and minutes of linking).
option(PITCH_SHARED_LIBS "Build the subsystem libraries as shared libraries" OFF)
if(PITCH_SHARED_LIBS)
  set(PITCH_LIBRARY_KIND SHARED)
else()
  set(PITCH_LIBRARY_KIND STATIC)
endif()

# pitch_library(<target> <folder> [PUBLIC libs...] [PRIVATE libs...])
# One library per subsystem folder (static unless PITCH_SHARED_LIBS); sources are every .cpp
# below the folder, so adding a file needs no edit here. A folder without sources yet is an
# interface target.
function(pitch_library target dir)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(srcs)
    add_library(${target} ${PITCH_LIBRARY_KIND} ${srcs})
    pitch_unity(${target} ${srcs})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC pitch_options ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    pitch_reached(reached ${target})
    if(pitch_core IN_LIST reached)
      pitch_precompile(${target} Client)
    else()
      pitch_precompile(${target} Engine)
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE pitch_options ${ARG_PUBLIC})
  endif()
endfunction()

# pitch_test(<name> <folder> [DEVELOPER] [SHARDS <n>] libs...): one test program per
# subsystem, from every .cpp in tests/<folder>, run by ctest. The sources form the object
# library <name>_objects: settings for a test folder's compiles and links go on it. DEVELOPER
# adds, in a build without PITCH_DEVELOPER, a second program <name>_developer from the same
# objects with the developer gate open, so the developer-only paths are tested in every build.
# SHARDS runs a long program as <n> ctest entries <name>_shard<i>, each a share of its tests
# (the test library's own sharding), so ctest spreads them over the cores.
function(pitch_test name dir)
  cmake_parse_arguments(ARG "DEVELOPER" "SHARDS" "" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_library(${name}_objects OBJECT ${srcs})
  target_link_libraries(${name}_objects PUBLIC pitch_test_support ${ARG_UNPARSED_ARGUMENTS}
                                               GTest::gtest GTest::gmock GTest::gtest_main)
  # The tests' own sources are a large share of the build's compile time, most of it spent
  # optimizing their long test bodies: -Og compiles them in under 40% of -O2's time (with the
  # sanitizers) and keeps the warnings that need optimization. The libraries they test keep
  # the build's level.
  target_compile_options(${name}_objects PRIVATE -Og)
  # Every test source reads the build's paths ahead of its own (see tests/support/BuildPaths.h);
  # the precompiled Tests.h holds them where it is used.
  if(PITCH_PCH)
    pitch_precompile(${name}_objects Tests)
  else()
    target_compile_options(${name}_objects PRIVATE
      "SHELL:-include ${CMAKE_SOURCE_DIR}/tests/support/BuildPaths.h")
  endif()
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
    set(environment SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
        PITCH_RESOURCES=${CMAKE_SOURCE_DIR}/resources PITCH_SOURCE_DIR=${CMAKE_SOURCE_DIR})
    if(NOT ARG_SHARDS)
      add_test(NAME ${program} COMMAND ${program})
      set_tests_properties(${program} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 600)
      continue()
    endif()
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last})
      add_test(NAME ${program}_shard${shard} COMMAND ${program})
      # A high cost starts the shards first: they are the run's longest entries. Their limit
      # is the long one of the whole program before: one end-to-end test alone can take
      # minutes on a busy machine.
      set_tests_properties(${program}_shard${shard} PROPERTIES
        ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}"
        TIMEOUT 1500 COST 1000)
    endforeach()
  endforeach()
endfunction()

# Helpers shared by every folder: one static library per subsystem, GoogleTest
# suites, libFuzzer targets run over their corpus, and Google Benchmark programs.

# Every target of our own code compiles with KVA_WARNINGS. Every configuration
# scripts/build makes (release, test, tsan) fails on a warning in our code, so
# that none creeps back in; system headers do not count.
set(KVA_WARNINGS -Wall -Wextra)
option(KVA_WERROR "Warnings in the project's own code fail the build" OFF)
if(KVA_WERROR)
  list(APPEND KVA_WARNINGS -Werror)
endif()

# The behaviour checker leaves out its dynamic-type check (vptr): it costs more
# than a quarter of the compile time of the Qt-heavy sources and a hash lookup
# at every member call, and the address checker already catches the freed
# objects it would mostly find.
if(KVA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined -fno-sanitize=vptr)
endif()
if(KVA_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# lld links the many sanitizer test programs several times faster than bfd.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  find_program(KVA_LLD ld.lld)
  if(KVA_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# libFuzzer needs clang; elsewhere the fuzz targets are skipped.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND NOT KVA_TSAN)
  set(KVA_FUZZ ON)
else()
  set(KVA_FUZZ OFF)
endif()
# For a fuzzing session every library carries coverage instrumentation, so a
# fuzz target that links a library sees that library's edges and its
# mutations follow them. It costs every test of the checking build a callback
# at each comparison and the libraries a tenth of their compile time, so it is
# off by default: CTest then replays each target's corpus, the regression
# check. A session configures with -DKVA_FUZZ_COVERAGE=ON and a longer
# KVA_FUZZ_SECONDS.
option(KVA_FUZZ_COVERAGE "Libraries carry coverage instrumentation for fuzzing sessions" OFF)
if(KVA_FUZZ AND KVA_SANITIZE AND KVA_FUZZ_COVERAGE)
  set(KVA_LIBRARY_OPTIONS -fsanitize=fuzzer-no-link)
endif()
# The suites' own code compiles without optimisation in the sanitizer builds:
# it is most of the compile time and little of the run time. The behaviour
# checker watches the program's code, not the suites': its checks in the
# suites' files cost a third of their compile time (the address checker
# stays on there, for the suites' own freed and overrun objects).
if(KVA_SANITIZE OR KVA_TSAN)
  set(KVA_TEST_OPTIONS -O0)
endif()
if(KVA_SANITIZE)
  list(APPEND KVA_TEST_OPTIONS -fno-sanitize=undefined)
endif()
# The screens' libraries (gui/) compile without optimisation in the sanitizer
# build: the tests spend their time in the layers below them, in Qt and in
# the decoders, and unoptimised they compile in half the time. (The thread
# checker's build compiles everything so: scripts/build.)
if(KVA_SANITIZE)
  set(KVA_GUI_LIBRARY_OPTIONS -O0)
endif()

# Shared precompiled headers for the libraries and the suites. Off by default
# under ccache: a precompiled header's path and bytes differ from clone to
# clone, so every file using it would miss the cache (scripts/build decides).
if(CCACHE_PROGRAM)
  set(kva_pch_default OFF)
else()
  set(kva_pch_default ON)
endif()
option(KVA_PCH "Libraries and suites use shared precompiled headers (faster without a compiler cache)" ${kva_pch_default})

# kva_library(<target> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
function(kva_library target)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${target} STATIC ${A_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/platform)
  set(own_options)
  set(pch_suffix)
  if(KVA_GUI_LIBRARY_OPTIONS AND CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/gui(/|$)")
    set(own_options ${KVA_GUI_LIBRARY_OPTIONS})
    set(pch_suffix _gui)
  endif()
  target_compile_options(${target} PRIVATE ${KVA_WARNINGS} ${KVA_LIBRARY_OPTIONS} ${own_options})
  if(A_DEPS)
    target_link_libraries(${target} PUBLIC ${A_DEPS})
  endif()
  if(A_PRIVATE_DEPS)
    target_link_libraries(${target} PRIVATE ${A_PRIVATE_DEPS})
  endif()
  # Qt reaches a library through Qt itself or through a library that links it.
  # A dependency that turns on -pthread (glib's, through pkg-config) changes a
  # language option the shared header was built without: such a library and
  # the libraries above it compile without it.
  get_property(qt_libraries GLOBAL PROPERTY KVA_QT_LIBRARIES)
  get_property(pthread_libraries GLOBAL PROPERTY KVA_PTHREAD_LIBRARIES)
  set(uses_qt OFF)
  set(uses_pthread OFF)
  foreach(dep ${A_DEPS} ${A_PRIVATE_DEPS})
    if(dep MATCHES "^Qt5::" OR dep IN_LIST qt_libraries)
      set(uses_qt ON)
    endif()
    if(dep IN_LIST pthread_libraries)
      set(uses_pthread ON)
    elseif(TARGET ${dep})
      get_target_property(dep_options ${dep} INTERFACE_COMPILE_OPTIONS)
      if(dep_options AND "-pthread" IN_LIST dep_options)
        set(uses_pthread ON)
      endif()
    endif()
  endforeach()
  if(uses_qt)
    set_property(GLOBAL APPEND PROPERTY KVA_QT_LIBRARIES ${target})
  endif()
  if(uses_pthread)
    set_property(GLOBAL APPEND PROPERTY KVA_PTHREAD_LIBRARIES ${target})
  endif()
  # g++ takes the shared Qt header only where Qt's widgets module is seen, as
  # when the header was made (clang takes it anyway): a library of Qt's core or
  # GUI modules alone takes the standard header.
  set(qt_pch ${uses_qt})
  if(uses_qt AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    kva_sees(qt_pch Qt5::Widgets ${A_DEPS} ${A_PRIVATE_DEPS})
  endif()
  if(KVA_PCH AND NOT uses_pthread)
    # A header precompiled with other optimisation flags does not fit.
    if(qt_pch)
      kva_library_pch(kva_library_qt_pch${pch_suffix} ON "${own_options}")
      target_precompile_headers(${target} REUSE_FROM kva_library_qt_pch${pch_suffix})
    else()
      kva_library_pch(kva_library_pch${pch_suffix} OFF "${own_options}")
      target_precompile_headers(${target} REUSE_FROM kva_library_pch${pch_suffix})
    endif()
  endif()
endfunction()

# kva_sees(<out> <target> <dependencies>...): ON when the dependencies bring
# <target>'s usage requirements (its macros), themselves or through the
# libraries that link it publicly.
function(kva_sees out wanted)
  set(pending ${ARGN})
  set(seen)
  set(found OFF)
  while(pending)
    list(POP_FRONT pending dep)
    if(dep STREQUAL wanted)
      set(found ON)
      break()
    endif()
    if(dep IN_LIST seen OR dep MATCHES "[$]<" OR NOT TARGET ${dep})
      continue()
    endif()
    list(APPEND seen ${dep})
    get_target_property(links ${dep} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The standard headers most sources include, and Qt's modules for the Qt libraries.
set(KVA_LIBRARY_PCH_HEADERS
  <algorithm> <array> <atomic> <chrono> <condition_variable> <cstddef> <cstdint> <cstdio>
  <cstdlib> <cstring> <deque> <functional> <list> <map> <memory> <mutex> <new> <set>
  <sstream> <string> <thread> <unordered_map> <unordered_set> <utility> <vector>)

# kva_library_pch(<target> <with Qt> <further options>)
# The precompiled header the libraries share, built once by a library of
# their own flags. Made the first time a library asks for it.
function(kva_library_pch target qt options)
  if(TARGET ${target})
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/${target}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Generated: builds the libraries' precompiled header.\n" @ONLY)
  add_library(${target} STATIC ${source})
  target_compile_options(${target} PRIVATE ${KVA_WARNINGS} ${KVA_LIBRARY_OPTIONS} ${options})
  set(headers ${KVA_LIBRARY_PCH_HEADERS})
  if(qt)
    find_package(Qt5 REQUIRED COMPONENTS Widgets)
    target_link_libraries(${target} PRIVATE Qt5::Widgets)
    list(APPEND headers <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# kva_unity_build(<target> <batch size>)
# Compiles the target's .cpp files <batch size> at a time, in their listed
# order, as CMake's unity build does; but the batch files name each source
# relative to the checkout, so they read the same in every clone and the
# compiler cache serves them. Names in anonymous namespaces must not clash.
function(kva_unity_build target batch)
  get_target_property(sources ${target} SOURCES)
  set(members)
  set(absolute)
  foreach(src ${sources})
    # A source with flags of its own compiles by itself.
    get_source_file_property(own_options ${src} COMPILE_OPTIONS)
    get_source_file_property(own_skip ${src} SKIP_UNITY_BUILD_INCLUSION)
    if(src MATCHES "\\.cpp$" AND NOT own_options AND NOT own_skip)
      get_filename_component(abs ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${abs})
      list(APPEND members ${rel})
      list(APPEND absolute ${abs})
    endif()
  endforeach()
  set_source_files_properties(${absolute} PROPERTIES HEADER_FILE_ONLY ON)
  set(text "")
  set(n 0)
  set(index 0)
  set(batches)
  list(LENGTH members count)
  set(seen 0)
  foreach(rel ${members})
    string(APPEND text "#include \"${rel}\"\n")
    math(EXPR n "${n} + 1")
    math(EXPR seen "${seen} + 1")
    if(n EQUAL batch OR seen EQUAL count)
      set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity_${index}.cpp)
      file(CONFIGURE OUTPUT ${file} CONTENT "// Generated: sources compiled together.\n${text}" @ONLY)
      list(APPEND batches ${file})
      math(EXPR index "${index} + 1")
      set(text "")
      set(n 0)
    endif()
  endforeach()
  target_sources(${target} PRIVATE ${batches})
  # g++ takes an included source for a header and warns of a test class whose
  # fixture is file-local; in a batch the file is as much its own as alone.
  # Nor may g++ fold the identical functions of two files' classes in a batch
  # (DRefPtr's constructors of two handlers with a virtual base): it then checks
  # one class's uses against the other's size, a false array-bounds warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND batches)
    set_source_files_properties(${batches} PROPERTIES COMPILE_OPTIONS "-Wno-subobject-linkage;-fno-ipa-icf")
  endif()
endfunction()

# The ThreadSanitizer configuration builds only the suites marked TSAN (`ninja tsan_tests`).
add_custom_target(tsan_tests)

# kva_test(<target> SOURCES ... [DEPS ...] [LABELS ...] [TIMEOUT s] [TSAN] [ISOLATED]
#          [CASES_APART suite...] [UNITY n])
# One executable per tested library. Each suite becomes one CTest test whose
# cases share a process (and a GUI suite its display); ISOLATED gives every
# case a process of its own (suites whose cases change process state), and
# CASES_APART does so for the suites it names.
# UNITY compiles the suite's files n at a time (kva_unity_build); a file with
# options of its own (kva_optimized_test_sources, set before) stays apart.
function(kva_test target)
  if(NOT KVA_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "TSAN;ISOLATED" "TIMEOUT;UNITY" "SOURCES;DEPS;LABELS;CASES_APART" ${ARGN})
  if(KVA_TSAN AND NOT A_TSAN)
    return()
  endif()
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  add_executable(${target} ${A_SOURCES})
  if(A_UNITY)
    kva_unity_build(${target} ${A_UNITY})
  endif()
  target_compile_options(${target} PRIVATE ${KVA_WARNINGS} ${KVA_TEST_OPTIONS})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # Every suite reuses one precompiled header: GoogleTest and the standard
  # library, and Qt for the suites that link it (Qt makes its users -fPIC,
  # which a header precompiled for -fPIE code does not fit).
  # Off by default under ccache: the precompiled header's path and bytes
  # differ from clone to clone, so every suite using it would miss the cache.
  # g++ takes the Qt suites' header only in a suite that sees Qt's widgets and
  # test modules, as the header was made (clang takes it anyway): another Qt
  # suite compiles without a shared header.
  set(qt_suite OFF)
  if(A_DEPS MATCHES "Qt5::")
    set(qt_suite ON)
  endif()
  set(qt_pch ${qt_suite})
  if(qt_suite AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    kva_sees(widgets Qt5::Widgets ${A_DEPS})
    kva_sees(testlib Qt5::Test ${A_DEPS})
    if(NOT widgets OR NOT testlib)
      set(qt_pch OFF)
    endif()
  endif()
  if(KVA_PCH AND qt_pch)
    kva_qt_test_pch()
    target_precompile_headers(${target} REUSE_FROM kva_test_qt_pch)
  elseif(KVA_PCH AND NOT qt_suite AND TARGET kva_test_pch)
    target_precompile_headers(${target} REUSE_FROM kva_test_pch)
  elseif(qt_suite)
    # The Qt suites also see Qt's module headers first, as with the shared header.
    if(KVA_PCH)
      target_compile_options(${target} PRIVATE "SHELL:-include ${CMAKE_BINARY_DIR}/kva_test_prelude.h")
    endif()
    target_compile_options(${target} PRIVATE "SHELL:-include ${CMAKE_BINARY_DIR}/kva_test_qt_prelude.h")
  endif()
  target_link_libraries(${target} PRIVATE ${A_DEPS} kva_testpaths GTest::gtest GTest::gmock GTest::gtest_main)
  # The media the suites play (tests/fixtures/media) are there once a suite is built.
  add_dependencies(${target} kva_media_files)
  if(A_TSAN)
    add_dependencies(tsan_tests ${target})
  endif()
  if(A_ISOLATED)
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      # Listing a sanitizer build's cases can take seconds on a busy machine.
      DISCOVERY_TIMEOUT 120
      PROPERTIES TIMEOUT ${A_TIMEOUT} LABELS "${A_LABELS}")
  else()
    # One CTest test per suite, listed when CTest starts.
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
    file(GENERATE OUTPUT ${list_file} CONTENT
"set(_kva_exe \"$<TARGET_FILE:${target}>\")
set(_kva_target \"${target}\")
set(_kva_dir \"${CMAKE_CURRENT_BINARY_DIR}\")
set(_kva_timeout ${A_TIMEOUT})
set(_kva_labels \"${A_LABELS}\")
set(_kva_apart \"${A_CASES_APART}\")
include(\"${PROJECT_SOURCE_DIR}/cmake/KvaSuiteTests.cmake\")
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${list_file})
  endif()
  kva_stream_suites(${target} ${A_SOURCES})
  # The folder's own includes (fixtures its cases need) read the test lists,
  # so they come after every suite list whichever program was declared
  # first; the costs and locks of the long cases come last.
  get_property(includes DIRECTORY PROPERTY TEST_INCLUDE_FILES)
  set(lists ${includes})
  list(FILTER lists INCLUDE REGEX "(_suites|_include)\\.cmake$")
  set(others ${includes})
  list(FILTER others EXCLUDE REGEX "(_suites|_include)\\.cmake$")
  list(REMOVE_ITEM others ${PROJECT_SOURCE_DIR}/tests/HeavyCases.cmake)
  set_property(DIRECTORY PROPERTY TEST_INCLUDE_FILES ${lists} ${others} ${PROJECT_SOURCE_DIR}/tests/HeavyCases.cmake)
endfunction()

# What marks a suite that plays real streams: the media peers (RTSP servers of
# GStreamer and our own, the demo cameras), the render and the player.
set(KVA_STREAM_MARKERS "MediaServers|LivePeers|AlarmDetailVideo|RecordPageFixture|GridFixture|PageFixture|TransitGstServer|rtsp_server|RtspServer|ZepSession|ZepPlayer|CRenderMedia|/Render\\.h")

# kva_stream_suites(<target> <sources>...)
# The suites of a program that play real streams (their file, or a header of
# their folder it includes, names a media peer) take a "streams" slot each
# under CTest's resource allocation: scripts/test gives a machine two slots a
# core, so that a pass on two cores never starts eight decoding cases at once.
# Without a resource file (a plain ctest) the slots are not counted.
function(kva_stream_suites target)
  set(suites)
  foreach(src ${ARGN})
    get_filename_component(abs ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT abs MATCHES "\\.cpp$" OR NOT EXISTS ${abs})
      continue()
    endif()
    file(READ ${abs} text)
    set(marked OFF)
    if(text MATCHES "${KVA_STREAM_MARKERS}")
      set(marked ON)
    else()
      # A fixture header of the same folder may hold the peers.
      get_filename_component(folder ${abs} DIRECTORY)
      string(REGEX MATCHALL "#include \"[A-Za-z0-9_]+\\.h\"" local_includes "${text}")
      foreach(line ${local_includes})
        string(REGEX REPLACE "#include \"([^\"]+)\"" "\\1" header "${line}")
        if(EXISTS ${folder}/${header})
          file(READ ${folder}/${header} header_text)
          if(header_text MATCHES "${KVA_STREAM_MARKERS}")
            set(marked ON)
          endif()
        endif()
      endforeach()
    endif()
    if(marked)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${abs})
      string(REGEX MATCHALL "TEST(_F|_P)?\\( *[A-Za-z0-9_]+ *," found "${text}")
      foreach(item ${found})
        string(REGEX REPLACE "TEST(_F|_P)?\\( *([A-Za-z0-9_]+) *," "\\2" suite "${item}")
        list(APPEND suites ${suite})
      endforeach()
    endif()
  endforeach()
  if(NOT suites)
    return()
  endif()
  list(REMOVE_DUPLICATES suites)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_streams.cmake)
  file(GENERATE OUTPUT ${file} CONTENT
"set(_kva_stream_suites \"${suites}\")
set(_kva_stream_tests \"\${${target}_TESTS}\")
include(\"${PROJECT_SOURCE_DIR}/cmake/KvaStreamSlots.cmake\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()

# kva_optimized_test_sources(<files>...)
# Test sources whose own loops are the work (a stream fed split at every
# byte): compiled with -O1 like the libraries, without the shared header.
function(kva_optimized_test_sources)
  if(KVA_TEST_OPTIONS)
    set_source_files_properties(${ARGN} DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
      PROPERTIES COMPILE_OPTIONS "-O1" SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# kva_fuzz(<target> SOURCES ... DEPS ... CORPUS <dir>)
# Built with clang only. CTest replays the seed corpus, the regression check;
# with KVA_FUZZ_COVERAGE it also runs a short mutation pass (KVA_FUZZ_SECONDS
# at most; raise it for a longer run on a developer's machine). New inputs go
# to the build tree, never to the sources.
set(KVA_FUZZ_SECONDS 1 CACHE STRING "Longest mutation pass of a fuzz target under CTest, in seconds")
function(kva_fuzz target)
  if(NOT KVA_FUZZ)
    return()
  endif()
  cmake_parse_arguments(A "" "CORPUS;RUNS" "SOURCES;DEPS" ${ARGN})
  if(NOT A_RUNS)
    set(A_RUNS 20000)
  endif()
  add_executable(${target} ${A_SOURCES})
  # A target that compiles library sources of its own compiles them together.
  list(LENGTH A_SOURCES source_count)
  if(source_count GREATER 1)
    kva_unity_build(${target} 16)
  endif()
  # Every target runs with the logger off (one object, compiled once for all).
  if(NOT TARGET kva_fuzz_quiet_log)
    add_library(kva_fuzz_quiet_log OBJECT ${PROJECT_SOURCE_DIR}/tests/fuzz/FuzzQuietLog.cpp)
    target_include_directories(kva_fuzz_quiet_log PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/platform)
    target_compile_options(kva_fuzz_quiet_log PRIVATE ${KVA_WARNINGS})
    target_link_libraries(kva_fuzz_quiet_log PRIVATE wbl)
  endif()
  target_link_libraries(${target} PRIVATE kva_fuzz_quiet_log)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/platform)
  target_compile_options(${target} PRIVATE ${KVA_WARNINGS} -fsanitize=fuzzer)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${target} PRIVATE ${A_DEPS} wbl)
  if(KVA_BUILD_TESTS)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${target}.corpus)
    file(MAKE_DIRECTORY ${work})
    if(KVA_FUZZ_COVERAGE)
      set(mutation -runs=${A_RUNS} -max_total_time=${KVA_FUZZ_SECONDS})
    else()
      # Without the libraries' edges a mutation pass is blind: the corpus alone.
      set(mutation -runs=0)
    endif()
    add_test(NAME fuzz.${target}
      COMMAND ${target} ${mutation} -rss_limit_mb=2048 ${work} ${A_CORPUS})
    set_tests_properties(fuzz.${target} PROPERTIES TIMEOUT 120 LABELS fuzz RESOURCE_GROUPS "cpu:1")
  endif()
endfunction()

# kva_bench(<target> SOURCES ... [DEPS ...])
function(kva_bench target)
  if(NOT KVA_BUILD_BENCH)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${A_SOURCES})
  target_compile_options(${target} PRIVATE ${KVA_WARNINGS})
  target_link_libraries(${target} PRIVATE ${A_DEPS} benchmark::benchmark)
endfunction()

# kva_bench_paths(<target> NAME value [NAME value ...]) gives the target
# `extern const char NAME[]` for each path. They live in a generated file
# rather than on the compile line, which then reads the same in any clone
# and hits the compiler cache. Values may hold generator expressions.
function(kva_bench_paths target)
  set(decls "")
  set(defs "")
  set(args ${ARGN})
  while(args)
    list(POP_FRONT args name value)
    string(APPEND decls "extern const char ${name}[];\n")
    string(APPEND defs "extern const char ${name}[] = \"${value}\";\n")
  endwhile()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_paths)
  file(GENERATE OUTPUT ${dir}/BenchPaths.h CONTENT "#pragma once\n${decls}")
  file(GENERATE OUTPUT ${dir}/BenchPaths.cpp CONTENT "#include \"BenchPaths.h\"\n${defs}")
  target_sources(${target} PRIVATE ${dir}/BenchPaths.cpp)
  target_compile_options(${target} PRIVATE "SHELL:-include ${dir}/BenchPaths.h")
endfunction()

if(KVA_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  # The precompiled header the suites share: built once, from a target that
  # has the suites' own flags and definitions.
  # An executable, so that its code model (PIE) matches the suites'.
  # The checkout's and build tree's paths, in one generated file rather than
  # on the suites' compile lines, which then read the same in any clone and
  # hit the compiler cache. Linking it gives the KVA_*_DIR macros.
  configure_file(${PROJECT_SOURCE_DIR}/tests/support/KvaTestPaths.cpp.in
    ${CMAKE_BINARY_DIR}/kva_test_paths.cpp @ONLY)
  kva_library(kva_testpaths SOURCES ${CMAKE_BINARY_DIR}/kva_test_paths.cpp)
  target_include_directories(kva_testpaths PUBLIC ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(kva_testpaths PUBLIC "SHELL:-include ${PROJECT_SOURCE_DIR}/tests/support/KvaTestPaths.h")
  target_compile_definitions(kva_testpaths PUBLIC
    "KVA_SOURCE_DIR=kva_test_paths::SourceDir()"
    "KVA_FIXTURES_DIR=kva_test_paths::FixturesDir()"
    "KVA_MEDIA_DIR=kva_test_paths::MediaDir()"
    "KVA_SP_MEDIA_DIR=kva_test_paths::StreamParserMediaDir()"
    "KVA_TRANSLATIONS_DIR=kva_test_paths::TranslationsDir()"
    "KVA_ARTEFACT_DIR=kva_test_paths::ArtefactDir()"
    "KVA_CLIENT_DIR=kva_test_paths::ClientDir()"
    "KVA_CLIENT_EXE=kva_test_paths::ClientExe()")
  set(KVA_TEST_PCH_HEADERS
    <gtest/gtest.h> <gmock/gmock.h>
    <algorithm> <atomic> <chrono> <condition_variable> <cstdint> <cstring> <functional>
    <map> <memory> <mutex> <set> <string> <thread> <vector>)
  # Without the precompiled header the suites still see the same headers first.
  set(prelude "// Generated: the headers every suite sees first.\n")
  foreach(header ${KVA_TEST_PCH_HEADERS})
    string(APPEND prelude "#include ${header}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/kva_test_prelude.h CONTENT "${prelude}" @ONLY)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/kva_test_qt_prelude.h
    CONTENT "// Generated: the Qt modules every Qt suite sees first.\n#include <QtCore/QtCore>\n#include <QtGui/QtGui>\n#include <QtWidgets/QtWidgets>\n#include <QtTest/QtTest>\n" @ONLY)
  if(NOT KVA_PCH)
    target_compile_options(kva_testpaths PUBLIC "SHELL:-include ${CMAKE_BINARY_DIR}/kva_test_prelude.h")
  endif()
  if(KVA_PCH)
    file(WRITE ${CMAKE_BINARY_DIR}/kva_test_pch.cpp "int main() { return 0; }\n")
    add_executable(kva_test_pch ${CMAKE_BINARY_DIR}/kva_test_pch.cpp)
    target_compile_options(kva_test_pch PRIVATE ${KVA_WARNINGS} ${KVA_TEST_OPTIONS})
    target_link_libraries(kva_test_pch PRIVATE kva_testpaths GTest::gtest GTest::gmock)
    target_precompile_headers(kva_test_pch PRIVATE ${KVA_TEST_PCH_HEADERS})
  endif()
endif()

# The Qt suites' shared precompiled header, made the first time a suite links Qt.
function(kva_qt_test_pch)
  if(TARGET kva_test_qt_pch)
    return()
  endif()
  find_package(Qt5 REQUIRED COMPONENTS Widgets Test)
  set(source ${CMAKE_BINARY_DIR}/kva_test_qt_pch.cpp)
  file(WRITE ${source} "int main() { return 0; }\n")
  add_executable(kva_test_qt_pch ${source})
  target_compile_options(kva_test_qt_pch PRIVATE ${KVA_WARNINGS} ${KVA_TEST_OPTIONS})
  target_link_libraries(kva_test_qt_pch PRIVATE kva_testpaths GTest::gtest GTest::gmock Qt5::Widgets Qt5::Test)
  target_precompile_headers(kva_test_qt_pch PRIVATE ${KVA_TEST_PCH_HEADERS}
    <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets> <QtTest/QtTest>)
endfunction()
if(KVA_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# kva_translations(<library> <name>): compiles the .ts files of the folder's
# translations/ into the build's translations folder, where the program and the
# tests load them, as the target <name>_translations that <library> waits for.
# The files are <name>_en.ts and <name>_zh_CN.ts: the program finds them by that name.
function(kva_translations library name)
  find_package(Qt5LinguistTools QUIET)
  file(GLOB ts_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/translations/*.ts)
  if(Qt5LinguistTools_FOUND AND ts_files)
    set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${CMAKE_BINARY_DIR}/translations)
    qt5_add_translation(qm_files ${ts_files})
    add_custom_target(${name}_translations ALL DEPENDS ${qm_files})
    add_dependencies(${library} ${name}_translations)
  endif()
endfunction()

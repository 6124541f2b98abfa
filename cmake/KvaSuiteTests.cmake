# Run by CTest before the tests: one CTest test per GoogleTest suite of a
# test program, each running that suite's cases in one process. Starting a
# sanitizer build of a large program costs more than most of its cases, so
# programs whose cases need no process of their own are listed this way.
# The suites named in _kva_apart keep a process for each case ("Suite.Case",
# as GoogleTest's discovery names them): their cases leave state behind (a
# logged-in shell, a keyring, a page's settings) or are long enough to be
# scheduled one by one.
# Set by the including file: _kva_exe, _kva_target, _kva_dir, _kva_timeout,
# _kva_labels, _kva_apart.
if(NOT EXISTS "${_kva_exe}")
  add_test(${_kva_target}_NOT_BUILT ${_kva_target}_NOT_BUILT)
  set(${_kva_target}_TESTS ${_kva_target}_NOT_BUILT)
  return()
endif()
execute_process(COMMAND "${_kva_exe}" --gtest_list_tests
  WORKING_DIRECTORY "${_kva_dir}"
  TIMEOUT 120
  OUTPUT_VARIABLE _kva_out
  ERROR_VARIABLE _kva_err
  RESULT_VARIABLE _kva_rc)
if(NOT _kva_rc EQUAL 0)
  message(WARNING "Listing the cases of ${_kva_exe} failed (${_kva_rc}): ${_kva_err}")
  add_test(${_kva_target}_LIST_FAILED "${_kva_exe}" --gtest_list_tests)
  set(${_kva_target}_TESTS ${_kva_target}_LIST_FAILED)
  return()
endif()
string(REPLACE ";" "\\;" _kva_out "${_kva_out}")
string(REPLACE "\n" ";" _kva_lines "${_kva_out}")
set(${_kva_target}_TESTS)
set(_kva_suites)
foreach(_kva_line IN LISTS _kva_lines)
  # A suite line starts at the margin and ends its name with a dot; the
  # lines of its cases are indented.
  if(_kva_line MATCHES "^([^ #]+)\\.( |$)")
    set(_kva_suite "${CMAKE_MATCH_1}")
    list(APPEND _kva_suites "${_kva_suite}")
    set(_kva_count_${_kva_suite} 0)
    set(_kva_cases_${_kva_suite})
  elseif(_kva_line MATCHES "^  ([^ ]+)" AND DEFINED _kva_suite)
    math(EXPR _kva_count_${_kva_suite} "${_kva_count_${_kva_suite}} + 1")
    list(APPEND _kva_cases_${_kva_suite} "${CMAKE_MATCH_1}")
  endif()
endforeach()
foreach(_kva_suite IN LISTS _kva_suites)
  if(_kva_suite MATCHES "^DISABLED_")
    continue()
  endif()
  # A parameterised suite is listed as "Prefix/Suite": the list names the suite.
  string(REGEX REPLACE "^.*/" "" _kva_bare "${_kva_suite}")
  list(FIND _kva_apart "${_kva_bare}" _kva_at)
  if(_kva_at GREATER -1)
    foreach(_kva_case IN LISTS _kva_cases_${_kva_suite})
      if(_kva_case MATCHES "^DISABLED_")
        continue()
      endif()
      set(_kva_name "${_kva_suite}.${_kva_case}")
      add_test("${_kva_name}" "${_kva_exe}" "--gtest_filter=${_kva_name}")
      set_tests_properties("${_kva_name}" PROPERTIES
        WORKING_DIRECTORY "${_kva_dir}" TIMEOUT ${_kva_timeout} LABELS "${_kva_labels}"
        SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
      list(APPEND ${_kva_target}_TESTS "${_kva_name}")
    endforeach()
    continue()
  endif()
  # Each case keeps the time it had alone; a hung suite still ends.
  math(EXPR _kva_time "${_kva_timeout} * ${_kva_count_${_kva_suite}}")
  if(_kva_time GREATER 1800)
    set(_kva_time 1800)
  endif()
  # Two programs of a folder may have suites of one name.
  set(_kva_name "${_kva_suite}")
  list(FIND _kva_taken_names "${_kva_name}" _kva_at)
  if(_kva_at GREATER -1)
    set(_kva_name "${_kva_suite}@${_kva_target}")
  endif()
  list(APPEND _kva_taken_names "${_kva_name}")
  add_test("${_kva_name}" "${_kva_exe}" "--gtest_filter=${_kva_suite}.*")
  # A fresh build has no CTest timings: a suite's cost counts its cases (a few
  # seconds each for the end-to-end ones), so that the long suites start
  # early and a run on few cores does not end waiting on one of them.
  # tests/HeavyCases.cmake gives the measured costs of the longest.
  math(EXPR _kva_cost "3 * ${_kva_count_${_kva_suite}}")
  set_tests_properties("${_kva_name}" PROPERTIES
    WORKING_DIRECTORY "${_kva_dir}" TIMEOUT ${_kva_time} LABELS "${_kva_labels}"
    COST ${_kva_cost})
  list(APPEND ${_kva_target}_TESTS "${_kva_name}")
endforeach()

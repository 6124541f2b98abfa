# Run by CTest after a program's tests are listed: marks each test of a suite
# that plays real streams (see kva_stream_suites). tests/HeavyCases.cmake,
# read last, gives every listed test its slots once (CTest adds a group at
# each setting): such a test takes a "streams" slot beside its "cpu" one.
# Set by the including file: _kva_stream_suites, _kva_stream_tests.
foreach(_kva_test IN LISTS _kva_stream_tests)
  # A suite run in one process is named after it; a case is "Suite.Case", and
  # a parameterised one "Prefix/Suite.Case/N".
  string(REGEX REPLACE "\\..*$" "" _kva_suite "${_kva_test}")
  string(REGEX REPLACE "^.*/" "" _kva_suite "${_kva_suite}")
  string(REGEX REPLACE "@.*$" "" _kva_suite "${_kva_suite}")
  list(FIND _kva_stream_suites "${_kva_suite}" _kva_at)
  if(_kva_at GREATER -1)
    set("_kva_streams_${_kva_test}" ON)
  endif()
endforeach()

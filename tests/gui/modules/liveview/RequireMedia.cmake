# Read by CTest after the discovered suite: the live cases play the media fixture.
foreach(_kva_list guiliveview_tests_TESTS guiliveview_stream_tests_TESTS)
  if(${_kva_list})
    set_tests_properties(${${_kva_list}} PROPERTIES FIXTURES_REQUIRED kva_media)
  endif()
endforeach()

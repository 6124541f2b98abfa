# Read by CTest after the discovered suite: the live cases play the media fixture.
if(guiliveview_tests_TESTS)
  set_tests_properties(${guiliveview_tests_TESTS} PROPERTIES FIXTURES_REQUIRED kva_media)
endif()

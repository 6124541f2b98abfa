# Read by CTest after the discovered suite: every case needs the media fixture.
if(hbadapter_tests_TESTS)
  set_tests_properties(${hbadapter_tests_TESTS} PROPERTIES FIXTURES_REQUIRED kva_media)
endif()

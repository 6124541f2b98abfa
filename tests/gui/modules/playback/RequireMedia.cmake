# Read by CTest after the discovered suite: the pages play the media fixture.
if(guiplayback_tests_TESTS)
  set_tests_properties(${guiplayback_tests_TESTS} PROPERTIES FIXTURES_REQUIRED kva_media)
endif()

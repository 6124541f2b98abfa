# Read by CTest after the discovered suite: the local-file cases play the media fixture.
if(guiplaywnd_tests_TESTS)
  set_tests_properties(${guiplaywnd_tests_TESTS} PROPERTIES FIXTURES_REQUIRED kva_media)
endif()

# Read by CTest after the suite's discovery: every case needs the media fixture.
if(streamparser_media_tests_TESTS)
  set_tests_properties(${streamparser_media_tests_TESTS} PROPERTIES FIXTURES_REQUIRED sp_media)
endif()

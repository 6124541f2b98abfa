# Read by CTest after the discovered suite: the cases that play files need the media fixture.
if(media_tests_TESTS)
  set_tests_properties(${media_tests_TESTS} PROPERTIES FIXTURES_REQUIRED kva_media)
endif()
if(media_download_tests_TESTS)
  set_tests_properties(${media_download_tests_TESTS} PROPERTIES FIXTURES_REQUIRED kva_media)
endif()

# Read by CTest after the discovered suite: the cases that play files need the media fixture.
if(media_tests_TESTS)
  set_tests_properties(${media_tests_TESTS} PROPERTIES FIXTURES_REQUIRED kva_media)
endif()
foreach(_kva_suite media_download_tests media_recordaccess_tests)
  if(${_kva_suite}_TESTS)
    set_tests_properties(${${_kva_suite}_TESTS} PROPERTIES FIXTURES_REQUIRED kva_media)
  endif()
endforeach()

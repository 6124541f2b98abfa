# Read by CTest after the discovered suites: every case needs the media fixture.
foreach(suite hbadapter_tests hbadapter_widget_tests)
  if(${suite}_TESTS)
    set_tests_properties(${${suite}_TESTS} PROPERTIES FIXTURES_REQUIRED kva_media)
  endif()
endforeach()

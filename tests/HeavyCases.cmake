# Read by CTest in every test folder after the discovered suites. The longest
# cases start first, so a run on few cores does not end waiting on one of them.
# The many-cell video cases decode 64 real-time streams: they ask for more
# processors than any run has, which CTest takes as the whole machine, so
# no other suite starves their streams.
# Cases that mostly wait (a camera stopped for two minutes, a server that
# never answers, a download paced by its server) use a few seconds of
# processor in a minute: they take a "waits" slot instead of a "cpu" one, so
# that they do not keep the busy cases waiting (scripts/test gives "cpu" four
# slots a core and "waits" a pool of its own).
# Entries: "<case, or the start of its name>|<cost>|<processors>|<lock or ->|<resource groups or ->";
# a suite run in one process matches the suite of the entry's case.
set(_kva_heavy_cases
  "LiveGrid.SixteenCellsShowTheMovingPatternThenSixtyFourSubStreams|900|64|kva_many_cells|-"
  "LivePage.ChannelsOpenByDoubleClickAndPlayInSixteenThenSixtyFourCells|900|64|kva_many_cells|-"
  "CFLStreamParser.RecordedStreamSplitAtEveryByte|500|1|-|-"
  "DownloadTest.AStreamSilentForAMinuteEndsItsDownloadAsIfItsDataWereOver|400|1|-|waits:1"
  "QueryImpTest.UnansweredBatchesEndAfterSixtySeconds|400|1|-|waits:1"
  "ClientProgram.LogsInAgainEveryTenSecondsUntilTheServerIsBack|300|1|-|waits:1"
  "SCSClientMdlTest.BecomesUnreachableWhenTheScsGoesQuiet|300|1|-|waits:1"
  "LivePage.AStoppedServerShowsTheFailureAndTheCellsComeBack|200|1|-|-"
  "Udp/RealStreamOutage.ACameraStoppedForTwoMinutesComesBackWithinTheReopenInterval|250|1|-|waits:1"
  "Tcp/RealStreamOutage.ACameraStoppedForTwoMinutesComesBackWithinTheReopenInterval|250|1|-|waits:1"
  "Servers/RealStreamLiveKinds.BarsAreDrawnAndTheStreamStaysUp/Moving|300|4|kva_many_cells|cpu:4,streams:1"
  # Cases of half a minute or more on two cores: started early, the queue ends
  # on short ones and the machine is not left waiting on a long one before
  # the many-cell cases, which run alone at the end.
  "RecordPageTools.ADownloadOfACellsRecordWritesAFileFfprobeReads|190|1|-|-"
  "KilledOrStopped/SimProcessFault|170|1|-|waits:1"
  "DownloadMgr.SavedToAviADownloadIsAnAviFileThatPlays|130|1|-|waits:1"
  "RecordPageTools.TheDownloadDialogListsTheWindowsFilesAndDownloadsItsRangesInTurn|125|1|-|-"
  "DownloadMgr.TheReDownloadQuestionLeavesTheWorkersRunning|125|1|-|waits:1"
  "DemoRecordPage.AChannelsDayListsPlaysSeeksPausesChangesSpeedAndDownloads|105|1|-|-"
  "CellControls|95|1|-|-"
  "DiagnosisShell.AVerdictOfTheHistoryPlaysItsDemoRecording|95|1|-|-"
  "Languages/PageTexts.EveryPageAndDialogShowsItsTextsWholeReadableAndTranslated|85|1|-|-"
  "DownloadMgr.TheByFileTableDownloadsCheckedCentreFilesAndMarksThemDone|70|1|-|waits:1"
  "TimePlayBackLive.TheEndOfTheRecordStopsTheCell|70|1|-|-"
  "DownloadMgr.ADownloadByTimeEndsInTheDownloadedListAndPlays|70|1|-|waits:1"
  "DownloadMgr.ADownloadCutByTheProgramEndingKeepsItsPartAndCompletesOnContinue|65|1|-|waits:1"
  "CmsEndToEnd|65|1|-|waits:1"
  "PlaybackFlows.ARecordingThatEndsEarlyAndARefusedPlaySayWhyAndThePageGoesOn|65|1|-|-"
  "RecordPageTools.RangesDownloadedByTimeAreListedLoggedAndFollowTheManager|65|1|-|-"
  # Waiting cases not long enough to need an early start.
  "LoginTest|45|1|-|waits:1"
  "PeopleCountOnThePlatform.APageNeverAnsweredEndsItsChannelAndTheNextOneFollows|45|1|-|waits:1"
  "TimePlayBackLive.APreviewPlaysInTheCallersWindowAndCloses|45|1|-|waits:1"
  "TPTCPClient|40|1|-|waits:1"
  "DownloadMgr.AFullDiskIsReportedInTheRowAndWhatCamePlays|40|1|-|waits:1"
  "Pauses/ZepLiveCatchUp|35|1|-|waits:1"
  "Servers/RealStreamStall|30|1|-|waits:1"
  # Catching up with a camera's burst takes the decoder's full pace: a whole
  # core, so a loaded machine slows it without starving it.
  "RealStreamScripted|60|4|-|cpu:4,streams:1")
get_cmake_property(_kva_vars VARIABLES)
set(_kva_known)
foreach(_kva_var IN LISTS _kva_vars)
  if(_kva_var MATCHES "_TESTS$")
    list(APPEND _kva_known ${${_kva_var}})
  endif()
endforeach()
foreach(_kva_entry IN LISTS _kva_heavy_cases)
  string(REPLACE "|" ";" _kva_fields "${_kva_entry}")
  list(GET _kva_fields 0 _kva_case)
  list(GET _kva_fields 1 _kva_cost)
  list(GET _kva_fields 2 _kva_cpus)
  list(GET _kva_fields 3 _kva_lock)
  list(GET _kva_fields 4 _kva_groups)
  # A suite run as one test takes the cost of its long case.
  string(REGEX REPLACE "\\..*" "" _kva_suite "${_kva_case}")
  foreach(_kva_test IN LISTS _kva_known)
    string(FIND "${_kva_test}" "${_kva_case}" _kva_at)
    if(_kva_at EQUAL 0 OR _kva_test STREQUAL _kva_suite)
      set_tests_properties("${_kva_test}" PROPERTIES COST ${_kva_cost} PROCESSORS ${_kva_cpus})
      if(NOT _kva_lock STREQUAL "-")
        set_tests_properties("${_kva_test}" PROPERTIES RESOURCE_LOCK ${_kva_lock})
      endif()
      if(NOT _kva_groups STREQUAL "-")
        set("_kva_groups_${_kva_test}" "${_kva_groups}")
      endif()
    endif()
  endforeach()
endforeach()
# Every listed test gets its slots once: the entry's, or a "cpu" slot and,
# for a suite that plays real streams, a "streams" one.
foreach(_kva_test IN LISTS _kva_known)
  if(DEFINED "_kva_grouped_${_kva_test}")
    continue()
  endif()
  set("_kva_grouped_${_kva_test}" ON)
  if(DEFINED "_kva_groups_${_kva_test}")
    set(_kva_groups "${_kva_groups_${_kva_test}}")
  elseif(DEFINED "_kva_streams_${_kva_test}")
    set(_kva_groups "cpu:1,streams:1")
  else()
    set(_kva_groups "cpu:1")
  endif()
  set_tests_properties("${_kva_test}" PROPERTIES RESOURCE_GROUPS "${_kva_groups}")
endforeach()

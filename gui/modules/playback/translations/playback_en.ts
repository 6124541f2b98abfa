<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
    <context>
        <name>GXM::QDownloadByDlg</name>
        <message>
            <location filename="../QDownloadByDlg.cpp" line="+0" />
            <source>Download</source>
            <translation>Download</translation>
        </message>
        <message>
            <location line="+0" />
            <source>video download</source>
            <translation>video download</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <location line="+0" />
            <source>DownloadByFile</source>
            <translation>Download by file</translation>
        </message>
        <message>
            <location line="+0" />
            <source>DownloadByTime</source>
            <translation>Download by time</translation>
        </message>
    </context>
    <context>
        <name>GXM::QDownloadByTimeWnd</name>
        <message>
            <source>CaseDetect</source>
            <translation>Case detection</translation>
        </message>
        <message>
            <source>RecordExtract</source>
            <translation>Record extraction</translation>
        </message>
        <message>
            <source>InvestigationAfterwards</source>
            <translation>Investigation afterwards</translation>
        </message>
        <message>
            <source>other</source>
            <translation>Other</translation>
        </message>
        <message>
            <source>Download Demo</source>
            <translation>Download note</translation>
        </message>
        <message>
            <source>RecordCut</source>
            <translation>Record cut</translation>
        </message>
        <message>
            <location filename="../QDownloadByTimeWnd.cpp" line="+0" />
            <source>State</source>
            <translation>State</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Begin</source>
            <translation>Begin</translation>
        </message>
        <message>
            <location line="+0" />
            <source>End</source>
            <translation>End</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Delete this period</source>
            <translation>Delete this period</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Add a period</source>
            <translation>Add a period</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Save to</source>
            <translation>Save to</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Download</source>
            <translation>Download</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Downloading now,please cancel first</source>
            <translation>Downloading now,please cancel first</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Not Downloaded</source>
            <translation>Not Downloaded</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Wait for Downloading</source>
            <translation>Wait for Downloading</translation>
        </message>
        <message>
            <location line="+0" />
            <source>downloading</source>
            <translation>downloading</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Finish Downloading</source>
            <translation>Finish Downloading</translation>
        </message>
        <message>
            <location line="+0" />
            <source>failed</source>
            <translation>failed</translation>
        </message>
        <message>
            <location line="+0" />
            <source>unknown</source>
            <translation>unknown</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Please select a channel first!</source>
            <translation>Please select a channel first!</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The begin time must be before the end time!</source>
            <translation>The begin time must be before the end time!</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The folder cannot be made: %1</source>
            <translation>The folder cannot be made: %1</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The file cannot be created: %1</source>
            <translation>The file cannot be created: %1</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The server refused the record stream</source>
            <translation>The server refused the record stream</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Download failed (%1)</source>
            <translation>Download failed (%1)</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Downloading...</source>
            <translation>Downloading...</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Download stopped</source>
            <translation>Download stopped</translation>
        </message>
        <message>
            <location line="+0" />
            <source>No right to download this channel</source>
            <translation>No right to download this channel</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Download finished: %1</source>
            <translation>Download finished: %1</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Downloading... %1 KB</source>
            <translation>Downloading... %1 KB</translation>
        </message>
        <message>
            <source>Free space: %1 MB</source>
            <translation>Free space: %1 MB</translation>
        </message>
        <message>
            <source>No record at this time</source>
            <translation>No record at this time</translation>
        </message>
        <message>
            <source>Space not Enough!</source>
            <translation>Not enough disk space for these records!</translation>
        </message>
        <message>
            <source>The file cannot be created in %1</source>
            <translation>The file cannot be created in %1</translation>
        </message>
        <message>
            <source>Download failed</source>
            <translation>Download failed</translation>
        </message>
        <message>
            <source>Paused at %1 KB</source>
            <translation>Paused at %1 KB</translation>
        </message>
        <message>
            <source>pause</source>
            <translation>paused</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Save to AVI</source>
            <translation>Save to AVI</translation>
        </message>
        <message>
            <source>This range is already being downloaded</source>
            <translation>This range is already being downloaded</translation>
        </message>
        <message>
            <source>Downloaded,please cancel first</source>
            <translation>Already downloaded: cancel it first</translation>
        </message>
        <message>
            <source>Time configure Wrong!</source>
            <translation>The begin time must be before the end time!</translation>
        </message>
        <message>
            <source>UnDownload</source>
            <translation>Cancel download</translation>
        </message>
        <message>
            <source>Please select a file!</source>
            <translation>Please tick a period!</translation>
        </message>
        <message>
            <source>undownloaded</source>
            <translation>Not downloaded</translation>
        </message>
        <message>
            <source>waiting</source>
            <translation>Waiting</translation>
        </message>
        <message>
            <source>finished</source>
            <translation>Finished</translation>
        </message>
    </context>
    <context>
        <name>GXM::QLocalPlayBackCtrl</name>
        <message>
            <location filename="../QLocalPlayBackCtrl.cpp" line="+41" />
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <location line="+2" />
            <location line="+196" />
            <source>Play</source>
            <translation>Play</translation>
        </message>
        <message>
            <location line="-195" />
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Step Back</source>
            <translation>Step back</translation>
        </message>
        <message>
            <location line="+2" />
            <location line="+199" />
            <source>Step</source>
            <translation>Step</translation>
        </message>
        <message>
            <location line="-198" />
            <source>Slow</source>
            <translation>Slow</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Fast</source>
            <translation>Fast</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Sound</source>
            <translation>Sound</translation>
        </message>
        <message>
            <location line="+73" />
            <source>The file cannot be played: %1</source>
            <translation>The file cannot be played: %1</translation>
        </message>
        <message>
            <location line="+86" />
            <source>Open a recording</source>
            <translation>Open a recording</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Recordings (*.mp4 *.ts *.avi *.mkv *.flv *.asf *.dav *.h264 *.h265);;All files (*)</source>
            <translation>Recordings (*.mp4 *.ts *.avi *.mkv *.flv *.asf *.dav *.h264 *.h265);;All files (*)</translation>
        </message>
        <message>
            <location line="+13" />
            <source>Playback finished</source>
            <translation>Playback finished</translation>
        </message>
        <message>
            <location line="+16" />
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Stopped</source>
            <translation>Stopped</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Playing</source>
            <translation>Playing</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Paused</source>
            <translation>Paused</translation>
        </message>
        <message>
            <location line="+6" />
            <source>Sound on</source>
            <translation>Sound on</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>Reverse</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>Loop</translation>
        </message>
        <message>
            <source>Channel:</source>
            <translation>Channel:</translation>
        </message>
        <message>
            <source>Device:</source>
            <translation>Device:</translation>
        </message>
        <message>
            <source>Time:</source>
            <translation>Time:</translation>
        </message>
        <message>
            <source>PlayRec</source>
            <translation>Played files</translation>
        </message>
        <message>
            <source>the file is not existed!</source>
            <translation>The file is missing. It may have been moved or deleted, or its folder is not mounted.</translation>
        </message>
        <message>
            <location line="+0" />
            <source>RecInfo</source>
            <translation>Recording</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Close</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>GXM::QTimePlayBackCtrl</name>
        <message>
            <source>please choose record video type.</source>
            <translation>Please choose a record type.</translation>
        </message>
        <message>
            <location filename="../QTimePlayBackCtrl.cpp" line="+114" />
            <source>Device record</source>
            <translation>Device record</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Center record</source>
            <translation>Centre record</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Source</source>
            <translation>Source</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Begin</source>
            <translation>Begin</translation>
        </message>
        <message>
            <location line="+4" />
            <source>End</source>
            <translation>End</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Query</source>
            <translation>Query</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Play</source>
            <translation>Play</translation>
        </message>
        <message>
            <location line="+51" />
            <source>Video sharing is not available in this version</source>
            <translation>Video sharing is not available in this version</translation>
        </message>
        <message>
            <location line="+145" />
            <source>Querying...</source>
            <translation>Querying...</translation>
        </message>
        <message>
            <location line="+35" />
            <source>%1 records</source>
            <translation>%1 records</translation>
        </message>
        <message>
            <location line="+18" />
            <source>No records in this period</source>
            <translation>No records in this period</translation>
        </message>
        <message>
            <location line="+2" />
            <source>The record query timed out</source>
            <translation>The record query timed out</translation>
        </message>
        <message>
            <location line="+2" />
            <source>A query is running, please wait</source>
            <translation>A query is running, please wait</translation>
        </message>
        <message>
            <location line="+2" />
            <source>The record query failed: the platform's answer could not be read</source>
            <translation>The record query failed: the platform's answer could not be read</translation>
        </message>
        <message>
            <location line="+2" />
            <source>The record query failed: it could not be sent</source>
            <translation>The record query failed: it could not be sent</translation>
        </message>
        <message>
            <location line="+2" />
            <source>The record query failed: the platform could not be reached</source>
            <translation>The record query failed: the platform could not be reached</translation>
        </message>
        <message>
            <location line="+2" />
            <source>The record query failed</source>
            <translation>The record query failed</translation>
        </message>
        <message>
            <source>Query error code</source>
            <translation>Query error code</translation>
        </message>
        <message>
            <location line="+42" />
            <source>Playback failed</source>
            <translation>Playback failed</translation>
        </message>
        <message>
            <location line="+56" />
            <location line="+104" />
            <location line="+177" />
            <source>Please select a channel first!</source>
            <translation>Please select a channel first!</translation>
        </message>
        <message>
            <location line="-274" />
            <source>The begin time must be before the end time!</source>
            <translation>The begin time must be before the end time!</translation>
        </message>
        <message>
            <location line="+28" />
            <source>Playback finished</source>
            <translation>Playback finished</translation>
        </message>
        <message>
            <location line="+39" />
            <location line="+145" />
            <source>No video in the selected window</source>
            <translation>No video in the selected window</translation>
        </message>
        <message>
            <location line="-132" />
            <source>Picture saved: %1</source>
            <translation>Picture saved: %1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Snapshot failed</source>
            <translation>Snapshot failed</translation>
        </message>
        <message>
            <location line="+8" />
            <source>Download is not available</source>
            <translation>Download is not available</translation>
        </message>
        <message>
            <location line="+13" />
            <source>The window has no record to download</source>
            <translation>The window has no record to download</translation>
        </message>
        <message>
            <location line="+23" />
            <source>No record after the chosen time</source>
            <translation>No record after the chosen time</translation>
        </message>
        <message>
            <location line="+57" />
            <source>the channel is Matrix,please select another channel!</source>
            <translation>This channel is a matrix channel. Please select another one.</translation>
        </message>
        <message>
            <location line="+14" />
            <source>Device is offline</source>
            <translation>The device is offline</translation>
        </message>
        <message>
            <location line="+8" />
            <source>Fail to send playback to matrix</source>
            <translation>The playback could not be sent to the matrix</translation>
        </message>
        <message>
            <location line="+45" />
            <source>Add tag failed</source>
            <translation>Adding the tag failed</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Tag added</source>
            <translation>Tag added</translation>
        </message>
        <message>
            <location line="+9" />
            <source>Delete tag failed</source>
            <translation>Deleting the tag failed</translation>
        </message>
        <message>
            <location line="+20" />
            <source>Query tags failed</source>
            <translation>The tags could not be queried</translation>
        </message>
        <message>
            <location line="+34" />
            <source>Only center records play backwards</source>
            <translation>Only centre records play backwards</translation>
        </message>
        <message>
            <source>endtime must bigger than begintime!</source>
            <translation>The end time must be later than the begin time.</translation>
        </message>
        <message>
            <source>please select begin time first!</source>
            <translation>please select begin time first!</translation>
        </message>
        <message>
            <source>Succeed to tag</source>
            <translation>Succeed to tag</translation>
        </message>
        <message>
            <source>Fail to tag</source>
            <translation>Fail to tag</translation>
        </message>
        <message>
            <source>QTimePlayBackCtrl</source>
            <translation>Record playback</translation>
        </message>
        <message>
            <source>Organization</source>
            <translation>Devices</translation>
        </message>
        <message>
            <source>Favorites</source>
            <translation>Favorites</translation>
        </message>
        <message>
            <source>History</source>
            <translation>History</translation>
        </message>
        <message>
            <source>No record at this time</source>
            <translation>No record at this time</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>Exit full screen</translation>
        </message>
        <message>
            <source>FullScreen</source>
            <translation>Full screen</translation>
        </message>
        <message>
            <source>Check Item too More, query the first device's record Date</source>
            <translation>Too many channels are checked: the first 36 are queried</translation>
        </message>
        <message>
            <source>There are no records!</source>
            <translation>There are no records!</translation>
        </message>
        <message>
            <source>No record</source>
            <translation>No record</translation>
        </message>
        <message>
            <source>Fail to query</source>
            <translation>The query failed</translation>
        </message>
        <message>
            <source>Query time out</source>
            <translation>The query timed out</translation>
        </message>
        <message>
            <source>Query busily</source>
            <translation>The platform is busy with other queries</translation>
        </message>
        <message>
            <source>Fail to parse protocol</source>
            <translation>The answer could not be read</translation>
        </message>
        <message>
            <source>Fail to send data</source>
            <translation>The request could not be sent</translation>
        </message>
        <message>
            <source>Net connect fails</source>
            <translation>The network connection failed</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>Channel name</translation>
        </message>
        <message>
            <source>Device Name</source>
            <translation>Device name</translation>
        </message>
        <message>
            <source>No right to playback</source>
            <translation>You have no right to play back this channel</translation>
        </message>
        <message>
            <source>Device Time is not equal to Center Time!</source>
            <translation>The device time differs from the center time!</translation>
        </message>
        <message>
            <source>Please Sync Time!</source>
            <translation>Please synchronise the time!</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Window</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>Already login</source>
            <translation>Already logged in</translation>
        </message>
        <message>
            <source>Already logout</source>
            <translation>Already logged out</translation>
        </message>
        <message>
            <source>Fail to parse XML</source>
            <translation>The answer could not be read</translation>
        </message>
        <message>
            <source>Unknow Device</source>
            <translation>Unknown device</translation>
        </message>
        <message>
            <source>Unknow Channel</source>
            <translation>Unknown channel</translation>
        </message>
        <message>
            <source>RTSP connect fails</source>
            <translation>The stream connection failed</translation>
        </message>
        <message>
            <source>RTP listening fails</source>
            <translation>The stream could not be received</translation>
        </message>
        <message>
            <source>RTP connect fails</source>
            <translation>The stream connection failed</translation>
        </message>
        <message>
            <source>RTSP transport fails</source>
            <translation>The stream transport failed</translation>
        </message>
        <message>
            <source>Command has been canceled</source>
            <translation>The request was cancelled</translation>
        </message>
        <message>
            <source>Unknow Session</source>
            <translation>Unknown session</translation>
        </message>
        <message>
            <source>service no register</source>
            <translation>The storage service is not registered</translation>
        </message>
        <message>
            <source>SS service reconnect</source>
            <translation>The storage service is reconnecting</translation>
        </message>
        <message>
            <source>SS service unavaliable</source>
            <translation>The storage service is unavailable</translation>
        </message>
        <message>
            <source>The record server refused to play the record</source>
            <translation>The record server refused to play the record</translation>
        </message>
        <message>
            <source>fail to write file</source>
            <translation>The file could not be written</translation>
        </message>
        <message>
            <source>Playback Error Reason: </source>
            <translation>Playback failed: </translation>
        </message>
        <message>
            <source>Chnl has been removed</source>
            <translation>The channel has been removed</translation>
        </message>
        <message>
            <source>Device has been removed</source>
            <translation>The device has been removed</translation>
        </message>
        <message>
            <source>Chnl is offline or removed, stop to download!</source>
            <translation>The channel is offline or removed: the download stopped!</translation>
        </message>
        <message>
            <source>Device is offline or removed, stop to download!</source>
            <translation>The device is offline or removed: the download stopped!</translation>
        </message>
        <message>
            <source>Matrix playback stop</source>
            <translation>Playback on the matrix stopped</translation>
        </message>
        <message>
            <source>Downloads</source>
            <translation>Downloads</translation>
        </message>
        <message>
            <source>The lower level user can not operator to lock record!</source>
            <translation>A user of this level may not lock records</translation>
        </message>
        <message>
            <source>Record Lock</source>
            <translation>Record lock</translation>
        </message>
        <message>
            <source>Fail to query record tag</source>
            <translation>The tags could not be queried</translation>
        </message>
        <message>
            <source>No record tag</source>
            <translation>No tags</translation>
        </message>
        <message>
            <location line="+0" />
            <source>requesting video</source>
            <translation>Requesting the video</translation>
        </message>
        <message>
            <source>Local playback</source>
            <translation>Local playback</translation>
        </message>
        <message>
            <source>Play recordings on this computer</source>
            <translation>Play recordings on this computer</translation>
        </message>
        <message>
            <source>Local playback cannot start</source>
            <translation>Local playback cannot start</translation>
        </message>
        <message>
            <source>The playback speed could not be changed. Try again in a moment; if it still fails, play the record again.</source>
            <translation>The playback speed could not be changed. Try again in a moment; if it still fails, play the record again.</translation>
        </message>
        <message>
            <source>The connection to the platform was lost</source>
            <translation>The connection to the platform was lost</translation>
        </message>
        <message>
            <source>The right to download this channel was withdrawn</source>
            <translation>The right to download this channel was withdrawn</translation>
        </message>
    </context>
    <context>
        <name>GXM::QUDSChnlSelTreeWnd</name>
        <message>
            <location filename="../QUDSChnlSelTreeWnd.cpp" line="+106" />
            <source>QUDSChnlSelTreeWnd</source>
            <translation>Select channel</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Select Channel</source>
            <translation>Select channel</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <location line="+9" />
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cacel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location line="+122" />
            <source>Please select one matrix channel first!</source>
            <translation>Please select a matrix channel first!</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRecFilterWnd</name>
        <message>
            <source>All Record</source>
            <translation>All records</translation>
        </message>
        <message>
            <source>Manu Record</source>
            <translation>Manu Record</translation>
        </message>
        <message>
            <source>Alarm Record</source>
            <translation>Alarm record</translation>
        </message>
        <message>
            <source>Move Detec Record</source>
            <translation>Move Detec Record</translation>
        </message>
        <message>
            <source>Video Lost Record</source>
            <translation>Video Lost Record</translation>
        </message>
        <message>
            <source>Video Shelter Record</source>
            <translation>Video Shelter Record</translation>
        </message>
        <message>
            <source>Time Record</source>
            <translation>Scheduled record</translation>
        </message>
        <message>
            <source>Tag Record</source>
            <translation>Tag Record</translation>
        </message>
        <message>
            <source>Smart Alarm Record</source>
            <translation>Smart Alarm Record</translation>
        </message>
        <message>
            <source>Lock Record</source>
            <translation>Lock Record</translation>
        </message>
        <message>
            <source>QRecFilterWnd</source>
            <translation>Record filter</translation>
        </message>
        <message>
            <source>video filter</source>
            <translation>video filter</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>CANCEL</source>
            <translation>CANCEL</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRecordLockListDlg</name>
        <message>
            <source>No.</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>BeginTime</source>
            <translation>Begin</translation>
        </message>
        <message>
            <source>EndTime</source>
            <translation>End</translation>
        </message>
        <message>
            <source>RecSource</source>
            <translation>Source</translation>
        </message>
        <message>
            <source>Lock Time</source>
            <translation>Lock Time</translation>
        </message>
        <message>
            <source>OperatorIP</source>
            <translation>Operator IP</translation>
        </message>
        <message>
            <source>Lock Reason</source>
            <translation>Lock Reason</translation>
        </message>
        <message>
            <source>Operation</source>
            <translation>Operation</translation>
        </message>
        <message>
            <source>QRecordLockListDlg</source>
            <translation>Locked records</translation>
        </message>
        <message>
            <source>BatchUnLock</source>
            <translation>Unlock selected</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Device</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centre</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Play</translation>
        </message>
        <message>
            <source>Unlock</source>
            <translation>Unlock</translation>
        </message>
        <message>
            <source>no Item is selected.</source>
            <translation>no Item is selected.</translation>
        </message>
        <message>
            <source>the max operatingItem isnot more than 30</source>
            <translation>At most 30 items can be handled at once.</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRecordQueryPage</name>
        <message>
            <source>please choose record video type.</source>
            <translation>Please choose a record type.</translation>
        </message>
        <message>
            <location filename="../QRecordQueryPage.cpp" line="+0" />
            <source>Record query</source>
            <translation>Record query</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Begin time</source>
            <translation>Begin time</translation>
        </message>
        <message>
            <location line="+0" />
            <source>End time</source>
            <translation>End time</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Record type</source>
            <translation>Record type</translation>
        </message>
        <message>
            <location line="+0" />
            <source>File</source>
            <translation>File</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Device record</source>
            <translation>Device record</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Center record</source>
            <translation>Centre record</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Source</source>
            <translation>Source</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Please select one channel at least!</source>
            <translation>Tick at least one channel in the tree.</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Please select %1 channels at most!</source>
            <translation>Please select %1 channels at most!</translation>
        </message>
        <message>
            <location line="+0" />
            <source>endtime must bigger than begintime!</source>
            <translation>The end time must be later than the begin time.</translation>
        </message>
        <message>
            <location line="+0" />
            <source>A query is running, please wait</source>
            <translation>A query is running, please wait</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The record query failed</source>
            <translation>The record query failed</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Querying...</source>
            <translation>Querying...</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The record query failed: %1</source>
            <translation>The record query failed: %1</translation>
        </message>
        <message>
            <location line="+0" />
            <source>No records in this period</source>
            <translation>No records in this period</translation>
        </message>
        <message>
            <location line="+0" />
            <source>%1 records</source>
            <translation>%1 records</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRecordTagCtrl</name>
        <message>
            <source>Begin time</source>
            <translation>Begin time</translation>
        </message>
        <message>
            <source>End time</source>
            <translation>End time</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>endtime must bigger than begintime!</source>
            <translation>The end time must be later than the begin time.</translation>
        </message>
        <message>
            <source>QRecordTagCtrl</source>
            <translation>Record tags</translation>
        </message>
        <message>
            <source>Please select one channel at least!</source>
            <translation>Tick at least one channel in the tree.</translation>
        </message>
        <message>
            <source>A tag query is still running, please wait.</source>
            <translation>A tag query is still running, please wait.</translation>
        </message>
        <message>
            <source>No record tag</source>
            <translation>No tags</translation>
        </message>
        <message>
            <source>Fail to query record tag</source>
            <translation>The tags could not be queried</translation>
        </message>
        <message>
            <source>Query error code</source>
            <translation>Query error code</translation>
        </message>
        <message>
            <source>Playback is not available</source>
            <translation>Playback is not available</translation>
        </message>
        <message>
            <source>Fail to play back</source>
            <translation>The recording could not be played</translation>
        </message>
    </context>
    <context>
        <name>GXM::QTagMgrDlg</name>
        <message>
            <source>Sequence</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Content</source>
            <translation>Content</translation>
        </message>
        <message>
            <source>Channel name</source>
            <translation>Channel name</translation>
        </message>
        <message>
            <source>Record Time</source>
            <translation>Record Time</translation>
        </message>
        <message>
            <source>Record Source</source>
            <translation>Record Source</translation>
        </message>
        <message>
            <source>Tag Time</source>
            <translation>Tag Time</translation>
        </message>
        <message>
            <source>Operation</source>
            <translation>Operation</translation>
        </message>
        <message>
            <source>QTagMgrDlg</source>
            <translation>Tags</translation>
        </message>
        <message>
            <source>tag manage</source>
            <translation>Tag manager</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Device</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centre</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Play</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>Modify</translation>
        </message>
        <message>
            <source>Are you sure delete this Tag?</source>
            <translation>Delete this tag?</translation>
        </message>
        <message>
            <source>Fail to delete record tag</source>
            <translation>Fail to delete record tag</translation>
        </message>
        <message>
            <source>Fail to modify record tag</source>
            <translation>Fail to modify record tag</translation>
        </message>
        <message>
            <source>Succeed to delete record tag</source>
            <translation>Succeed to delete record tag</translation>
        </message>
        <message>
            <source>Succeed to modify record tag</source>
            <translation>Succeed to modify record tag</translation>
        </message>
        <message>
            <source>Please select items to delete</source>
            <translation>Please select items to delete</translation>
        </message>
        <message>
            <source>Are you sure batch delete Tag?</source>
            <translation>Are you sure batch delete Tag?</translation>
        </message>
    </context>
    <context>
        <name>GXM::QCutPosMenu</name>
        <message>
            <source>Start Pos</source>
            <translation>Start Pos</translation>
        </message>
        <message>
            <source>Stop Pos</source>
            <translation>Stop Pos</translation>
        </message>
        <message>
            <source>Lock BeginTime</source>
            <translation>Lock from here</translation>
        </message>
        <message>
            <source>Lock EndTime</source>
            <translation>Lock to here</translation>
        </message>
    </context>
    <context>
        <name>GXM::QLockDlg</name>
        <message>
            <source>QLockDlg</source>
            <translation>Lock the recording</translation>
        </message>
        <message>
            <source>Record Lock</source>
            <translation>Record lock</translation>
        </message>
        <message>
            <source>beginTime：</source>
            <translation>Begin time:</translation>
        </message>
        <message>
            <source>endTime：</source>
            <translation>End time:</translation>
        </message>
        <message>
            <source>RecordType：</source>
            <translation>Record type:</translation>
        </message>
        <message>
            <source>UserName：</source>
            <translation>User name:</translation>
        </message>
        <message>
            <source>Reason：</source>
            <translation>Reason:</translation>
        </message>
        <message>
            <source>LockRec</source>
            <translation>Lock</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>&amp;&lt;&gt;'</source>
            <translation>&amp;&lt;&gt;'</translation>
        </message>
        <message>
            <source> can't exist in lock reason</source>
            <translation> can't exist in lock reason</translation>
        </message>
        <message>
            <source>Remark's max length is 80</source>
            <translation>The remark can hold at most 80 characters.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Downloading now,please cancel first</source>
            <translation>Downloading now: cancel it first</translation>
        </message>
        <message>
            <source>Downloaded,please cancel first</source>
            <translation>Already downloaded: cancel it first</translation>
        </message>
        <message>
            <source>Device Record</source>
            <translation>Device records</translation>
        </message>
        <message>
            <source>Center Record</source>
            <translation>Center Record</translation>
        </message>
        <message>
            <source>Success to Lock Record</source>
            <translation>Recording locked</translation>
        </message>
        <message>
            <source>Failed to Lock Record</source>
            <translation>The recording could not be locked</translation>
        </message>
        <message>
            <source>Success to UnLock Record</source>
            <translation>Recording unlocked</translation>
        </message>
        <message>
            <source>Failed to UnLock Record</source>
            <translation>The recording could not be unlocked</translation>
        </message>
        <message>
            <source>Success to ForceUnLock Record</source>
            <translation>Recording unlocked by force</translation>
        </message>
        <message>
            <source>Failed to ForceUnLock Record</source>
            <translation>The recording could not be unlocked by force</translation>
        </message>
        <message>
            <source>Lock Record timeout</source>
            <translation>Locking the recording timed out</translation>
        </message>
        <message>
            <source>UnLock Record time out</source>
            <translation>Unlocking the recording timed out</translation>
        </message>
        <message>
            <source>ForceUnLock Record time out</source>
            <translation>Unlocking the recording by force timed out</translation>
        </message>
        <message>
            <source>Are you sure operator to unlock record?</source>
            <translation>Unlock the recording?</translation>
        </message>
        <message>
            <source>The lower level user can not operator to unlock record!</source>
            <translation>A user of a lower level cannot unlock this recording.</translation>
        </message>
        <message>
            <source>Record UnLock</source>
            <translation>Unlock recordings</translation>
        </message>
        <message>
            <source>Download device record by file,record information:</source>
            <translation>Download device record by file, record information:</translation>
        </message>
        <message>
            <source>Download center record by file,record information:</source>
            <translation>Download center record by file, record information:</translation>
        </message>
        <message>
            <source>Download device record by time,record information:</source>
            <translation>Download device record by time, record information:</translation>
        </message>
        <message>
            <source>Download center record by time,record information:</source>
            <translation>Download center record by time, record information:</translation>
        </message>
        <message>
            <source>Finish Downloading</source>
            <translation>Download finished</translation>
        </message>
        <message>
            <source>No right to download</source>
            <translation>No right to download</translation>
        </message>
    </context>
    <context>
        <name>QRecordTagCtrl</name>
        <message>
            <source>DeleteBatch</source>
            <translation>Delete selected</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Query error code</source>
            <translation>Query error code</translation>
        </message>
        <message>
            <source>No record Lock</source>
            <translation>No record Lock</translation>
        </message>
        <message>
            <source>Fail to query record lock</source>
            <translation>Fail to query record lock</translation>
        </message>
    </context>
    <context>
        <name>GXM::QReocrdLockCtrl</name>
        <message>
            <source>QReocrdLockCtrl</source>
            <translation>Record locks</translation>
        </message>
        <message>
            <source>ForceUnLock</source>
            <translation>Force unlock</translation>
        </message>
        <message>
            <source>Please select one channel at least!</source>
            <translation>Tick at least one channel in the tree.</translation>
        </message>
        <message>
            <source>Please select 10 channels at most!</source>
            <translation>Please select 10 channels at most!</translation>
        </message>
        <message>
            <source>A lock query is still running, please wait.</source>
            <translation>A lock query is still running, please wait.</translation>
        </message>
        <message>
            <source>Force unlock of %1 succeeded</source>
            <translation>Force unlock of %1 succeeded</translation>
        </message>
        <message>
            <source>Force unlock of %1 failed</source>
            <translation>Force unlock of %1 failed</translation>
        </message>
        <message>
            <source>this item has open record!</source>
            <translation>This lock is already being played</translation>
        </message>
    </context>
    <context>
        <name>GXM::QTagDlg</name>
        <message>
            <source>QTagDlg</source>
            <translation>Tag</translation>
        </message>
        <message>
            <source>add tag</source>
            <translation>add tag</translation>
        </message>
        <message>
            <source>modify tag</source>
            <translation>modify tag</translation>
        </message>
        <message>
            <source>名称</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>内容</source>
            <translation>Content</translation>
        </message>
        <message>
            <source>连续打标</source>
            <translation>Continuous tagging</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Tag</source>
            <translation>Tag</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Device</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>Tag name can't be empty</source>
            <translation>Tag name can't be empty</translation>
        </message>
        <message>
            <source>Space can't exist in tag name</source>
            <translation>Space can't exist in tag name</translation>
        </message>
        <message>
            <source>&amp;&lt;&gt;'</source>
            <translation>&amp;&lt;&gt;'</translation>
        </message>
        <message>
            <source> can't exist in tag name</source>
            <translation> can't exist in tag name</translation>
        </message>
        <message>
            <source> can't exist in tag content</source>
            <translation> can't exist in tag content</translation>
        </message>
        <message>
            <source>the length of content must be less than 80!</source>
            <translation>the length of content must be less than 80!</translation>
        </message>
    </context>
    <context>
        <name>QTimePlayBackCtrl</name>
        <message>
            <source>Device Name</source>
            <translation>Device Name</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>Channel Name</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRecordTagListDlg</name>
        <message>
            <location filename="../QRecordTagListDlg.cpp" line="+19" />
            <source>Tag Manager</source>
            <translation>Tags</translation>
        </message>
        <message>
            <location line="+9" />
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <location line="+17" />
            <source>Are you sure delete this Tag?</source>
            <translation>Delete this tag?</translation>
        </message>
    </context>
    <context>
        <name>GXM::QTagEditDlg</name>
        <message>
            <location filename="../QTagEditDlg.cpp" line="+18" />
            <source>Add Tag</source>
            <translation>Add tag</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Tag name</source>
            <translation>Tag name</translation>
        </message>
    </context>
    <context>
        <name>GXM::QPlayBackBaseDlg</name>
        <message>
            <source>PlayBackBaseDlg</source>
            <translation>Record playback</translation>
        </message>
    </context>
    <context>
        <name>GXM::QPlayBackCtrlBar</name>
        <message>
            <source>Download</source>
            <translation>Download</translation>
        </message>
        <message>
            <source>Downloads</source>
            <translation>Downloads</translation>
        </message>
        <message>
            <source>Loop play</source>
            <translation>Loop play</translation>
        </message>
        <message>
            <source>full screen</source>
            <translation>Full screen</translation>
        </message>
        <message>
            <source>DownMgr</source>
            <translation>Download manager</translation>
        </message>
        <message>
            <source>Split Screen</source>
            <translation>Split screen</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Play in step</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Play</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Play backwards</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>SigleStep</source>
            <translation>Single step</translation>
        </message>
        <message>
            <source>BackSigleStep</source>
            <translation>Single step back</translation>
        </message>
        <message>
            <source>Silence</source>
            <translation>Mute</translation>
        </message>
        <message>
            <source>SpeedAdjust</source>
            <translation>Speed</translation>
        </message>
        <message>
            <source>VolumeAdjust</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>FullScreen</source>
            <translation>Full screen</translation>
        </message>
        <message>
            <source>Pause Sync</source>
            <translation>Pause playing in step</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Open Voice</source>
            <translation>Sound on</translation>
        </message>
        <message>
            <source>Pause Back</source>
            <translation>Pause playing backwards</translation>
        </message>
    </context>
    <context>
        <name>GXM::QPlaybackProgressModule</name>
        <message>
            <source>Earlier</source>
            <translation>Earlier</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Later</translation>
        </message>
        <message>
            <source>Previous window</source>
            <translation>Previous window</translation>
        </message>
        <message>
            <source>Next window</source>
            <translation>Next window</translation>
        </message>
        <message>
            <source>Record types of all windows</source>
            <translation>Record types of all windows</translation>
        </message>
        <message>
            <source>Zoom out</source>
            <translation>Zoom out</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>Zoom in</translation>
        </message>
        <message>
            <source>yyyy-MM-dd hh:mm:ss</source>
            <translation>yyyy-MM-dd hh:mm:ss</translation>
        </message>
    </context>
    <context>
        <name>GXM::QQueryRecordCtrl</name>
        <message>
            <source>TimeSlice</source>
            <translation>Time slice</translation>
        </message>
        <message>
            <source>begin time</source>
            <translation>Begin time</translation>
        </message>
        <message>
            <source>end time</source>
            <translation>End time</translation>
        </message>
        <message>
            <source>SearchRecord</source>
            <translation>Query</translation>
        </message>
        <message>
            <source>Begintime must bigger than endtime</source>
            <translation>The begin time must be earlier than the end time.</translation>
        </message>
        <message>
            <source>please choose record video type.</source>
            <translation>Please choose a record type.</translation>
        </message>
        <message>
            <source>TimeSlice Query:you can only select one channel!</source>
            <translation>A time-slice query takes one channel only.</translation>
        </message>
        <message>
            <source>record length is too short!</source>
            <translation>record length is too short!</translation>
        </message>
        <message>
            <source>Time slice</source>
            <translation>Time slice</translation>
        </message>
        <message>
            <source>Play the first chosen channel&apos;s period in every window, one part each</source>
            <translation>Play the first chosen channel&apos;s period in every window, one part each</translation>
        </message>
        <message>
            <location filename="../QQueryRecordCtrl.cpp" line="+0" />
            <source>Device record</source>
            <translation>Device record</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Center record</source>
            <translation>Centre record</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Source</source>
            <translation>Source</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Show calendar</source>
            <translation>Show calendar</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Hide calendar</source>
            <translation>Hide calendar</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Begin</source>
            <translation>Begin</translation>
        </message>
        <message>
            <location line="+0" />
            <source>End</source>
            <translation>End</translation>
        </message>
        <message>
            <source>videoType</source>
            <translation>Record type</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Query</source>
            <translation>Query</translation>
        </message>
        <message>
            <source>Querying now,cancel or not!</source>
            <translation>A query is still running. Drop it and query again?</translation>
        </message>
    </context>
    <context>
        <name>GXM::QPopupSplitDlg</name>
        <message>
            <source>one split</source>
            <translation>One window</translation>
        </message>
        <message>
            <source>four split</source>
            <translation>Four windows</translation>
        </message>
        <message>
            <source>six split</source>
            <translation>Six windows</translation>
        </message>
        <message>
            <source>eight split</source>
            <translation>Eight windows</translation>
        </message>
        <message>
            <source>nine split</source>
            <translation>Nine windows</translation>
        </message>
        <message>
            <source>sixteen split</source>
            <translation>Sixteen windows</translation>
        </message>
        <message>
            <source>twenty-five split</source>
            <translation>Twenty-five windows</translation>
        </message>
        <message>
            <source>thirty-six split</source>
            <translation>Thirty-six windows</translation>
        </message>
        <message>
            <source>custom split</source>
            <translation>Custom split</translation>
        </message>
    </context>
    <context>
        <name>GXM::QDownLoadMgrDlg</name>
        <message>
            <source> Start Downloading </source>
            <translation> Start Downloading </translation>
        </message>
        <message>
            <source>download manage</source>
            <translation>Download manager</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Sequence</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>BeginTime</source>
            <translation>Begin</translation>
        </message>
        <message>
            <source>EndTime</source>
            <translation>End</translation>
        </message>
        <message>
            <source>Size(KB)</source>
            <translation>Size(KB)</translation>
        </message>
        <message>
            <source>State</source>
            <translation>State</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Device</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>Source</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Speed</translation>
        </message>
        <message>
            <source>Time left</source>
            <translation>Time left</translation>
        </message>
        <message>
            <source>downloading</source>
            <translation>downloading</translation>
        </message>
        <message>
            <source>downloaded</source>
            <translation>downloaded</translation>
        </message>
        <message>
            <source>downloaded size:</source>
            <translation>downloaded size:</translation>
        </message>
        <message>
            <source>disk free space:</source>
            <translation>disk free space:</translation>
        </message>
        <message>
            <source>*double list item to open file directory</source>
            <translation>*Double-click a row to open its folder</translation>
        </message>
        <message>
            <source>download</source>
            <translation>download</translation>
        </message>
        <message>
            <source>pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>The file is not existed!</source>
            <translation>The file is not existed!</translation>
        </message>
        <message>
            <source>The program ended during the download</source>
            <translation>The program ended during the download</translation>
        </message>
        <message>
            <source>File has been downloaded,redownload or not!</source>
            <translation>This record has been downloaded, download it again?</translation>
        </message>
        <message>
            <source>Space not Enough!</source>
            <translation>Not enough disk space for these records!</translation>
        </message>
        <message>
            <source>No right to download this channel</source>
            <translation>No right to download this channel</translation>
        </message>
        <message>
            <source>The connection to the server was lost (%1): what came is kept in the partial file (.part)</source>
            <translation>The connection to the server was lost (%1): what came is kept in the partial file (.part)</translation>
        </message>
        <message>
            <source>The server refused the record stream (%1)</source>
            <translation>The server refused the record stream (%1)</translation>
        </message>
        <message>
            <source>The download stopped before its end: the server or the disk failed</source>
            <translation>The download stopped before its end: the server or the disk failed</translation>
        </message>
        <message>
            <source>Download failed (%1)</source>
            <translation>Download failed (%1)</translation>
        </message>
        <message>
            <source>Delete the checked downloads and their partial files?</source>
            <translation>Delete the checked downloads and their partial files?</translation>
        </message>
        <message>
            <source>Delete the checked files from the disk?</source>
            <translation>Delete the checked files from the disk?</translation>
        </message>
        <message>
            <source>Manual Record</source>
            <translation>Manual record</translation>
        </message>
        <message>
            <source>Alarm Record</source>
            <translation>Alarm record</translation>
        </message>
        <message>
            <source>Move Detection</source>
            <translation>Motion detection</translation>
        </message>
        <message>
            <source>Video Lost</source>
            <translation>Video loss</translation>
        </message>
        <message>
            <source>Video Shelter</source>
            <translation>Video tampering</translation>
        </message>
        <message>
            <source>Time Record</source>
            <translation>Scheduled record</translation>
        </message>
        <message>
            <source>IVS Alarm</source>
            <translation>Intelligent video alarm</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>Waiting</translation>
        </message>
        <message>
            <source>Paused %1%</source>
            <translation>Paused %1%</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>Finished</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Failed</translation>
        </message>
        <message>
            <source>Interrupted</source>
            <translation>Interrupted</translation>
        </message>
        <message>
            <source>%1kb</source>
            <translation>%1kb</translation>
        </message>
        <message>
            <source>%1%(%2/%3)</source>
            <translation>%1%(%2/%3)</translation>
        </message>
        <message>
            <source>%1%</source>
            <translation>%1%</translation>
        </message>
        <message>
            <source>Device Record</source>
            <translation>Device records</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centre</translation>
        </message>
        <message>
            <source>%1 KB/s</source>
            <translation>%1 KB/s</translation>
        </message>
        <message>
            <source>&lt; 1M</source>
            <translation>&lt; 1M</translation>
        </message>
        <message>
            <source>%1M</source>
            <translation>%1M</translation>
        </message>
        <message>
            <source>The disk is full: what came is kept in the partial file (.part). Free some space and download it again.</source>
            <translation>The disk is full: what came is kept in the partial file (.part). Free some space and download it again.</translation>
        </message>
        <message>
            <source>Disk full</source>
            <translation>Disk full</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The record stream could not be saved as AVI: download it without AVI</source>
            <translation>The record stream could not be saved as AVI: download it without AVI</translation>
        </message>
        <message>
            <source>Fail to Download </source>
            <translation>Download failed:</translation>
        </message>
    </context>
    <context>
        <name>GXM::QDownloadByFileModel</name>
        <message>
            <source>Downloaded</source>
            <translation>Downloaded</translation>
        </message>
        <message>
            <source>Downloading</source>
            <translation>Downloading</translation>
        </message>
        <message>
            <source>Sequence</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>File</source>
            <translation>File</translation>
        </message>
        <message>
            <source>BeginTime</source>
            <translation>Begin</translation>
        </message>
        <message>
            <source>EndTime</source>
            <translation>End</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>State</source>
            <translation>State</translation>
        </message>
        <message>
            <source>Not Downloaded</source>
            <translation>Not downloaded</translation>
        </message>
        <message>
            <source>Wait for Downloading</source>
            <translation>Waiting</translation>
        </message>
        <message>
            <source>Pause Download</source>
            <translation>Paused</translation>
        </message>
        <message>
            <source>Finish Downloading</source>
            <translation>Downloaded</translation>
        </message>
        <message>
            <source>Fail to Download</source>
            <translation>Failed</translation>
        </message>
        <message>
            <source>Unknow State</source>
            <translation>Unknown</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>Length (KB)</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>Source</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Device</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Center</translation>
        </message>
    </context>
    <context>
        <name>GXM::QDownloadByFileWnd</name>
        <message>
            <source>DownLoad</source>
            <translation>Download</translation>
        </message>
        <message>
            <source>download</source>
            <translation>download</translation>
        </message>
        <message>
            <source>No records in this period</source>
            <translation>No records in this period</translation>
        </message>
        <message>
            <source>%1 could not be downloaded (%2)</source>
            <translation>%1 could not be downloaded (%2)</translation>
        </message>
        <message>
            <source>%1 downloads started</source>
            <translation>%1 downloads started</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Save to AVI</source>
            <translation>Save to AVI</translation>
        </message>
        <message>
            <source>UnDownLoad</source>
            <translation>Stop download</translation>
        </message>
        <message>
            <source>Please select a file at least!</source>
            <translation>Please tick one file at least.</translation>
        </message>
        <message>
            <source>Please select a file!</source>
            <translation>Please tick a file.</translation>
        </message>
        <message>
            <source>File Size</source>
            <translation>Files</translation>
        </message>
        <message>
            <source>Disk Size</source>
            <translation>Free space</translation>
        </message>
        <message>
            <source>&lt; 1M</source>
            <translation>&lt; 1 MB</translation>
        </message>
        <message>
            <source>%1M</source>
            <translation>%1 MB</translation>
        </message>
        <message>
            <source>Space not Enough!</source>
            <translation>Not enough disk space!</translation>
        </message>
        <message>
            <source>DownLoad Path is not exist!</source>
            <translation>The download folder does not exist and cannot be made!</translation>
        </message>
        <message>
            <source>File has been downloaded,redownload or not!</source>
            <translation>This file has been downloaded. Download it again?</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRecordSpanWnd</name>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>QQueryBaseCtrl</name>
        <message>
            <location filename=""/>
            <source>Please select one channel at least!</source>
            <translation>Tick at least one channel in the tree.</translation>
        </message>
        <message>
            <location filename=""/>
            <source>Please check the time!</source>
            <translation>Please check the time!</translation>
        </message>
    </context>
    <context>
        <name>QQueryTagCtrl</name>
        <message>
            <source>SearchTag</source>
            <translation>Search</translation>
        </message>
    </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
    <context>
        <name>GXM::QDownloadByDlg</name>
        <message>
            <location filename="../QDownloadByDlg.cpp" line="+80" />
            <location line="+27" />
            <source>Download</source>
            <translation>Download</translation>
        </message>
        <message>
            <location line="-18" />
            <source>Begin</source>
            <translation>Begin</translation>
        </message>
        <message>
            <location line="+3" />
            <source>End</source>
            <translation>End</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Save to</source>
            <translation>Save to</translation>
        </message>
        <message>
            <location line="+15" />
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <location line="+91" />
            <source>Please select a channel first!</source>
            <translation>Please select a channel first!</translation>
        </message>
        <message>
            <location line="+6" />
            <source>The begin time must be before the end time!</source>
            <translation>The begin time must be before the end time!</translation>
        </message>
        <message>
            <location line="+5" />
            <source>The folder cannot be made: %1</source>
            <translation>The folder cannot be made: %1</translation>
        </message>
        <message>
            <location line="+18" />
            <source>The file cannot be created: %1</source>
            <translation>The file cannot be created: %1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>The server refused the record stream</source>
            <translation>The server refused the record stream</translation>
        </message>
        <message>
            <location line="+2" />
            <location line="+31" />
            <source>Download failed (%1)</source>
            <translation>Download failed (%1)</translation>
        </message>
        <message>
            <location line="-24" />
            <source>Downloading...</source>
            <translation>Downloading...</translation>
        </message>
        <message>
            <location line="+12" />
            <location line="+49" />
            <source>Download stopped</source>
            <translation>Download stopped</translation>
        </message>
        <message>
            <location line="-38" />
            <source>No right to download this channel</source>
            <translation>No right to download this channel</translation>
        </message>
        <message>
            <location line="+19" />
            <source>Download finished: %1</source>
            <translation>Download finished: %1</translation>
        </message>
        <message>
            <location line="+11" />
            <source>Downloading... %1 KB</source>
            <translation>Downloading... %1 KB</translation>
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
        <name>GXM::QTimePlayBackCtrl</name>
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
            <location line="+1" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location line="+122" />
            <source>Please select one matrix channel first!</source>
            <translation>Please select a matrix channel first!</translation>
        </message>
    </context>
    <context>
        <name>GXM::QDownLoadMgrDlg</name>
        <message>
            <source>download manage</source>
            <translation>download manage</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Sequence</source>
            <translation>Sequence</translation>
        </message>
        <message>
            <source>BeginTime</source>
            <translation>BeginTime</translation>
        </message>
        <message>
            <source>EndTime</source>
            <translation>EndTime</translation>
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
            <source>*double click a row to open its folder</source>
            <translation>*double click a row to open its folder</translation>
        </message>
        <message>
            <source>download</source>
            <translation>download</translation>
        </message>
        <message>
            <source>pause</source>
            <translation>pause</translation>
        </message>
        <message>
            <source>delete</source>
            <translation>delete</translation>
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
            <source>This record has been downloaded, download it again?</source>
            <translation>This record has been downloaded, download it again?</translation>
        </message>
        <message>
            <source>Space not Enough!</source>
            <translation>Space not Enough!</translation>
        </message>
        <message>
            <source>No right to download this channel</source>
            <translation>No right to download this channel</translation>
        </message>
        <message>
            <source>The connection to the server was lost (%1): the file keeps what came</source>
            <translation>The connection to the server was lost (%1): the file keeps what came</translation>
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
            <translation>Manual Record</translation>
        </message>
        <message>
            <source>Alarm Record</source>
            <translation>Alarm Record</translation>
        </message>
        <message>
            <source>Move Detection</source>
            <translation>Move Detection</translation>
        </message>
        <message>
            <source>Video Lost</source>
            <translation>Video Lost</translation>
        </message>
        <message>
            <source>Video Shelter</source>
            <translation>Video Shelter</translation>
        </message>
        <message>
            <source>Time Record</source>
            <translation>Time Record</translation>
        </message>
        <message>
            <source>IVS Alarm</source>
            <translation>IVS Alarm</translation>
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
            <translation>Device Record</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Center</translation>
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
            <translation>Sequence</translation>
        </message>
        <message>
            <source>File</source>
            <translation>File</translation>
        </message>
        <message>
            <source>BeginTime</source>
            <translation>BeginTime</translation>
        </message>
        <message>
            <source>EndTime</source>
            <translation>EndTime</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>State</source>
            <translation>State</translation>
        </message>
    </context>
    <context>
        <name>GXM::QDownloadByFileWnd</name>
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
    </context>
    <context>
        <name>GXM::QTimePlayBackCtrl</name>
        <message>
            <source>Downloads</source>
            <translation>Downloads</translation>
        </message>
    </context>
</TS>
<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en">
<context>
    <name>GXM::QAlarmLinkCtrl</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../QAlarmLinkCtrl.cpp" line="21" />
        <source>Alarm linkage</source>
        <translation>Alarm linkage</translation>
    </message>
    <message>
        <location filename="../QAlarmLinkCtrl.cpp" line="26" />
        <source>Linked alarms</source>
        <translation>Linked alarms</translation>
    </message>
    <message>
        <location filename="../QAlarmLinkCtrl.cpp" line="27" />
        <source>Lock the list</source>
        <translation>Lock the list</translation>
    </message>
    <message>
        <location filename="../QAlarmLinkCtrl.cpp" line="101" />
        <source>%1  %2  %3</source>
        <translation>%1  %2  %3</translation>
    </message>
    <message>
        <source>Share the linked video</source>
        <translation>Share the linked video</translation>
    </message>
    <message>
        <source>Alarm link</source>
        <translation>Alarm link</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel </translation>
    </message>
    <message>
        <source>happen</source>
        <translation> raised </translation>
    </message>
    <message>
        <location filename="../QAlarmLinkCtrl.cpp" />
        <source>QAlarmLinkCtrl</source>
        <translation>Alarm link</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmManageAlarmQueryDlg</name>
    <message>
        <source>*Dbclick to show detail info</source>
        <translation>* Double-click an alarm to show its details</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="26" />
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="33" />
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="31" />
        <source>Query</source>
        <translation>Query</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="35" />
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="37" />
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="50" />
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="98" />
        <source>No records in this period</source>
        <translation>No records in this period</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="72" />
        <source>Choose a channel first.</source>
        <translation>Choose a channel first.</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="76" />
        <source>The start time must be before the end time.</source>
        <translation>The start time must be before the end time.</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="81" />
        <source>Querying...</source>
        <translation>Querying...</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="90" />
        <source>The query failed (error %1). Check the alarm server and try again.</source>
        <translation>The query failed (error %1). Check the alarm server and try again.</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="99" />
        <source>%1 records</source>
        <translation>%1 records</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>Channel </translation>
    </message>
    <message>
        <source>don't have any alarm info!</source>
        <translation> has no alarm records!</translation>
    </message>
    <message>
        <source>%1 records; scroll to the end of the table for more</source>
        <translation>%1 records; scroll to the end of the table for more</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>All types</translation>
    </message>
    <message>
        <source>The alarm type to look for; device alarms are types 201 to 299.</source>
        <translation>The alarm type to look for; device alarms are types 201 to 299.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="1" />
        <source>Opening the alarm output failed</source>
        <translation>Opening the alarm output failed. Check that the device is on line.</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="1" />
        <source>Closing the alarm output failed</source>
        <translation>Closing the alarm output failed. Check that the device is on line.</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="1" />
        <source>Has Selected:</source>
        <translation>Selected:</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" />
        <source>QAlarmManageAlarmQueryDlg</source>
        <translation>Alarm history</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmManageAlarmShowDlg</name>
    <message>
        <location filename="../QAlarmManageAlarmShowDlg.cpp" line="30" />
        <source>Batch process</source>
        <translation>Batch process</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmShowDlg.cpp" line="48" />
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmShowDlg.cpp" line="48" />
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmShowDlg.cpp" line="190" />
        <source>Dropped %1</source>
        <translation>Dropped %1</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmShowDlg.cpp" line="193" />
        <source>Level %1 (%2)</source>
        <translation>Level %1 (%2)</translation>
    </message>
    <message>
        <source>Has Selected:</source>
        <translation>Selected:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level </translation>
    </message>
    <message>
        <source>Unhandle/Handle</source>
        <translation>Unprocessed/Processed</translation>
    </message>
    <message>
        <source>* Dbclick to show detail info</source>
        <translation>* Double-click an alarm to show its details</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmShowDlg.cpp" />
        <source>QAlarmManageAlarmShowDlg</source>
        <translation>Real-time alarms</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmManageCtrl</name>
    <message>
        <location filename="../Alarm_Info.cpp" line="58" />
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message>
        <location filename="../Alarm_Info.cpp" line="60" />
        <source>Resolved</source>
        <translation>Resolved</translation>
    </message>
    <message>
        <location filename="../Alarm_Info.cpp" line="62" />
        <source>Suggested</source>
        <translation>Suggested</translation>
    </message>
    <message>
        <location filename="../Alarm_Info.cpp" line="64" />
        <source>Ignored</source>
        <translation>Ignored</translation>
    </message>
    <message>
        <location filename="../Alarm_Info.cpp" line="66" />
        <source>Unprocessed</source>
        <translation>Unprocessed</translation>
    </message>
    <message>
        <location filename="../Alarm_Info.cpp" line="68" />
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <location filename="../QAlarmManageCtrl.cpp" line="259" />
        <source>The alarm server is not connected; try again later.</source>
        <translation>The alarm server is not connected; try again later.</translation>
    </message>
    <message>
        <location filename="../QAlarmManageCtrl.cpp" line="276" />
        <source>%1 alarms could not be sent for handling.</source>
        <translation>%1 alarms could not be sent for handling.</translation>
    </message>
    <message>
        <location filename="../QAlarmManageCtrl.cpp" line="283" />
        <source>Alarm process failed (error %1).</source>
        <translation>Alarm process failed (error %1).</translation>
    </message>
    <message>
        <location filename="../QAlarmManageCtrl.cpp" line="295" />
        <source>Alarm process successfully!</source>
        <translation>The alarm was handled.</translation>
    </message>
    <message>
        <location filename="../QAlarmManageCtrl.cpp" />
        <source>QAlarmManageCtrl</source>
        <translation>Alarm centre</translation>
    </message>
    <message>
        <location filename="../Alarm_Info.cpp" />
        <source>Please select one alarm</source>
        <translation>Tick at least one alarm first.</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmManageDetailInfoDlg</name>
    <message>
        <location filename="../QAlarmManageDetailInfoDlg.cpp" line="15" />
        <source>Alarm detail</source>
        <translation>Alarm detail</translation>
    </message>
    <message>
        <location filename="../QAlarmManageDetailInfoDlg.cpp" line="24" />
        <source>Linked videos</source>
        <translation>Linked videos</translation>
    </message>
    <message>
        <location filename="../QAlarmManageDetailInfoDlg.cpp" line="36" />
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../QAlarmManageDetailInfoDlg.cpp" line="66" />
        <source>Source: %1
Type: %2
Level: %3
Time: %4
Handling: %5
Scheme: %6
Description: %7</source>
        <translation>Source: %1
Type: %2
Level: %3
Time: %4
Handling: %5
Scheme: %6
Description: %7</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmTableModel</name>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="41" />
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="49" />
        <source>Disappeared</source>
        <translation>Disappeared</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="49" />
        <source>Occurred</source>
        <translation>Occurred</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="67" />
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="69" />
        <source>Level</source>
        <translation>Level </translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="71" />
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="73" />
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="75" />
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="77" />
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="79" />
        <source>Handling</source>
        <translation>Handling</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="81" />
        <source>Scheme</source>
        <translation>Scheme</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="83" />
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="1" />
        <source>Dealwith State</source>
        <translation>Handling</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="1" />
        <source>AlarmType</source>
        <translation>Alarm type</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="1" />
        <source>EventType</source>
        <translation>Event</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="1" />
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="1" />
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="1" />
        <source>AlarmLevel</source>
        <translation>Level</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="1" />
        <source>AlarmID</source>
        <translation>Alarm number</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="1" />
        <source>HostCode</source>
        <translation>Source</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="1" />
        <source>AlarmInfo</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Scroll Left</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Scroll Right</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmManageBtnControlDlg</name>
    <message>
        <source>Alarmlist</source>
        <translation>Real-time alarms</translation>
    </message>
    <message>
        <source>Querylist</source>
        <translation>Alarm history</translation>
    </message>
    <message>
        <source>SystemEventList</source>
        <translation>System events</translation>
    </message>
    <message>
        <source>PauseRefresh</source>
        <translation>Pause refresh</translation>
    </message>
    <message>
        <source>Hold new alarms back from the list; they are shown when the box is cleared.</source>
        <translation>Hold new alarms back from the list; they are shown when the box is cleared.</translation>
    </message>
    <message>
        <source>Alarms held back while paused</source>
        <translation>Alarms held back while paused</translation>
    </message>
    <message>
        <location filename="../QAlarmManageBtnControlDlg.cpp" />
        <source>QAlarmManageBtnControlDlg</source>
        <translation>Alarm centre pages</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmManageBayPicShowDlg</name>
    <message>
        <source>Wanted car alarm</source>
        <translation>Wanted car alarm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Car NO:</source>
        <translation>Car NO:</translation>
    </message>
    <message>
        <source>CarNo Color:</source>
        <translation>Plate colour:</translation>
    </message>
    <message>
        <source>Car Color:</source>
        <translation>Car colour:</translation>
    </message>
    <message>
        <source>BayType:</source>
        <translation>Alarm type:</translation>
    </message>
    <message>
        <source>Way:</source>
        <translation>Way:</translation>
    </message>
    <message>
        <source>Des:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Num:</source>
        <translation>Waiting:</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>AlarmDealwith</source>
        <translation>Alarm handling</translation>
    </message>
    <message>
        <source>Batch Process</source>
        <translation>Batch Process</translation>
    </message>
    <message>
        <source>IVS Cover</source>
        <translation>Analysis areas</translation>
    </message>
    <message>
        <source>IVS Rule</source>
        <translation>Analysis rules</translation>
    </message>
    <message>
        <source>IVS Object</source>
        <translation>Analysis objects</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>HighTemprature alarm</source>
        <translation>High temperature</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>Raid degrade</source>
        <translation>RAID degraded</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>Server auto migrate</source>
        <translation>Server migrated automatically</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>Server manual migrate</source>
        <translation>Server migrated by hand</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>Server status change</source>
        <translation>Server status change</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>Master to backup</source>
        <translation>Master switched to backup</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>Backup to master</source>
        <translation>Backup switched to master</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>Backup abnormal</source>
        <translation>Backup abnormal</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>Backup normal</source>
        <translation>Backup normal</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>open</source>
        <translation> open</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>run</source>
        <translation> running</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>idle</source>
        <translation> idle</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>offline</source>
        <translation> offline</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>sever</source>
        <translation>Server</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>status from</source>
        <translation> status from</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>to</source>
        <translation> to</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>auto migrate to host server</source>
        <translation> migrated automatically to host server</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>manual migrate to host server</source>
        <translation> migrated by hand to host server</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>the type is</source>
        <translation> type </translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>CPU NO.</source>
        <translation>CPU </translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>cent</source>
        <translation> °C</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmManageAlarmDealWithDlgEx</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Alarm handling</translation>
    </message>
    <message>
        <source>unprocessed</source>
        <translation>Unprocessed</translation>
    </message>
    <message>
        <source>resolve</source>
        <translation>Resolved</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>suggestted</source>
        <translation>Suggested</translation>
    </message>
    <message>
        <source>ingored</source>
        <translation>Ignored</translation>
    </message>
    <message>
        <source>dealwith idea：</source>
        <translation>Handling idea:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Be true that the DealIdea is not include </source>
        <translation>The handling idea must not contain any of: </translation>
    </message>
    <message>
        <source>Be true that the length of deal Idea is not more than 60!</source>
        <translation>The handling idea must be at most 60 characters long.</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmLinkListShowDlg</name>
    <message>
        <source>Alarm video is playing,still delete?</source>
        <translation>Alarm video is playing. Delete anyway?</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Alarm outputs</translation>
    </message>
    <message>
        <source>AlarmTime</source>
        <translation>Alarm time</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>Alarm type</translation>
    </message>
    <message>
        <source>AlarmoutChnId</source>
        <translation>Output channel</translation>
    </message>
    <message>
        <source>AlarmoutChnName</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Alarmsource</source>
        <translation>Alarm source</translation>
    </message>
    <message>
        <source>CameraId</source>
        <translation>Camera channel</translation>
    </message>
    <message>
        <source>CameraName</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>LinkVideo</source>
        <translation>Linked videos</translation>
    </message>
    <message>
        <source>LockState</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>QAlarmLinkListShowDlg</source>
        <translation>Alarm sources</translation>
    </message>
    <message>
        <source>This alarm source has no playing video, lock failed!</source>
        <translation>This alarm source has no playing video; it cannot be locked.</translation>
    </message>
    <message>
        <source>VideoState</source>
        <translation>Video state</translation>
    </message>
    <message>
        <source>WndNo</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>close video</source>
        <translation>Close videos</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>open failed</source>
        <translation>Failed to open</translation>
    </message>
    <message>
        <source>open success</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>open video</source>
        <translation>Open videos</translation>
    </message>
    <message>
        <source>times</source>
        <translation>Times</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmLinkVideoWndDlg</name>
    <message>
        <source>Alarm video is playing, lock screen will stop video of the hide window, still lock?</source>
        <translation>Alarm video is playing. Locking the screen stops the videos of the hidden windows. Lock anyway?</translation>
    </message>
    <message>
        <source>Alarm video is playing,still close window?</source>
        <translation>Alarm video is playing. Close the window anyway?</translation>
    </message>
    <message>
        <source>Can not find a suitable window to open video!</source>
        <translation>No window is free to open the video.</translation>
    </message>
    <message>
        <source>Fail to open link video!</source>
        <translation>The linked video could not be opened.</translation>
    </message>
    <message>
        <source>Open Talk</source>
        <translation>Open talk</translation>
    </message>
    <message>
        <source>Close Talk</source>
        <translation>Close talk</translation>
    </message>
    <message>
        <source>Please select one window!</source>
        <translation>Please select a window.</translation>
    </message>
    <message>
        <source>QAlarmLinkVideoWndDlg</source>
        <translation>Linked videos</translation>
    </message>
    <message>
        <source>This window has no playing video!</source>
        <translation>This window plays no video.</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmLinkControlBtnDlg</name>
    <message>
        <source>Alarm sound btn</source>
        <translation>Alarm sound</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Lock the split</translation>
    </message>
    <message>
        <source>One split</source>
        <translation>One window</translation>
    </message>
    <message>
        <source>暂停刷新</source>
        <translation>Pause refresh</translation>
    </message>
    <message>
        <source>QAlarmLinkControlBtnDlg</source>
        <translation>Alarm link bar</translation>
    </message>
    <message>
        <source>Sixteen split</source>
        <translation>Sixteen windows</translation>
    </message>
    <message>
        <source>alarmmanager</source>
        <translation>Alarm centre</translation>
    </message>
    <message>
        <source>openvideo</source>
        <translation>Open videos</translation>
    </message>
    <message>
        <source>talk</source>
        <translation>Talk</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmLinkCtrlBtnMgr</name>
    <message>
        <source>lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>SoundTalk</source>
        <translation>Talk</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Share video</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmLinkCellGrid</name>
    <message>
        <source>Open Video</source>
        <translation>Open video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Device has been removed</source>
        <translation>The device has been removed.</translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation>The device is offline.</translation>
    </message>
    <message>
        <source>No device right</source>
        <translation>No right on this device</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Share video</translation>
    </message>
    <message>
        <source>Video request failed</source>
        <translation>Video request failed</translation>
    </message>
    <message>
        <source>Video requesting</source>
        <translation>Requesting video...</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>SoundTalk</source>
        <translation>Talk</translation>
    </message>
    <message>
        <source>Fail to open SoundTalk!</source>
        <translation>Could not start the talk.</translation>
    </message>
    <message>
        <source>Other device is  talking!</source>
        <translation>Another device is talking.</translation>
    </message>
    <message>
        <source>Client is broadcasting !</source>
        <translation>The client is broadcasting.</translation>
    </message>
    <message>
        <source>Audio is open,can&apos;t open soundtalk!</source>
        <translation>Sound is on, so talk cannot start.</translation>
    </message>
    <message>
        <source>Device have not talk right!</source>
        <translation>You may not talk to this device.</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmManageSystemEventDlg</name>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>QAlarmManageSystemEventDlg</source>
        <translation>System events</translation>
    </message>
</context>
</TS>
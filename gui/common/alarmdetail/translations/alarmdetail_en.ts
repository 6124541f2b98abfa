<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>GXM::QFAlarmManageDetailDealWithDlg</name>
    <message>
        <source>QAlarmManageDetailDealWithDlg</source>
        <translation>Alarm handling</translation>
    </message>
    <message>
        <source>QFAlarmManageDetailDealWithDlg</source>
        <translation>Alarm handling</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailDealWithDlg.cpp" line="25"/>
        <source>AlarmDealwith</source>
        <translation>Alarm handling</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailDealWithDlg.cpp" line="33"/>
        <source>resolve</source>
        <translation>Resolved</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailDealWithDlg.cpp" line="34"/>
        <source>unprocessed</source>
        <translation>Unprocessed</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailDealWithDlg.cpp" line="35"/>
        <source>pending</source>
        <translation>Handling</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailDealWithDlg.cpp" line="36"/>
        <source>suggestted</source>
        <translation>Suggested</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailDealWithDlg.cpp" line="37"/>
        <source>ingored</source>
        <translation>Ignored</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailDealWithDlg.cpp" line="48"/>
        <source>dealwith idea：</source>
        <translation>Handling idea:</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailDealWithDlg.cpp" line="56"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailDealWithDlg.cpp" line="59"/>
        <source>reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailDealWithDlg.cpp" line="114"/>
        <source>Be true that the DealIdea is not include </source>
        <translation>The handling idea must not contain any of: </translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailDealWithDlg.cpp" line="116"/>
        <source>Be true that the length of deal Idea is not more than 60!</source>
        <translation>The handling idea must be at most 60 characters long.</translation>
    </message>
</context>
<context>
    <name>GXM::QFAlarmManageDetailInfoDlg</name>
    <message>
        <location filename="../QFAlarmManageDetailInfoDlg.cpp" line="21"/>
        <location filename="../QFAlarmManageDetailInfoDlg.cpp" line="26"/>
        <source>Alarm detail</source>
        <translation>Alarm detail</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailInfoDlg.cpp" line="28"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailInfoDlg.cpp" line="162"/>
        <source>Alarm process successfully!</source>
        <translation>The alarm was handled.</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailInfoDlg.cpp" />
        <source>QAlarmManageDetailInfoDlg</source>
        <translation>Alarm detail</translation>
    </message>
</context>
<context>
    <name>GXM::QFAlarmManageDetailListDlg</name>
    <message>
        <source>QAlarmManageDetailListDlg</source>
        <translation>Alarm details</translation>
    </message>
    <message>
        <source>QFAlarmManageDetailListDlg</source>
        <translation>Alarm details</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="50"/>
        <source>Base Info</source>
        <translation>Base information</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="52"/>
        <source>Link Camera</source>
        <translation>Linked cameras</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="54"/>
        <source>Record File</source>
        <translation>Record files</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="64"/>
        <source>Field</source>
        <translation>Item</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="64"/>
        <source>Content</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="65"/>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="83"/>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="67"/>
        <source>Alarm Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="68"/>
        <source>AlarmType</source>
        <translation>Alarm type</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="68"/>
        <source>Occur Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="68"/>
        <source>Event Type</source>
        <translation>Event</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="68"/>
        <source>Device Name</source>
        <translation>Device</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="68"/>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="83"/>
        <source>Channel Name</source>
        <translation>Channel</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="76"/>
        <source>Sequence</source>
        <translation>No.</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="76"/>
        <source>Channel name</source>
        <translation>Camera</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="76"/>
        <source>Channel ID</source>
        <translation>Channel</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="83"/>
        <source>BeginTime</source>
        <translation>Begin</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="83"/>
        <source>EndTime</source>
        <translation>End</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="84"/>
        <source>RecordType</source>
        <translation>Record type</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="84"/>
        <source>File Length(KB)</source>
        <translation>File size (KB)</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="84"/>
        <source>File Length(kb)</source>
        <translation>File size (KB)</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="113"/>
        <source>Manual Record</source>
        <translation>Manual record</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="115"/>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="129"/>
        <source>Alarm Record</source>
        <translation>Alarm record</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="117"/>
        <source>Move Detection</source>
        <translation>Motion detection</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="119"/>
        <source>Video Lost</source>
        <translation>Video loss</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="121"/>
        <source>Video Shelter</source>
        <translation>Video tampering</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="124"/>
        <source>Time Record</source>
        <translation>Scheduled record</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="131"/>
        <source>IVS Alarm</source>
        <translation>Intelligent video alarm</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="141"/>
        <source>Level</source>
        <translation>Level </translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="259"/>
        <source>Has no record file!</source>
        <translation>This alarm has no record files.</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="269"/>
        <source>Please select one record file firstly!</source>
        <translation>Select a record file first.</translation>
    </message>
</context>
<context>
    <name>GXM::QFAlarmManageDetailPlayDlg</name>
    <message>
        <source>QAlarmManageDetailPlayDlg</source>
        <translation>Alarm video</translation>
    </message>
    <message>
        <source>QFAlarmManageDetailPlayDlg</source>
        <translation>Alarm video</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailPlayDlg.cpp" line="24"/>
        <source>RecordFile</source>
        <translation>Record files</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailPlayDlg.cpp" line="26"/>
        <source>RealVideo</source>
        <translation>Live video</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailPlayDlg.cpp" line="28"/>
        <source>PictureShow</source>
        <translation>Picture</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailPlayDlg.cpp" line="117"/>
        <source>Device has been removed!</source>
        <translation>The device has been removed.</translation>
    </message>
</context>
<context>
    <name>GXM::QFAlarmManagePicShowDlg</name>
    <message>
        <source>QAlarmManagePicShowDlg</source>
        <translation>Alarm picture</translation>
    </message>
    <message>
        <source>QFAlarmManagePicShowDlg</source>
        <translation>Alarm picture</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="426"/>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="452"/>
        <source>Download IVS alarm picture failed!</source>
        <translation>The alarm picture could not be downloaded.</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="463"/>
        <location filename="../AlarmDetailVideoPanes.cpp" line="502"/>
        <source>The picture is too large, load fail !</source>
        <translation>The picture is too large to show.</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="482"/>
        <source>Save as...</source>
        <translation>Save as</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="482"/>
        <source>JPG Files (*.jpg)</source>
        <translation>JPG Files (*.jpg)</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="485"/>
        <source>The picture could not be saved.</source>
        <translation>The picture could not be saved.</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="502"/>
        <source>No picture</source>
        <translation>No picture</translation>
    </message>
    <message>
        <source>show Rule</source>
        <translation>Show rule</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmManageRealVideoBtn</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Sound</translation>
    </message>
</context>
<context>
    <name>GXM::QFAlarmManagePlaybackDlg</name>
    <message>
        <source>QAlarmManagePlaybackDlg</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>QFAlarmManagePlaybackDlg</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Playback Error Reason:</source>
        <translation>Playback failed: </translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="94"/>
        <location filename="../AlarmDetailVideoPanes.cpp" line="210"/>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="96"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="178"/>
        <source>The record file cannot be played here.</source>
        <translation>The record file cannot be played here.</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="184"/>
        <source>Video requesting</source>
        <translation>Requesting video...</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="210"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>GXM::QFAlarmManageRealVideoDlg</name>
    <message>
        <source>QAlarmManageRealVideoDlg</source>
        <translation>Live video</translation>
    </message>
    <message>
        <source>QFAlarmManageRealVideoDlg</source>
        <translation>Live video</translation>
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
        <source>Start talk</source>
        <translation>Start talk</translation>
    </message>
    <message>
        <source>Stop talk</source>
        <translation>Stop talk</translation>
    </message>
    <message>
        <source>Other device is  talking!</source>
        <translation>Another device is in a talk.</translation>
    </message>
    <message>
        <source>Client is broadcasting !</source>
        <translation>This client is broadcasting.</translation>
    </message>
    <message>
        <source>Audio is open,can&apos;t open soundtalk!</source>
        <translation>The sound is on; a talk cannot start.</translation>
    </message>
    <message>
        <source>Device have not talk right!</source>
        <translation>You have no right to talk to this device.</translation>
    </message>
    <message>
        <source>Fail to open SoundTalk!</source>
        <translation>The talk could not start.</translation>
    </message>
    <message>
        <source>Start Record Succeed</source>
        <translation>Recording started</translation>
    </message>
    <message>
        <source>Start Record Failed</source>
        <translation>Recording could not start</translation>
    </message>
    <message>
        <source>Stop Record Succeed</source>
        <translation>Recording stopped</translation>
    </message>
    <message>
        <source>Stop Record Failed</source>
        <translation>Recording could not stop</translation>
    </message>
    <message>
        <source>Record is Finished</source>
        <translation>The recording has ended</translation>
    </message>
    <message>
        <source>Record stop!</source>
        <translation>Recording stopped</translation>
    </message>
    <message>
        <source>Record start!</source>
        <translation>Recording started</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Centre the camera here</source>
        <translation>Centre the camera here</translation>
    </message>
    <message>
        <source>You have no right to steer this camera.</source>
        <translation>You have no right to steer this camera.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Open sound failed</source>
        <translation>The sound could not be opened.</translation>
    </message>
    <message>
        <source>You have no right to view this camera.</source>
        <translation>You have no right to view this camera.</translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation>The device is offline.</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="294"/>
        <source>Close video</source>
        <translation>Close video</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="342"/>
        <location filename="../AlarmDetailVideoPanes.cpp" line="406"/>
        <source>device is delete!</source>
        <translation>The device has been deleted.</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="350"/>
        <location filename="../AlarmDetailVideoPanes.cpp" line="358"/>
        <source>The live video cannot be requested.</source>
        <translation>The live video cannot be requested.</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="367"/>
        <source>Video requesting</source>
        <translation>Requesting video...</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="383"/>
        <source>The live video did not open.</source>
        <translation>The live video did not open.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Sound</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open Video</source>
        <translation>Open video</translation>
    </message>
    <message>
        <source>No AssisStream Right</source>
        <translation>This camera has no assist stream.</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="258"/>
        <source>Fail to parse protocol</source>
        <translation>The answer could not be read</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="260"/>
        <source>Fail to send data</source>
        <translation>The request could not be sent</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="262"/>
        <source>Net connect fails</source>
        <translation>The network connection failed</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="264"/>
        <source>No right to playback</source>
        <translation>You have no right to play this back</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="266"/>
        <source>Unknow Device</source>
        <translation>Unknown device</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="268"/>
        <source>Unknow Channel</source>
        <translation>Unknown channel</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="270"/>
        <source>Device is offline</source>
        <translation>The device is offline</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="272"/>
        <source>RTSP connect fails</source>
        <translation>The media server did not answer</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="274"/>
        <source>Unknow Session</source>
        <translation>Unknown session</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="276"/>
        <source>SS service unavaliable</source>
        <translation>Storage service unavailable</translation>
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
        <source>service no register</source>
        <translation>The storage service is not registered</translation>
    </message>
    <message>
        <source>SS service reconnect</source>
        <translation>The storage service is reconnecting</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="280"/>
        <source>Playback Error Reason: </source>
        <translation>Playback failed: </translation>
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
</context>
</TS>

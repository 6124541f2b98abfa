<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>QPlaybackCommonCtrl</name>
        <message>
            <source>Dialog</source>
            <translation>Recording playback</translation>
        </message>
</context>
<context>
    <name>GXM::QPlaybackCommonCtrl</name>
        <message>
            <source>The record server refused to play the record</source>
            <translation>The record server refused to play the record</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Play</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>FrameForward</source>
            <translation>Single frame</translation>
        </message>
        <message>
            <source>SpeedAdjust</source>
            <translation>Playback speed</translation>
        </message>
        <message>
            <source>CloseAudio</source>
            <translation>Turn the sound off</translation>
        </message>
        <message>
            <source>OpenAudio</source>
            <translation>Turn the sound on</translation>
        </message>
        <message>
            <source>Querying record,please wait!</source>
            <translation>Querying the records, please wait...</translation>
        </message>
        <message>
            <source>No right to playback</source>
            <translation>No right to play back recordings</translation>
        </message>
        <message>
            <source>Device Delete</source>
            <translation>Device deleted</translation>
        </message>
        <message>
            <source>Device is offline</source>
            <translation>The device is offline</translation>
        </message>
        <message>
            <source>CMS is offline</source>
            <translation>CMS is offline</translation>
        </message>
        <message>
            <source>No record at this time</source>
            <translation>No record at this time</translation>
        </message>
        <message>
            <source>Requesting Playback</source>
            <translation>Requesting playback...</translation>
        </message>
        <message>
            <source>No Record</source>
            <translation>No records</translation>
        </message>
        <message>
            <source>Query busy</source>
            <translation>Another query is still running</translation>
        </message>
        <message>
            <source>Query time out</source>
            <translation>The query timed out</translation>
        </message>
        <message>
            <source>Fail to send command</source>
            <translation>The query could not be sent</translation>
        </message>
        <message>
            <source>Offline</source>
            <translation>Offline</translation>
        </message>
        <message>
            <source>Fail to query</source>
            <translation>The query failed</translation>
        </message>
        <message>
            <source>Query with invalid parameter</source>
            <translation>The query's parameters are not valid</translation>
        </message>
        <message>
            <source>Query Error Reasson:</source>
            <translation>The query failed: </translation>
        </message>
        <message>
            <source>Fail to parse protocol</source>
            <translation>The reply could not be understood</translation>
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
            <source>Already login</source>
            <translation>Already logged in</translation>
        </message>
        <message>
            <source>Already logout</source>
            <translation>Already logged out</translation>
        </message>
        <message>
            <source>Fail to parse XML</source>
            <translation>The reply's XML could not be read</translation>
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
            <translation>The RTSP connection failed</translation>
        </message>
        <message>
            <source>RTP listening fails</source>
            <translation>Listening for RTP failed</translation>
        </message>
        <message>
            <source>RTP connect fails</source>
            <translation>The RTP connection failed</translation>
        </message>
        <message>
            <source>RTSP transport fails</source>
            <translation>The RTSP transport failed</translation>
        </message>
        <message>
            <source>Command has been canceled</source>
            <translation>The command was cancelled</translation>
        </message>
        <message>
            <source>Unknow Session</source>
            <translation>Unknown session</translation>
        </message>
        <message>
            <source>SS service unavaliable</source>
            <translation>The storage service is unavailable</translation>
        </message>
        <message>
            <source>service no register</source>
            <translation>The service is not registered</translation>
        </message>
        <message>
            <source>SS service reconnect</source>
            <translation>The storage service is reconnecting</translation>
        </message>
        <message>
            <source>Playback Error Reason:</source>
            <translation>Playback failed: </translation>
        </message>
</context>
<context>
    <name>QObject</name>
        <message>
            <source>Device Records</source>
            <translation>Device recordings</translation>
        </message>
        <message>
            <source>Center Records</source>
            <translation>Central recordings</translation>
        </message>
        <message>
            <source>Querying now,cancel or not!</source>
            <translation>A query is still running. Cancel it?</translation>
        </message>
        <message>
            <source>Snap pic Succeed</source>
            <translation>Snapshot saved</translation>
        </message>
        <message>
            <source>Snap pic Failed</source>
            <translation>The snapshot failed</translation>
        </message>
</context>
<context>
    <name>QMultiPlaybackCommonctrl</name>
        <message>
            <source>QMultiPlaybackCommonctrl</source>
            <translation>Playback</translation>
        </message>
</context>
<context>
    <name>GXM::QComPlaybackBtn</name>
        <message>
            <source>Audio</source>
            <translation>Sound</translation>
        </message>
        <message>
            <source>CapturePic</source>
            <translation>Capture picture</translation>
        </message>
</context>
</TS>

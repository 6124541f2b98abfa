<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>GXM::QPlaybackCommonCtrl</name>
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
            <source>Single frame</source>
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
            <translation>Querying record,please wait!</translation>
        </message>
        <message>
            <source>There are no records!</source>
            <translation>There are no records!</translation>
        </message>
        <message>
            <source>Query record failed!</source>
            <translation>Query record failed!</translation>
        </message>
        <message>
            <source>No right to playback</source>
            <translation>No right to playback</translation>
        </message>
        <message>
            <source>Playback failed</source>
            <translation>Playback failed</translation>
        </message>
        <message>
            <source>Device Delete</source>
            <translation>Device deleted</translation>
        </message>
        <message>
            <source>Device is offline</source>
            <translation>Device is offline</translation>
        </message>
        <message>
            <source>CMS is offline</source>
            <translation>CMS is offline</translation>
        </message>
        <message>
            <source>No record at this time</source>
            <translation>No record at this time</translation>
        </message>
</context>
<context>
    <name>QObject</name>
        <message>
            <source>Device Records</source>
            <translation>Device Records</translation>
        </message>
        <message>
            <source>Center Records</source>
            <translation>Center Records</translation>
        </message>
        <message>
            <source>Querying now,cancel or not!</source>
            <translation>Querying now,cancel or not!</translation>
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
            <translation>QMultiPlaybackCommonctrl</translation>
        </message>
</context>
<context>
    <name>GXM::QComPlaybackBtn</name>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>CapturePic</source>
            <translation>Capture picture</translation>
        </message>
</context>
</TS>

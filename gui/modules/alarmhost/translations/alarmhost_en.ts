<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US">
<context>
    <name>GXM::QAlarmHostControlWnd</name>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="132" />
        <source>Arm</source>
        <translation>Arm</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="134" />
        <source>DisArm</source>
        <translation>Disarm</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="136" />
        <source>ClearAlarm</source>
        <translation>Clear alarm</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="138" />
        <source>HideList</source>
        <translation>Hide list</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="140" />
        <source>ShowList</source>
        <translation>Show list</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmHostCtrl</name>
    <message>
        <location filename="../QAlarmHostCtrl.cpp" line="22" />
        <source>QAlarmHostCtrl</source>
        <translation>Alarm hosts</translation>
    </message>
    <message>
        <location filename="../QAlarmHostCtrl.cpp" line="366" />
        <source>no right to bypass or not %1</source>
        <translation>You have no right to bypass or restore %1.</translation>
    </message>
    <message>
        <location filename="../QAlarmHostCtrl.cpp" line="389" />
        <source>channel</source>
        <translation>zone</translation>
    </message>
    <message>
        <location filename="../QAlarmHostCtrl.cpp" line="395" />
        <source>device</source>
        <translation>host</translation>
    </message>
    <message>
        <location filename="../QAlarmHostCtrl.cpp" line="399" />
        <source>sucess</source>
        <translation>succeeded</translation>
    </message>
    <message>
        <location filename="../QAlarmHostCtrl.cpp" line="400" />
        <source>failed</source>
        <translation>failed: </translation>
    </message>
    <message>
        <location filename="../QAlarmHostCtrl.cpp" line="404" />
        <source>Ahost enable</source>
        <translation>arm</translation>
    </message>
    <message>
        <location filename="../QAlarmHostCtrl.cpp" line="407" />
        <source>Ahost disable</source>
        <translation>disarm</translation>
    </message>
    <message>
        <location filename="../QAlarmHostCtrl.cpp" line="410" />
        <source>Ahost cancelalarm</source>
        <translation>clear alarm</translation>
    </message>
    <message>
        <location filename="../QAlarmHostCtrl.cpp" line="415" />
        <source>operate %1: %2, %3 %4</source>
        <translation>%1 %2: %3 %4</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmHostShowWnd</name>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="75" />
        <source>    DevList</source>
        <translation>    Devices</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="328" />
        <source>Be sure to check a device first!</source>
        <translation>Check a device first.</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="334" />
        <source>and</source>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="336" />
        <source> dosen't support clear alarm operation!</source>
        <translation> cannot clear alarms.</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="338" />
        <source> already DisArm!</source>
        <translation> already disarmed.</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="338" />
        <source> already Arm!</source>
        <translation> already armed.</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="346" />
        <source>DeviceName:</source>
        <translation>Device: </translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="346" />
        <location filename="../QAlarmHostShowWnd.cpp" line="356" />
        <source>IPAddress:%0</source>
        <translation>IP address: %0</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="348" />
        <location filename="../QAlarmHostShowWnd.cpp" line="365" />
        <source>Status:Arm
</source>
        <translation>State: armed
</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="348" />
        <location filename="../QAlarmHostShowWnd.cpp" line="365" />
        <source>Status:DisArm
</source>
        <translation>State: disarmed
</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="350" />
        <location filename="../QAlarmHostShowWnd.cpp" line="359" />
        <source>Status:OffLine
</source>
        <translation>State: offline
</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="356" />
        <source>AreaName:</source>
        <translation>Zone: </translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="357" />
        <source>AreaNo:%0</source>
        <translation>Zone number: %0</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="361" />
        <source>Status:Alarm
</source>
        <translation>State: alarm
</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="363" />
        <source>Status:ByPass
</source>
        <translation>State: bypassed
</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmHostTitleControlWnd</name>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="59" />
        <source>All:%0</source>
        <translation>All: %0</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="60" />
        <source>Alarm:%0</source>
        <translation>Alarm: %0</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="61" />
        <source>ByPass:%0</source>
        <translation>Bypassed: %0</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="62" />
        <source>Arm:%0</source>
        <translation>Armed: %0</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="63" />
        <source>DisArm:%0</source>
        <translation>Disarmed: %0</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="64" />
        <source>Online:%0</source>
        <translation>Online: %0</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="65" />
        <source>Offline:%0</source>
        <translation>Offline: %0</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmHostTreeWnd</name>
    <message>
        <location filename="../QAlarmHostTreeWnd.cpp" line="133" />
        <source>Arm</source>
        <translation>Arm</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTreeWnd.cpp" line="135" />
        <source>DisArm</source>
        <translation>Disarm</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTreeWnd.cpp" line="136" />
        <source>CancelAlarm</source>
        <translation>Clear alarm</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTreeWnd.cpp" line="144" />
        <source>CancelBypass</source>
        <translation>Cancel bypass</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTreeWnd.cpp" line="144" />
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
</context>
</TS>
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>GXM::QAlarmHostControlWnd</name>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="+124"/>
        <source>Arm</source>
        <translation>Arm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DisArm</source>
        <translation>Disarm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ClearAlarm</source>
        <translation>Clear alarm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HideList</source>
        <translation>Hide list</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ShowList</source>
        <translation>Show list</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmHostCtrl</name>
    <message>
        <location filename="../QAlarmHostCtrl.cpp" line="+25"/>
        <source>QAlarmHostCtrl</source>
        <translation>Alarm hosts</translation>
    </message>
</context>
<context>
    <name>QAlarmHostCtrl</name>
    <message>
        <source>failed</source>
        <translation>failed: </translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmHostShowWnd</name>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="+77"/>
        <source>    DevList</source>
        <translation>    Devices</translation>
    </message>
    <message>
        <location line="+282"/>
        <source>Be sure to check a device first!</source>
        <translation>Check a device first.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>and</source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> dosen&apos;t support clear alarm operation!</source>
        <translation> cannot clear alarms.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> already DisArm!</source>
        <translation> already disarmed.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> already Arm!</source>
        <translation> already armed.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DeviceName:</source>
        <translation>Device: </translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <source>IPAddress:%0</source>
        <translation>IP address: %0</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+18"/>
        <source>Status:Arm
</source>
        <translation>State: armed
</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+18"/>
        <source>Status:DisArm
</source>
        <translation>State: disarmed
</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+10"/>
        <source>Status:OffLine
</source>
        <translation>State: offline
</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>AreaName:</source>
        <translation>Zone: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AreaNo:%0</source>
        <translation>Zone number: %0</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Status:Alarm
</source>
        <translation>State: alarm
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status:ByPass
</source>
        <translation>State: bypassed
</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmHostTitleControlWnd</name>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="-74"/>
        <source>All:%0</source>
        <translation>All: %0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm:%0</source>
        <translation>Alarm: %0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ByPass:%0</source>
        <translation>Bypassed: %0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arm:%0</source>
        <translation>Armed: %0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DisArm:%0</source>
        <translation>Disarmed: %0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online:%0</source>
        <translation>Online: %0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offline:%0</source>
        <translation>Offline: %0</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmHostTreeWnd</name>
    <message>
        <location filename="../QAlarmHostTreeWnd.cpp" line="+133"/>
        <source>Arm</source>
        <translation>Arm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DisArm</source>
        <translation>Disarm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CancelAlarm</source>
        <translation>Clear alarm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>CancelBypass</source>
        <translation>Cancel bypass</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmInfoWnd</name>
    <message>
        <location filename="../QAlarmInfoWnd.cpp" line="+64"/>
        <source>IPAddress</source>
        <translation>IP address</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DefenceName</source>
        <translation>Zone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DefenceNo</source>
        <translation>Zone number</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AlarmType</source>
        <translation>Alarm type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AppearTime</source>
        <translation>Time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HandleState</source>
        <translation>Handling</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Handling</source>
        <translation>Being handled</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resolved</source>
        <translation>Resolved</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suggestted</source>
        <translation>Suggested</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ignored</source>
        <translation>Ignored</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UnHandled</source>
        <translation>Not handled</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The alarm could not be handled (%1). Try again.</source>
        <translation>The alarm could not be handled (%1). Try again.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>The alarm could not be handled: its key is too long.</source>
        <translation>The alarm could not be handled: its key is too long.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The alarm could not be handled: the alarm server is not connected.</source>
        <translation>The alarm could not be handled: the alarm server is not connected.</translation>
    </message>
</context>
<context>
    <name>GXM::QDefenceDetailWnd</name>
    <message>
        <location filename="../QDefenceDetailWnd.cpp" line="+33"/>
        <source>OffLine</source>
        <translation>Offline</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bypass</source>
        <translation>Bypassed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arm</source>
        <translation>Armed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DisArm</source>
        <translation>Disarmed</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>QDefenceDetailWnd</source>
        <translation>Zone</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>AlarmHost Channel Detail Info</source>
        <translation>Zone details</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>DefenceName:</source>
        <translation>Zone:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IPAddress:</source>
        <translation>IP address:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DefenceNo:</source>
        <translation>Zone number:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DefebceState:</source>
        <translation>State:</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+49"/>
        <source>ByPass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>OpenVideo</source>
        <translation>Open video</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CancelAlarm</source>
        <translation>Clear alarm</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>DisBypass</source>
        <translation>Cancel bypass</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>no right to bypass or not %1</source>
        <translation>You have no right to bypass or restore %1.</translation>
    </message>
    <message>
        <source> already Arm!</source>
        <translation> already armed.</translation>
    </message>
    <message>
        <source> already DisArm!</source>
        <translation> already disarmed.</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>zone</translation>
    </message>
    <message>
        <source>device</source>
        <translation>host</translation>
    </message>
    <message>
        <source>sucess</source>
        <translation>succeeded</translation>
    </message>
    <message>
        <source>Ahost enable</source>
        <translation>arm</translation>
    </message>
    <message>
        <source>Ahost disable</source>
        <translation>disarm</translation>
    </message>
    <message>
        <source>Ahost cancelalarm</source>
        <translation>clear alarm</translation>
    </message>
    <message>
        <source>operate %1: %2, %3 %4</source>
        <translation>%1 %2: %3 %4</translation>
    </message>
    <message>
        <location filename="../QAlarmInfoWnd.cpp" line="-64"/>
        <source>UnHandled</source>
        <translation>Not handled</translation>
    </message>
</context>
</TS>

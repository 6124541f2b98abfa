<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>GXM::QDoorAlarmInfoWnd</name>
    <message>
        <location filename="../QDoorAlarmInfoWnd.cpp" line="+98"/>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DoorOpenCloseInfo</source>
        <translation>Open and close</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DoorMagInfo</source>
        <translation>Door magnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DoorTimeOutInfo</source>
        <translation>Open too long</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>IPAddress</source>
        <translation>IP address</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DoorName</source>
        <translation>Door</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DoorNum</source>
        <translation>Door number</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AlarmType</source>
        <translation>Alarm type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OccurTime</source>
        <translation>Time</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operator</source>
        <translation>Card holder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HandleState</source>
        <translation>Handling</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>hideList</source>
        <translation>Hide list</translation>
    </message>
    <message>
        <location line="+29"/>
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
        <location line="+51"/>
        <source>unhandled</source>
        <translation>Not handled</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The alarm could not be handled (%1). Try again.</source>
        <translation>The alarm could not be handled (%1). Try again.</translation>
    </message>
    <message>
        <location line="+72"/>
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
    <name>GXM::QDoorChannelDetailWnd</name>
    <message>
        <location filename="../QDoorChannelDetailWnd.cpp" line="+40"/>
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
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Closed</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>QDoorChnDetailWnd</source>
        <translation>Door</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DoorChannelDetail</source>
        <translation>Door details</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPAddress:</source>
        <translation>IP address:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>State:</source>
        <translation>State:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OpenDoor</source>
        <translation>Open door</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenVideo</source>
        <translation>Open video</translation>
    </message>
</context>
<context>
    <name>GXM::QDoorCtrl</name>
    <message>
        <location filename="../QDoorCtrl.cpp" line="+34"/>
        <source>QDoorCtrl</source>
        <translation>Doors</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>showList</source>
        <translation>Show list</translation>
    </message>
    <message>
        <location line="+348"/>
        <source>: the door server is not connected.</source>
        <translation>: the door server is not connected.</translation>
    </message>
</context>
<context>
    <name>GXM::QDoorFilterControlWnd</name>
    <message>
        <location filename="../QDoorFilterControlWnd.cpp" line="+58"/>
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
        <source>Open:%0</source>
        <translation>Open: %0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close:%0</source>
        <translation>Closed: %0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online:%0</source>
        <translation>Online: %0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off:%0</source>
        <translation>Offline: %0</translation>
    </message>
</context>
<context>
    <name>GXM::QDoorStatusShowWnd</name>
    <message>
        <location filename="../QDoorStatusShowWnd.cpp" line="+82"/>
        <source>DoorCtrlList</source>
        <translation>Door controllers</translation>
    </message>
    <message>
        <location line="+246"/>
        <source>IPAddress:%0</source>
        <translation>IP address: %0</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+6"/>
        <source>DoorName:</source>
        <translation>Door: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>DoorNo:%0</source>
        <translation>Door number: %0</translation>
    </message>
    <message>
        <source>DoorState:OnLine
</source>
        <translation>State: online
</translation>
    </message>
    <message>
        <source>DoorState:OffLine
</source>
        <translation>State: offline
</translation>
    </message>
    <message>
        <source>DoorState:Alarm
</source>
        <translation>State: alarm
</translation>
    </message>
    <message>
        <source>DoorState:Open
</source>
        <translation>State: open
</translation>
    </message>
    <message>
        <source>DoorState:Close
</source>
        <translation>State: closed
</translation>
    </message>
</context>
<context>
    <name>GXM::QDoorTreeWnd</name>
    <message>
        <location filename="../QDoorTreeWnd.cpp" line="+135"/>
        <source>OpenLock</source>
        <translation>Open door</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DevicePing</source>
        <translation>Ping controller</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The controller has no valid address to ping.</source>
        <translation>The controller has no valid address to ping.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../QDoorCtrl.cpp" line="-13"/>
        <source>Channel offline.</source>
        <translation>The door is offline.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No right control%1</source>
        <translation>You have no right to control %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+41"/>
        <source>operate door: %1, %2</source>
        <translation>Door %1: %2</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+38"/>
        <source>failed</source>
        <translation>failed: </translation>
    </message>
    <message>
        <location line="-1"/>
        <source>sucess</source>
        <translation>succeeded</translation>
    </message>
</context>
<context>
    <name>GXM::QPingDialog</name>
    <message>
        <location filename="../QPingDialog.cpp" line="+1"/>
        <source>Ping %1</source>
        <translation>Ping %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 answers.</source>
        <translation>%1 answers.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 does not answer. Check the controller and the network.</source>
        <translation>%1 does not answer. Check the controller and the network.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The ping program could not be started.</source>
        <translation>The ping program could not be started. Check that ping is installed.</translation>
    </message>
</context>
</TS>

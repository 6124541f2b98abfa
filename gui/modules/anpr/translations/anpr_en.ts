<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>GXM::QANPRMonitorCtrl</name>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="123"/>
        <source>Windows:</source>
        <translation>Windows:</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="130"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="155"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="133"/>
        <source>Close All</source>
        <translation>Close All</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="146"/>
        <source>Bays</source>
        <translation>Bays</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="155"/>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
</context>
<context>
    <name>GXM::QAnprCarList</name>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="40"/>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="40"/>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="40"/>
        <source>Bay</source>
        <translation>Bay</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="40"/>
        <source>Plate</source>
        <translation>Plate</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="40"/>
        <source>Plate Color</source>
        <translation>Plate Color</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="41"/>
        <source>Car Color</source>
        <translation>Car Color</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="41"/>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="41"/>
        <source>Speed Limit</source>
        <translation>Speed Limit</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="41"/>
        <source>Pictures</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="42"/>
        <source>Offence</source>
        <translation>Offence</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="42"/>
        <source>Brand</source>
        <translation>Brand</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="57"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="72"/>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="59"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="72"/>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="61"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="71"/>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="63"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="71"/>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="65"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="75"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="98"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="99"/>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="71"/>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="72"/>
        <source>Grey</source>
        <translation>Grey</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="73"/>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="73"/>
        <source>Brown</source>
        <translation>Brown</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="73"/>
        <source>Silver</source>
        <translation>Silver</translation>
    </message>
</context>
<context>
    <name>GXM::QBayPicWnd</name>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="105"/>
        <source>The pictures of this car could not be shown</source>
        <translation>The pictures of this car could not be shown</translation>
    </message>
</context>
<context>
    <name>GXM::QPicPlayWnd</name>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="209"/>
        <source>Waiting for vehicles...</source>
        <translation>Waiting for vehicles...</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="211"/>
        <source>No free window</source>
        <translation>No free window</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="213"/>
        <source>No Right</source>
        <translation>No Right</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="215"/>
        <source>Open device Failed: device offline</source>
        <translation>Open device Failed: device offline</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="217"/>
        <source>Open device Failed</source>
        <translation>Open device Failed</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="219"/>
        <source>Unknown bay</source>
        <translation>Unknown bay</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="221"/>
        <source>Open device Failed (%1)</source>
        <translation>Open device Failed (%1)</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="268"/>
        <source>Requesting...</source>
        <translation>Requesting...</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="310"/>
        <source>The picture stream closed</source>
        <translation>The picture stream closed</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="327"/>
        <source>The picture server closed</source>
        <translation>The picture server closed</translation>
    </message>
</context>
<context>
    <name>GXM::QPicViewWnd</name>
    <message>
        <location filename="../QPicViewWnd.cpp" line="35"/>
        <source>Plate: %1    Speed: %2    Time: %3</source>
        <translation>Plate: %1    Speed: %2    Time: %3</translation>
    </message>
</context>
<context>
    <name>GXM::QAnprCarQueryCtrl</name>
    <message>
        <source>Form</source>
        <translation>Vehicle records</translation>
    </message>
    <message>
        <source> has no linked record!</source>
        <translation> has no linked camera recordings.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Show IVSDev</source>
        <translation>Device analysis rules</translation>
    </message>
    <message>
        <source>Show IVSChnl</source>
        <translation>Channel analysis rules</translation>
    </message>
    <message>
        <source>Close Bay</source>
        <translation>Close bay</translation>
    </message>
    <message>
        <source>Show Device</source>
        <translation>Show devices</translation>
    </message>
    <message>
        <source>Hide Device</source>
        <translation>Hide devices</translation>
    </message>
    <message>
        <source>Open all bays</source>
        <translation>Open all bays</translation>
    </message>
    <message>
        <source>Close all bays</source>
        <translation>Close all bays</translation>
    </message>
</context>
</TS>

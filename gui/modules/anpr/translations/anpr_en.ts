<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>GXM::QANPRMonitorCtrl</name>
    <message>
        <source>Windows:</source>
        <translation type="vanished">Windows:</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="vanished">Pause</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation type="vanished">Close All</translation>
    </message>
    <message>
        <source>Bays</source>
        <translation type="vanished">Bays</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="vanished">Resume</translation>
    </message>
</context>
<context>
    <name>GXM::QAnprCarList</name>
    <message>
        <source>No.</source>
        <translation type="vanished">No.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="vanished">Time</translation>
    </message>
    <message>
        <source>Bay</source>
        <translation type="vanished">Bay</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation type="vanished">Plate</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation type="vanished">Plate Color</translation>
    </message>
    <message>
        <source>Car Color</source>
        <translation type="vanished">Car Color</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="vanished">Speed</translation>
    </message>
    <message>
        <source>Speed Limit</source>
        <translation type="vanished">Speed Limit</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="vanished">Pictures</translation>
    </message>
    <message>
        <source>Offence</source>
        <translation type="vanished">Offence</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation type="vanished">Brand</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="vanished">Blue</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="vanished">Yellow</translation>
    </message>
    <message>
        <source>White</source>
        <translation type="vanished">White</translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="vanished">Black</translation>
    </message>
    <message>
        <source>None</source>
        <translation type="vanished">None</translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="vanished">Red</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation type="vanished">Grey</translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="vanished">Green</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="vanished">Brown</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="vanished">Silver</translation>
    </message>
</context>
<context>
    <name>GXM::QBayPicWnd</name>
    <message>
        <source>The pictures of this car could not be shown</source>
        <translation type="vanished">The pictures of this car could not be shown</translation>
    </message>
</context>
<context>
    <name>GXM::QPicPlayWnd</name>
    <message>
        <source>Waiting for vehicles...</source>
        <translation type="vanished">Waiting for vehicles...</translation>
    </message>
    <message>
        <source>No free window</source>
        <translation type="vanished">No free window</translation>
    </message>
    <message>
        <source>No Right</source>
        <translation type="vanished">No Right</translation>
    </message>
    <message>
        <source>Open device Failed: device offline</source>
        <translation type="vanished">Open device Failed: device offline</translation>
    </message>
    <message>
        <source>Open device Failed</source>
        <translation type="vanished">Open device Failed</translation>
    </message>
    <message>
        <source>Unknown bay</source>
        <translation type="vanished">Unknown bay</translation>
    </message>
    <message>
        <source>Open device Failed (%1)</source>
        <translation type="vanished">Open device Failed (%1)</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation type="vanished">Requesting...</translation>
    </message>
    <message>
        <source>The picture stream closed</source>
        <translation type="vanished">The picture stream closed</translation>
    </message>
    <message>
        <source>The picture server closed</source>
        <translation type="vanished">The picture server closed</translation>
    </message>
</context>
<context>
    <name>GXM::QANPRMonitorCtrl</name>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="124"/>
        <source>Windows:</source>
        <translation type="unfinished">Windows:</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="131"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="156"/>
        <source>Pause</source>
        <translation type="unfinished">Pause</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="134"/>
        <source>Close All</source>
        <translation type="unfinished">Close All</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="147"/>
        <source>Bays</source>
        <translation type="unfinished">Bays</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="156"/>
        <source>Resume</source>
        <translation type="unfinished">Resume</translation>
    </message>
</context>
<context>
    <name>GXM::QAnprCarList</name>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="41"/>
        <source>No.</source>
        <translation type="unfinished">No.</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="41"/>
        <source>Time</source>
        <translation type="unfinished">Time</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="41"/>
        <source>Bay</source>
        <translation type="unfinished">Bay</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="41"/>
        <source>Plate</source>
        <translation type="unfinished">Plate</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="41"/>
        <source>Plate Color</source>
        <translation type="unfinished">Plate Color</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="42"/>
        <source>Car Color</source>
        <translation type="unfinished">Car Color</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="42"/>
        <source>Speed</source>
        <translation type="unfinished">Speed</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="42"/>
        <source>Speed Limit</source>
        <translation type="unfinished">Speed Limit</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="42"/>
        <source>Pictures</source>
        <translation type="unfinished">Pictures</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="43"/>
        <source>Offence</source>
        <translation type="unfinished">Offence</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="43"/>
        <source>Brand</source>
        <translation type="unfinished">Brand</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="58"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="73"/>
        <source>Blue</source>
        <translation type="unfinished">Blue</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="60"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="73"/>
        <source>Yellow</source>
        <translation type="unfinished">Yellow</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="62"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="72"/>
        <source>White</source>
        <translation type="unfinished">White</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="64"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="72"/>
        <source>Black</source>
        <translation type="unfinished">Black</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="66"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="76"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="99"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="100"/>
        <source>None</source>
        <translation type="unfinished">None</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="72"/>
        <source>Red</source>
        <translation type="unfinished">Red</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="73"/>
        <source>Grey</source>
        <translation type="unfinished">Grey</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="74"/>
        <source>Green</source>
        <translation type="unfinished">Green</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="74"/>
        <source>Brown</source>
        <translation type="unfinished">Brown</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="74"/>
        <source>Silver</source>
        <translation type="unfinished">Silver</translation>
    </message>
</context>
<context>
    <name>GXM::QBayPicWnd</name>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="105"/>
        <source>The pictures of this car could not be shown</source>
        <translation type="unfinished">The pictures of this car could not be shown</translation>
    </message>
</context>
<context>
    <name>GXM::QPicPlayWnd</name>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="209"/>
        <source>Waiting for vehicles...</source>
        <translation type="unfinished">Waiting for vehicles...</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="211"/>
        <source>No free window</source>
        <translation type="unfinished">No free window</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="213"/>
        <source>No Right</source>
        <translation type="unfinished">No Right</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="215"/>
        <source>Open device Failed: device offline</source>
        <translation type="unfinished">Open device Failed: device offline</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="217"/>
        <source>Open device Failed</source>
        <translation type="unfinished">Open device Failed</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="219"/>
        <source>Unknown bay</source>
        <translation type="unfinished">Unknown bay</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="221"/>
        <source>Open device Failed (%1)</source>
        <translation type="unfinished">Open device Failed (%1)</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="268"/>
        <source>Requesting...</source>
        <translation type="unfinished">Requesting...</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="310"/>
        <source>The picture stream closed</source>
        <translation type="unfinished">The picture stream closed</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="327"/>
        <source>The picture server closed</source>
        <translation type="unfinished">The picture server closed</translation>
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
</TS>

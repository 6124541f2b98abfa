<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>GXM::QANPRMonitorCtrl</name>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="130"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="155"/>
        <source>UnRefresh</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="133"/>
        <source>Close All</source>
        <translation>Close All</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="155"/>
        <source>StartRefresh</source>
        <translation>Resume</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="298"/>
        <source>Device Tree of ANPR created failed!</source>
        <translation>Device Tree of ANPR created failed!</translation>
    </message>
    <message>
        <source>4 windows</source>
        <translation>4 windows</translation>
    </message>
    <message>
        <source>36 windows</source>
        <translation>36 windows</translation>
    </message>
    <message>
        <source>Number of windows</source>
        <translation>Number of windows</translation>
    </message>
    <message>
        <source>STR_CHNL_REMOVED</source>
        <translation>The bay was removed from the organisation.</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Picture aspect</source>
        <translation>Picture aspect</translation>
    </message>
</context>
<context>
    <name>GXM::QAnprCarList</name>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="40"/>
        <source>   SN</source>
        <translation>No.</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="40"/>
        <source>SnapTime</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="40"/>
        <source>SnapAddress</source>
        <translation>Bay</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="40"/>
        <source>CarNumber</source>
        <translation>Plate</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="40"/>
        <source>CarPlateColor</source>
        <translation>Plate Color</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="41"/>
        <source>Car Color</source>
        <translation>Car Color</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="41"/>
        <source>LimitSpeed</source>
        <translation>Speed Limit</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="42"/>
        <source>PeccancyType</source>
        <translation>Offence</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="42"/>
        <source>CarBrand</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>CarSpeed(Km/h)</source>
        <translation>Speed (km/h)</translation>
    </message>
    <message>
        <source>AscriptionOfCar</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Unrecognized</translation>
    </message>
    <message>
        <source>%1 Km/h</source>
        <translation>%1 Km/h</translation>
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
        <source>QPicPlayWnd</source>
        <translation>Bay pictures</translation>
    </message>
    <message>
        <source>Device has been removed</source>
        <translation>The device has been removed.</translation>
    </message>
    <message>
        <source>bay device off line!</source>
        <translation>: the bay device is off line.</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="209"/>
        <source>Requesting ...</source>
        <translation>Requesting...</translation>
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
        <source>device offline</source>
        <translation>Device offline</translation>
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
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="310"/>
        <source>RTSP connection break off!</source>
        <translation>The picture stream broke off.</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="327"/>
        <source>The picture server closed</source>
        <translation>The picture server closed</translation>
    </message>
    <message>
        <source>Failed to save picture!please select a wnd.</source>
        <translation>Failed to save the pictures: select a window first.</translation>
    </message>
    <message>
        <source>Failed to save picture!</source>
        <translation>Failed to save the pictures.</translation>
    </message>
    <message>
        <source>Failed to save picture, directory created failed!</source>
        <translation>Failed to save the pictures: the picture folder could not be created.</translation>
    </message>
    <message>
        <source>BayPic</source>
        <translation>Bay picture</translation>
    </message>
    <message>
        <source>Success to save picture!</source>
        <translation>The pictures were saved.</translation>
    </message>
    <message>
        <source>Failed to Share video!</source>
        <translation>Failed to share the video.</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>The request failed</translation>
    </message>
    <message>
        <source>login PCS failed</source>
        <translation>Could not log in to the picture server</translation>
    </message>
    <message>
        <source> already opened!</source>
        <translation> is open already.</translation>
    </message>
    <message>
        <source>Please select a window!</source>
        <translation>Please select a window first.</translation>
    </message>
    <message>
        <source>no rights</source>
        <translation>no right to this bay</translation>
    </message>
    <message>
        <source>unknow device</source>
        <translation>unknown device</translation>
    </message>
    <message>
        <source>unknow channel</source>
        <translation>unknown channel</translation>
    </message>
    <message>
        <source>rtsp connect failed</source>
        <translation>the picture stream could not connect</translation>
    </message>
    <message>
        <source>rtp listen failed</source>
        <translation>the picture stream could not be received</translation>
    </message>
    <message>
        <source>rtp connect failed</source>
        <translation>the picture stream could not be reached</translation>
    </message>
</context>
<context>
    <name>GXM::QPicViewWnd</name>
    <message>
        <source>Picture View </source>
        <translation>Picture View </translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Maximise or restore</source>
        <translation>Maximise or restore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Plate Number:</source>
        <translation>Plate Number:</translation>
    </message>
    <message>
        <source>Plate Color:</source>
        <translation>Plate Color:</translation>
    </message>
    <message>
        <source>Car Color:</source>
        <translation>Car Color:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Car Brand:</source>
        <translation>Car Brand:</translation>
    </message>
    <message>
        <source>Speed Limit:</source>
        <translation>Speed Limit:</translation>
    </message>
    <message>
        <source>Peccancy Type:</source>
        <translation>Peccancy Type:</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Unrecognized</translation>
    </message>
    <message>
        <source>%1 Km/h</source>
        <translation>%1 Km/h</translation>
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
    <message>
        <source>blue</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>white</source>
        <translation>white</translation>
    </message>
    <message>
        <source>black</source>
        <translation>black</translation>
    </message>
    <message>
        <source>other</source>
        <translation>other</translation>
    </message>
    <message>
        <source>red</source>
        <translation>red</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gray</translation>
    </message>
    <message>
        <source>green</source>
        <translation>green</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brown</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>UnRecognition</source>
        <translation>Not recognised</translation>
    </message>
    <message>
        <source>Audi</source>
        <translation>Audi</translation>
    </message>
    <message>
        <source>Honda</source>
        <translation>Honda</translation>
    </message>
    <message>
        <source>Buick</source>
        <translation>Buick</translation>
    </message>
    <message>
        <source>Volkswagen</source>
        <translation>Volkswagen</translation>
    </message>
    <message>
        <source>Toyota</source>
        <translation>Toyota</translation>
    </message>
    <message>
        <source>BMW</source>
        <translation>BMW</translation>
    </message>
    <message>
        <source>Peugeot</source>
        <translation>Peugeot</translation>
    </message>
    <message>
        <source>Ford</source>
        <translation>Ford</translation>
    </message>
    <message>
        <source>Mazda</source>
        <translation>Mazda</translation>
    </message>
    <message>
        <source>Nissan</source>
        <translation>Nissan</translation>
    </message>
    <message>
        <source>Hyundai</source>
        <translation>Hyundai</translation>
    </message>
    <message>
        <source>Suzuki</source>
        <translation>Suzuki</translation>
    </message>
    <message>
        <source>Citroen</source>
        <translation>Citroen</translation>
    </message>
    <message>
        <source>Benz</source>
        <translation>Benz</translation>
    </message>
    <message>
        <source>BYD</source>
        <translation>BYD</translation>
    </message>
    <message>
        <source>Geely</source>
        <translation>Geely</translation>
    </message>
    <message>
        <source>Lexus</source>
        <translation>Lexus</translation>
    </message>
    <message>
        <source>Chevrolet</source>
        <translation>Chevrolet</translation>
    </message>
    <message>
        <source>Chery</source>
        <translation>Chery</translation>
    </message>
    <message>
        <source>Kia</source>
        <translation>Kia</translation>
    </message>
    <message>
        <source>Charade</source>
        <translation>Charade</translation>
    </message>
    <message>
        <source>DF</source>
        <translation>DF</translation>
    </message>
    <message>
        <source>Naveco</source>
        <translation>Naveco</translation>
    </message>
    <message>
        <source>SGMW</source>
        <translation>SGMW</translation>
    </message>
    <message>
        <source>Jinbei</source>
        <translation>Jinbei</translation>
    </message>
    <message>
        <source>Cross red light</source>
        <translation>Cross red light</translation>
    </message>
    <message>
        <source>Incorrect road</source>
        <translation>Incorrect road</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Over upper speed </source>
        <translation>Over upper speed </translation>
    </message>
    <message>
        <source>Converse run</source>
        <translation>Converse run</translation>
    </message>
    <message>
        <source>Not driver road</source>
        <translation>Not driver road</translation>
    </message>
    <message>
        <source>Over lower speed</source>
        <translation>Over lower speed</translation>
    </message>
    <message>
        <source>Survey</source>
        <translation>Survey</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Turn left</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Turn right</translation>
    </message>
    <message>
        <source>Turn back</source>
        <translation>Turn back</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>Parking</translation>
    </message>
    <message>
        <source>Cross lane</source>
        <translation>Cross lane</translation>
    </message>
    <message>
        <source>Over yellow line</source>
        <translation>Over yellow line</translation>
    </message>
    <message>
        <source>Traffic jam</source>
        <translation>Traffic jam</translation>
    </message>
    <message>
        <source>Traffic stay</source>
        <translation>Traffic stay</translation>
    </message>
    <message>
        <source>Yellow plate in lane</source>
        <translation>Yellow plate in lane</translation>
    </message>
    <message>
        <source>vehicle in route</source>
        <translation>vehicle in route</translation>
    </message>
    <message>
        <source>Manual snap</source>
        <translation>Manual snap</translation>
    </message>
    <message>
        <source>Vehicle In Bus Route</source>
        <translation>Vehicle In Bus Route</translation>
    </message>
    <message>
        <source>Backing</source>
        <translation>Backing</translation>
    </message>
    <message>
        <source>Run Yellow Light</source>
        <translation>Run Yellow Light</translation>
    </message>
    <message>
        <source>Parking Space Parking</source>
        <translation>Parking Space Parking</translation>
    </message>
    <message>
        <source>Parking Space No Parking</source>
        <translation>Parking Space No Parking</translation>
    </message>
    <message>
        <source>CoveringPlate</source>
        <translation>Covered plate</translation>
    </message>
    <message>
        <source>Parking On Yellow Box</source>
        <translation>Parking On Yellow Box</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Throw</translation>
    </message>
    <message>
        <source>Pedestrain</source>
        <translation>Pedestrain</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>PlateNum</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>CarOwner</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>CarType</source>
        <translation>Car type</translation>
    </message>
    <message>
        <source>CapTime</source>
        <translation>Captured</translation>
    </message>
</context>
<context>
    <name>GXM::QANPRForEntrance</name>
    <message>
        <source>QANPRForEntrance</source>
        <translation>Entrance and exit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ChnlNo</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>CarColor</source>
        <translation>Plate colour</translation>
    </message>
    <message>
        <source>CarDirect</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>Picture address</translation>
    </message>
    <message>
        <source>No Right</source>
        <translation>No Right</translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation>The device is offline.</translation>
    </message>
    <message>
        <source>Waiting for cars...</source>
        <translation>Waiting for cars...</translation>
    </message>
    <message>
        <source>内部车</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>外部车</source>
        <translation>External</translation>
    </message>
    <message>
        <source>The car&apos;s picture has no address</source>
        <translation>The car&apos;s picture has no address</translation>
    </message>
    <message>
        <source>The car&apos;s picture could not be loaded</source>
        <translation>The car&apos;s picture could not be loaded</translation>
    </message>
</context>
<context>
    <name>GXM::QANPRPicPlayMenu</name>
    <message>
        <source>Close bay</source>
        <translation>Close bay</translation>
    </message>
    <message>
        <source>Close ALL bays</source>
        <translation>Close all bays</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Save pictures</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Exit full screen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>VideoShareCurrent</source>
        <translation>Share this bay</translation>
    </message>
    <message>
        <source>VideoShareAll</source>
        <translation>Share all bays</translation>
    </message>
    <message>
        <source>VideoShare</source>
        <translation>Share video</translation>
    </message>
</context>
<context>
    <name>GXM::QMiniAnprMonitorWnd</name>
    <message>
        <source>AnprMonitorWnd    </source>
        <translation>ANPR monitor</translation>
    </message>
    <message>
        <source>QMiniAnprMonitorWnd</source>
        <translation>ANPR monitor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
</TS>

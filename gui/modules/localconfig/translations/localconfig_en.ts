<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>GXM::QLocalConfigCtrl</name>
    <message>
        <source>Language (after a restart)</source>
        <translation>Language (after a restart)</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
</context>
<context>
    <name>QPgVersionCtrl</name>
    <message>
        <source>QPgVersionCtrl</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Version NO.:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Build Date:</source>
        <translation>Build date:</translation>
    </message>
</context>
<context>
    <name>LocalConfigCtrl</name>
    <message>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>SMS modem</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>back default</source>
        <translation>Back to the defaults</translation>
    </message>
    <message>
        <source>browse</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Launch Frame</source>
        <translation>Windows at start</translation>
    </message>
    <message>
        <source>single frame</source>
        <translation>1 window</translation>
    </message>
    <message>
        <source>36 frames</source>
        <translation>36 windows</translation>
    </message>
    <message>
        <source>(The config take effect after restart)</source>
        <translation>(takes effect after a restart)</translation>
    </message>
    <message>
        <source>records of alarm level</source>
        <translation>Alarm records kept</translation>
    </message>
    <message>
        <source>(1-1000rec)</source>
        <translation>(1-1000)</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>enable nkb</source>
        <translation>Network keyboard</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>(Serial port for keyborad)</source>
        <translation>(the port of the network keyboard)</translation>
    </message>
    <message>
        <source>show alarm suspend</source>
        <translation>Show the floating alarm window</translation>
    </message>
    <message>
        <source>aline net time</source>
        <translation>Align the clock with the network time</translation>
    </message>
    <message>
        <source>show ptz btns</source>
        <translation>Show the PTZ buttons</translation>
    </message>
    <message>
        <source>show dep without dev</source>
        <translation>Show departments without devices</translation>
    </message>
    <message>
        <source>auto login</source>
        <translation>Log in automatically</translation>
    </message>
    <message>
        <source>stop at last frame in task</source>
        <translation>Stop at the last frame when a task ends</translation>
    </message>
    <message>
        <source>auto fit talk parameter</source>
        <translation>Fit the talk parameters to the device</translation>
    </message>
    <message>
        <source>start last task after login</source>
        <translation>Start the last task after logging in</translation>
    </message>
    <message>
        <source>auto run</source>
        <translation>Start with the desktop session</translation>
    </message>
    <message>
        <source>Open State Offline Sound</source>
        <translation>Sound when a device goes offline</translation>
    </message>
    <message>
        <source>Sound loop times:</source>
        <translation>Times the sound plays:</translation>
    </message>
    <message>
        <source>connect type</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>unit cast</source>
        <translation>Unicast</translation>
    </message>
    <message>
        <source>multi cast</source>
        <translation>Multicast</translation>
    </message>
    <message>
        <source>stream type</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>default stream</source>
        <translation>The stream chosen</translation>
    </message>
    <message>
        <source>auto fit stream type by window size</source>
        <translation>The stream that fits the window</translation>
    </message>
    <message>
        <source>play mode</source>
        <translation>Decoding</translation>
    </message>
    <message>
        <source>times of video cache</source>
        <translation>Video buffer</translation>
    </message>
    <message>
        <source>Statup privew type</source>
        <translation>At start show</translation>
    </message>
    <message>
        <source>double click video wnd to single and exchange to main stream</source>
        <translation>A double click enlarges a cell and plays the main stream</translation>
    </message>
    <message>
        <source>show error info</source>
        <translation>Show errors in the cells</translation>
    </message>
    <message>
        <source>show video info</source>
        <translation>Show video information in the cells</translation>
    </message>
    <message>
        <source>enable real playback</source>
        <translation>Instant playback</translation>
    </message>
    <message>
        <source>open real playback</source>
        <translation>Instant playback span</translation>
    </message>
    <message>
        <source>(15-60s)</source>
        <translation>(15-60 s)</translation>
    </message>
    <message>
        <source>enable playback preview</source>
        <translation>Playback preview</translation>
    </message>
    <message>
        <source>Enable large pic adjustment</source>
        <translation>Large picture adjustment</translation>
    </message>
    <message>
        <source>capture silent</source>
        <translation>Capture silently</translation>
    </message>
    <message>
        <source>format of save capture</source>
        <translation>Picture format</translation>
    </message>
    <message>
        <source>count of capture cont</source>
        <translation>Pictures per series</translation>
    </message>
    <message>
        <source>(2-10cap)</source>
        <translation>(2-10)</translation>
    </message>
    <message>
        <source>interval of capture cont</source>
        <translation>Interval in a series</translation>
    </message>
    <message>
        <source>(not less 1s)</source>
        <translation>(ms, 100 or more)</translation>
    </message>
    <message>
        <source>path of save capture</source>
        <translation>Pictures folder</translation>
    </message>
    <message>
        <source>max record time</source>
        <translation>Longest recording</translation>
    </message>
    <message>
        <source>(1-30min)</source>
        <translation>(1-30 min)</translation>
    </message>
    <message>
        <source>max size of each record</source>
        <translation>Largest file</translation>
    </message>
    <message>
        <source>path of save record</source>
        <translation>Recordings folder</translation>
    </message>
    <message>
        <source>relate rec time of bay</source>
        <translation>Linked recording of a checkpoint</translation>
    </message>
    <message>
        <source>(longler than 10s)</source>
        <translation>(s, above 10)</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>sms modem setting</source>
        <translation>SMS modem</translation>
    </message>
    <message>
        <source>sms modem SN</source>
        <translation>Serial number of the modem</translation>
    </message>
    <message>
        <source>(15 digits)</source>
        <translation>(15 digits)</translation>
    </message>
    <message>
        <source>COM number</source>
        <translation>Serial port number</translation>
    </message>
    <message>
        <source>COM property</source>
        <translation>Serial port parameters</translation>
    </message>
    <message>
        <source>ftp server of pic</source>
        <translation>FTP server for pictures</translation>
    </message>
    <message>
        <source>account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../QLocalConfigCtrl.cpp"/>
        <source>input refused, allowed %1</source>
        <translation>Not taken: the allowed values are %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>12 Hour</source>
        <translation>12-hour clock</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24-hour clock</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Main stream</translation>
    </message>
    <message>
        <source>Assis Stream</source>
        <translation>Sub stream</translation>
    </message>
    <message>
        <source>Third Stream</source>
        <translation>Third stream</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Poise</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>UserDefine</source>
        <translation>User defined</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Nothing</translation>
    </message>
    <message>
        <source>Last Task</source>
        <translation>The last task</translation>
    </message>
    <message>
        <source>Last Preview</source>
        <translation>The last preview</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>min-maxms</source>
        <translation>(0-1500 ms)</translation>
    </message>
    <message>
        <source>sizemin-sizemax</source>
        <translation>(10-1500 MB)</translation>
    </message>
    <message>
        <source>Alarm show num must be within 1-1000</source>
        <translation>The number of alarm records must be within 1-1000.</translation>
    </message>
    <message>
        <source>state offLine num must be lager than 0!</source>
        <translation>The sound must play at least once.</translation>
    </message>
    <message>
        <source>VideoCushionTime num must be within argmin-argmax</source>
        <translation>The video buffer must be within 0-1500 ms.</translation>
    </message>
    <message>
        <source>Instant playback time must be within 15-30s</source>
        <translation>The instant playback span must be within 15-60 s.</translation>
    </message>
    <message>
        <source>Continue pic num must between 2-10</source>
        <translation>A series must hold 2-10 pictures.</translation>
    </message>
    <message>
        <source>Continue capture time span must be longer than 100ms</source>
        <translation>The interval in a series must be 100 ms or more.</translation>
    </message>
    <message>
        <source>Max record time must be within 1-30 minutes</source>
        <translation>The longest recording must be within 1-30 minutes.</translation>
    </message>
    <message>
        <source>Max size of each file must be within min-max</source>
        <translation>The largest file must be within 10-1500 MB.</translation>
    </message>
    <message>
        <source>Card record time must above 10 second</source>
        <translation>The linked recording must be longer than 10 s.</translation>
    </message>
    <message>
        <source>Are you sure to save!</source>
        <translation>Save the settings?</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
    <message>
        <source>Download/</source>
        <translation>Download/</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read (%2). The default settings are used; the old file was kept as %3.</source>
        <translation>The settings file %1 could not be read (%2). The default settings are used; the old file was kept as %3.</translation>
    </message>
    <message>
        <source>The settings file %1 is not in the settings format. The default settings are used and the file is left as it is.</source>
        <translation>The settings file %1 is not in the settings format. The default settings are used and the file is left as it is.</translation>
    </message>
    <message>
        <source>The FTP password was not found in the desktop&apos;s secret service. Enter it again.</source>
        <translation>The FTP password was not found in the desktop&apos;s secret service. Enter it again.</translation>
    </message>
    <message>
        <source>No secret service runs: the FTP password was not remembered. Enter it again.</source>
        <translation>No secret service runs: the FTP password was not remembered. Enter it again.</translation>
    </message>
    <message>
        <source>No secret service runs: the FTP password is kept for this run only.</source>
        <translation>No secret service runs: the FTP password is kept for this run only.</translation>
    </message>
    <message>
        <source>The FTP password could not be stored in the desktop&apos;s secret service; it is kept for this run only.</source>
        <translation>The FTP password could not be stored in the desktop&apos;s secret service; it is kept for this run only.</translation>
    </message>
</context>
</TS>

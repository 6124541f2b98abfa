<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>GXM::QLocalConfigCtrl</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Back to the defaults</source>
        <translation>Back to the defaults</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Language (after a restart)</source>
        <translation>Language (after a restart)</translation>
    </message>
</context>
<context>
    <name>GXM::QPgVersionCtrl</name>
    <message>
        <source>Version NO.:</source>
        <translation>Version NO.:</translation>
    </message>
    <message>
        <source>Build Date:</source>
        <translation>Build Date:</translation>
    </message>
</context>
<context>
    <name>LocalConfigCtrl</name>
    <message>
        <source>1 window</source>
        <translation>1 window</translation>
    </message>
    <message>
        <source>4 windows</source>
        <translation>4 windows</translation>
    </message>
    <message>
        <source>6 windows</source>
        <translation>6 windows</translation>
    </message>
    <message>
        <source>8 windows</source>
        <translation>8 windows</translation>
    </message>
    <message>
        <source>9 windows</source>
        <translation>9 windows</translation>
    </message>
    <message>
        <source>13 windows</source>
        <translation>13 windows</translation>
    </message>
    <message>
        <source>16 windows</source>
        <translation>16 windows</translation>
    </message>
    <message>
        <source>20 windows</source>
        <translation>20 windows</translation>
    </message>
    <message>
        <source>25 windows</source>
        <translation>25 windows</translation>
    </message>
    <message>
        <source>36 windows</source>
        <translation>36 windows</translation>
    </message>
    <message>
        <source>12 Hour</source>
        <translation>12 Hour</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 Hour</translation>
    </message>
    <message>
        <source>COM1</source>
        <translation>COM1</translation>
    </message>
    <message>
        <source>COM2</source>
        <translation>COM2</translation>
    </message>
    <message>
        <source>COM3</source>
        <translation>COM3</translation>
    </message>
    <message>
        <source>COM4</source>
        <translation>COM4</translation>
    </message>
    <message>
        <source>COM5</source>
        <translation>COM5</translation>
    </message>
    <message>
        <source>COM6</source>
        <translation>COM6</translation>
    </message>
    <message>
        <source>COM7</source>
        <translation>COM7</translation>
    </message>
    <message>
        <source>COM8</source>
        <translation>COM8</translation>
    </message>
    <message>
        <source>COM9</source>
        <translation>COM9</translation>
    </message>
    <message>
        <source>COM10</source>
        <translation>COM10</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation>Main stream</translation>
    </message>
    <message>
        <source>Sub stream</source>
        <translation>Sub stream</translation>
    </message>
    <message>
        <source>Third stream</source>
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
        <source>Balanced</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>User defined</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nothing</translation>
    </message>
    <message>
        <source>The last task</source>
        <translation>The last task</translation>
    </message>
    <message>
        <source>The last preview</source>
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
        <source>Windows at start (after a restart)</source>
        <translation>Windows at start (after a restart)</translation>
    </message>
    <message>
        <source>Alarm records kept (1-1000)</source>
        <translation>Alarm records kept (1-1000)</translation>
    </message>
    <message>
        <source>The number of alarm records must be within 1-1000.</source>
        <translation>The number of alarm records must be within 1-1000.</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Network keyboard</source>
        <translation>Network keyboard</translation>
    </message>
    <message>
        <source>Serial port of the keyboard</source>
        <translation>Serial port of the keyboard</translation>
    </message>
    <message>
        <source>Show the floating alarm window</source>
        <translation>Show the floating alarm window</translation>
    </message>
    <message>
        <source>Align the clock with the network time</source>
        <translation>Align the clock with the network time</translation>
    </message>
    <message>
        <source>Show the PTZ buttons</source>
        <translation>Show the PTZ buttons</translation>
    </message>
    <message>
        <source>Show departments without devices</source>
        <translation>Show departments without devices</translation>
    </message>
    <message>
        <source>Log in automatically</source>
        <translation>Log in automatically</translation>
    </message>
    <message>
        <source>Stop at the last frame when a task ends</source>
        <translation>Stop at the last frame when a task ends</translation>
    </message>
    <message>
        <source>Fit the talk parameters to the device</source>
        <translation>Fit the talk parameters to the device</translation>
    </message>
    <message>
        <source>Start with the desktop session</source>
        <translation>Start with the desktop session</translation>
    </message>
    <message>
        <source>Sound when a device goes offline</source>
        <translation>Sound when a device goes offline</translation>
    </message>
    <message>
        <source>Times the sound plays</source>
        <translation>Times the sound plays</translation>
    </message>
    <message>
        <source>The sound must play at least once.</source>
        <translation>The sound must play at least once.</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Unicast|Multicast</source>
        <translation>Unicast|Multicast</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>The stream chosen|The stream that fits the window</source>
        <translation>The stream chosen|The stream that fits the window</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Decoding</translation>
    </message>
    <message>
        <source>Video buffer, ms (0-1500)</source>
        <translation>Video buffer, ms (0-1500)</translation>
    </message>
    <message>
        <source>The video buffer must be within 0-1500 ms.</source>
        <translation>The video buffer must be within 0-1500 ms.</translation>
    </message>
    <message>
        <source>At start show</source>
        <translation>At start show</translation>
    </message>
    <message>
        <source>A double click enlarges a cell and plays the main stream</source>
        <translation>A double click enlarges a cell and plays the main stream</translation>
    </message>
    <message>
        <source>Show errors in the cells</source>
        <translation>Show errors in the cells</translation>
    </message>
    <message>
        <source>Show video information in the cells</source>
        <translation>Show video information in the cells</translation>
    </message>
    <message>
        <source>Instant playback</source>
        <translation>Instant playback</translation>
    </message>
    <message>
        <source>Instant playback span, s (15-60)</source>
        <translation>Instant playback span, s (15-60)</translation>
    </message>
    <message>
        <source>The instant playback span must be within 15-60 s.</source>
        <translation>The instant playback span must be within 15-60 s.</translation>
    </message>
    <message>
        <source>Playback preview</source>
        <translation>Playback preview</translation>
    </message>
    <message>
        <source>Large picture adjustment</source>
        <translation>Large picture adjustment</translation>
    </message>
    <message>
        <source>Capture silently</source>
        <translation>Capture silently</translation>
    </message>
    <message>
        <source>Picture format</source>
        <translation>Picture format</translation>
    </message>
    <message>
        <source>Pictures per series (2-10)</source>
        <translation>Pictures per series (2-10)</translation>
    </message>
    <message>
        <source>A series must hold 2-10 pictures.</source>
        <translation>A series must hold 2-10 pictures.</translation>
    </message>
    <message>
        <source>Interval in a series, ms (100 or more)</source>
        <translation>Interval in a series, ms (100 or more)</translation>
    </message>
    <message>
        <source>The interval in a series must be 100 ms or more.</source>
        <translation>The interval in a series must be 100 ms or more.</translation>
    </message>
    <message>
        <source>Pictures folder</source>
        <translation>Pictures folder</translation>
    </message>
    <message>
        <source>Longest recording, min (1-30)</source>
        <translation>Longest recording, min (1-30)</translation>
    </message>
    <message>
        <source>The longest recording must be within 1-30 minutes.</source>
        <translation>The longest recording must be within 1-30 minutes.</translation>
    </message>
    <message>
        <source>Largest file, MB (10-1500)</source>
        <translation>Largest file, MB (10-1500)</translation>
    </message>
    <message>
        <source>The largest file must be within 10-1500 MB.</source>
        <translation>The largest file must be within 10-1500 MB.</translation>
    </message>
    <message>
        <source>Recordings folder</source>
        <translation>Recordings folder</translation>
    </message>
    <message>
        <source>Linked recording of a checkpoint, s (above 10)</source>
        <translation>Linked recording of a checkpoint, s (above 10)</translation>
    </message>
    <message>
        <source>The linked recording must be longer than 10 s.</source>
        <translation>The linked recording must be longer than 10 s.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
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
        <translation>sms modem setting</translation>
    </message>
    <message>
        <source>sms modem SN</source>
        <translation>sms modem SN</translation>
    </message>
    <message>
        <source>(15 digits)</source>
        <translation>(15 digits)</translation>
    </message>
    <message>
        <source>COM number</source>
        <translation>COM number</translation>
    </message>
    <message>
        <source>COM property</source>
        <translation>COM property</translation>
    </message>
    <message>
        <source>ftp server of pic</source>
        <translation>ftp server of pic</translation>
    </message>
    <message>
        <source>account</source>
        <translation>account</translation>
    </message>
    <message>
        <source>password</source>
        <translation>password</translation>
    </message>
</context>
<context>
    <name>QObject</name>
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
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
    <message>
        <source>Save the settings?</source>
        <translation>Save the settings?</translation>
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

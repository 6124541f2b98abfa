<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>QRealPlayWnd</name>
        <message>
            <source>Up</source>
            <translation>Up</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Down</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Left</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Right</translation>
        </message>
        <message>
            <source>ZoomIn</source>
            <translation>Zoom in</translation>
        </message>
        <message>
            <source>ZoomOut</source>
            <translation>Zoom out</translation>
        </message>
        <message>
            <source>FoucusIn</source>
            <translation>Focus near</translation>
        </message>
        <message>
            <source>FocusOut</source>
            <translation>Focus far</translation>
        </message>
        <message>
            <source>ApertureIn</source>
            <translation>Open iris</translation>
        </message>
        <message>
            <source>ApertureOut</source>
            <translation>Close iris</translation>
        </message>
        <message>
            <source>Step</source>
            <translation>Step</translation>
        </message>
        <message>
            <source>3DSit</source>
            <translation>3D positioning</translation>
        </message>
        <message>
            <source>MouseSim</source>
            <translation>Mouse steering</translation>
        </message>
</context>
<context>
    <name>GXM::QRealPlayWnd</name>
    <message>
        <source>Video open failed</source>
        <translation>Video open failed</translation>
    </message>
        <message>
            <source>No device right</source>
            <translation>No device right</translation>
        </message>
        <message>
            <source>start </source>
            <translation>Start </translation>
        </message>
        <message>
            <source>stop </source>
            <translation>Stop </translation>
        </message>
        <message>
            <source>up</source>
            <translation>up</translation>
        </message>
        <message>
            <source>down</source>
            <translation>down</translation>
        </message>
        <message>
            <source>left</source>
            <translation>left</translation>
        </message>
        <message>
            <source>right</source>
            <translation>right</translation>
        </message>
        <message>
            <source>Ptz Direction Operation:</source>
            <translation>PTZ direction:</translation>
        </message>
        <message>
            <source>start add zoom</source>
            <translation>start add zoom</translation>
        </message>
        <message>
            <source>stop add zoom</source>
            <translation>stop add zoom</translation>
        </message>
        <message>
            <source>start delete zoom</source>
            <translation>start delete zoom</translation>
        </message>
        <message>
            <source>stop delete zoom</source>
            <translation>stop delete zoom</translation>
        </message>
        <message>
            <source>start add focus</source>
            <translation>start add focus</translation>
        </message>
        <message>
            <source>stop add focus</source>
            <translation>stop add focus</translation>
        </message>
        <message>
            <source>start delete focus</source>
            <translation>start delete focus</translation>
        </message>
        <message>
            <source>stop delete focus</source>
            <translation>stop delete focus</translation>
        </message>
        <message>
            <source>start add aperture</source>
            <translation>start add aperture</translation>
        </message>
        <message>
            <source>stop add aperture</source>
            <translation>stop add aperture</translation>
        </message>
        <message>
            <source>start delete aperture</source>
            <translation>start delete aperture</translation>
        </message>
        <message>
            <source>stop delete aperture</source>
            <translation>stop delete aperture</translation>
        </message>
        <message>
            <source>Ptz 3DSite</source>
            <translation>PTZ 3D positioning</translation>
        </message>
        <message>
            <source>Ptz MouseSimulate</source>
            <translation>Mouse steering switched</translation>
        </message>
        <message>
            <source>QRealPlayWnd</source>
            <translation>Live video</translation>
        </message>
        <message>
            <source>get device info failed</source>
            <translation>The camera&apos;s device is not known.</translation>
        </message>
        <message>
            <source>Device is offline</source>
            <translation>The device is offline</translation>
        </message>
        <message>
            <source>CMS is offLine</source>
            <translation>The connection to the platform is lost.</translation>
        </message>
        <message>
            <source>Fail to open SoundTalk!</source>
            <translation>Could not start the talk.</translation>
        </message>
        <message>
            <source>Start Record Succeed</source>
            <translation>Recording started</translation>
        </message>
        <message>
            <source>Start Record Failed</source>
            <translation>Recording could not start</translation>
        </message>
        <message>
            <source>Stop Record Succeed</source>
            <translation>Recording stopped</translation>
        </message>
        <message>
            <source>Stop Record Failed</source>
            <translation>Recording could not stop</translation>
        </message>
        <message>
            <source>Record is Finished</source>
            <translation>The recording has ended</translation>
        </message>
        <message>
            <source>Record can not be Written,Please check Disk</source>
            <translation>The recording cannot be written. Please check the disk.</translation>
        </message>
        <message>
            <source>Record File Open Err</source>
            <translation>The recording file could not be opened</translation>
        </message>
        <message>
            <source>Record Unkown Err</source>
            <translation>Recording failed</translation>
        </message>
        <message>
            <source>Broadcasting,can&apos;t open audio</source>
            <translation>Broadcasting: sound cannot be turned on.</translation>
        </message>
        <message>
            <source>SoundTalking,can&apos;t open audio</source>
            <translation>Talking: sound cannot be turned on.</translation>
        </message>
        <message>
            <source>Open sound failed</source>
            <translation>The sound could not be turned on</translation>
        </message>
        <message>
            <source>Other device is  talking!</source>
            <translation>Another device is talking.</translation>
        </message>
        <message>
            <source>Client is broadcasting !</source>
            <translation>The client is broadcasting.</translation>
        </message>
        <message>
            <source>Audio is open,can&apos;t open soundtalk!</source>
            <translation>Sound is on, so talk cannot start.</translation>
        </message>
        <message>
            <source>Device have not talk right!</source>
            <translation>You may not talk to this device.</translation>
        </message>
        <message>
            <source>Step:</source>
            <translation>Step:</translation>
        </message>
    <message>
        <location filename=""/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>GXM::QLinkVideoPopup</name>
    <message>
        <source>Device is offline</source>
        <translation>Device is offline</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>WndNo</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>CameraId</source>
        <translation>Camera ID</translation>
    </message>
    <message>
        <source>CameraName</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Talk</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Fail to open SoundTalk!</source>
        <translation>Could not start the talk.</translation>
    </message>
    <message>
        <source>Record can not be Written,Please check Disk</source>
        <translation>The recording cannot be written; please check the disk.</translation>
    </message>
    <message>
        <source>Start Record Failed</source>
        <translation>Recording did not start.</translation>
    </message>
    <message>
        <source>Start Record Succeed</source>
        <translation>Recording started.</translation>
    </message>
    <message>
        <source>Stop Record Succeed</source>
        <translation>Recording stopped.</translation>
    </message>
    <message>
        <source>Stop Record Failed</source>
        <translation>Recording did not stop.</translation>
    </message>
    <message>
        <source>Other device is  talking!</source>
        <translation>Another device is talking.</translation>
    </message>
    <message>
        <source>Client is broadcasting !</source>
        <translation>The client is broadcasting.</translation>
    </message>
    <message>
        <source>Audio is open,can&apos;t open soundtalk!</source>
        <translation>A sound is playing; talk cannot start.</translation>
    </message>
    <message>
        <source>Device have not talk right!</source>
        <translation>You may not talk to this device.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>No device right</source>
        <translation>No device right</translation>
    </message>
    <message>
        <source>No AssisStream Right</source>
        <translation>This camera has no assist stream.</translation>
    </message>
    <message>
        <source>No ThirdStream Right</source>
        <translation>This camera has no third stream.</translation>
    </message>
    <message>
        <source>Video open failed</source>
        <translation>The video did not open</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Main stream</translation>
    </message>
    <message>
        <source>Assist Stream</source>
        <translation>Assist stream</translation>
    </message>
    <message>
        <source>Third Stream</source>
        <translation>Third stream</translation>
    </message>
    <message>
        <source>%1  %2 fps  %3*%4</source>
        <translation>%1  %2 fps  %3×%4</translation>
    </message>
    <message>
        <source>Record is Finished</source>
        <translation>The recording reached its maximum length and was stopped.</translation>
    </message>
    <message>
        <source>Record File Open Err</source>
        <translation>The recording file could not be opened.</translation>
    </message>
    <message>
        <source>Record Unkown Err</source>
        <translation>The recording stopped for an unknown reason.</translation>
    </message>
    <message>
        <source>QLinkVideoWnd</source>
        <translation>Linked video</translation>
    </message>
    <message>
        <location filename=""/>
        <source>Link Video List</source>
        <translation>Linked videos</translation>
    </message>
    <message>
        <location filename=""/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename=""/>
        <source>Max</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <location filename=""/>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
</context>
<context>
    <name>QLinkCellBtnMgr</name>
    <message>
        <source>close video</source>
        <translation>Close video</translation>
    </message>
</context>
<context>
    <name>QRealPlayBtnMgr</name>
        <message>
            <source>Audio</source>
            <translation>Sound</translation>
        </message>
        <message>
            <source>CapturePic</source>
            <translation>Snapshot</translation>
        </message>
        <message>
            <source>SoundTalk</source>
            <translation>Talk</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>Record</translation>
        </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename=""/>
        <source>Camera link info is delete.</source>
        <translation>The camera links were removed.</translation>
    </message>
    <message>
        <location filename=""/>
        <source>Camera link info has changed.</source>
        <translation>The camera links have changed.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
    <context>
        <name>GXM::CIvsFDlg</name>
        <message>
            <location filename="../CIvsFDlg.cpp" line="+68" />
            <source>IvsFDlg</source>
            <translation>Face recognition</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Facerecognize</source>
            <translation>Face recognition</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Show or hide the recognition results</source>
            <translation>Show or hide the recognition results</translation>
        </message>
    </context>
    <context>
        <name>GXM::QAddDevInfoDlg</name>
        <message>
            <location filename="../QAddDevInfoDlg.cpp" line="+15" />
            <source>QAddDevInfoDlg</source>
            <translation>Add device</translation>
        </message>
        <message>
            <location line="+20" />
            <location line="+3" />
            <source>Lable</source>
            <translation>Label</translation>
        </message>
    </context>
    <context>
        <name>GXM::QLiveFavouriteAddWnd</name>
        <message>
            <location filename="../QLiveFavouriteAddWnd.cpp" line="+21" />
            <source>Add to favourites</source>
            <translation>Add to favourites</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Channels</source>
            <translation>Channels</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Folder</source>
            <translation>Folder</translation>
        </message>
        <message>
            <location line="+6" />
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location line="+44" />
            <source>Favourite</source>
            <translation>Favourites</translation>
        </message>
    </context>
    <context>
        <name>GXM::QInstantPlaybackBar</name>
        <message>
            <location filename="../QInstantPlaybackBar.cpp" line="+51" />
            <source>stopRealPlayback</source>
            <translation>Stop instant playback</translation>
        </message>
        <message>
            <location line="+3" />
            <location line="+173" />
            <source>play</source>
            <translation>Play</translation>
        </message>
        <message>
            <location line="-169" />
            <source>fast</source>
            <translation>Fast</translation>
        </message>
        <message>
            <location line="+4" />
            <source>slow</source>
            <translation>Slow</translation>
        </message>
        <message>
            <location line="+165" />
            <source>pause</source>
            <translation>Pause</translation>
        </message>
    </context>
    <context>
        <name>GXM::QIvsPcCtrl</name>
        <message>
            <location filename="../QIvsPcCtrl.cpp" line="+30" />
            <source>RealMonitor</source>
            <translation>Live view</translation>
        </message>
        <message>
            <location line="+1" />
            <source>PcStat</source>
            <translation>People counting statistics</translation>
        </message>
    </context>
    <context>
        <name>GXM::QLinkVideoWnd</name>
        <message>
            <location filename="../QLinkVideoWnd.cpp" line="+82" />
            <source>Step</source>
            <translation>Step</translation>
        </message>
        <message>
            <location line="+80" />
            <source>QLinkVideoWnd</source>
            <translation>Linked video</translation>
        </message>
        <message>
            <location line="+46" />
            <source>Up</source>
            <translation>Up</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Down</source>
            <translation>Down</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Left</source>
            <translation>Left</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Right</source>
            <translation>Right</translation>
        </message>
        <message>
            <location line="+1" />
            <source>ZoomIn</source>
            <translation>Zoom in</translation>
        </message>
        <message>
            <location line="+1" />
            <source>ZoomOut</source>
            <translation>Zoom out</translation>
        </message>
        <message>
            <location line="+1" />
            <source>FoucusIn</source>
            <translation>Focus near</translation>
        </message>
        <message>
            <location line="+1" />
            <source>FocusOut</source>
            <translation>Focus far</translation>
        </message>
        <message>
            <location line="+1" />
            <source>ApertureIn</source>
            <translation>Iris open</translation>
        </message>
        <message>
            <location line="+1" />
            <source>ApertureOut</source>
            <translation>Iris close</translation>
        </message>
        <message>
            <location line="+11" />
            <source>Step:</source>
            <translation>Step:</translation>
        </message>
    </context>
    <context>
        <name>GXM::QMultiVideoPreview</name>
        <message>
            <location filename="../QMultiVideoPreview.cpp" line="+16" />
            <source>QMultiVideoPreview</source>
            <translation>Multi-video preview</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Multi video preview</source>
            <translation>Multi-video preview</translation>
        </message>
        <message>
            <location line="+6" />
            <source>video split num:</source>
            <translation>Split:</translation>
        </message>
        <message>
            <location line="+6" />
            <source>preview channel:</source>
            <translation>Preview channel:</translation>
        </message>
        <message>
            <location line="+10" />
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <location filename="../QAlarmLinkRealMonitorWnd.cpp" line="+134" />
            <location filename="../QRealMonitorMenu.cpp" line="+118" />
            <source>IVS Cover</source>
            <translation>Analysis areas</translation>
        </message>
        <message>
            <location line="+1" />
            <source>IVS Rule</source>
            <translation>Analysis rules</translation>
        </message>
        <message>
            <location line="+2" />
            <source>IVS Object</source>
            <translation>Analysis objects</translation>
        </message>
        <message>
            <location filename="../QLinkVideoWnd.cpp" line="-164" />
            <location line="+1" />
            <source>Link Video List</source>
            <translation>Linked videos</translation>
        </message>
        <message>
            <location line="+36" />
            <location line="+345" />
            <location line="+13" />
            <source>Max</source>
            <translation>Maximise</translation>
        </message>
        <message>
            <location line="-357" />
            <location filename="../QRealMonitorMenu.cpp" line="+121" />
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <location line="+14" />
            <location line="+7" />
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <location line="-7" />
            <location line="+8" />
            <source>WndNo</source>
            <translation>Window</translation>
        </message>
        <message>
            <location line="-8" />
            <source>CameraId</source>
            <translation>Camera ID</translation>
        </message>
        <message>
            <location line="+0" />
            <source>CameraName</source>
            <translation>Camera name</translation>
        </message>
        <message>
            <location line="+340" />
            <source>Restore</source>
            <translation>Restore</translation>
        </message>
        <message>
            <location filename="../QLinkVideoWndPtz.cpp" line="+322" />
            <source>No AssisStream Right</source>
            <translation>No right to the sub stream</translation>
        </message>
        <message>
            <location filename="../QRealMonitorIVSTOOL.cpp" line="+16" />
            <source>face dection</source>
            <translation>Face detection</translation>
        </message>
        <message>
            <location line="+6" />
            <source>manual tracking</source>
            <translation>Manual tracking</translation>
        </message>
        <message>
            <location filename="../QRealMonitorMenu.cpp" line="-181" />
            <source>MasterSlave Track</source>
            <translation>Master-slave tracking</translation>
        </message>
        <message>
            <location line="+7" />
            <source>SendAlarmInfo</source>
            <translation>Send alarm</translation>
        </message>
        <message>
            <location line="+17" />
            <source>Stream Type</source>
            <translation>Stream type</translation>
        </message>
        <message>
            <location line="+6" />
            <source>Play Mode</source>
            <translation>Play mode</translation>
        </message>
        <message>
            <location line="+9" />
            <source>Fisheye_FitMode</source>
            <translation>Fish-eye mounting</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Fisheye_DisplayMode</source>
            <translation>Fish-eye display mode</translation>
        </message>
        <message>
            <location line="+23" />
            <location line="+4" />
            <source>Alarm output control</source>
            <translation>Alarm output control</translation>
        </message>
        <message>
            <location line="+6" />
            <source>Add To Favorite</source>
            <translation>Add to favourites</translation>
        </message>
        <message>
            <location line="+41" />
            <source>Resume Video Task</source>
            <translation>Resume the video task</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Stop Record</source>
            <translation>Stop recording</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Stop Record Manual</source>
            <translation>Stop manual recording</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Stop Audio</source>
            <translation>Sound off</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Stop SoundTalk</source>
            <translation>Stop talk</translation>
        </message>
        <message>
            <location line="+48" />
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <location filename="../QRealMonitorWndPtz.cpp" line="+193" />
            <source>Ptz Direction Operation:</source>
            <translation>PTZ direction:</translation>
        </message>
        <message>
            <location line="+1" />
            <source>start </source>
            <translation>Start </translation>
        </message>
        <message>
            <location line="+0" />
            <source>stop </source>
            <translation>Stop </translation>
        </message>
        <message>
            <location filename="../QRealMonitorWndRecord.cpp" line="+195" />
            <source>Record is Finished</source>
            <translation>The recording has ended</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Record can not be Written,Please check Disk</source>
            <translation>The recording cannot be written. Please check the disk.</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Record File Open Err</source>
            <translation>The recording file could not be opened</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Record Unkown Err</source>
            <translation>Recording failed</translation>
        </message>
        <message>
            <location filename="../QRealMonitorWndStream.cpp" line="+237" />
            <source>Open Video</source>
            <translation>Open video</translation>
        </message>
        <message>
            <location filename="../QRealMonitorWndTalk.cpp" line="+149" />
            <source>Device have not talk right!</source>
            <translation>You have no right to talk to this device.</translation>
        </message>
        <message>
            <location line="+30" />
            <source>Fail to open SoundTalk!</source>
            <translation>Talk could not be started.</translation>
        </message>
        <message>
            <location filename="../QRMRClickAction.cpp" line="+168" />
            <source>Exchange Realtime Succeed</source>
            <translation>Switched to real-time mode</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Exchange Realtime Failed</source>
            <translation>Switching to real-time mode failed</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Exchange RealModule_File Succeed</source>
            <translation>Switched to fluent mode</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Exchange RealModule_File Failed</source>
            <translation>Switching to fluent mode failed</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Exchange Poise Succeed</source>
            <translation>Switched to balanced mode</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Exchange Poise Failed</source>
            <translation>Switching to balanced mode failed</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Exchange Userdefine Succeed</source>
            <translation>Switched to the custom mode</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Exchange Userdefine Failed</source>
            <translation>Switching to the custom mode failed</translation>
        </message>
        <message>
            <source>Start ManualTrack</source>
            <translation>Start manual tracking</translation>
        </message>
        <message>
            <source>Start MSPointTrack</source>
            <translation>Start master-slave point tracking</translation>
        </message>
        <message>
            <source>Close Video</source>
            <translation>Close the video</translation>
        </message>
        <message>
            <source>Close All Video</source>
            <translation>Close all videos</translation>
        </message>
        <message>
            <source>Share this video</source>
            <translation>Share this video</translation>
        </message>
        <message>
            <source>Share all video</source>
            <translation>Share all videos</translation>
        </message>
        <message>
            <source>Start Record</source>
            <translation>Start recording</translation>
        </message>
        <message>
            <source>Start Record Manual</source>
            <translation>Start manual recording</translation>
        </message>
        <message>
            <source>Capture Picture</source>
            <translation>Take a snapshot</translation>
        </message>
        <message>
            <source>Continue Capture Picture</source>
            <translation>Take snapshots continuously</translation>
        </message>
        <message>
            <source>Main Stream</source>
            <translation>Main stream</translation>
        </message>
        <message>
            <source>Assist Stream</source>
            <translation>Sub stream</translation>
        </message>
        <message>
            <source>Third Stream</source>
            <translation>Third stream</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Best quality</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>Smooth playback</translation>
        </message>
        <message>
            <source>Poise</source>
            <translation>Balanced</translation>
        </message>
        <message>
            <source>UserDefine</source>
            <translation>Custom</translation>
        </message>
        <message>
            <source>VideoAdjust</source>
            <translation>Adjust the picture</translation>
        </message>
        <message>
            <source>Fisheye_FitMode_Wall</source>
            <translation>Wall mount</translation>
        </message>
        <message>
            <source>Fisheye_FitMode_Top</source>
            <translation>Ceiling mount</translation>
        </message>
        <message>
            <source>Fisheye_FitMode_Terra</source>
            <translation>Floor mount</translation>
        </message>
        <message>
            <source>Fisheye_DisplayMode_Origial</source>
            <translation>Original picture</translation>
        </message>
        <message>
            <source>Fisheye_DisplayMode_1Par</source>
            <translation>One panorama</translation>
        </message>
        <message>
            <source>Fisheye_DisplayMode_2Par</source>
            <translation>Two panoramas</translation>
        </message>
        <message>
            <source>Fisheye_DisplayMode_OneThree</source>
            <translation>One large and three small views</translation>
        </message>
        <message>
            <source>Fisheye_DisplayMode_1Region</source>
            <translation>One view</translation>
        </message>
        <message>
            <source>Fisheye_DisplayMode_4Region</source>
            <translation>Four views</translation>
        </message>
        <message>
            <source>ElcFocus</source>
            <translation>Electronic focus</translation>
        </message>
        <message>
            <source>Start Audio</source>
            <translation>Sound on</translation>
        </message>
        <message>
            <source>Start Talk</source>
            <translation>Start talk</translation>
        </message>
        <message>
            <source>Pause Video Task</source>
            <translation>Pause the video task</translation>
        </message>
        <message>
            <source>Save Video Task</source>
            <translation>Save the video task</translation>
        </message>
        <message>
            <source>Add One</source>
            <translation>Add this video</translation>
        </message>
        <message>
            <source>Add All</source>
            <translation>Add all videos</translation>
        </message>
        <message>
            <source>More...</source>
            <translation>More...</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>Full screen</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>Exit full screen</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorBar</name>
        <message>
            <location filename="../QRealMonitorBar.cpp" line="+121" />
            <source>task</source>
            <translation>Task</translation>
        </message>
        <message>
            <location line="+1" />
            <source>set in this proj has been deleted already, cannot start this proj.</source>
            <translation>A task of this project has been deleted; the project cannot start.</translation>
        </message>
        <message>
            <location line="+23" />
            <source>full screen</source>
            <translation>Full screen</translation>
        </message>
        <message>
            <location line="+26" />
            <location line="+296" />
            <source>start</source>
            <translation>Start</translation>
        </message>
        <message>
            <location line="-295" />
            <source>stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <location line="+13" />
            <source>Save Video Task</source>
            <translation>Save as a video task</translation>
        </message>
        <message>
            <location line="+1" />
            <source>FourSlip</source>
            <translation>Four pictures</translation>
        </message>
        <message>
            <location line="+1" />
            <source>SixteenSlip</source>
            <translation>Sixteen pictures</translation>
        </message>
        <message>
            <location line="+1" />
            <source>CustomSlip</source>
            <translation>Custom split</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Full screen of windows</source>
            <translation>Full screen</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Share Video</source>
            <translation>Share video</translation>
        </message>
        <message>
            <location line="+1" />
            <source>TVWall</source>
            <translation>TV wall</translation>
        </message>
        <message>
            <location line="+279" />
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Resume</source>
            <translation>Resume</translation>
        </message>
        <message>
            <location line="+30" />
            <source>there is no task/plan</source>
            <translation>There is no task or plan</translation>
        </message>
        <message>
            <location line="+52" />
            <source>there is no running task/plan</source>
            <translation>No task or plan is running</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorBaseCtrl</name>
        <message>
            <location filename="../QRealMonitorBaseCtrl.cpp" line="+11" />
            <source>QRealMonitorBaseCtrl</source>
            <translation>Live view</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorCtrl</name>
        <message>
            <location filename="../QCellOverlayHook.cpp" line="+100" />
            <source>instant playbacking</source>
            <translation>Instant playback</translation>
        </message>
        <message>
            <location line="+9" />
            <source>REC</source>
            <translation>REC</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrl.cpp" line="+33" />
            <source>QrealMonitorCtrl</source>
            <translation>Live view</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp" line="+417" />
            <source>The device configuration tool is not installed: %1</source>
            <translation>The device configuration tool is not installed: %1</translation>
        </message>
        <message>
            <location line="+21" />
            <source>The device configuration tool could not be started: %1</source>
            <translation>The device configuration tool could not be started: %1</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlModule.cpp" line="+25" />
            <source>The video of %1 was locked by another user</source>
            <translation>The video of %1 was locked by another user</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Failed to lock the video of %1</source>
            <translation>Failed to lock the video of %1</translation>
        </message>
        <message>
            <location line="+28" />
            <source>Delete device</source>
            <translation>Delete device</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlOpen.cpp" line="+116" />
            <source>Device</source>
            <translation>Device</translation>
        </message>
        <message>
            <location line="+1" />
            <location line="+168" />
            <source>No ThirdStream Right</source>
            <translation>No right to the third stream</translation>
        </message>
        <message>
            <location line="-168" />
            <location line="+168" />
            <source>No AssisStream Right</source>
            <translation>No right to the sub stream</translation>
        </message>
        <message>
            <location line="+30" />
            <source>This device has no AssisStream!</source>
            <translation>This device has no sub stream.</translation>
        </message>
        <message>
            <location line="+17" />
            <source>This device has no third stream!</source>
            <translation>This device has no third stream.</translation>
        </message>
        <message>
            <location line="+132" />
            <source>Division is not supported!</source>
            <translation>This split is not supported.</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlTour.cpp" line="+40" />
            <source>Task is running</source>
            <translation>A task is running</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Proj is running</source>
            <translation>A project is running</translation>
        </message>
        <message>
            <location line="+11" />
            <source>Task is running,do you want to close them!</source>
            <translation>A task is running. Close it?</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Proj is running,do you want to close them!</source>
            <translation>A project is running. Close it?</translation>
        </message>
        <message>
            <location line="+266" />
            <location line="+29" />
            <source>No camera is playing in all windows!</source>
            <translation>No window is playing a camera.</translation>
        </message>
        <message>
            <location line="+37" />
            <source>Succeed to reconnect CMS</source>
            <translation>Connected to the server again</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlTrees.cpp" line="+72" />
            <source>org</source>
            <translation>All</translation>
        </message>
        <message>
            <location line="+4" />
            <source>fav</source>
            <translation>Saved</translation>
        </message>
        <message>
            <location line="+4" />
            <source>history</source>
            <translation>Recent</translation>
        </message>
        <message>
            <location line="+288" />
            <source>The favourites could not be saved</source>
            <translation>The favourites could not be saved</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlTrees.cpp" />
            <source>Opening the alarm output failed</source>
            <translation>Opening the alarm output failed</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlTrees.cpp" />
            <source>Closing the alarm output failed</source>
            <translation>Closing the alarm output failed</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorISD</name>
        <message>
            <location filename="../QRealMonitorISD.cpp" line="+9" />
            <source>QRealMonitorISD</source>
            <translation>Intelligent detection</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorIVSB</name>
        <message>
            <location filename="../QRealMonitorIVSB.cpp" line="+8" />
            <source>QRealMonitorIVSB</source>
            <translation>Behaviour analysis</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorIVSF</name>
        <message>
            <location filename="../QRealMonitorIVSF.cpp" line="+10" />
            <source>QRealMonitorIVSF</source>
            <translation>Face recognition</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorIVSM</name>
        <message>
            <location filename="../QRealMonitorIVSM.cpp" line="+7" />
            <source>QRealMonitorIVSM</source>
            <translation>Intelligent analysis</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorIVSPC</name>
        <message>
            <location filename="../QRealMonitorIVSPC.cpp" line="+9" />
            <source>QRealMonitorIVSPC</source>
            <translation>People counting</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorIVSTOOL</name>
        <message>
            <location filename="../QRealMonitorIVSTOOL.cpp" line="-5" />
            <source>PersonCount</source>
            <translation>People counting</translation>
        </message>
        <message>
            <location line="+2" />
            <source>follow</source>
            <translation>Follow</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorMenuCmd</name>
        <message>
            <location filename="../QRMRClickAction.cpp" line="-132" />
            <source>Are you sure close all video ?</source>
            <translation>Close all videos?</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorWnd</name>
        <message>
            <location filename="../QRealMonitorCtrl.cpp" line="+383" />
            <source>STR_CHNL_REMOVED</source>
            <translation>The channel has been removed</translation>
        </message>
        <message>
            <location filename="../QRealMonitorWnd.cpp" line="+50" />
            <source>QRealMonitorWnd</source>
            <translation>Live view</translation>
        </message>
        <message>
            <location filename="../QRealMonitorWndInstant.cpp" line="+388" />
            <source>This device has no AssisStream!</source>
            <translation>This device has no sub stream.</translation>
        </message>
        <message>
            <location line="+0" />
            <source>This device has no ThirdStream!</source>
            <translation>This device has no third stream.</translation>
        </message>
        <message>
            <location line="+152" />
            <location line="+27" />
            <source>Can not share multi-frame video.</source>
            <translation>A multi-picture video cannot be shared.</translation>
        </message>
        <message>
            <location filename="../QRealMonitorWndMedia.cpp" line="+74" />
            <source>Broadcasting,can't open audio</source>
            <translation>Broadcasting: sound cannot be turned on.</translation>
        </message>
        <message>
            <location line="+3" />
            <source>SoundTalking,can't open audio</source>
            <translation>Talking: sound cannot be turned on.</translation>
        </message>
        <message>
            <location line="+7" />
            <source>Open sound failed</source>
            <translation>The sound could not be turned on</translation>
        </message>
        <message>
            <location filename="../QRealMonitorWndRecord.cpp" line="-175" />
            <source>STR_REC_NO_DISK</source>
            <translation>No disk space for recording</translation>
        </message>
        <message>
            <location line="+2" />
            <source>STR_REC_ING</source>
            <translation>Recording</translation>
        </message>
        <message>
            <location line="+2" />
            <source>STR_WEB_RECPLAN_ING</source>
            <translation>A recording plan is running</translation>
        </message>
        <message>
            <location line="+2" />
            <source>STR_REC_TOP_LIMITE</source>
            <translation>Too many recordings at once</translation>
        </message>
        <message>
            <location line="+2" />
            <source>STR_REC_NO_SS</source>
            <translation>The recording has no stream</translation>
        </message>
        <message>
            <location line="+102" />
            <source>Record stop!</source>
            <translation>Recording stopped</translation>
        </message>
        <message>
            <location line="+6" />
            <source>Record start!</source>
            <translation>Recording started</translation>
        </message>
        <message>
            <location line="+11" />
            <location line="+13" />
            <source>Start Record Failed</source>
            <translation>Recording could not start</translation>
        </message>
        <message>
            <location line="-3" />
            <source>Start Record Succeed</source>
            <translation>Recording started</translation>
        </message>
        <message>
            <location line="+6" />
            <source>Stop Record Succeed</source>
            <translation>Recording stopped</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Stop Record Failed</source>
            <translation>Recording could not stop</translation>
        </message>
        <message>
            <location line="+55" />
            <source>not support this stream</source>
            <translation>This stream is not supported</translation>
        </message>
        <message>
            <location line="+47" />
            <source>Start Manual Record</source>
            <translation>Start manual recording</translation>
        </message>
        <message>
            <location line="+6" />
            <source>STR_START_M_REC_FAILED_WITH</source>
            <translation>Manual recording could not start: </translation>
        </message>
        <message>
            <location line="+4" />
            <source>Start Manual Record Failed</source>
            <translation>Manual recording could not start</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Stop Manual Record</source>
            <translation>Stop manual recording</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Stop Manual Record Failed</source>
            <translation>Manual recording could not stop</translation>
        </message>
        <message>
            <location line="+2" />
            <source>, other user record</source>
            <translation>, other user record</translation>
        </message>
        <message>
            <location filename="../QRealMonitorWndStream.cpp" line="-204" />
            <source>waitting for video</source>
            <translation>Waiting for the video</translation>
        </message>
        <message>
            <location line="+4" />
            <source>video reconnect successfull</source>
            <translation>The video is back</translation>
        </message>
        <message>
            <location line="+2" />
            <source>video open  successfull</source>
            <translation>The video opened</translation>
        </message>
        <message>
            <location line="+7" />
            <source>Client Exception</source>
            <translation>The client could not open the video.</translation>
        </message>
        <message>
            <location line="+7" />
            <source>Server Exception</source>
            <translation>The server could not open the video. Try again later.</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Already login</source>
            <translation>Already logged in</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Already logout</source>
            <translation>Already logged out</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Fail to parse protocol</source>
            <translation>The server's answer could not be read.</translation>
        </message>
        <message>
            <location line="+3" />
            <location line="+168" />
            <source>No device right</source>
            <translation>You have no right to this device.</translation>
        </message>
        <message>
            <location line="-165" />
            <source>Unknow Device</source>
            <translation>The platform does not know this device.</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Unknow Channel</source>
            <translation>The platform does not know this channel.</translation>
        </message>
        <message>
            <location line="+3" />
            <location line="+493" />
            <location line="+158" />
            <source>Device is offline</source>
            <translation>The device is offline. Check the device and its network.</translation>
        </message>
        <message>
            <location line="-648" />
            <source>Command has been canceled</source>
            <translation>The request was cancelled.</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Unknow Session</source>
            <translation>The video session has ended. Open the video again.</translation>
        </message>
        <message>
            <location line="+3" />
            <source>video has been locked</source>
            <translation>The video is locked.</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Fail to open video</source>
            <translation>The video could not be opened. Try again.</translation>
        </message>
        <message>
            <source>This camera's video format is not supported.</source>
            <translation>This camera's video format is not supported.</translation>
        </message>
        <message>
            <source>This camera sends no video.</source>
            <translation>This camera sends no video.</translation>
        </message>
        <message>
            <source>The server refused the video: %1.</source>
            <translation>The server refused the video: %1.</translation>
        </message>
        <message>
            <source>bad request</source>
            <translation>bad request</translation>
        </message>
        <message>
            <source>access denied</source>
            <translation>access denied</translation>
        </message>
        <message>
            <source>stream not found</source>
            <translation>stream not found</translation>
        </message>
        <message>
            <source>not enough bandwidth</source>
            <translation>not enough bandwidth</translation>
        </message>
        <message>
            <source>session not found</source>
            <translation>session not found</translation>
        </message>
        <message>
            <source>tracks need their own set-up</source>
            <translation>tracks need their own set-up</translation>
        </message>
        <message>
            <source>unsupported transport; switch TCP/UDP</source>
            <translation>unsupported transport; switch TCP/UDP</translation>
        </message>
        <message>
            <source>server fault or busy</source>
            <translation>server fault or busy</translation>
        </message>
        <message>
            <source>status %1</source>
            <translation>status %1</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Error Code</source>
            <translation>Error code</translation>
        </message>
        <message>
            <location line="+110" />
            <source>video requesting...</source>
            <translation>Requesting the video...</translation>
        </message>
        <message>
            <location line="+131" />
            <source>Exchange Main Stream Failed</source>
            <translation>Switching to the main stream failed</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Exchange Assist Stream Failed</source>
            <translation>Switching to the sub stream failed</translation>
        </message>
        <message>
            <location line="+61" />
            <source>Exchange Main Stream Succeed</source>
            <translation>Switched to the main stream</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Exchange Assist Stream Succeed</source>
            <translation>Switched to the sub stream</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Exchange Third Stream Succeed</source>
            <translation>Switched to the third stream</translation>
        </message>
        <message>
            <location line="+20" />
            <source>Assist Stream</source>
            <translation>Sub stream</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Third Stream</source>
            <translation>Third stream</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Main Stream</source>
            <translation>Main stream</translation>
        </message>
        <message>
            <location line="+40" />
            <source>Session has been removed</source>
            <translation>The session has ended</translation>
        </message>
        <message>
            <location line="+29" />
            <source>requset timeout</source>
            <translation>The request timed out</translation>
        </message>
        <message>
            <location line="+230" />
            <source>Device has been removed</source>
            <translation>The device has been removed</translation>
        </message>
        <message>
            <location filename="../QRealMonitorWndTalk.cpp" line="-51" />
            <source>device is talking!</source>
            <translation>The device is talking.</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Other device is  talking!</source>
            <translation>Another device is talking.</translation>
        </message>
        <message>
            <location line="+6" />
            <source>Client is broadcasting !</source>
            <translation>The client is broadcasting.</translation>
        </message>
        <message>
            <location line="+10" />
            <source>Audio is open,can't open soundtalk!</source>
            <translation>Sound is on, so talk cannot start.</translation>
        </message>
        <message>
            <location filename="../QRealMonitorWndTask.cpp" line="+76" />
            <source>Multi-preview, do not save task!</source>
            <translation>A multi-video preview cannot be saved as a task.</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorWndBtnMgr</name>
        <message>
            <location filename="../QRealMonitorWndBtnMgr.cpp" line="+30" />
            <source>close video</source>
            <translation>Close video</translation>
        </message>
        <message>
            <location line="+1" />
            <source>CapturePic</source>
            <translation>Snapshot</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Record</source>
            <translation>Record</translation>
        </message>
        <message>
            <location line="+1" />
            <source>SoundTalk</source>
            <translation>Talk</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <location line="+1" />
            <source>VideoSeise</source>
            <translation>Video adjustment</translation>
        </message>
        <message>
            <location line="+1" />
            <source>QuickPlayBack</source>
            <translation>Instant playback</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Task</source>
            <translation>Task</translation>
        </message>
    </context>
    <context>
        <name>GXM::QSaveTaskCtrl</name>
        <message>
            <location filename="../QSaveTaskCtrl.cpp" line="1" />
            <source>Task save</source>
            <translation>Save a task</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Save video task</source>
            <translation>Save as a video task</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Task name</source>
            <translation>Task name</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Task desc</source>
            <translation>Description</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Be true that the task name is not null or only has space.</source>
            <translation>Enter a task name that is not only spaces.</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Be true that the task Name is not include \%"&amp;&lt;&gt;'</source>
            <translation>A task name cannot hold any of \ % " &amp; &lt; &gt; '.</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Be true that the task descript is not include \%"&amp;&lt;&gt;'</source>
            <translation>A task description cannot hold any of \ % " &amp; &lt; &gt; '.</translation>
        </message>
        <message>
            <location line="+1" />
            <source>task cannot be renamed!</source>
            <translation>Another task has this name; choose another.</translation>
        </message>
        <message>
            <location line="+1" />
            <source>task name is not longer than 20!</source>
            <translation>A task name holds at most 20 characters.</translation>
        </message>
        <message>
            <location line="+1" />
            <source>task description is not longer than 80!</source>
            <translation>A task description holds at most 80 characters.</translation>
        </message>
    </context>
    <context>
        <name>GXM::QTalkMediaTranDlg</name>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" line="+36" />
            <source>SoundTalk</source>
            <translation>Talk</translation>
        </message>
        <message>
            <location line="+2" />
            <source>PCM</source>
            <translation>PCM</translation>
        </message>
        <message>
            <location line="+1" />
            <source>G711A</source>
            <translation>G.711 A-law</translation>
        </message>
        <message>
            <location line="+1" />
            <source>G711U</source>
            <translation>G.711 µ-law</translation>
        </message>
        <message>
            <location line="+1" />
            <source>AMR</source>
            <translation>AMR</translation>
        </message>
        <message>
            <location line="+9" />
            <source>Audio Format</source>
            <translation>Audio format</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Bits Per Sample</source>
            <translation>Bits per sample</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Samples Per Second</source>
            <translation>Samples per second</translation>
        </message>
        <message>
            <location line="+1" />
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>QRealMonitorWndBtnMgr</name>
        <message>
            <source>close video</source>
            <translation>Close the video</translation>
        </message>
        <message>
            <source>CapturePic</source>
            <translation>Take a snapshot</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>Record</translation>
        </message>
        <message>
            <source>SoundTalk</source>
            <translation>Talk</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Sound</translation>
        </message>
        <message>
            <source>VideoSeise</source>
            <translation>Lock the video</translation>
        </message>
        <message>
            <source>QuickPlayBack</source>
            <translation>Instant playback</translation>
        </message>
        <message>
            <source>Task</source>
            <translation>Pause the video task</translation>
        </message>
    </context>
    <context>
        <name>GXM::QDevTreeRClickAction</name>
        <message>
            <source>Main Stream</source>
            <translation>Main stream</translation>
        </message>
        <message>
            <source>Assist Stream</source>
            <translation>Sub stream</translation>
        </message>
        <message>
            <source>Third Stream</source>
            <translation>Third stream</translation>
        </message>
        <message>
            <source>Channel Info</source>
            <translation>Channel information</translation>
        </message>
        <message>
            <source>Device Info</source>
            <translation>Device information</translation>
        </message>
        <message>
            <source>Device Status</source>
            <translation>Device status</translation>
        </message>
        <message>
            <source>Multi-video Preview</source>
            <translation>Preview all channels</translation>
        </message>
        <message>
            <source>Reboot Device</source>
            <translation>Restart the device</translation>
        </message>
        <message>
            <source>Start Manual Recording</source>
            <translation>Start manual recording</translation>
        </message>
        <message>
            <source>Stop Manual Recording</source>
            <translation>Stop manual recording</translation>
        </message>
        <message>
            <source>Device Recovery</source>
            <translation>Restore the device</translation>
        </message>
        <message>
            <source>Stop Recovery</source>
            <translation>Stop restoring</translation>
        </message>
        <message>
            <source>Alarm Reset</source>
            <translation>Reset the alarms</translation>
        </message>
        <message>
            <source>Device Configuration</source>
            <translation>Configure the device</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorTrees</name>
        <message>
            <location filename="../QRealMonitorTrees.cpp" line="+50" />
            <source>org</source>
            <translation>All</translation>
        </message>
        <message>
            <location line="+0" />
            <source>fav</source>
            <translation>Saved</translation>
        </message>
        <message>
            <location line="+0" />
            <source>history</source>
            <translation>Recent</translation>
        </message>
    </context>
    <context>
        <name>GXM::QAlarmSendCtrl</name>
        <message>
            <location filename="../QAlarmSendCtrl.cpp" line="+45" />
            <source>Failed to share the video</source>
            <translation>Failed to share the video</translation>
        </message>
        <message>
            <location line="+15" />
            <source>There is no video to share</source>
            <translation>There is no video to share</translation>
        </message>
    </context>
    <context>
        <name>GXM::QUserNotifyDlg</name>
        <message>
            <location filename="../QUserNotifyDlg.cpp" line="+22" />
            <source>Share Video</source>
            <translation>Share video</translation>
        </message>
        <message>
            <location line="+12" />
            <source>user ids, e.g. 3, 7</source>
            <translation>User IDs, e.g. 3, 7</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Receivers</source>
            <translation>Receivers</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <location line="+6" />
            <source>Share</source>
            <translation>Share</translation>
        </message>
        <message>
            <location line="+33" />
            <source>Receivers are user ids above 0</source>
            <translation>Receivers are user ids above 0</translation>
        </message>
    </context>
    <context>
        <name>QRealMonitorCtrl</name>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>RestartDevice failed</source>
            <translation>Restarting the device failed</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>StartManualRecording failed</source>
            <translation>Starting manual recording failed</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>StopManualRecording failed</source>
            <translation>Stopping manual recording failed</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DeviceRecovery failed</source>
            <translation>Restoring the device failed</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>StopRecovery failed</source>
            <translation>Stopping the restore failed</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DeviceAlarmReset failed</source>
            <translation>Resetting the alarms failed</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>GetDeviceInfo failed</source>
            <translation>Reading the device information failed</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>GetDeviceStatusInfo failed</source>
            <translation>Reading the device status failed</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>StartManualRecording successful</source>
            <translation>Manual recording started</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>StopManualRecording successful</source>
            <translation>Manual recording stopped</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DeviceRecovery successful</source>
            <translation>The device was restored</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>StopRecovery successful</source>
            <translation>The restore was stopped</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DeviceAlarmReset successful</source>
            <translation>The alarms were reset</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DeviceReboot successful</source>
            <translation>The device is restarting</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DeviceReboot failed</source>
            <translation>Restarting the device failed</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Get Device Info failed!</source>
            <translation>The device information could not be read.</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DevId:</source>
            <translation>Device ID:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>SN:</source>
            <translation>Serial number:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DevType:</source>
            <translation>Device type:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Manu:</source>
            <translation>Manufacturer:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Model:</source>
            <translation>Model:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Firmware:</source>
            <translation>Firmware:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>MaxCamera:</source>
            <translation>Cameras at most:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>MaxAlarm:</source>
            <translation>Alarm inputs at most:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DiskNum:</source>
            <translation>Disks:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DiskTotal:</source>
            <translation>Disk space:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DiskUsed:</source>
            <translation>Disk space used:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DiskRemained:</source>
            <translation>Disk space free:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DeviceInfo</source>
            <translation>Device information</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Get Device State Info failed!</source>
            <translation>The device status could not be read.</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>OnLine</source>
            <translation>Online</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>OffLine</source>
            <translation>Offline</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>ok</source>
            <translation>Normal</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>error</source>
            <translation>Faulty</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>on</source>
            <translation>On</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>off</source>
            <translation>Off</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>OnDuty</source>
            <translation>Armed</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>OffDuty</source>
            <translation>Disarmed</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Alarm</source>
            <translation>Alarm</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>ONLINE:</source>
            <translation>Online:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>UnKnown</source>
            <translation>Unknown</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Status:</source>
            <translation>Status:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Encode:</source>
            <translation>Encoding:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Record:</source>
            <translation>Recording:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DeviceTime:</source>
            <translation>Device time:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>AlarmNum:</source>
            <translation>Alarms:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>AlarmId:</source>
            <translation>Alarm ID:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>AlarmStatus:</source>
            <translation>Alarm state:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>AlarmId2:</source>
            <translation>Second alarm ID:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>AlarmStatus2:</source>
            <translation>Second alarm state:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DeviceStatusInfo</source>
            <translation>Device status</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Get channel info failed!</source>
            <translation>The channel information could not be read.</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DomainNode(cata or orga)</source>
            <translation>Domain node (catalogue or organisation)</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>vidicon </source>
            <translation>Camera</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Input Switch</source>
            <translation>Switch input</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Output Switch</source>
            <translation>Switch output</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>controllable common ball camera</source>
            <translation>PTZ dome camera</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>common gun camera </source>
            <translation>Bullet camera</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>controllable high ball camera</source>
            <translation>PTZ high-speed dome</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>heigh gun camera</source>
            <translation>High-mounted bullet camera</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>monitor on car</source>
            <translation>Vehicle camera</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>uncontrollable common ball camera</source>
            <translation>Fixed dome camera</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>uncontrollable heigh ball camera</source>
            <translation>Fixed high-speed dome</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>revserved</source>
            <translation>Reserved</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>pary department </source>
            <translation>Government office</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>public plaza</source>
            <translation>Public square</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>TV station</source>
            <translation>TV station</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>finnace framework</source>
            <translation>Financial institution</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>school</source>
            <translation>School</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>service station </source>
            <translation>Service station</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>hospital</source>
            <translation>Hospital</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>station</source>
            <translation>Station</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>travel industry sites </source>
            <translation>Tourist site</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>traffic</source>
            <translation>Traffic</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>marketplace</source>
            <translation>Market</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>kakou</source>
            <translation>Checkpoint</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>other</source>
            <translation>Other</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>unnormal </source>
            <translation>Faulty</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>mending</source>
            <translation>Under repair</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>moving</source>
            <translation>Being moved</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>building</source>
            <translation>Being built</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>poweroff</source>
            <translation>Powered off</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Unknow type</source>
            <translation>Unknown type</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Unknow status</source>
            <translation>Unknown status</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>ResType:</source>
            <translation>Resource type:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>ResSubType:</source>
            <translation>Resource subtype:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>TargetType:</source>
            <translation>Site type:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Manfac:</source>
            <translation>Manufacturer:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DecoderTag:</source>
            <translation>Decoder:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>User:</source>
            <translation>User:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Passwd:</source>
            <translation>Password:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>IP:</source>
            <translation>IP:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Port:</source>
            <translation>Port:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Longitude:</source>
            <translation>Longitude:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Latitude:</source>
            <translation>Latitude:</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>ChannelInfo</source>
            <translation>Channel information</translation>
        </message>
    </context>
</TS>

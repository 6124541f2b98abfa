<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>GXM::QCommonScreenDlg</name>
    <message>
        <location filename="../QCommonScreenDlg.cpp" line="+18"/>
        <source>QCommonScreenDlg</source>
        <translation>Screen</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>No decoder binded</source>
        <translation>No screen has a decoder.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+117"/>
        <source>Device is offline</source>
        <translation>The device is offline.</translation>
    </message>
    <message>
        <location line="-114"/>
        <location line="+117"/>
        <source>No video binded</source>
        <translation>No video bound</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>%d video binded</source>
        <translation>%d videos bound</translation>
    </message>
</context>
<context>
    <name>GXM::QCommonTitleDlg</name>
    <message>
        <location filename="../QCommonTitleDlg.cpp" line="+28"/>
        <source>QCommonTitleDlg</source>
        <translation>Screen title</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ScreenName</source>
        <translation>Screen</translation>
    </message>
</context>
<context>
    <name>GXM::QOpenWndTitleDlg</name>
    <message>
        <location line="+19"/>
        <source>QOpenWndTitleDlg</source>
        <translation>Window title</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>WndTitle</source>
        <translation>Window</translation>
    </message>
</context>
<context>
    <name>GXM::QTVWallOpenWndDlg</name>
    <message>
        <location filename="../QTVWallOpenWndDlg.cpp" line="+25"/>
        <source>QTVWallOpenWndDlg</source>
        <translation>Window</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Device is offline</source>
        <translation>The device is offline.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%d video binded</source>
        <translation>%d videos bound</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No video binded</source>
        <translation>No video bound</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../QCommonTitleDlg.cpp" line="+2"/>
        <source>Clear</source>
        <translation>Clear the screen</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../QOpenWndTitleDlg.cpp" line="+1"/>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <location line="+86"/>
        <location filename="../QOpenWndTitleDlg.cpp" line="+113"/>
        <source>task start</source>
        <translation>Task started</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../QOpenWndTitleDlg.cpp" line="+0"/>
        <source>task stop</source>
        <translation>Task stopped</translation>
    </message>
    <message>
        <location filename="../QOpenWndTitleDlg.cpp" line="-130"/>
        <location line="+47"/>
        <source>max window</source>
        <translation>Maximise window</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>close window</source>
        <translation>Close window</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>full window</source>
        <translation>Fill its member screens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open 4 windows</source>
        <translation>Open 4 windows</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>mim window</source>
        <translation>Restore window</translation>
    </message>
</context>
<context>
    <name>GXM::QGraphicConfigWnd</name>
    <message>
        <source>QGraphicConfigWnd</source>
        <translation>TV Wall</translation>
    </message>
    <message>
        <source>the max open wnd of the screen is</source>
        <translation>The most windows this screen opens is</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Are you sure to clear the information of this screen?</source>
        <translation>Clear the windows and channels of this screen?</translation>
    </message>
</context>
<context>
    <name>GXM::QCommonScreenDlg</name>
</context>
</TS>

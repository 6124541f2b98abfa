<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GXM::QCommonScreenDlg</name>
    <message>
        <location filename="../QCommonScreenDlg.cpp" line="+18"/>
        <source>QCommonScreenDlg</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>No decoder binded</source>
        <translation>未绑定解码器</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+117"/>
        <source>Device is offline</source>
        <translation>设备离线</translation>
    </message>
    <message>
        <location line="-114"/>
        <location line="+117"/>
        <source>No video binded</source>
        <translation>未绑定视频</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>%d video binded</source>
        <translation>已绑定%d路视频</translation>
    </message>
</context>
<context>
    <name>GXM::QCommonTitleDlg</name>
    <message>
        <location filename="../QCommonTitleDlg.cpp" line="+28"/>
        <source>QCommonTitleDlg</source>
        <translation>屏幕标题</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ScreenName</source>
        <translation>屏幕</translation>
    </message>
</context>
<context>
    <name>GXM::QOpenWndTitleDlg</name>
    <message>
        <location line="+19"/>
        <source>QOpenWndTitleDlg</source>
        <translation>窗口标题</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>WndTitle</source>
        <translation>窗口</translation>
    </message>
</context>
<context>
    <name>GXM::QTVWallOpenWndDlg</name>
    <message>
        <location filename="../QTVWallOpenWndDlg.cpp" line="+25"/>
        <source>QTVWallOpenWndDlg</source>
        <translation>窗口</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Device is offline</source>
        <translation>设备离线</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%d video binded</source>
        <translation>已绑定%d路视频</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No video binded</source>
        <translation>未绑定视频</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../QCommonTitleDlg.cpp" line="+2"/>
        <source>Clear</source>
        <translation>清空屏幕</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../QOpenWndTitleDlg.cpp" line="+1"/>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <location line="+86"/>
        <location filename="../QOpenWndTitleDlg.cpp" line="+113"/>
        <source>task start</source>
        <translation>任务已启动</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../QOpenWndTitleDlg.cpp" line="+0"/>
        <source>task stop</source>
        <translation>任务已停止</translation>
    </message>
    <message>
        <location filename="../QOpenWndTitleDlg.cpp" line="-130"/>
        <location line="+47"/>
        <source>max window</source>
        <translation>最大化窗口</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>close window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>full window</source>
        <translation>铺满所在屏幕</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open 4 windows</source>
        <translation>开四个窗口</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>mim window</source>
        <translation>还原窗口</translation>
    </message>
</context>
<context>
    <name>GXM::QGraphicConfigWnd</name>
    <message>
        <source>QGraphicConfigWnd</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>the max open wnd of the screen is</source>
        <translation>该屏幕最多可开窗数为</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>Are you sure to clear the information of this screen?</source>
        <translation>确定清除该屏幕的信息吗？</translation>
    </message>
</context>
<context>
    <name>GXM::QCommonScreenDlg</name>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>GXM::QPlaybackCommonCtrl</name>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>播放</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>暂停</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Single frame</source>
            <translation>单帧</translation>
        </message>
        <message>
            <source>SpeedAdjust</source>
            <translation>调整播放速度</translation>
        </message>
        <message>
            <source>CloseAudio</source>
            <translation>关闭声音</translation>
        </message>
        <message>
            <source>OpenAudio</source>
            <translation>打开声音</translation>
        </message>
        <message>
            <source>Querying record,please wait!</source>
            <translation>正在查询录像，请稍候！</translation>
        </message>
        <message>
            <source>There are no records!</source>
            <translation>没有录像！</translation>
        </message>
        <message>
            <source>Query record failed!</source>
            <translation>查询录像失败！</translation>
        </message>
        <message>
            <source>No right to playback</source>
            <translation>没有回放权限</translation>
        </message>
        <message>
            <source>Playback failed</source>
            <translation>回放失败</translation>
        </message>
        <message>
            <source>Device Delete</source>
            <translation>设备已删除</translation>
        </message>
        <message>
            <source>Device is offline</source>
            <translation>设备不在线</translation>
        </message>
        <message>
            <source>CMS is offline</source>
            <translation>CMS 已离线</translation>
        </message>
        <message>
            <source>No record at this time</source>
            <translation>该时间没有录像</translation>
        </message>
</context>
<context>
    <name>QObject</name>
        <message>
            <source>Device Records</source>
            <translation>设备录像</translation>
        </message>
        <message>
            <source>Center Records</source>
            <translation>中心录像</translation>
        </message>
        <message>
            <source>Querying now,cancel or not!</source>
            <translation>正在查询，是否取消？</translation>
        </message>
        <message>
            <source>Snap pic Succeed</source>
            <translation>抓图成功</translation>
        </message>
        <message>
            <source>Snap pic Failed</source>
            <translation>抓图失败</translation>
        </message>
</context>
<context>
    <name>QMultiPlaybackCommonctrl</name>
        <message>
            <source>QMultiPlaybackCommonctrl</source>
            <translation>录像回放</translation>
        </message>
</context>
<context>
    <name>GXM::QComPlaybackBtn</name>
        <message>
            <source>Audio</source>
            <translation>音频</translation>
        </message>
        <message>
            <source>CapturePic</source>
            <translation>抓图</translation>
        </message>
</context>
</TS>

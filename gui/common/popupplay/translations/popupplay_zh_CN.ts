<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>QPlaybackCommonCtrl</name>
        <message>
            <source>Dialog</source>
            <translation>录像回放</translation>
        </message>
</context>
<context>
    <name>GXM::QPlaybackCommonCtrl</name>
        <message>
            <source>The record server refused to play the record</source>
            <translation>录像服务器拒绝播放该录像</translation>
        </message>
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
            <source>FrameForward</source>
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
            <source>No right to playback</source>
            <translation>没有回放权限</translation>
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
        <message>
            <source>Requesting Playback</source>
            <translation>正在请求回放</translation>
        </message>
        <message>
            <source>No Record</source>
            <translation>没有录像</translation>
        </message>
        <message>
            <source>Query busy</source>
            <translation>查询繁忙</translation>
        </message>
        <message>
            <source>Query time out</source>
            <translation>查询超时</translation>
        </message>
        <message>
            <source>Fail to send command</source>
            <translation>发送命令失败</translation>
        </message>
        <message>
            <source>Offline</source>
            <translation>离线</translation>
        </message>
        <message>
            <source>Fail to query</source>
            <translation>查询失败</translation>
        </message>
        <message>
            <source>Query with invalid parameter</source>
            <translation>查询参数无效</translation>
        </message>
        <message>
            <source>Query Error Reasson:</source>
            <translation>查询失败：</translation>
        </message>
        <message>
            <source>Fail to parse protocol</source>
            <translation>协议解析失败</translation>
        </message>
        <message>
            <source>Fail to send data</source>
            <translation>发送数据失败</translation>
        </message>
        <message>
            <source>Net connect fails</source>
            <translation>网络连接失败</translation>
        </message>
        <message>
            <source>Already login</source>
            <translation>已经登录</translation>
        </message>
        <message>
            <source>Already logout</source>
            <translation>已经注销</translation>
        </message>
        <message>
            <source>Fail to parse XML</source>
            <translation>XML 解析失败</translation>
        </message>
        <message>
            <source>Unknow Device</source>
            <translation>未知设备</translation>
        </message>
        <message>
            <source>Unknow Channel</source>
            <translation>未知通道</translation>
        </message>
        <message>
            <source>RTSP connect fails</source>
            <translation>RTSP 连接失败</translation>
        </message>
        <message>
            <source>RTP listening fails</source>
            <translation>RTP 监听失败</translation>
        </message>
        <message>
            <source>RTP connect fails</source>
            <translation>RTP 连接失败</translation>
        </message>
        <message>
            <source>RTSP transport fails</source>
            <translation>RTSP 传输失败</translation>
        </message>
        <message>
            <source>Command has been canceled</source>
            <translation>命令已取消</translation>
        </message>
        <message>
            <source>Unknow Session</source>
            <translation>未知会话</translation>
        </message>
        <message>
            <source>SS service unavaliable</source>
            <translation>存储服务不可用</translation>
        </message>
        <message>
            <source>service no register</source>
            <translation>服务未注册</translation>
        </message>
        <message>
            <source>SS service reconnect</source>
            <translation>存储服务正在重连</translation>
        </message>
        <message>
            <source>Playback Error Reason:</source>
            <translation>回放失败：</translation>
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

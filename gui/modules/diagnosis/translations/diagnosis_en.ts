<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>GXM::QDiagnoseKinds</name>
    <message>
        <source>hightLight</source>
        <translation>Too bright</translation>
    </message>
    <message>
        <source>lowLight</source>
        <translation>Too dark</translation>
    </message>
    <message>
        <source>colourCast</source>
        <translation>Colour cast</translation>
    </message>
    <message>
        <source>contrast</source>
        <translation>Low contrast</translation>
    </message>
    <message>
        <source>resolution</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>videoLost</source>
        <translation>Video lost</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>waring</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>abnormal</source>
        <translation>Abnormal</translation>
    </message>
    <message>
        <source>devoffline</source>
        <translation>Device offline</translation>
    </message>
    <message>
        <source>unknow</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>GXM::QDiagnoseChnList</name>
    <message>
        <source>show</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Choose a channel first.</source>
        <translation>Choose a channel first.</translation>
    </message>
    <message>
        <source>alltype</source>
        <translation>All channels</translation>
    </message>
    <message>
        <source>abnormalonly</source>
        <translation>Abnormal only</translation>
    </message>
    <message>
        <source>query</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>keyword</source>
        <translation>Keyword</translation>
    </message>
    <message>
        <source>showtype</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>No channel of this node has a verdict.</source>
        <translation>No channel of this node has a verdict.</translation>
    </message>
    <message>
        <source>No channel matches the filter.</source>
        <translation>No channel matches the filter.</translation>
    </message>
    <message>
        <source>The list stops at a channel this client does not know: %1 verdict(s) not shown.</source>
        <translation>The list stops at a channel this client does not know: %1 verdict(s) not shown.</translation>
    </message>
    <message>
        <source>allresult</source>
        <translation>All results</translation>
    </message>
    <message>
        <source>succeed</source>
        <translation>Diagnosed</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>Not diagnosed</translation>
    </message>
    <message>
        <source>Whether the shown items could be diagnosed</source>
        <translation>Whether the shown items could be diagnosed</translation>
    </message>
    <message>
        <source>actionstatue</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>chnName</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>devName</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>QDiagnoseChnList</source>
        <translation>Channel list</translation>
    </message>
    <message>
        <source>hight</source>
        <translation>Too bright</translation>
    </message>
    <message>
        <source>low</source>
        <translation>Too dark</translation>
    </message>
    <message>
        <source>color</source>
        <translation>Colour cast</translation>
    </message>
    <message>
        <source>contrast</source>
        <translation>Low contrast</translation>
    </message>
    <message>
        <source>resultion</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>vidoelost</source>
        <translation>Video lost</translation>
    </message>
</context>
<context>
    <name>GXM::QDiagnoseRetStat</name>
    <message>
        <source>query</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>labnote</source>
        <translation>Findings</translation>
    </message>
    <message>
        <source>keyword</source>
        <translation>Keyword</translation>
    </message>
    <message>
        <source>type</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>cartogram</source>
        <translation>Abnormal channels by item</translation>
    </message>
    <message>
        <source>note</source>
        <translation>(of the node chosen on the right)</translation>
    </message>
    <message>
        <source>No abnormal finding for this node.</source>
        <translation>No abnormal finding for this node.</translation>
    </message>
    <message>
        <source>%1 of %2 finding(s) shown.</source>
        <translation>%1 of %2 finding(s) shown.</translation>
    </message>
    <message>
        <source>item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>chnName</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>devName</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>chnCount</source>
        <translation>Number of channels</translation>
    </message>
    <message>
        <source>QDiagnoseRetStat</source>
        <translation>Diagnosis results</translation>
    </message>
    <message>
        <source>The list stops at a channel this client does not know: %1 finding(s) not shown.</source>
        <translation>The list stops at a channel this client does not know: %1 finding(s) not shown.</translation>
    </message>
</context>
<context>
    <name>GXM::QVideoDiagnoseCtrl</name>
    <message>
        <source>ChannelList</source>
        <translation>Channel list</translation>
    </message>
    <message>
        <source>DiagnoseResult</source>
        <translation>Diagnosis results</translation>
    </message>
    <message>
        <source>The diagnosis results cannot be asked for now.</source>
        <translation>The diagnosis results cannot be asked for now.</translation>
    </message>
    <message>
        <source>QVideoDiagnoseCtrl</source>
        <translation>Video diagnosis</translation>
    </message>
</context>
<context>
    <name>GXM::QVideoDiagnose</name>
</context>
<context>
    <name>GXM::QBarChart</name>
    <message>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
</context>
<context>
    <name>GXM::QDiagnoseHistoryInfo</name>
    <message>
        <source>chnHisInfo</source>
        <translation>History of the channel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Abnormal verdicts</source>
        <translation>Abnormal verdicts</translation>
    </message>
    <message>
        <source>The history cannot be asked for now.</source>
        <translation>The history cannot be asked for now.</translation>
    </message>
    <message>
        <source>Asking the server...</source>
        <translation>Asking the server...</translation>
    </message>
    <message>
        <source>%1 verdict(s).</source>
        <translation>%1 verdict(s).</translation>
    </message>
    <message>
        <source>QDiagnoseHistoryInfo</source>
        <translation>Diagnosis history</translation>
    </message>
    <message>
        <source>chnname</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>devname</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>query</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>begintime</source>
        <translation>From</translation>
    </message>
    <message>
        <source>endtime</source>
        <translation>To</translation>
    </message>
    <message>
        <source>showresult</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>actionstatue</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>show</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>chnCount</source>
        <translation>Abnormal verdicts of the channel by item</translation>
    </message>
    <message>
        <source>Tablist</source>
        <translation>Verdicts</translation>
    </message>
    <message>
        <source>Tabresult</source>
        <translation>Abnormal count</translation>
    </message>
    <message>
        <source>This channel has no verdict.</source>
        <translation>This channel has no verdict.</translation>
    </message>
    <message>
        <source>No verdict matches the filter.</source>
        <translation>No verdict matches the filter.</translation>
    </message>
    <message>
        <source>begtime is large than endtime!</source>
        <translation>The begin time is later than the end time.</translation>
    </message>
    <message>
        <source>hight</source>
        <translation>Too bright</translation>
    </message>
    <message>
        <source>low</source>
        <translation>Too dark</translation>
    </message>
    <message>
        <source>color</source>
        <translation>Colour cast</translation>
    </message>
    <message>
        <source>contrast</source>
        <translation>Low contrast</translation>
    </message>
    <message>
        <source>resultion</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>vidoelost</source>
        <translation>Video lost</translation>
    </message>
</context>
<context>
    <name>GXM::QZRTableView</name>
    <message>
        <source>chnHisInfo</source>
        <translation>History of the channel</translation>
    </message>
    <message>
        <source>realplay</source>
        <translation>Live video</translation>
    </message>
    <message>
        <source>playback</source>
        <translation>Playback</translation>
    </message>
</context>
<context>
    <name>GXM::QRealWnd</name>
    <message>
        <source>realplay</source>
        <translation>Live video</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>chnName</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>devName</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>The server connection was lost</source>
        <translation>The server connection was lost</translation>
    </message>
    <message>
        <source>No right to watch this channel</source>
        <translation>No right to watch this channel</translation>
    </message>
    <message>
        <source>Device has been removed</source>
        <translation>The device has been removed.</translation>
    </message>
    <message>
        <source>Live video is not available</source>
        <translation>Live video is not available</translation>
    </message>
    <message>
        <source>The video was closed</source>
        <translation>The video was closed</translation>
    </message>
    <message>
        <source>The live video could not be requested</source>
        <translation>The live video could not be requested</translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation>The device is offline.</translation>
    </message>
    <message>
        <source>QRealWnd</source>
        <translation>Live video</translation>
    </message>
</context>
<context>
    <name>GXM::QPlaybackBtn</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>GXM::QPlaybackWnd</name>
    <message>
        <source>chnName</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>devName</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>playbackTime</source>
        <translation>Played:</translation>
    </message>
    <message>
        <source>The playback was closed</source>
        <translation>The playback was closed</translation>
    </message>
    <message>
        <source>The server connection was lost</source>
        <translation>The server connection was lost</translation>
    </message>
    <message>
        <source>No right to playback</source>
        <translation>You have no right to play back this channel.</translation>
    </message>
    <message>
        <source>Playback is not available</source>
        <translation>Playback is not available</translation>
    </message>
    <message>
        <source>Query busy</source>
        <translation>Another query is still running</translation>
    </message>
    <message>
        <source>Query time out</source>
        <translation>The query timed out</translation>
    </message>
    <message>
        <source>Fail to send command</source>
        <translation>The query could not be sent</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>No records</translation>
    </message>
    <message>
        <source>Fail to query</source>
        <translation>The query failed</translation>
    </message>
    <message>
        <source>Query with invalid parameter</source>
        <translation>The query's parameters are not valid</translation>
    </message>
    <message>
        <source>Query Error Reason:</source>
        <translation>Query Error Reason:</translation>
    </message>
    <message>
        <source>Fail to parse protocol</source>
        <translation>The server's answer could not be read.</translation>
    </message>
    <message>
        <source>Fail to send data</source>
        <translation>The request could not be sent</translation>
    </message>
    <message>
        <source>Net connect fails</source>
        <translation>The network connection failed</translation>
    </message>
    <message>
        <source>Already login</source>
        <translation>Already logged in</translation>
    </message>
    <message>
        <source>Already logout</source>
        <translation>Already logged out</translation>
    </message>
    <message>
        <source>Fail to parse XML</source>
        <translation>The reply's XML could not be read</translation>
    </message>
    <message>
        <source>Unknow Device</source>
        <translation>Unknown device</translation>
    </message>
    <message>
        <source>Unknow Channel</source>
        <translation>Unknown channel</translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation>The device is offline.</translation>
    </message>
    <message>
        <source>RTSP connect fails</source>
        <translation>The RTSP connection failed</translation>
    </message>
    <message>
        <source>RTP listening fails</source>
        <translation>Listening for RTP failed</translation>
    </message>
    <message>
        <source>RTP connect fails</source>
        <translation>The RTP connection failed</translation>
    </message>
    <message>
        <source>RTSP transport fails</source>
        <translation>The RTSP transport failed</translation>
    </message>
    <message>
        <source>Command has been canceled</source>
        <translation>The command was cancelled</translation>
    </message>
    <message>
        <source>Unknow Session</source>
        <translation>Unknown session</translation>
    </message>
    <message>
        <source>SS service unavaliable</source>
        <translation>The storage service is unavailable</translation>
    </message>
    <message>
        <source>service no register</source>
        <translation>The service is not registered</translation>
    </message>
    <message>
        <source>SS service reconnect</source>
        <translation>The storage service is reconnecting</translation>
    </message>
    <message>
        <source>Playback Error Reason:</source>
        <translation>Playback failed: </translation>
    </message>
    <message>
        <source>QPlaybackWnd</source>
        <translation>Playback</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>alltype</source>
        <translation>All verdicts</translation>
    </message>
    <message>
        <source>abnormalonly</source>
        <translation>Abnormal only</translation>
    </message>
    <message>
        <source>allresult</source>
        <translation>All results</translation>
    </message>
    <message>
        <source>succeed</source>
        <translation>Diagnosed</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>Not diagnosed</translation>
    </message>
    <message>
        <source>all</source>
        <translation>All</translation>
    </message>
    <message>
        <source>hightLight</source>
        <translation>Too bright</translation>
    </message>
    <message>
        <source>lowLight</source>
        <translation>Too dark</translation>
    </message>
    <message>
        <source>colourCast</source>
        <translation>Colour cast</translation>
    </message>
    <message>
        <source>contrast</source>
        <translation>Low contrast</translation>
    </message>
    <message>
        <source>resolution</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>videoLost</source>
        <translation>Video lost</translation>
    </message>
</context>
<context>
    <name>GXM::QCalendarCtrlEx</name>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>GXM::ZRQwtPlotCanvasBar</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>GXM::QVerdictColumn</name>
    <message>
        <source>hight:</source>
        <translation>Too bright</translation>
    </message>
    <message>
        <source>low:</source>
        <translation>Too dark</translation>
    </message>
    <message>
        <source>color:</source>
        <translation>Colour cast</translation>
    </message>
    <message>
        <source>contrast:</source>
        <translation>Low contrast</translation>
    </message>
    <message>
        <source>resultion:</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>vidoelost:</source>
        <translation>Video lost</translation>
    </message>
</context>
</TS>

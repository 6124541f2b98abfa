<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>GXM::QDiagnoseKinds</name>
    <message>
        <source>Too bright</source>
        <translation>过亮</translation>
    </message>
    <message>
        <source>Too dark</source>
        <translation>过暗</translation>
    </message>
    <message>
        <source>Colour cast</source>
        <translation>偏色</translation>
    </message>
    <message>
        <source>Low contrast</source>
        <translation>对比度低</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Video lost</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Device offline</source>
        <translation>设备离线</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>GXM::QDiagnoseChnList</name>
    <message>
        <source>Items</source>
        <translation>诊断项</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>Choose a channel first.</source>
        <translation>请先选择通道。</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>全部通道</translation>
    </message>
    <message>
        <source>Abnormal only</source>
        <translation>仅异常</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>关键字</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>诊断结果</translation>
    </message>
    <message>
        <source>No channel of this node has a verdict.</source>
        <translation>该节点下没有通道的诊断结果。</translation>
    </message>
    <message>
        <source>No channel matches the filter.</source>
        <translation>没有符合条件的通道。</translation>
    </message>
    <message>
        <source>The list stops at a channel this client does not know: %1 verdict(s) not shown.</source>
        <translation>列表停在本客户端未知的通道处：%1 条诊断结果未显示。</translation>
    </message>
    <message>
        <source>All results</source>
        <translation>全部结果</translation>
    </message>
    <message>
        <source>Diagnosed</source>
        <translation>诊断成功</translation>
    </message>
    <message>
        <source>Not diagnosed</source>
        <translation>诊断失败</translation>
    </message>
    <message>
        <source>Whether the shown items could be diagnosed</source>
        <translation>所显示的诊断项是否诊断成功</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>诊断结果</translation>
    </message>
    <message>
        <source>time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>chnName</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>devName</source>
        <translation>设备名称</translation>
    </message>
</context>
<context>
    <name>GXM::QDiagnoseRetStat</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>异常记录</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>关键字</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>诊断项</translation>
    </message>
    <message>
        <source>Abnormal channels by item</source>
        <translation>各诊断项异常通道统计</translation>
    </message>
    <message>
        <source>Unknown channel</source>
        <translation>未知通道</translation>
    </message>
    <message>
        <source>No abnormal finding for this node.</source>
        <translation>该节点下没有异常记录。</translation>
    </message>
    <message>
        <source>%1 of %2 finding(s) shown.</source>
        <translation>显示 %1 条，共 %2 条异常记录。</translation>
    </message>
    <message>
        <source>item</source>
        <translation>诊断项</translation>
    </message>
    <message>
        <source>chnName</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>devName</source>
        <translation>设备名称</translation>
    </message>
</context>
<context>
    <name>GXM::QVideoDiagnoseCtrl</name>
    <message>
        <source>ChannelList</source>
        <translation>通道列表</translation>
    </message>
    <message>
        <source>DiagnoseResult</source>
        <translation>诊断结果</translation>
    </message>
    <message>
        <source>The diagnosis results cannot be asked for now.</source>
        <translation>暂时无法查询诊断结果。</translation>
    </message>
</context>
<context>
    <name>GXM::QVideoDiagnose</name>
    <message>
        <source>The server could not give the channel's history (%1).</source>
        <translation>服务器未能返回该通道的历史记录（%1）。</translation>
    </message>
    <message>
        <source>The server could not give the channels' verdicts (%1).</source>
        <translation>服务器未能返回通道诊断结果（%1）。</translation>
    </message>
    <message>
        <source>The server could not give the abnormal report (%1).</source>
        <translation>服务器未能返回异常报告（%1）。</translation>
    </message>
</context>
<context>
    <name>GXM::QDiagnoseBarChart</name>
    <message>
        <source>Channels</source>
        <translation>通道数</translation>
    </message>
</context>
<context>
    <name>GXM::QDiagnoseHistoryInfo</name>
    <message>
        <source>Abnormal verdicts</source>
        <translation>异常次数</translation>
    </message>
    <message>
        <source>The history cannot be asked for now.</source>
        <translation>暂时无法查询历史记录。</translation>
    </message>
    <message>
        <source>Asking the server...</source>
        <translation>正在查询服务器...</translation>
    </message>
    <message>
        <source>%1 verdict(s).</source>
        <translation>共 %1 条诊断记录。</translation>
    </message>
    <message>
        <source>QDiagnoseHistoryInfo</source>
        <translation>诊断历史</translation>
    </message>
    <message>
        <source>chnname</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>devname</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>query</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>begintime</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>endtime</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>showresult</source>
        <translation>显示结果</translation>
    </message>
    <message>
        <source>actionstatue</source>
        <translation>执行状态</translation>
    </message>
    <message>
        <source>show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>chnCount</source>
        <translation>通道各项异常次数</translation>
    </message>
    <message>
        <source>Tablist</source>
        <translation>诊断列表</translation>
    </message>
    <message>
        <source>Tabresult</source>
        <translation>统计结果</translation>
    </message>
    <message>
        <source>This channel has no verdict.</source>
        <translation>该通道没有诊断结果。</translation>
    </message>
    <message>
        <source>No verdict matches the filter.</source>
        <translation>没有符合条件的诊断结果。</translation>
    </message>
    <message>
        <source>begtime is large than endtime!</source>
        <translation>开始时间大于结束时间！</translation>
    </message>
</context>
<context>
    <name>GXM::QZRTableView</name>
    <message>
        <source>History of the channel</source>
        <translation>通道历史</translation>
    </message>
    <message>
        <source>Live video</source>
        <translation>实时视频</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>录像回放</translation>
    </message>
</context>
<context>
    <name>GXM::QRealWnd</name>
    <message>
        <source>Live video</source>
        <translation>实时视频</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>设备：</translation>
    </message>
    <message>
        <source>The server connection was lost</source>
        <translation>与服务器的连接已断开</translation>
    </message>
    <message>
        <source>No right to watch this channel</source>
        <translation>没有查看该通道的权限</translation>
    </message>
    <message>
        <source>Device has been removed</source>
        <translation>设备已被删除</translation>
    </message>
    <message>
        <source>Live video is not available</source>
        <translation>实时视频不可用</translation>
    </message>
    <message>
        <source>The video was closed</source>
        <translation>视频已关闭</translation>
    </message>
    <message>
        <source>The live video could not be requested</source>
        <translation>无法请求实时视频</translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation>设备离线</translation>
    </message>
</context>
<context>
    <name>GXM::QPlaybackBtn</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>GXM::QPlaybackWnd</name>
    <message>
        <source>Playback</source>
        <translation>录像回放</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>设备：</translation>
    </message>
    <message>
        <source>Verdict time:</source>
        <translation>诊断时间：</translation>
    </message>
    <message>
        <source>Played span:</source>
        <translation>回放时段：</translation>
    </message>
    <message>
        <source>The playback was closed</source>
        <translation>回放已关闭</translation>
    </message>
    <message>
        <source>The server connection was lost</source>
        <translation>与服务器的连接已断开</translation>
    </message>
    <message>
        <source>No right to playback</source>
        <translation>没有回放权限</translation>
    </message>
    <message>
        <source>Playback is not available</source>
        <translation>无法回放</translation>
    </message>
    <message>
        <source>Query busy</source>
        <translation>查询忙</translation>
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
        <source>No Record</source>
        <translation>没有录像</translation>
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
        <source>Query Error Reason:</source>
        <translation>查询错误原因：</translation>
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
        <translation>XML解析失败</translation>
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
        <source>Device is offline</source>
        <translation>设备离线</translation>
    </message>
    <message>
        <source>RTSP connect fails</source>
        <translation>RTSP连接失败</translation>
    </message>
    <message>
        <source>RTP listening fails</source>
        <translation>RTP监听失败</translation>
    </message>
    <message>
        <source>RTP connect fails</source>
        <translation>RTP连接失败</translation>
    </message>
    <message>
        <source>RTSP transport fails</source>
        <translation>RTSP传输失败</translation>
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
        <translation>存储服务重连</translation>
    </message>
    <message>
        <source>Playback Error Reason:</source>
        <translation>回放错误原因：</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>alltype</source>
        <translation>全部类型</translation>
    </message>
    <message>
        <source>abnormalonly</source>
        <translation>仅异常</translation>
    </message>
    <message>
        <source>allresult</source>
        <translation>全部结果</translation>
    </message>
    <message>
        <source>succeed</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>GXM::QCalendarCtrlEx</name>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>清空</translation>
    </message>
</context>
<context>
    <name>GXM::ZRQwtPlotCanvasBar</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>GXM::QTalkMonitorCtrl</name>
        <message>
            <source>SoundTalk</source>
            <translation>对讲中</translation>
        </message>
        <message>
            <source>BroadCast</source>
            <translation>广播</translation>
        </message>
        <message>
            <source>Not Opened</source>
            <translation>未打开</translation>
        </message>
        <message>
            <source>Requesting</source>
            <translation>请求中</translation>
        </message>
        <message>
            <source>Opened</source>
            <translation>已打开</translation>
        </message>
        <message>
            <source>Fail to open</source>
            <translation>打开失败</translation>
        </message>
        <message>
            <source>Talk Exception</source>
            <translation>对讲异常</translation>
        </message>
        <message>
            <source>Sequence</source>
            <translation>序号</translation>
        </message>
        <message>
            <source>Device Name</source>
            <translation>设备名称</translation>
        </message>
        <message>
            <source>Location</source>
            <translation>位置</translation>
        </message>
        <message>
            <source>Device Type</source>
            <translation>设备类型</translation>
        </message>
        <message>
            <source>State</source>
            <translation>状态</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>声音</translation>
        </message>
        <message>
            <source>Broadcast list is full!</source>
            <translation>广播列表已满！</translation>
        </message>
        <message>
            <source>Please Select one device!</source>
            <translation>请先选择设备！</translation>
        </message>
        <message>
            <source>Device is soundtalking</source>
            <translation>设备正在对讲</translation>
        </message>
        <message>
            <source>Client is broadcasting!</source>
            <translation>客户端正在广播！</translation>
        </message>
        <message>
            <source>Audio is open,can't broadcast!</source>
            <translation>音频已打开，无法广播！</translation>
        </message>
        <message>
            <source>Fail to broadcast!</source>
            <translation>广播失败！</translation>
        </message>
        <message>
            <source>DVR</source>
            <translation>DVR</translation>
        </message>
        <message>
            <source>IPC</source>
            <translation>IPC</translation>
        </message>
        <message>
            <source>NVS</source>
            <translation>NVS</translation>
        </message>
        <message>
            <source>MCD</source>
            <translation>MCD</translation>
        </message>
        <message>
            <source>MDVR</source>
            <translation>MDVR</translation>
        </message>
        <message>
            <source>NVR</source>
            <translation>NVR</translation>
        </message>
        <message>
            <source>SVR</source>
            <translation>SVR</translation>
        </message>
        <message>
            <source>PCNVR</source>
            <translation>PCNVR</translation>
        </message>
        <message>
            <source>EVS</source>
            <translation>EVS</translation>
        </message>
        <message>
            <source>BIGSCREEN</source>
            <translation>大屏</translation>
        </message>
        <message>
            <source>NVD</source>
            <translation>NVD</translation>
        </message>
        <message>
            <source>SNVD</source>
            <translation>SNVD</translation>
        </message>
        <message>
            <source>UDS</source>
            <translation>UDS</translation>
        </message>
        <message>
            <source>K8</source>
            <translation>K8</translation>
        </message>
        <message>
            <source>NVRPRO</source>
            <translation>NVRPRO</translation>
        </message>
        <message>
            <source>ISD</source>
            <translation>ISD</translation>
        </message>
        <message>
            <source>IVS_B</source>
            <translation>IVS_B</translation>
        </message>
        <message>
            <source>IVS_V</source>
            <translation>IVS_V</translation>
        </message>
        <message>
            <source>IVS_FR</source>
            <translation>IVS_FR</translation>
        </message>
        <message>
            <source>IVS_PC</source>
            <translation>IVS_PC</translation>
        </message>
        <message>
            <source>CAPTURE</source>
            <translation>抓拍机</translation>
        </message>
        <message>
            <source>SPEED</source>
            <translation>测速仪</translation>
        </message>
        <message>
            <source>TRAFFIC_LIGHT</source>
            <translation>信号灯</translation>
        </message>
        <message>
            <source>INCORPORATE</source>
            <translation>一体机</translation>
        </message>
        <message>
            <source>QTalkMonitorCtrl</source>
            <translation>对讲</translation>
        </message>
        <message>
            <source>Broadcasting List</source>
            <translation>广播列表</translation>
        </message>
        <message>
            <source>Soundtalk is free now</source>
            <translation>请选择设备并开始对讲。</translation>
        </message>
        <message>
            <source>Device is offline!</source>
            <translation>设备离线！</translation>
        </message>
        <message>
            <source>Device is soundtalking!</source>
            <translation>该设备正在对讲！</translation>
        </message>
        <message>
            <source>Other device is soundtalking!</source>
            <translation>其他设备正在对讲！</translation>
        </message>
        <message>
            <source>Client is broadcasting, can not talk!</source>
            <translation>客户端正在广播，无法对讲！</translation>
        </message>
        <message>
            <source>Audio is open,can't open soundtalk!</source>
            <translation>音频已打开，无法开启对讲！</translation>
        </message>
        <message>
            <source>Fail to open SoundTalk!</source>
            <translation>开启对讲失败！</translation>
        </message>
        <message>
            <source>%1
%2,  %3
%4:  %5
%6:  %7
%8:  %9</source>
            <translation>%1
%2，%3
%4：%5
%6：%7
%8：%9</translation>
        </message>
        <message>
            <source>Fail to open SoundTalk</source>
            <translation>开启对讲失败</translation>
        </message>
        <message>
            <source>Wrong Paramete</source>
            <translation>参数错误</translation>
        </message>
        <message>
            <source>Commendatory Parameter</source>
            <translation>推荐参数</translation>
        </message>
        <message>
            <source>Sampling Frequency</source>
            <translation>采样频率</translation>
        </message>
        <message>
            <source>Sampling Bits</source>
            <translation>采样位数</translation>
        </message>
        <message>
            <source>Audio Format</source>
            <translation>音频格式</translation>
        </message>
        <message>
            <source>%1
%2</source>
            <translation>%1
%2</translation>
        </message>
        <message>
            <source>Device is SoundTalking</source>
            <translation>设备正在对讲</translation>
        </message>
        <message>
            <source>%1
%2:  %3.</source>
            <translation>%1
%2：%3。</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>错误码</translation>
        </message>
        <message>
            <source>Succeed to open SoundTalk</source>
            <translation>开启对讲成功</translation>
        </message>
        <message>
            <source>Fail to close SoundTalk</source>
            <translation>关闭对讲失败</translation>
        </message>
        <message>
            <source>Succeed to close SoundTalk</source>
            <translation>关闭对讲成功</translation>
        </message>
        <message>
            <source>%1:%2   %3:%4       %5</source>
            <translation>%3：%4   %1：%2   %5</translation>
        </message>
        <message>
            <source>%1:%2   %3:%4    %5</source>
            <translation>%3：%4   %1：%2   %5</translation>
        </message>
        <message>
            <source>Device IP</source>
            <translation>设备IP</translation>
        </message>
        <message>
            <source>SoundTalking</source>
            <translation>正在对讲</translation>
        </message>
        <message>
            <source>is request SoundTalk</source>
            <translation>正在请求对讲</translation>
        </message>
        <message>
            <source>Client is broadcasting</source>
            <translation>客户端正在广播</translation>
        </message>
        <message>
            <source>No device right</source>
            <translation>您已无权查看此通道。</translation>
        </message>
</context>
<context>
    <name>QObject</name>
        <message>
            <source>Open SoundTalk</source>
            <translation>开启对讲</translation>
        </message>
        <message>
            <source>Close SoundTalk</source>
            <translation>关闭对讲</translation>
        </message>
        <message>
            <source>Device is offline</source>
            <translation>设备离线</translation>
        </message>
        <message>
            <source>No Right to Talk</source>
            <translation>无对讲权限</translation>
        </message>
        <message>
            <source>Broadcasting,can't add to broadcast list!</source>
            <translation>正在广播，无法修改广播列表！</translation>
        </message>
        <message>
            <source>SMART_IPC</source>
            <translation>智能IPC</translation>
        </message>
        <message>
            <source>SMART_NVR</source>
            <translation>智能NVR</translation>
        </message>
        <message>
            <source>Device have not talk right!</source>
            <translation>您没有此设备的对讲权限。</translation>
        </message>
        <message>
            <source>Opening SoundTalk is timeout</source>
            <translation>开启对讲超时</translation>
        </message>
        <message>
            <source>Soundtalk is free now</source>
            <translation>请选择设备并开始对讲。</translation>
        </message>
</context>
<context>
    <name>QTalkMonitorBar</name>
        <message>
            <source>Mic</source>
            <translation>麦克风</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>扬声器</translation>
        </message>
        <message>
            <source>SoundTalk</source>
            <translation>对讲</translation>
        </message>
        <message>
            <source>BroadCast</source>
            <translation>广播</translation>
        </message>
</context>
<context>
    <name>QTalkMonitorRightPartWnd</name>
        <message>
            <source>SoundTalk</source>
            <translation>对讲</translation>
        </message>
        <message>
            <source>BroadCast</source>
            <translation>广播</translation>
        </message>
        <message>
            <source>org</source>
            <translation>组织</translation>
        </message>
        <message>
            <source>Fav</source>
            <translation>收藏</translation>
        </message>
</context>
<context>
    <name>GXM::QTalkMonitorMenu</name>
        <message>
            <source>Close Video</source>
            <translation>关闭视频</translation>
        </message>
        <message>
            <source>Close All Video</source>
            <translation>关闭全部视频</translation>
        </message>
</context>
<context>
    <name>GXM::QTMRClickAction</name>
        <message>
            <source>Are you sure close all video ?</source>
            <translation>确定关闭全部视频吗？</translation>
        </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>GXM::QTalkMonitorCtrl</name>
        <message>
            <source>org</source>
            <translation>组织</translation>
        </message>
        <message>
            <source>Fav</source>
            <translation>收藏</translation>
        </message>
        <message>
            <source>Close Video</source>
            <translation>关闭视频</translation>
        </message>
        <message>
            <source>Close All Video</source>
            <translation>关闭全部视频</translation>
        </message>
        <message>
            <source>Are you sure close all video ?</source>
            <translation>确定关闭全部视频吗？</translation>
        </message>
        <message>
            <source>SoundTalk</source>
            <translation>对讲</translation>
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
            <translation>请至少选择一个设备！</translation>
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
            <source>Fail to open SoundTalk
Wrong Paramete,  Commendatory Parameter
Sampling Frequency:  %1
Sampling Bits:  %2
Audio Format:  %3</source>
            <translation>打开对讲失败
参数错误，推荐参数
采样频率：  %1
采样位数：  %2
音频格式：  %3</translation>
        </message>
        <message>
            <source>Talk</source>
            <translation>对讲</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>设备</translation>
        </message>
        <message>
            <source>Start talk</source>
            <translation>开始对讲</translation>
        </message>
        <message>
            <source>Stop talk</source>
            <translation>停止对讲</translation>
        </message>
        <message>
            <source>Choose a device and start the talk.</source>
            <translation>请选择设备并开始对讲。</translation>
        </message>
        <message>
            <source>No device of the organisation can talk.</source>
            <translation>组织中没有可对讲的设备。</translation>
        </message>
        <message>
            <source>Choose the device to talk with first.</source>
            <translation>请先选择要对讲的设备。</translation>
        </message>
        <message>
            <source>A talk with %1 is already open.</source>
            <translation>与 %1 的对讲已经打开。</translation>
        </message>
        <message>
            <source>A broadcast is open; stop it before talking with one device.</source>
            <translation>广播正在进行，请先停止广播再与单个设备对讲。</translation>
        </message>
        <message>
            <source>A video's sound is on; turn it off before the talk.</source>
            <translation>视频声音已打开，请先关闭再对讲。</translation>
        </message>
        <message>
            <source>You have no right to talk with %1.</source>
            <translation>您没有与 %1 对讲的权限。</translation>
        </message>
        <message>
            <source>The talk with %1 could not be started.</source>
            <translation>无法开始与 %1 的对讲。</translation>
        </message>
        <message>
            <source>Asking %1 for the talk...</source>
            <translation>正在请求与 %1 对讲...</translation>
        </message>
        <message>
            <source>%1 did not accept the talk.</source>
            <translation>%1 未接受对讲。</translation>
        </message>
        <message>
            <source>Talking with %1</source>
            <translation>正在与 %1 对讲</translation>
        </message>
        <message>
            <source>The talk with %1 has ended.</source>
            <translation>与 %1 的对讲已结束。</translation>
        </message>
        <message>
            <source>The connection to the platform is lost; talk is not possible until it is back.</source>
            <translation>与平台的连接已断开，恢复之前无法对讲。</translation>
        </message>
        <message>
            <source>%1 talks with other audio parameters; asking again with them.</source>
            <translation>%1 使用其他音频参数对讲，正在按这些参数重新请求。</translation>
        </message>
        <message>
            <source>Broadcasting List</source>
            <translation>广播列表</translation>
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
            <source>Please Select one device!</source>
            <translation>请选择一个设备！</translation>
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
</context>
<context>
    <name>GXM::QTalkMonitorBar</name>
        <message>
            <source>Mic</source>
            <translation>麦克风</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>扬声器</translation>
        </message>
</context>
</TS>

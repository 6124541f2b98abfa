<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>GXM::QTalkMonitorCtrl</name>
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
</context>
</TS>

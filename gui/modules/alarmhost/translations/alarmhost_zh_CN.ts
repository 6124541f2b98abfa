<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GXM::QAlarmHostControlWnd</name>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="+124"/>
        <source>Arm</source>
        <translation>布防</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DisArm</source>
        <translation>撤防</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ClearAlarm</source>
        <translation>消警</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HideList</source>
        <translation>隐藏列表</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ShowList</source>
        <translation>显示列表</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmHostCtrl</name>
    <message>
        <location filename="../QAlarmHostCtrl.cpp" line="+25"/>
        <source>QAlarmHostCtrl</source>
        <translation>报警主机</translation>
    </message>
</context>
<context>
    <name>QAlarmHostCtrl</name>
    <message>
        <source>failed</source>
        <translation>失败：</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmHostShowWnd</name>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="+77"/>
        <source>    DevList</source>
        <translation>    设备列表</translation>
    </message>
    <message>
        <location line="+282"/>
        <source>Be sure to check a device first!</source>
        <translation>请先勾选设备！</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>and</source>
        <translation>、</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> dosen&apos;t support clear alarm operation!</source>
        <translation> 不支持消警操作！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> already DisArm!</source>
        <translation> 已经撤防！</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> already Arm!</source>
        <translation> 已经布防！</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DeviceName:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <source>IPAddress:%0</source>
        <translation>IP地址：%0</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+18"/>
        <source>Status:Arm
</source>
        <translation>状态：布防
</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+18"/>
        <source>Status:DisArm
</source>
        <translation>状态：撤防
</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+10"/>
        <source>Status:OffLine
</source>
        <translation>状态：离线
</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>AreaName:</source>
        <translation>防区名称：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AreaNo:%0</source>
        <translation>防区号：%0</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Status:Alarm
</source>
        <translation>状态：报警
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status:ByPass
</source>
        <translation>状态：旁路
</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmHostTitleControlWnd</name>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="-74"/>
        <source>All:%0</source>
        <translation>全部:%0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm:%0</source>
        <translation>报警:%0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ByPass:%0</source>
        <translation>旁路:%0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arm:%0</source>
        <translation>布防:%0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DisArm:%0</source>
        <translation>撤防:%0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online:%0</source>
        <translation>在线:%0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offline:%0</source>
        <translation>离线:%0</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmHostTreeWnd</name>
    <message>
        <location filename="../QAlarmHostTreeWnd.cpp" line="+133"/>
        <source>Arm</source>
        <translation>布防</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DisArm</source>
        <translation>撤防</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CancelAlarm</source>
        <translation>消警</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>CancelBypass</source>
        <translation>取消旁路</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bypass</source>
        <translation>旁路</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmInfoWnd</name>
    <message>
        <location filename="../QAlarmInfoWnd.cpp" line="+64"/>
        <source>IPAddress</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DefenceName</source>
        <translation>防区名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DefenceNo</source>
        <translation>防区编号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AlarmType</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AppearTime</source>
        <translation>发生时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HandleState</source>
        <translation>处理状态</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Handling</source>
        <translation>处理中</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resolved</source>
        <translation>已解决</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suggestted</source>
        <translation>已建议</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ignored</source>
        <translation>已忽略</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UnHandled</source>
        <translation>未处理</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The alarm could not be handled (%1). Try again.</source>
        <translation>报警处理失败（%1），请重试。</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>The alarm could not be handled: its key is too long.</source>
        <translation>报警处理失败：报警编号过长。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The alarm could not be handled: the alarm server is not connected.</source>
        <translation>报警处理失败：未连接报警服务器。</translation>
    </message>
</context>
<context>
    <name>GXM::QDefenceDetailWnd</name>
    <message>
        <location filename="../QDefenceDetailWnd.cpp" line="+33"/>
        <source>OffLine</source>
        <translation>离线</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bypass</source>
        <translation>旁路</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arm</source>
        <translation>布防</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DisArm</source>
        <translation>撤防</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>QDefenceDetailWnd</source>
        <translation>防区详情</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>AlarmHost Channel Detail Info</source>
        <translation>防区详细信息</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>DefenceName:</source>
        <translation>防区名称：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IPAddress:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DefenceNo:</source>
        <translation>防区编号：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DefebceState:</source>
        <translation>防区状态：</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+49"/>
        <source>ByPass</source>
        <translation>旁路</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>OpenVideo</source>
        <translation>打开视频</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CancelAlarm</source>
        <translation>消警</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>DisBypass</source>
        <translation>取消旁路</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>no right to bypass or not %1</source>
        <translation>无权旁路或取消旁路 %1</translation>
    </message>
    <message>
        <source> already Arm!</source>
        <translation> 已经布防！</translation>
    </message>
    <message>
        <source> already DisArm!</source>
        <translation> 已经撤防！</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>sucess</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Ahost enable</source>
        <translation>布防</translation>
    </message>
    <message>
        <source>Ahost disable</source>
        <translation>撤防</translation>
    </message>
    <message>
        <source>Ahost cancelalarm</source>
        <translation>消警</translation>
    </message>
    <message>
        <source>operate %1: %2, %3 %4</source>
        <translation>操作%1：%2，%3%4</translation>
    </message>
    <message>
        <location filename="../QAlarmInfoWnd.cpp" line="-64"/>
        <source>UnHandled</source>
        <translation>未处理</translation>
    </message>
</context>
</TS>

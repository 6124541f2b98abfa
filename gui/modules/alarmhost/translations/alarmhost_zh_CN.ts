<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>GXM::QAlarmHostControlWnd</name>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="132" />
        <source>Arm</source>
        <translation>布防</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="134" />
        <source>DisArm</source>
        <translation>撤防</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="136" />
        <source>ClearAlarm</source>
        <translation>消警</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="138" />
        <source>HideList</source>
        <translation>隐藏列表</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="140" />
        <source>ShowList</source>
        <translation>显示列表</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmHostCtrl</name>
    <message>
        <location filename="../QAlarmHostCtrl.cpp" line="22" />
        <source>QAlarmHostCtrl</source>
        <translation>报警主机</translation>
    </message>
    <message>
        <location filename="../QAlarmHostCtrl.cpp" line="366" />
        <source>no right to bypass or not %1</source>
        <translation>无权旁路或取消旁路 %1</translation>
    </message>
    <message>
        <location filename="../QAlarmHostCtrl.cpp" line="389" />
        <source>channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location filename="../QAlarmHostCtrl.cpp" line="395" />
        <source>device</source>
        <translation>设备</translation>
    </message>
    <message>
        <location filename="../QAlarmHostCtrl.cpp" line="399" />
        <source>sucess</source>
        <translation>成功</translation>
    </message>
    <message>
        <location filename="../QAlarmHostCtrl.cpp" line="400" />
        <source>failed</source>
        <translation>失败：</translation>
    </message>
    <message>
        <location filename="../QAlarmHostCtrl.cpp" line="404" />
        <source>Ahost enable</source>
        <translation>布防</translation>
    </message>
    <message>
        <location filename="../QAlarmHostCtrl.cpp" line="407" />
        <source>Ahost disable</source>
        <translation>撤防</translation>
    </message>
    <message>
        <location filename="../QAlarmHostCtrl.cpp" line="410" />
        <source>Ahost cancelalarm</source>
        <translation>消警</translation>
    </message>
    <message>
        <location filename="../QAlarmHostCtrl.cpp" line="415" />
        <source>operate %1: %2, %3 %4</source>
        <translation>操作%1：%2，%3%4</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmHostShowWnd</name>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="75" />
        <source>    DevList</source>
        <translation>    设备列表</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="328" />
        <source>Be sure to check a device first!</source>
        <translation>请先勾选设备！</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="334" />
        <source>and</source>
        <translation>、</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="336" />
        <source> dosen't support clear alarm operation!</source>
        <translation> 不支持消警操作！</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="338" />
        <source> already DisArm!</source>
        <translation> 已经撤防！</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="338" />
        <source> already Arm!</source>
        <translation> 已经布防！</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="346" />
        <source>DeviceName:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="346" />
        <location filename="../QAlarmHostShowWnd.cpp" line="356" />
        <source>IPAddress:%0</source>
        <translation>IP地址：%0</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="348" />
        <location filename="../QAlarmHostShowWnd.cpp" line="365" />
        <source>Status:Arm
</source>
        <translation>状态：布防
</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="348" />
        <location filename="../QAlarmHostShowWnd.cpp" line="365" />
        <source>Status:DisArm
</source>
        <translation>状态：撤防
</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="350" />
        <location filename="../QAlarmHostShowWnd.cpp" line="359" />
        <source>Status:OffLine
</source>
        <translation>状态：离线
</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="356" />
        <source>AreaName:</source>
        <translation>防区名称：</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="357" />
        <source>AreaNo:%0</source>
        <translation>防区号：%0</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="361" />
        <source>Status:Alarm
</source>
        <translation>状态：报警
</translation>
    </message>
    <message>
        <location filename="../QAlarmHostShowWnd.cpp" line="363" />
        <source>Status:ByPass
</source>
        <translation>状态：旁路
</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmHostTitleControlWnd</name>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="59" />
        <source>All:%0</source>
        <translation>全部:%0</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="60" />
        <source>Alarm:%0</source>
        <translation>报警:%0</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="61" />
        <source>ByPass:%0</source>
        <translation>旁路:%0</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="62" />
        <source>Arm:%0</source>
        <translation>布防:%0</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="63" />
        <source>DisArm:%0</source>
        <translation>撤防:%0</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="64" />
        <source>Online:%0</source>
        <translation>在线:%0</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTitleControlWnd.cpp" line="65" />
        <source>Offline:%0</source>
        <translation>离线:%0</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmHostTreeWnd</name>
    <message>
        <location filename="../QAlarmHostTreeWnd.cpp" line="133" />
        <source>Arm</source>
        <translation>布防</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTreeWnd.cpp" line="135" />
        <source>DisArm</source>
        <translation>撤防</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTreeWnd.cpp" line="136" />
        <source>CancelAlarm</source>
        <translation>消警</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTreeWnd.cpp" line="144" />
        <source>CancelBypass</source>
        <translation>取消旁路</translation>
    </message>
    <message>
        <location filename="../QAlarmHostTreeWnd.cpp" line="144" />
        <source>Bypass</source>
        <translation>旁路</translation>
    </message>
</context>
</TS>
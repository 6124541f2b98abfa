<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GXM::QDoorAlarmInfoWnd</name>
    <message>
        <location filename="../QDoorAlarmInfoWnd.cpp" line="+98"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DoorOpenCloseInfo</source>
        <translation>开关门信息</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DoorMagInfo</source>
        <translation>门磁信息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DoorTimeOutInfo</source>
        <translation>超时信息</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>IPAddress</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DoorName</source>
        <translation>门名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DoorNum</source>
        <translation>门编号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AlarmType</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OccurTime</source>
        <translation>发生时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operator</source>
        <translation>持卡人</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Contact</source>
        <translation>联系方式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HandleState</source>
        <translation>处理状态</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>hideList</source>
        <translation>隐藏列表</translation>
    </message>
    <message>
        <location line="+29"/>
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
        <location line="+51"/>
        <source>unhandled</source>
        <translation>未处理</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The alarm could not be handled (%1). Try again.</source>
        <translation>报警处理失败（%1），请重试。</translation>
    </message>
    <message>
        <location line="+72"/>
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
    <name>GXM::QDoorChannelDetailWnd</name>
    <message>
        <location filename="../QDoorChannelDetailWnd.cpp" line="+40"/>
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
        <source>Open</source>
        <translation>开门</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>关门</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>QDoorChnDetailWnd</source>
        <translation>门详情</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DoorChannelDetail</source>
        <translation>门禁通道详细信息</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IPAddress:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No:</source>
        <translation>编号：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>State:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OpenDoor</source>
        <translation>开门</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenVideo</source>
        <translation>打开视频</translation>
    </message>
</context>
<context>
    <name>GXM::QDoorCtrl</name>
    <message>
        <location filename="../QDoorCtrl.cpp" line="+34"/>
        <source>QDoorCtrl</source>
        <translation>门禁</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>showList</source>
        <translation>显示列表</translation>
    </message>
    <message>
        <location line="+348"/>
        <source>: the door server is not connected.</source>
        <translation>：未连接门禁服务器。</translation>
    </message>
</context>
<context>
    <name>GXM::QDoorFilterControlWnd</name>
    <message>
        <location filename="../QDoorFilterControlWnd.cpp" line="+58"/>
        <source>All:%0</source>
        <translation>全部：%0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm:%0</source>
        <translation>报警：%0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open:%0</source>
        <translation>开门：%0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close:%0</source>
        <translation>关门：%0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online:%0</source>
        <translation>在线：%0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off:%0</source>
        <translation>离线：%0</translation>
    </message>
</context>
<context>
    <name>GXM::QDoorStatusShowWnd</name>
    <message>
        <location filename="../QDoorStatusShowWnd.cpp" line="+82"/>
        <source>DoorCtrlList</source>
        <translation>门禁控制器</translation>
    </message>
    <message>
        <location line="+246"/>
        <source>IPAddress:%0</source>
        <translation>IP地址：%0</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+6"/>
        <source>DoorName:</source>
        <translation>门名称：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>DoorNo:%0</source>
        <translation>门编号：%0</translation>
    </message>
    <message>
        <source>DoorState:OnLine
</source>
        <translation>状态：在线
</translation>
    </message>
    <message>
        <source>DoorState:OffLine
</source>
        <translation>状态：离线
</translation>
    </message>
    <message>
        <source>DoorState:Alarm
</source>
        <translation>状态：报警
</translation>
    </message>
    <message>
        <source>DoorState:Open
</source>
        <translation>状态：开门
</translation>
    </message>
    <message>
        <source>DoorState:Close
</source>
        <translation>状态：关门
</translation>
    </message>
</context>
<context>
    <name>GXM::QDoorTreeWnd</name>
    <message>
        <location filename="../QDoorTreeWnd.cpp" line="+135"/>
        <source>OpenLock</source>
        <translation>开门</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DevicePing</source>
        <translation>Ping 控制器</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The controller has no valid address to ping.</source>
        <translation>该控制器没有可用的地址。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../QDoorCtrl.cpp" line="-13"/>
        <source>Channel offline.</source>
        <translation>通道离线。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No right control%1</source>
        <translation>没有控制%1的权限。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+41"/>
        <source>operate door: %1, %2</source>
        <translation>门操作：%1，%2</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+38"/>
        <source>failed</source>
        <translation>失败：</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>sucess</source>
        <translation>成功</translation>
    </message>
</context>
<context>
    <name>GXM::QPingDialog</name>
    <message>
        <location filename="../QPingDialog.cpp" line="+1"/>
        <source>Ping %1</source>
        <translation>连通测试：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 answers.</source>
        <translation>%1 可以连通。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 does not answer. Check the controller and the network.</source>
        <translation>%1 无响应，请检查控制器和网络。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The ping program could not be started.</source>
        <translation>无法启动 ping 程序，请检查是否已安装。</translation>
    </message>
</context>
</TS>

<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>GXM::QAlarmLinkCtrl</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../QAlarmLinkCtrl.cpp" line="21" />
        <source>Alarm linkage</source>
        <translation>报警联动</translation>
    </message>
    <message>
        <location filename="../QAlarmLinkCtrl.cpp" line="26" />
        <source>Linked alarms</source>
        <translation>联动报警</translation>
    </message>
    <message>
        <location filename="../QAlarmLinkCtrl.cpp" line="27" />
        <source>Lock the list</source>
        <translation>锁定列表</translation>
    </message>
    <message>
        <location filename="../QAlarmLinkCtrl.cpp" line="101" />
        <source>%1  %2  %3</source>
        <translation>%1  %2  %3</translation>
    </message>
    <message>
        <source>Share the linked video</source>
        <translation>分享联动视频</translation>
    </message>
    <message>
        <source>Alarm link</source>
        <translation>报警联动</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>happen</source>
        <translation>发生</translation>
    </message>
    <message>
        <location filename="../QAlarmLinkCtrl.cpp" />
        <source>QAlarmLinkCtrl</source>
        <translation>报警联动</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmManageAlarmQueryDlg</name>
    <message>
        <source>*Dbclick to show detail info</source>
        <translation>* 双击查看报警详情</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="26" />
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="33" />
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="31" />
        <source>Query</source>
        <translation>查询</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="35" />
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="37" />
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="50" />
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="98" />
        <source>No records in this period</source>
        <translation>该时间段内没有记录</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="72" />
        <source>Choose a channel first.</source>
        <translation>请先选择通道。</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="76" />
        <source>The start time must be before the end time.</source>
        <translation>开始时间必须早于结束时间。</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="81" />
        <source>Querying...</source>
        <translation>正在查询……</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="90" />
        <source>The query failed (error %1). Check the alarm server and try again.</source>
        <translation>查询失败（错误 %1）。请检查报警服务器后重试。</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="99" />
        <source>%1 records</source>
        <translation>共 %1 条记录</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>don't have any alarm info!</source>
        <translation>没有报警信息！</translation>
    </message>
    <message>
        <source>%1 records; scroll to the end of the table for more</source>
        <translation>已显示 %1 条记录，滚动到表格底部查看更多</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>全部类型</translation>
    </message>
    <message>
        <source>The alarm type to look for; device alarms are types 201 to 299.</source>
        <translation>要查询的报警类型；设备报警为类型 201 至 299。</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="1" />
        <source>Opening the alarm output failed</source>
        <translation>打开报警输出失败，请检查设备是否在线。</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="1" />
        <source>Closing the alarm output failed</source>
        <translation>关闭报警输出失败，请检查设备是否在线。</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" line="1" />
        <source>Has Selected:</source>
        <translation>已选择：</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmQueryDlg.cpp" />
        <source>QAlarmManageAlarmQueryDlg</source>
        <translation>历史报警</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmManageAlarmShowDlg</name>
    <message>
        <location filename="../QAlarmManageAlarmShowDlg.cpp" line="30" />
        <source>Batch process</source>
        <translation>批量处理</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmShowDlg.cpp" line="48" />
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmShowDlg.cpp" line="48" />
        <source>Level %1</source>
        <translation>%1级</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmShowDlg.cpp" line="190" />
        <source>Dropped %1</source>
        <translation>已丢弃 %1</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmShowDlg.cpp" line="193" />
        <source>Level %1 (%2)</source>
        <translation>%1级（%2）</translation>
    </message>
    <message>
        <source>Has Selected:</source>
        <translation>已选择：</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Unhandle/Handle</source>
        <translation>未处理/已处理</translation>
    </message>
    <message>
        <source>* Dbclick to show detail info</source>
        <translation>* 双击查看报警详情</translation>
    </message>
    <message>
        <location filename="../QAlarmManageAlarmShowDlg.cpp" />
        <source>QAlarmManageAlarmShowDlg</source>
        <translation>实时报警</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmManageCtrl</name>
    <message>
        <location filename="../Alarm_Info.cpp" line="58" />
        <source>Pending</source>
        <translation>待处理</translation>
    </message>
    <message>
        <location filename="../Alarm_Info.cpp" line="60" />
        <source>Resolved</source>
        <translation>已解决</translation>
    </message>
    <message>
        <location filename="../Alarm_Info.cpp" line="62" />
        <source>Suggested</source>
        <translation>已建议</translation>
    </message>
    <message>
        <location filename="../Alarm_Info.cpp" line="64" />
        <source>Ignored</source>
        <translation>已忽略</translation>
    </message>
    <message>
        <location filename="../Alarm_Info.cpp" line="66" />
        <source>Unprocessed</source>
        <translation>未处理</translation>
    </message>
    <message>
        <location filename="../Alarm_Info.cpp" line="68" />
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location filename="../QAlarmManageCtrl.cpp" line="259" />
        <source>The alarm server is not connected; try again later.</source>
        <translation>未连接报警服务器，请稍后再试。</translation>
    </message>
    <message>
        <location filename="../QAlarmManageCtrl.cpp" line="276" />
        <source>%1 alarms could not be sent for handling.</source>
        <translation>有 %1 条报警未能提交处理。</translation>
    </message>
    <message>
        <location filename="../QAlarmManageCtrl.cpp" line="283" />
        <source>Alarm process failed (error %1).</source>
        <translation>报警处理失败（错误 %1）。</translation>
    </message>
    <message>
        <location filename="../QAlarmManageCtrl.cpp" line="295" />
        <source>Alarm process successfully!</source>
        <translation>报警处理成功！</translation>
    </message>
    <message>
        <location filename="../QAlarmManageCtrl.cpp" />
        <source>QAlarmManageCtrl</source>
        <translation>报警中心</translation>
    </message>
    <message>
        <location filename="../Alarm_Info.cpp" />
        <source>Please select one alarm</source>
        <translation>请选择一条报警</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmManageDetailInfoDlg</name>
    <message>
        <location filename="../QAlarmManageDetailInfoDlg.cpp" line="15" />
        <source>Alarm detail</source>
        <translation>报警详情</translation>
    </message>
    <message>
        <location filename="../QAlarmManageDetailInfoDlg.cpp" line="24" />
        <source>Linked videos</source>
        <translation>联动视频</translation>
    </message>
    <message>
        <location filename="../QAlarmManageDetailInfoDlg.cpp" line="36" />
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../QAlarmManageDetailInfoDlg.cpp" line="66" />
        <source>Source: %1
Type: %2
Level: %3
Time: %4
Handling: %5
Scheme: %6
Description: %7</source>
        <translation>报警源：%1
类型：%2
级别：%3
时间：%4
处理状态：%5
预案：%6
描述：%7</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmTableModel</name>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="41" />
        <source>Level %1</source>
        <translation>%1级</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="49" />
        <source>Disappeared</source>
        <translation>消失</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="49" />
        <source>Occurred</source>
        <translation>发生</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="67" />
        <source>SN</source>
        <translation>序号</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="69" />
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="71" />
        <source>Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="73" />
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="75" />
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="77" />
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="79" />
        <source>Handling</source>
        <translation>处理状态</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="81" />
        <source>Scheme</source>
        <translation>预案</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="83" />
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="1" />
        <source>Dealwith State</source>
        <translation>处理状态</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="1" />
        <source>AlarmType</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="1" />
        <source>EventType</source>
        <translation>事件类型</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="1" />
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="1" />
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="1" />
        <source>AlarmLevel</source>
        <translation>报警级别</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="1" />
        <source>AlarmID</source>
        <translation>报警编号</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="1" />
        <source>HostCode</source>
        <translation>来源编码</translation>
    </message>
    <message>
        <location filename="../QAlarmTableModel.cpp" line="1" />
        <source>AlarmInfo</source>
        <translation>报警信息</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>向左滚动</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>向右滚动</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmManageBtnControlDlg</name>
    <message>
        <source>Alarmlist</source>
        <translation>实时报警</translation>
    </message>
    <message>
        <source>Querylist</source>
        <translation>历史报警</translation>
    </message>
    <message>
        <source>SystemEventList</source>
        <translation>系统事件</translation>
    </message>
    <message>
        <source>PauseRefresh</source>
        <translation>暂停刷新</translation>
    </message>
    <message>
        <source>Hold new alarms back from the list; they are shown when the box is cleared.</source>
        <translation>暂停时新报警不进入列表，取消勾选后再显示。</translation>
    </message>
    <message>
        <source>Alarms held back while paused</source>
        <translation>暂停期间暂存的报警数</translation>
    </message>
    <message>
        <location filename="../QAlarmManageBtnControlDlg.cpp" />
        <source>QAlarmManageBtnControlDlg</source>
        <translation>报警中心页面</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmManageBayPicShowDlg</name>
    <message>
        <source>Wanted car alarm</source>
        <translation>布控车辆报警</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Car NO:</source>
        <translation>车牌号：</translation>
    </message>
    <message>
        <source>CarNo Color:</source>
        <translation>车牌颜色：</translation>
    </message>
    <message>
        <source>Car Color:</source>
        <translation>车身颜色：</translation>
    </message>
    <message>
        <source>BayType:</source>
        <translation>报警类型：</translation>
    </message>
    <message>
        <source>Way:</source>
        <translation>车道：</translation>
    </message>
    <message>
        <source>Des:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一条</translation>
    </message>
    <message>
        <source>Num:</source>
        <translation>待显示：</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>AlarmDealwith</source>
        <translation>报警处理</translation>
    </message>
    <message>
        <source>Batch Process</source>
        <translation>批量处理</translation>
    </message>
    <message>
        <source>IVS Cover</source>
        <translation>智能区域</translation>
    </message>
    <message>
        <source>IVS Rule</source>
        <translation>智能规则</translation>
    </message>
    <message>
        <source>IVS Object</source>
        <translation>智能目标</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>HighTemprature alarm</source>
        <translation>高温报警</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>Raid degrade</source>
        <translation>磁盘阵列降级</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>Server auto migrate</source>
        <translation>服务器自动迁移</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>Server manual migrate</source>
        <translation>服务器手动迁移</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>Server status change</source>
        <translation>服务器状态变化</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>Master to backup</source>
        <translation>主机切换到备机</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>Backup to master</source>
        <translation>备机切换到主机</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>Backup abnormal</source>
        <translation>备机异常</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>Backup normal</source>
        <translation>备机正常</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>open</source>
        <translation>开启</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>run</source>
        <translation>运行</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>sever</source>
        <translation>服务器</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>status from</source>
        <translation>状态从</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>to</source>
        <translation>变为</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>auto migrate to host server</source>
        <translation>自动迁移到主机服务器</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>manual migrate to host server</source>
        <translation>手动迁移到主机服务器</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>Disk</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>the type is</source>
        <translation>类型为</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>CPU NO.</source>
        <translation>CPU 编号</translation>
    </message>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>cent</source>
        <translation>摄氏度</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmManageAlarmDealWithDlgEx</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>报警处理</translation>
    </message>
    <message>
        <source>unprocessed</source>
        <translation>未处理</translation>
    </message>
    <message>
        <source>resolve</source>
        <translation>已解决</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>处理中</translation>
    </message>
    <message>
        <source>suggestted</source>
        <translation>建议处理</translation>
    </message>
    <message>
        <source>ingored</source>
        <translation>已忽略</translation>
    </message>
    <message>
        <source>dealwith idea：</source>
        <translation>处理意见：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Be true that the DealIdea is not include </source>
        <translation>处理意见中不能包含以下字符：</translation>
    </message>
    <message>
        <source>Be true that the length of deal Idea is not more than 60!</source>
        <translation>处理意见不能超过 60 个字符！</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmLinkListShowDlg</name>
    <message>
        <source>Alarm video is playing,still delete?</source>
        <translation>报警视频正在播放，仍要删除吗？</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>AlarmTime</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>AlarmoutChnId</source>
        <translation>输出通道编号</translation>
    </message>
    <message>
        <source>AlarmoutChnName</source>
        <translation>输出名称</translation>
    </message>
    <message>
        <source>Alarmsource</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>CameraId</source>
        <translation>摄像机编号</translation>
    </message>
    <message>
        <source>CameraName</source>
        <translation>摄像机名称</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>LinkVideo</source>
        <translation>联动视频</translation>
    </message>
    <message>
        <source>LockState</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>No</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>QAlarmLinkListShowDlg</source>
        <translation>报警源列表</translation>
    </message>
    <message>
        <source>This alarm source has no playing video, lock failed!</source>
        <translation>该报警源没有正在播放的视频，锁定失败！</translation>
    </message>
    <message>
        <source>VideoState</source>
        <translation>视频状态</translation>
    </message>
    <message>
        <source>WndNo</source>
        <translation>窗口号</translation>
    </message>
    <message>
        <source>close video</source>
        <translation>关闭视频</translation>
    </message>
    <message>
        <source>close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>open failed</source>
        <translation>打开失败</translation>
    </message>
    <message>
        <source>open success</source>
        <translation>打开成功</translation>
    </message>
    <message>
        <source>open video</source>
        <translation>打开视频</translation>
    </message>
    <message>
        <source>times</source>
        <translation>次数</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmLinkVideoWndDlg</name>
    <message>
        <source>Alarm video is playing, lock screen will stop video of the hide window, still lock?</source>
        <translation>报警视频正在播放，锁定分屏将停止隐藏窗口的视频，仍要锁定吗？</translation>
    </message>
    <message>
        <source>Alarm video is playing,still close window?</source>
        <translation>报警视频正在播放，仍要关闭窗口吗？</translation>
    </message>
    <message>
        <source>Can not find a suitable window to open video!</source>
        <translation>找不到合适的窗口打开视频！</translation>
    </message>
    <message>
        <source>Fail to open link video!</source>
        <translation>打开联动视频失败！</translation>
    </message>
    <message>
        <source>Open Talk</source>
        <translation>开启对讲</translation>
    </message>
    <message>
        <source>Close Talk</source>
        <translation>关闭对讲</translation>
    </message>
    <message>
        <source>Please select one window!</source>
        <translation>请选择一个窗口！</translation>
    </message>
    <message>
        <source>QAlarmLinkVideoWndDlg</source>
        <translation>联动视频窗口</translation>
    </message>
    <message>
        <source>This window has no playing video!</source>
        <translation>该窗口没有正在播放的视频！</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmLinkControlBtnDlg</name>
    <message>
        <source>Alarm sound btn</source>
        <translation>报警声音</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>锁定分屏</translation>
    </message>
    <message>
        <source>One split</source>
        <translation>单画面</translation>
    </message>
    <message>
        <source>暂停刷新</source>
        <translation>暂停刷新</translation>
    </message>
    <message>
        <source>QAlarmLinkControlBtnDlg</source>
        <translation>报警联动控制栏</translation>
    </message>
    <message>
        <source>Sixteen split</source>
        <translation>十六画面</translation>
    </message>
    <message>
        <source>alarmmanager</source>
        <translation>报警管理</translation>
    </message>
    <message>
        <source>openvideo</source>
        <translation>打开视频</translation>
    </message>
    <message>
        <source>talk</source>
        <translation>对讲</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmLinkCtrlBtnMgr</name>
    <message>
        <source>lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>SoundTalk</source>
        <translation>对讲</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>分享视频</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmLinkCellGrid</name>
    <message>
        <source>Open Video</source>
        <translation>打开视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Device has been removed</source>
        <translation>设备已被删除</translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation>设备离线</translation>
    </message>
    <message>
        <source>No device right</source>
        <translation>无设备权限</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>分享视频</translation>
    </message>
    <message>
        <source>Video request failed</source>
        <translation>视频请求失败</translation>
    </message>
    <message>
        <source>Video requesting</source>
        <translation>视频请求中</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>SoundTalk</source>
        <translation>对讲</translation>
    </message>
    <message>
        <source>Fail to open SoundTalk!</source>
        <translation>打开对讲失败！</translation>
    </message>
    <message>
        <source>Other device is  talking!</source>
        <translation>其他设备正在对讲！</translation>
    </message>
    <message>
        <source>Client is broadcasting !</source>
        <translation>客户端正在广播！</translation>
    </message>
    <message>
        <source>Audio is open,can&apos;t open soundtalk!</source>
        <translation>音频已打开，无法开启对讲！</translation>
    </message>
    <message>
        <source>Device have not talk right!</source>
        <translation>没有该设备的对讲权限！</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmManageSystemEventDlg</name>
    <message>
        <location filename="../QAlarmManageSystemEventDlg.cpp" />
        <source>QAlarmManageSystemEventDlg</source>
        <translation>系统事件</translation>
    </message>
</context>
</TS>
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GXM::CSchemePackage</name>
    <message>
        <location filename="../CSchemePackage.cpp" line="+168"/>
        <source>The file cannot be opened.</source>
        <translation>无法打开文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no scheme to write.</source>
        <translation>没有可写入的预案。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file cannot be written.</source>
        <translation>无法写入文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is too large.</source>
        <translation>文件过大。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is not a scheme package.</source>
        <translation>该文件不是预案包文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is cut short.</source>
        <translation>文件不完整。</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmMultiSetAlarmTemDlg</name>
    <message>
        <location filename="../QAlarmMultiSetPanels.cpp" line="+78"/>
        <source>Sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmMultiSetSattusDlg</name>
    <message>
        <location line="-28"/>
        <source>Sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>启用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>停用</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmSchemeListDelegate</name>
    <message>
        <source>select time template</source>
        <translation>选择时间模板</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmSchemeListDlg</name>
    <message>
        <source>another client</source>
        <translation>其他客户端</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭预案</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>启用预案</translation>
    </message>
    <message>
        <source>AddScheme</source>
        <translation>添加预案</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>ImportScheme</source>
        <translation>导入预案</translation>
    </message>
    <message>
        <source>EmportScheme</source>
        <translation>导出预案</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Launch time</source>
        <translation>启用时间</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>The max count of scheme is %1!</source>
        <translation>预案数量最多为%1个！</translation>
    </message>
    <message>
        <source>Be true select one alarm scheme</source>
        <translation>请选择一个报警预案</translation>
    </message>
    <message>
        <source>Alarm scheme: %1 is uploading, please wait a moment</source>
        <translation>报警预案：%1 正在上传，请稍候</translation>
    </message>
    <message>
        <source>Alarm scheme: %1 is opened, can not be deleted</source>
        <translation>报警预案：%1 已启用，不能删除</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>删除失败</translation>
    </message>
    <message>
        <source>no scheme is selected.</source>
        <translation>未选择预案。</translation>
    </message>
    <message>
        <source>Sure to delete the selected alarm schemes</source>
        <translation>确定删除所选报警预案吗</translation>
    </message>
    <message>
        <source>Be true select one alarm scheme!</source>
        <translation>请选择一个报警预案！</translation>
    </message>
    <message>
        <source>Please select launch time first</source>
        <translation>请先选择启用时间</translation>
    </message>
    <message>
        <source>Please wait until other operation complete</source>
        <translation>请等待其他操作完成</translation>
    </message>
    <message>
        <source>Failed save scheme</source>
        <translation>保存预案失败</translation>
    </message>
    <message>
        <source>Failed save delete</source>
        <translation>删除预案失败</translation>
    </message>
    <message>
        <source>The current shceme has been modified by IP:%1! Are you want to update data?</source>
        <translation>当前预案已被IP:%1修改！是否更新数据？</translation>
    </message>
    <message>
        <source>Too long no saving.</source>
        <translation>保存超时。</translation>
    </message>
    <message>
        <source>Please add alarm scheme firstly.</source>
        <translation>请先添加报警预案。</translation>
    </message>
    <message>
        <source>Can&apos;t export alarm scheme which is opening</source>
        <translation>不能导出已启用的报警预案</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML文件 (*.xml)</translation>
    </message>
    <message>
        <source>The schemes were not exported: %1</source>
        <translation>预案未导出：%1</translation>
    </message>
    <message>
        <source>shcheme export failed!</source>
        <translation>预案导出失败！</translation>
    </message>
    <message>
        <source>Succeeded to export alarm scheme.</source>
        <translation>导出报警预案成功。</translation>
    </message>
    <message>
        <source>Select a scheme file</source>
        <translation>选择预案文件</translation>
    </message>
    <message>
        <source>Scheme parse failed!</source>
        <translation>预案解析失败！</translation>
    </message>
    <message>
        <source>Scheme %1 of the file cannot be read; it was passed over.</source>
        <translation>文件中的第%1个预案无法读取，已跳过。</translation>
    </message>
    <message>
        <source>Scheme %1 of the file was refused: %2</source>
        <translation>文件中的第%1个预案被拒绝：%2</translation>
    </message>
    <message>
        <source>Scheme %1 of the file names devices this platform does not have; it was passed over.</source>
        <translation>文件中的预案%1含有本平台没有的设备，已跳过。</translation>
    </message>
    <message>
        <source>Scheme count is large,maybe need more time!</source>
        <translation>预案数量较多，可能需要较长时间！</translation>
    </message>
    <message>
        <source>The count of scheme file that Imported is:</source>
        <translation>已导入的预案数量：</translation>
    </message>
    <message>
        <source> The scheme file was failed to import!</source>
        <translation>预案文件导入失败！</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmSchemeConfigDlg</name>
    <message>
        <source>QAlarmSchemeConfigDlg</source>
        <translation>报警预案配置</translation>
    </message>
    <message>
        <source>           SchemeInfo</source>
        <translation>           预案信息</translation>
    </message>
    <message>
        <source>            AlarmSource</source>
        <translation>            报警源</translation>
    </message>
    <message>
        <source>            LinkVideo</source>
        <translation>            联动视频</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmSchemeSourceDlg</name>
    <message>
        <source>QAlarmSchemeSourceDlg</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Alarm type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除名称</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Alarm device</source>
        <translation>报警设备</translation>
    </message>
    <message>
        <source>AlarmSound</source>
        <translation>报警声音</translation>
    </message>
    <message>
        <source>Select a alarm source to set alarm sound</source>
        <translation>选择报警源以设置报警声音</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>The max num of alarm source is 500!</source>
        <translation>报警源最多为500个！</translation>
    </message>
    <message>
        <source>Some channel has no alarm in right!</source>
        <translation>部分报警输入通道没有报警输入权限，未添加！</translation>
    </message>
    <message>
        <source>You haven&apos;t choose a alarmsource!</source>
        <translation>您还没有选择报警源！</translation>
    </message>
    <message>
        <source>You haven&apos;t choose a alarmtype!</source>
        <translation>您还没有选择报警类型！</translation>
    </message>
    <message>
        <source>You haven&apos;t choose a device!</source>
        <translation>您还没有选择设备！</translation>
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
        <source>Are you sure not config the alarm source and link info to continue?</source>
        <translation>确定不配置报警源和联动信息继续吗？</translation>
    </message>
    <message>
        <source>Please select the alarm source first!</source>
        <translation>请先选择报警源！</translation>
    </message>
    <message>
        <source>Video chanel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Smart chanel</source>
        <translation>智能通道</translation>
    </message>
    <message>
        <source>Alarm chanel</source>
        <translation>报警通道</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>门禁</translation>
    </message>
    <message>
        <source>Traffic Alarm</source>
        <translation>交通报警</translation>
    </message>
    <message>
        <source>DynamicEnvironment chanel</source>
        <translation>动环通道</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmSchemeGlobalDlg</name>
    <message>
        <source>Scheme name</source>
        <translation>预案名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Be true that the schemeName is not empty.</source>
        <translation>预案名称不能为空。</translation>
    </message>
    <message>
        <source>Be true that the schemeName is not include space.</source>
        <translation>预案名称不能包含空格。</translation>
    </message>
    <message>
        <source>Be true that the length of schemeName is not more than 50</source>
        <translation>预案名称长度不能超过50</translation>
    </message>
    <message>
        <source>Be true that the schemeName is not include \%&quot;&amp;&lt;&gt;&apos;</source>
        <translation>预案名称不能包含\%&quot;&amp;&lt;&gt;&apos;</translation>
    </message>
    <message>
        <source>Be true that the length of schemeDsc is not more than 255</source>
        <translation>预案描述长度不能超过255</translation>
    </message>
    <message>
        <source>Be true that the schemeDsc is not include \%&quot;&amp;&lt;&gt;&apos;</source>
        <translation>预案描述不能包含\%&quot;&amp;&lt;&gt;&apos;</translation>
    </message>
    <message>
        <source>The shcheme name has used, please use other name!</source>
        <translation>预案名称已被使用，请使用其他名称！</translation>
    </message>
    <message>
        <source>Level1</source>
        <translation>1级</translation>
    </message>
    <message>
        <source>Level2</source>
        <translation>2级</translation>
    </message>
    <message>
        <source>Level3</source>
        <translation>3级</translation>
    </message>
    <message>
        <source>Level4</source>
        <translation>4级</translation>
    </message>
    <message>
        <source>Level5</source>
        <translation>5级</translation>
    </message>
    <message>
        <source>Subsection</source>
        <translation>分时段</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Level of next subsection</source>
        <translation>其余时段级别</translation>
    </message>
    <message>
        <source>Time config</source>
        <translation>时间配置</translation>
    </message>
    <message>
        <source>Default sound set</source>
        <translation>默认声音设置</translation>
    </message>
    <message>
        <source>Use-define Sound</source>
        <translation>自定义声音</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Alarm type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Loop play</source>
        <translation>循环播放</translation>
    </message>
    <message>
        <source>(1-100 times)</source>
        <translation>(1-100次)</translation>
    </message>
    <message>
        <source>Audio config</source>
        <translation>声音配置</translation>
    </message>
    <message>
        <source>eMap alarm flash</source>
        <translation>电子地图报警闪烁</translation>
    </message>
    <message>
        <source>Auto Show Pic</source>
        <translation>自动显示图片</translation>
    </message>
    <message>
        <source>Others config</source>
        <translation>其他配置</translation>
    </message>
    <message>
        <source>Loop count</source>
        <translation>播放次数</translation>
    </message>
    <message>
        <source>Select a wav file</source>
        <translation>选择wav文件</translation>
    </message>
    <message>
        <source>WAVE Files (*.wav)</source>
        <translation>WAVE文件 (*.wav)</translation>
    </message>
    <message>
        <source>Please check the begin time is less than end time of time section[%1]</source>
        <translation>请确认时间段[%1]的开始时间早于结束时间</translation>
    </message>
    <message>
        <source>Please check the begin time and end time has repeat of time section[%1] and [%2]</source>
        <translation>请检查时间段[%1]与[%2]的时间是否重叠</translation>
    </message>
    <message>
        <source>Please select a sound type!</source>
        <translation>请选择声音类型！</translation>
    </message>
    <message>
        <source>Be true the input is Digital!</source>
        <translation>请确认输入为数字！</translation>
    </message>
    <message>
        <source>The loop count is not empty!</source>
        <translation>播放次数不能为空！</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmSchemeLinkDlg</name>
    <message>
        <source>Sure not to set link info</source>
        <translation>确定不设置联动信息吗</translation>
    </message>
    <message>
        <source>AlarmSource</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Alarm type:</source>
        <translation>报警类型：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>AlarmDevice</source>
        <translation>报警设备</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Please select the alarm source firstly!</source>
        <translation>请先选择报警源！</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmSchemeMainDlg</name>
    <message>
        <source>QAlarmSchemeMainDlg</source>
        <translation>报警预案</translation>
    </message>
    <message>
        <source>The shcheme name has used, please use other name!</source>
        <translation>预案名称已被使用，请使用其他名称！</translation>
    </message>
    <message>
        <source>Failed save scheme</source>
        <translation>保存预案失败</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmLinkTableDlg</name>
    <message>
        <source>Be true that the stay time is not null</source>
        <translation>请确认停留时间不为空</translation>
    </message>
    <message>
        <source>Be true that the stay time is Digital</source>
        <translation>请确认停留时间为数字</translation>
    </message>
    <message>
        <source>Be true that the stay time is in 10s-12h</source>
        <translation>请确认停留时间在10秒到12小时之间</translation>
    </message>
    <message>
        <source>Be true that the stay time is not in 10s-12h</source>
        <translation>停留时间不在10秒到12小时之间</translation>
    </message>
    <message>
        <source>The max num of link channel is %1!</source>
        <translation>联动通道最多%1个！</translation>
    </message>
    <message>
        <source>%1 linked channel(s) no longer on the platform left out.</source>
        <translation>%1个联动通道已不在平台上，已移除。</translation>
    </message>
    <message>
        <source>Please select the link channel that should be removed firstly!</source>
        <translation>请先选择要移除的联动通道！</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmSchemeLinkVideoDlg</name>
    <message>
        <source>Stay time</source>
        <translation>停留时间</translation>
    </message>
    <message>
        <source>(10s-12h)</source>
        <translation>(10秒-12小时)</translation>
    </message>
    <message>
        <source>GetLinkChl</source>
        <translation>获取联动通道</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>LinkVideo</source>
        <translation>联动通道</translation>
    </message>
    <message>
        <source>Prepoint</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>StayTime</source>
        <translation>停留时间</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>You haven&apos;t choose a camera!</source>
        <translation>您还没有选择摄像机！</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmSchemeLinkActionDlg</name>
    <message>
        <source>AutoStart</source>
        <translation>自动开启</translation>
    </message>
    <message>
        <source>Stay time</source>
        <translation>停留时间</translation>
    </message>
    <message>
        <source>(10s~12h)</source>
        <translation>(10秒~12小时)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>LinkOutput</source>
        <translation>联动输出</translation>
    </message>
    <message>
        <source>StayTime</source>
        <translation>停留时间</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Be true that the stay time is in 10s-12h</source>
        <translation>请确认停留时间在10秒到12小时之间</translation>
    </message>
    <message>
        <source>You haven&apos;t choose a alarmout channel!</source>
        <translation>您还没有选择报警输出通道！</translation>
    </message>
    <message>
        <source>Some channel has no alarm out right!</source>
        <translation>部分通道没有报警输出权限！</translation>
    </message>
</context>
</TS>

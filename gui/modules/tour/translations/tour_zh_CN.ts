<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>GXM::QProjAbsoluteSetDlg</name>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>QProjAbsoluteSetDlg</source>
        <translation>按时间段的预案</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>ProName</source>
        <translation>预案名称</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>strat leave time</source>
        <translation>启用离开任务</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>Cance</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>Be sure that the projName is not empty.</source>
        <translation>请输入预案名称。</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>Be sure that the projName is not include space.</source>
        <translation>预案名称不能只包含空格。</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>Be sure that the projName is not include \%&quot;&amp;&lt;&gt;&apos;</source>
        <translation>预案名称不能包含 \%&quot;&amp;&lt;&gt;&apos; 字符。</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>Be sure that the length of projName is not more than 20</source>
        <translation>预案名称过长（最多 60 字节）。</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>The projName has used, please use other name!</source>
        <translation>该预案名称已被使用，请换一个名称！</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>this proj has no task,please addin task item first.</source>
        <translation>该预案没有任务，请先添加任务项。</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>The sections are not valid.</source>
        <translation>时间段设置无效。</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>The project was not saved (error %1).</source>
        <translation>预案未能保存（错误 %1）。</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>Choose the leave task.</source>
        <translation>请选择离开任务。</translation>
    </message>
</context>
<context>
    <name>GXM::QTaskCtrl</name>
    <message>
        <location filename="../QTaskCtrl.cpp" line="21" />
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="25" />
        <source>New task</source>
        <translation>新建任务</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="26" />
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="27" />
        <location filename="../QTaskCtrl.cpp" line="39" />
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="28" />
        <location filename="../QTaskCtrl.cpp" line="40" />
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="29" />
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="34" />
        <source>Projects</source>
        <translation>预案</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="38" />
        <source>New project</source>
        <translation>新建预案</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="115" />
        <location filename="../QTaskCtrl.cpp" line="131" />
        <location filename="../QTaskCtrl.cpp" line="142" />
        <source>%1 (running)</source>
        <translation>%1（运行中）</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="168" />
        <source>Task is running!</source>
        <translation>任务正在运行！</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="173" />
        <location filename="../QTaskCtrl.cpp" line="199" />
        <source>Every live view runs a task; stop one first.</source>
        <translation>所有实时预览都在运行任务，请先停止一个。</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="178" />
        <source>The task did not start (error %1).</source>
        <translation>任务未能启动（错误 %1）。</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="204" />
        <source>The project did not start (error %1).</source>
        <translation>预案未能启动（错误 %1）。</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="227" />
        <source>A running task cannot be deleted; stop it first.</source>
        <translation>正在运行的任务不能删除，请先停止。</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="232" />
        <source>The task was not deleted (error %1).</source>
        <translation>任务未能删除（错误 %1）。</translation>
    </message>
    <message>
        <source>New by spin time</source>
        <translation>按停留时间新建</translation>
    </message>
    <message>
        <source>The project is running; stop it before editing.</source>
        <translation>方案正在运行，请先停止再编辑。</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>import date</source>
        <translation>导入</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>export date</source>
        <translation>导出</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>XML files (*.xml)</source>
        <translation>XML 文件 (*.xml)</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Save as...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Select a task file</source>
        <translation>选择任务文件</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Import task failed!</source>
        <translation>导入任务失败！</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Import Pro failed!</source>
        <translation>导入预案失败！</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Import task success!</source>
        <translation>导入任务成功！</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Import Proj success!</source>
        <translation>导入预案成功！</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>The platform did not keep the tasks (error %1).</source>
        <translation>平台未能保存任务（错误 %1）。</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>task is executing!</source>
        <translation>任务正在执行！</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>STR_RUNNING_PRJ_ARG_INCLUDE_TASKID_UNMODIFY</source>
        <translation>正在运行的预案包含此任务，不能修改。请先停止这些预案：%1</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>STR_RUNNING_PRJ_ARG_INCLUDE_TASKID_UNDEL</source>
        <translation>正在运行的预案包含此任务，不能删除。请先停止这些预案：%1</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>STR_PRJ_ARG_INCLUDE_TASKID_UNDEL</source>
        <translation>预案包含此任务，不能删除。请先从这些预案中移除此任务：%1</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>If delete the task?</source>
        <translation>确定删除该任务吗？</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>save success!</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>The task was not renamed: %1</source>
        <translation>任务未能重命名：%1</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Proj %1 has been deleted all tasks already, than cannot start this proj.</source>
        <translation>预案 %1 的任务已全部删除，无法启动。</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Proj is running!</source>
        <translation>预案正在运行！</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>the project is executing!</source>
        <translation>预案正在执行！</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>If delete the project?</source>
        <translation>确定删除该预案吗？</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>import task will make the current task be deleted ,are you  sure?</source>
        <translation>导入任务将删除当前任务，确定吗？</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>import Proj will make the current Proj be deleted ,are you  sure?</source>
        <translation>导入预案将删除当前预案，确定吗？</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Export success</source>
        <translation>导出成功</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" />
        <source>QMonitorProjInfoDlg</source>
        <translation>任务与预案</translation>
    </message>
</context>
<context>
    <name>GXM::QTaskSetDlg</name>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="27" />
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="36" />
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="37" />
        <source>Windows</source>
        <translation>窗口数</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="40" />
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="40" />
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="40" />
        <source>Stay time (s)</source>
        <translation>停留时间（秒）</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="45" />
        <source>Remove channel</source>
        <translation>移除通道</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="77" />
        <source>The task could not be read (error %1).</source>
        <translation>无法读取该任务（错误 %1）。</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="115" />
        <source>The task has more windows than the editor shows; only the first 64 are kept.</source>
        <translation>该任务的窗口数超过编辑器可显示的数量，只保留前 64 个。</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="122" />
        <source>task cannot be null!</source>
        <translation>请输入任务名称。</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="124" />
        <source>Task name is not longer than 20!</source>
        <translation>任务名称不能超过 20 个字符！</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="126" />
        <source>Be true that the schemeName is not include \%"&amp;&lt;&gt;'</source>
        <translation>名称不能包含 \ % " &amp; &lt; &gt; ' / 这些字符。</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="146" />
        <source>Row %1: the window must be between 1 and %2.</source>
        <translation>第 %1 行：窗口必须在 1 到 %2 之间。</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="150" />
        <source>Row %1: the stay time must be between %2 and %3 seconds.</source>
        <translation>第 %1 行：停留时间必须在 %2 到 %3 秒之间。</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="157" />
        <source>Row %1: choose a channel.</source>
        <translation>第 %1 行：请选择通道。</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="163" />
        <source>Window %1 holds more than %2 channels.</source>
        <translation>窗口 %1 的通道数超过 %2 个。</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="173" />
        <source>Add at least one channel.</source>
        <translation>请至少添加一个通道。</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="190" />
        <source>Tours are not available.</source>
        <translation>轮巡功能不可用。</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="197" />
        <source>The task was not saved (error %1).</source>
        <translation>任务未能保存（错误 %1）。</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="200" />
        <source>save success!</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <source>Stay time of selected</source>
        <translation>设置所选停留时间</translation>
    </message>
    <message>
        <source>Move selected to window</source>
        <translation>移动所选到窗口</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>删除所选</translation>
    </message>
    <message>
        <source>Select the channels first.</source>
        <translation>请先选择通道。</translation>
    </message>
    <message>
        <source>A window holds at most %1 channels.</source>
        <translation>一个窗口最多 %1 个通道。</translation>
    </message>
    <message>
        <source>Stream type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>Stream type of selected</source>
        <translation>设置所选码流类型</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>打开视频</translation>
    </message>
    <message>
        <source>open video by main stream</source>
        <translation>主码流打开视频</translation>
    </message>
    <message>
        <source>open video by sub stream</source>
        <translation>辅码流打开视频</translation>
    </message>
    <message>
        <source>open video by three stream</source>
        <translation>三码流打开视频</translation>
    </message>
    <message>
        <source>Close Video</source>
        <translation>关闭视频</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="1" />
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="1" />
        <source>OpenVideo</source>
        <translation>打开视频</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="1" />
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="1" />
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="1" />
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="87" />
        <source>channel name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="87" />
        <source>channel id</source>
        <translation>通道编号</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="87" />
        <source>stop time(s)</source>
        <translation>停留时间(秒)</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="88" />
        <source>Pre Point</source>
        <translation>预置点</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="88" />
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="88" />
        <source>node type</source>
        <translation>节点类型</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="88" />
        <source>operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="89" />
        <source>window num</source>
        <translation>窗口号</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="60" />
        <source>normal camera</source>
        <translation>普通摄像机</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="56" />
        <source>ball camera</source>
        <translation>球机</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="58" />
        <source>half ball camera</source>
        <translation>半球</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="660" />
        <source>Be true that the stay time is Digital</source>
        <translation>停留时间必须为数字</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="663" />
        <source>Be true that the stay time is not in 10s-12h</source>
        <translation>停留时间须在 10 秒至 12 小时之间</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="76" />
        <source>QMonitorProjSetDlg</source>
        <translation>任务设置</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="100" />
        <source>task name</source>
        <translation>任务名称</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="102" />
        <source>wind num</source>
        <translation>窗口数</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="104" />
        <source>stream type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="106" />
        <source>task description</source>
        <translation>任务描述</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="108" />
        <source>spin times</source>
        <translation>停留时间(秒)</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="138" />
        <source>Window detail</source>
        <translation>窗口详情</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="140" />
        <source>drag video to window</source>
        <translation>拖动视频到窗口</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="188" />
        <source>video preview</source>
        <translation>视频预览</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="252" />
        <source>Some devices have not set sub stream!</source>
        <translation>部分设备没有辅码流!</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="253" />
        <source>Some devices have not set sub stream 2!</source>
        <translation>部分设备没有三码流!</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="283" />
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="285" />
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="561" />
        <source>the window bind channel num is over %1 limit!</source>
        <translation>窗口绑定的通道数超过%1个的上限!</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="712" />
        <source>No video binded</source>
        <translation>未绑定视频</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="712" />
        <source>%d video binded</source>
        <translation>已绑定%d路视频</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="758" />
        <source>The channels of windows %1 to %2 will be removed. Continue?</source>
        <translation>窗口%1到%2的通道将被删除，是否继续?</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="819" />
        <source>The task has changed. Leave without saving?</source>
        <translation>任务已修改，是否不保存就离开?</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="933" />
        <source>the selection is not continuum!</source>
        <translation>所选行不连续!</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="935" />
        <source>the selection has on the top of list!</source>
        <translation>所选行已在列表顶部!</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="937" />
        <source>the selection has on the bottom of list!</source>
        <translation>所选行已在列表底部!</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="969" />
        <source>Bind channels to the window first.</source>
        <translation>请先为窗口绑定通道。</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="1230" />
        <source>Be true that the schemedes is not include \%"&amp;&lt;&gt;'</source>
        <translation>任务描述不能包含 \%"&amp;&lt;&gt;'</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="1234" />
        <source>Task description is not longer than 80!</source>
        <translation>任务描述不能超过80个字符!</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="1244" />
        <source>task cannot be renamed!</source>
        <translation>任务名称不能重复!</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="1500" />
        <source>the window bind channel num is over %1 limit,move failed!</source>
        <translation>窗口绑定的通道数超过%1个的上限，移动失败!</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="91" />
        <source>Custom Layout</source>
        <translation>自定义布局</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp"/>
        <source>null</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>GXM::QProjRelativeSetDlg</name>
    <message>
        <source>all the tasks has been deleted,please add task first.</source>
        <translation>此方案的任务都已被删除，请先添加任务。</translation>
    </message>
    <message>
        <source>QProjRelativeSetDlg</source>
        <translation>按停留时间的方案</translation>
    </message>
    <message>
        <source>proj name</source>
        <translation>方案名称</translation>
    </message>
    <message>
        <source>Spin Time(min)</source>
        <translation>停留时间（分钟）</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>(deleted task)</source>
        <translation>（已删除的任务）</translation>
    </message>
    <message>
        <source>Choose a task that exists.</source>
        <translation>请选择一个存在的任务。</translation>
    </message>
    <message>
        <source>are you sure to the selected rows?</source>
        <translation>从方案中移除此任务吗？</translation>
    </message>
    <message>
        <source>Be sure that the projName is not empty.</source>
        <translation>请输入方案名称。</translation>
    </message>
    <message>
        <source>Be sure that the projName is not include space.</source>
        <translation>方案名称不能只有空格。</translation>
    </message>
    <message>
        <source>Be sure that the projName is not include \%"&amp;&lt;&gt;'</source>
        <translation>方案名称不能包含 \ % " &amp; &lt; &gt; ' 中的任何字符。</translation>
    </message>
    <message>
        <source>Be sure that the length of projName is not more than 20</source>
        <translation>方案名称过长（最多 60 字节）。</translation>
    </message>
    <message>
        <source>The projName has used, please use other name!</source>
        <translation>方案名称已被使用，请换一个。</translation>
    </message>
    <message>
        <source>this proj has no task,please addin task item first.</source>
        <translation>此方案还没有任务，请先添加任务。</translation>
    </message>
    <message>
        <source>Tours are not available.</source>
        <translation>轮巡不可用。</translation>
    </message>
    <message>
        <source>The project was not saved (error %1).</source>
        <translation>方案未保存（错误 %1）。</translation>
    </message>
    <message>
        <source>save success!</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <location filename="../QProjRelativeSetDlg.cpp" line="60" />
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../QProjRelativeSetDlg.cpp" line="62" />
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GXM::QProjRelativeSetThumb</name>
    <message>
        <source>Spin TIme(min)</source>
        <translation>停留时间（分钟）</translation>
    </message>
    <message>
        <source>Double-click to change, Enter to keep</source>
        <translation>双击修改，按回车确认</translation>
    </message>
</context>
<context>
    <name>GXM::QMultiDealWith</name>
    <message>
        <source>Stay time</source>
        <translation>停留时间</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Be true that the stay time is Digital</source>
        <translation>停留时间必须是秒数。</translation>
    </message>
    <message>
        <source>Be true that the stay time is not in 10s-12h</source>
        <translation>停留时间必须在 10 秒到 12 小时之间。</translation>
    </message>
</context>
<context>
    <name>GXM::QMultiDelete</name>
    <message>
        <source>Delete all the selected channels?</source>
        <translation>删除所有选中的通道吗？</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../QTaskBatchPanels.cpp" line="93" />
        <source>Delete all</source>
        <translation>全部删除</translation>
    </message>
</context>
<context>
    <name>GXM::QMoveItemToOtherWnd</name>
    <message>
        <source>select wnd</source>
        <translation>选择窗口</translation>
    </message>
    <message>
        <source>Choose Wnd</source>
        <translation>移动到窗口</translation>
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
    <name>GXM::QWndSchemeDlg</name>
    <message>
        <source>window num</source>
        <translation>窗口号</translation>
    </message>
    <message>
        <source>time span</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <comment>label</comment>
        <translation>视频任务</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <comment>label_2</comment>
        <translation>窗口方案</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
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
    <name>GXM::QTaskSetMenu</name>
    <message>
        <source>Clear current window info</source>
        <translation>清除当前窗口信息</translation>
    </message>
</context>
<context>
    <name>QMultiSetStreamTypeDlg</name>
    <message>
        <source>Sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>main stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>assist stream</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>third stream</source>
        <translation>三码流</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The spin time should between 1 and %1 min</source>
        <translation>停留时间应在 1 到 %1 分钟之间。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>This device has no AssisStream!</source>
        <translation>该设备没有辅码流！</translation>
    </message>
    <message>
        <source>This device has no ThirdStream!</source>
        <translation>该设备没有三码流！</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Proj</source>
        <translation>预案</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>task cannot be renamed!</source>
        <translation>已有任务使用此名称，请换一个！</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>proj is executing!</source>
        <translation>预案正在执行！</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>no task in this Pro,please add task first.</source>
        <translation>当前没有任务，请先添加任务。</translation>
    </message>
</context>
<context>
    <name>GXM::QThumbCtrl</name>
    <message>
        <location filename="../QThumbCtrl.cpp" line="1" />
        <source>New task</source>
        <translation>新建任务</translation>
    </message>
    <message>
        <location filename="../QThumbCtrl.cpp" line="1" />
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../QThumbCtrl.cpp" line="1" />
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../QThumbCtrl.cpp" line="1" />
        <source>Closed</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <location filename="../QThumbCtrl.cpp" line="1" />
        <source>Opened</source>
        <translation>已开启</translation>
    </message>
    <message>
        <location filename="../QThumbCtrl.cpp" line="1" />
        <source>Closeed</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <location filename="../QThumbCtrl.cpp" line="1" />
        <source>Task name is not longer than 20!</source>
        <translation>任务名称不能超过20个字符！</translation>
    </message>
    <message>
        <location filename="../QThumbCtrl.cpp" line="1" />
        <source>Be true that the schemeName is not include \%"&amp;&lt;&gt;'</source>
        <translation>名称中不能包含 \%"&amp;&lt;&gt;'</translation>
    </message>
</context>
<context>
    <name>GXM::QThumbProjCtrl</name>
    <message>
        <location filename="../QThumbProjCtrl.cpp" line="1" />
        <source>Absolute</source>
        <translation>按时刻</translation>
    </message>
    <message>
        <location filename="../QThumbProjCtrl.cpp" line="1" />
        <source>Relative</source>
        <translation>按轮巡时长</translation>
    </message>
    <message>
        <location filename="../QThumbProjCtrl.cpp" line="1" />
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../QThumbProjCtrl.cpp" line="1" />
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../QThumbProjCtrl.cpp" line="1" />
        <source>Closed</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <location filename="../QThumbProjCtrl.cpp" line="1" />
        <source>Opened</source>
        <translation>已开启</translation>
    </message>
    <message>
        <location filename="../QThumbProjCtrl.cpp" line="1" />
        <source>Closeed</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <location filename="../QThumbProjCtrl.cpp" line="1" />
        <source>Absolute Time Proj</source>
        <translation>按时刻的预案</translation>
    </message>
    <message>
        <location filename="../QThumbProjCtrl.cpp" line="1" />
        <source>Relative Time Proj</source>
        <translation>按轮巡时长的预案</translation>
    </message>
    <message>
        <location filename="../QThumbProjCtrl.cpp" line="1" />
        <source>Running: %1</source>
        <translation>正在运行：%1</translation>
    </message>
</context>
</TS>
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GXM::QSetMatrixTaskDlg</name>
    <message>
        <source>Please select one screen with decoder</source>
        <translation>请选择一个绑定了解码器的屏幕</translation>
    </message>
    <message>
        <source>This screen don&apos;t support opening window</source>
        <translation>该屏幕不能开窗</translation>
    </message>
    <message>
        <source>the max open wnd of the screen is</source>
        <translation>该屏幕最多可开窗数为</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>Are you sure to clear the information of every screen?</source>
        <translation>确定清除所有屏幕的信息吗？</translation>
    </message>
    <message>
        <source>Open window first to bind videos to Big Screen</source>
        <translation>请先开窗，再向大屏绑定视频</translation>
    </message>
    <message>
        <source>please bind to k5 decode channel</source>
        <translation>请绑定到其所属解码器的屏幕</translation>
    </message>
    <message>
        <source>please selsct a Screen</source>
        <translation>请选择一个屏幕</translation>
    </message>
    <message>
        <source>Please drag to a available screen</source>
        <translation>请拖到可用的屏幕上</translation>
    </message>
    <message>
        <source>This Channel not exist!</source>
        <translation>该通道不存在！</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Assist Stream</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>Third Stream</source>
        <translation>三码流</translation>
    </message>
    <message>
        <source>Local Signal</source>
        <translation>本地信号</translation>
    </message>
    <message>
        <source>savetask</source>
        <translation>保存任务</translation>
    </message>
    <message>
        <source>Task name</source>
        <translation>任务名称</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>%1 windows on the selected screen</source>
        <translation>所选屏幕分为 %1 个窗口</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>Stay Time(s)</source>
        <translation>停留时间(秒)</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>任务列表</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>新建任务</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>删除任务</translation>
    </message>
    <message>
        <source>matrix</source>
        <translation>上墙</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线模式</translation>
    </message>
    <message>
        <source>model line</source>
        <translation>在线模式下每次修改立即上墙</translation>
    </message>
    <message>
        <source>Task has been modified,give up or not</source>
        <translation>任务已修改，放弃修改吗？</translation>
    </message>
    <message>
        <source>Task name can&apos;t be empty</source>
        <translation>任务名称不能为空</translation>
    </message>
    <message>
        <source>&amp;&lt;&gt;&apos;&quot; can&apos;t exist in task name</source>
        <translation>任务名称不能包含 \ % &quot; &amp; &lt; &gt; &apos;</translation>
    </message>
    <message>
        <source>Task name should be within 21</source>
        <translation>任务名称不能超过21个字符</translation>
    </message>
    <message>
        <source>Task name already exists</source>
        <translation>任务名称已存在</translation>
    </message>
    <message>
        <source>No TVWall for save task!</source>
        <translation>没有可保存任务的电视墙！</translation>
    </message>
    <message>
        <source>No decoder binded</source>
        <translation>未绑定解码器</translation>
    </message>
    <message>
        <source>Fail to create task</source>
        <translation>创建任务失败</translation>
    </message>
    <message>
        <source>task modify failed!</source>
        <translation>任务修改失败！</translation>
    </message>
    <message>
        <source>Fail to delete task</source>
        <translation>删除任务失败</translation>
    </message>
    <message>
        <source>Current TVWall has plan running,is cancel the plan?</source>
        <translation>当前电视墙正在执行预案，是否取消预案？</translation>
    </message>
    <message>
        <source>Fail to send tvwall to matrix</source>
        <translation>上墙失败</translation>
    </message>
    <message>
        <source>Zoom %1%</source>
        <translation>缩放 %1%</translation>
    </message>
    <message>
        <source>No decoder of this wall is on line: nothing was sent.</source>
        <translation>该电视墙的解码器均不在线，未上墙。</translation>
    </message>
    <message>
        <source>tempTree</source>
        <translation>正在显示的通道</translation>
    </message>
    <message>
        <source>save task</source>
        <translation>保存任务到服务器</translation>
    </message>
</context>
<context>
    <name>GXM::QTVMatrixTaskCtrl</name>
    <message>
        <source>QTVMatrixTaskCtrl</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Fail to parse tvwall project xml!</source>
        <translation>解析电视墙预案失败！</translation>
    </message>
    <message>
        <source>Fail to get tvwall project info!</source>
        <translation>获取电视墙预案失败！</translation>
    </message>
    <message>
        <source>Fail to save tvwall task info</source>
        <translation>保存电视墙任务失败</translation>
    </message>
    <message>
        <source>Fail to get tvwall list</source>
        <translation>获取电视墙列表失败</translation>
    </message>
    <message>
        <source>Fail to parse tvwall xml,errcode=</source>
        <translation>解析电视墙配置失败，错误：</translation>
    </message>
    <message>
        <source>Fail to get tvwall config</source>
        <translation>获取电视墙配置失败</translation>
    </message>
    <message>
        <source>Handle to matrix,please waiting</source>
        <translation>正在处理上墙请求，请稍候</translation>
    </message>
    <message>
        <source>Fail to send tvwall to matrix</source>
        <translation>上墙失败</translation>
    </message>
    <message>
        <source>Fail to switch screen!</source>
        <translation>切换屏幕失败！</translation>
    </message>
    <message>
        <source>Fail to get TVWall Task list</source>
        <translation>获取电视墙任务列表失败</translation>
    </message>
    <message>
        <source>Fail to parse tvwall task xml,errcode=</source>
        <translation>解析电视墙任务失败，错误：</translation>
    </message>
    <message>
        <source>Fail to get tvwall task info</source>
        <translation>获取电视墙任务失败</translation>
    </message>
    <message>
        <source>Fail to modify task baseinfo</source>
        <translation>修改任务信息失败</translation>
    </message>
    <message>
        <source>The task is shown on the wall.</source>
        <translation>任务已上墙。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>the max open wnd of the screen is</source>
        <translation>该屏幕最多可开窗数为</translation>
    </message>
    <message>
        <source>The channel is not support on other decoder!</source>
        <translation>该通道只能在其所属解码器上显示！</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>添加任务</translation>
    </message>
    <message>
        <source>Task name is not Add Task</source>
        <translation>任务名称不能为“添加任务”</translation>
    </message>
    <message>
        <source>The selected task is showing int the grafic,Are sure to delete!</source>
        <translation>所选任务正在图中显示，确定删除吗？</translation>
    </message>
    <message>
        <source>TVWall project is using current task, can not delete!</source>
        <translation>电视墙预案正在使用该任务，不能删除！</translation>
    </message>
</context>
<context>
    <name>GXM::QScreenThumbnail</name>
    <message>
        <source>QScreenThumbnail</source>
        <translation>任务缩略图</translation>
    </message>
    <message>
        <source>Stay time(min)</source>
        <translation>停留时间(分)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>GXM::QTVPlanThumbnail</name>
    <message>
        <source>QTVTaskThumbnail</source>
        <translation>预案</translation>
    </message>
    <message>
        <source>add fixed time task</source>
        <translation>添加定时预案</translation>
    </message>
    <message>
        <source>FixedTime</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>add relative time task</source>
        <translation>添加轮巡预案</translation>
    </message>
    <message>
        <source>RelativeTime</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>未运行</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>正在电视墙上运行</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>fixed time task</source>
        <translation>定时预案</translation>
    </message>
    <message>
        <source>relative time task</source>
        <translation>轮巡预案</translation>
    </message>
    <message>
        <source>TV Plan is running,can not modify!</source>
        <translation>预案正在运行，不能修改！</translation>
    </message>
    <message>
        <source>TV Plan is running,can not delete!</source>
        <translation>预案正在运行，不能删除！</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Add plan</source>
        <translation>添加预案</translation>
    </message>
</context>
<context>
    <name>GXM::QSetMatrixPlanDlg</name>
    <message>
        <source>QSetMatrixPlanDlg</source>
        <translation>电视墙预案</translation>
    </message>
    <message>
        <source>TVWall Plan</source>
        <translation>电视墙预案</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Fixed Time Plan-%1</source>
        <translation>定时预案-%1</translation>
    </message>
    <message>
        <source>Relative Time Plan-%1</source>
        <translation>轮巡预案-%1</translation>
    </message>
    <message>
        <source>TVWall Plan-%1</source>
        <translation>电视墙预案-%1</translation>
    </message>
    <message>
        <source>Fail to start the plan</source>
        <translation>预案启动失败</translation>
    </message>
    <message>
        <source>Plan has been modified,give up or not?</source>
        <translation>预案已修改，是否放弃？</translation>
    </message>
    <message>
        <source>Be sure that the length of projName is not more than 20</source>
        <translation>预案名称长度不能超过20个字符</translation>
    </message>
    <message>
        <source>Be true that the projName is not include space.</source>
        <translation>预案名称不能只有空格。</translation>
    </message>
    <message>
        <source>The projName has used, please use other name!</source>
        <translation>预案名称已被使用，请使用其他名称！</translation>
    </message>
    <message>
        <source>Fail to save the plan</source>
        <translation>预案保存失败</translation>
    </message>
</context>
<context>
    <name>GXM::QTVPlanRelativeTimeDlg</name>
    <message>
        <source>QTVPlanRelativeTimeDlg</source>
        <translation>轮巡预案</translation>
    </message>
    <message>
        <source>stay times</source>
        <translation>停留时间</translation>
    </message>
    <message>
        <source>min(1min-1440mins)</source>
        <translation>分钟(1-1440分钟)</translation>
    </message>
    <message>
        <source>add task</source>
        <translation>添加任务</translation>
    </message>
    <message>
        <source>Stay time must be digit!</source>
        <translation>停留时间必须为数字！</translation>
    </message>
    <message>
        <source>Stay time must must be within 1min-24h</source>
        <translation>停留时间必须在1分钟到24小时之间</translation>
    </message>
    <message>
        <source>plan name</source>
        <translation>预案名称</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Be true that the projName is not empty.</source>
        <translation>预案名称不能为空。</translation>
    </message>
    <message>
        <source>Be true that the projName is not include space.</source>
        <translation>预案名称不能只有空格。</translation>
    </message>
    <message>
        <source>Be true that the projName is not include \%&quot;&amp;&lt;&gt;&apos;</source>
        <translation>预案名称不能包含 \%&quot;&amp;&lt;&gt;&apos;</translation>
    </message>
    <message>
        <source>Be sure that the length of projName is not more than 20</source>
        <translation>预案名称长度不能超过20个字符</translation>
    </message>
    <message>
        <source>The projName has used, please use other name!</source>
        <translation>预案名称已被使用，请使用其他名称！</translation>
    </message>
    <message>
        <source>The project is null, can not save!</source>
        <translation>预案为空，不能保存！</translation>
    </message>
    <message>
        <source>Plan has been modified,give up or not?</source>
        <translation>预案已修改，是否放弃？</translation>
    </message>
</context>
<context>
    <name>GXM::QTVPlanFixedTimeDlg</name>
    <message>
        <source>QTVPlanFixedTimeDlg</source>
        <translation>定时预案</translation>
    </message>
    <message>
        <source>RadioButton</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>strat leave time</source>
        <translation>其余时间运行</translation>
    </message>
    <message>
        <source>plan name</source>
        <translation>预案名称</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Be true that the projName is not empty.</source>
        <translation>预案名称不能为空。</translation>
    </message>
    <message>
        <source>Be true that the projName is not include space.</source>
        <translation>预案名称不能只有空格。</translation>
    </message>
    <message>
        <source>Be true that the projName is not include \%&quot;&amp;&lt;&gt;&apos;</source>
        <translation>预案名称不能包含 \%&quot;&amp;&lt;&gt;&apos;</translation>
    </message>
    <message>
        <source>Be sure that the length of projName is not more than 20</source>
        <translation>预案名称长度不能超过20个字符</translation>
    </message>
    <message>
        <source>The projName has used, please use other name!</source>
        <translation>预案名称已被使用，请使用其他名称！</translation>
    </message>
    <message>
        <source>The project is null, can not save!</source>
        <translation>预案为空，不能保存！</translation>
    </message>
    <message>
        <source>Plan has been modified,give up or not?</source>
        <translation>预案已修改，是否放弃？</translation>
    </message>
</context>
<context>
    <name>GXM::QSetMatrixTaskDlg</name>
    <message>
        <source>Plans</source>
        <translation>预案</translation>
    </message>
    <message>
        <source>Tv Plan</source>
        <translation>按时间运行电视墙任务的预案</translation>
    </message>
    <message>
        <source>No TV wall can be operaorting Plan!</source>
        <translation>没有可操作预案的电视墙！</translation>
    </message>
</context>
<context>
    <name>GXM::QMultiDealWithTV</name>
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
        <translation>停留时间必须为数字</translation>
    </message>
    <message>
        <source>Be true that the stay time is not in 10s-65535s</source>
        <translation>停留时间必须在10秒到65535秒之间</translation>
    </message>
</context>
<context>
    <name>GXM::QMultiDeleteTV</name>
    <message>
        <source>Delete all</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GXM::QTVWallSetOpenWndNumDlg</name>
    <message>
        <source>open num set</source>
        <translation>开窗数设置</translation>
    </message>
    <message>
        <source>M:</source>
        <translation>行:</translation>
    </message>
    <message>
        <source>N:</source>
        <translation>列:</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Be true the input row is Digital</source>
        <translation>请输入行数(1-99)</translation>
    </message>
    <message>
        <source>Be true the input col is Digital</source>
        <translation>请输入列数(1-99)</translation>
    </message>
</context>
<context>
    <name>GXM::QTaskSaveDlg</name>
    <message>
        <source>QTaskSaveDlg</source>
        <translation>保存任务</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存任务</translation>
    </message>
    <message>
        <source>TaskName:</source>
        <translation>任务名称:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Task name can&apos;t be empty</source>
        <translation>任务名称不能为空</translation>
    </message>
    <message>
        <source>%%&amp;\&lt;&gt;&apos;&quot; can&apos;t exist in task name</source>
        <translation>任务名称不能包含 %&amp;\&lt;&gt;&apos;&quot;</translation>
    </message>
    <message>
        <source>Task name should be within 21</source>
        <translation>任务名称不能超过21个字符</translation>
    </message>
    <message>
        <source>Task name already exists</source>
        <translation>任务名称已存在</translation>
    </message>
</context>
<context>
    <name>QMultiSetStreamTypeDlgTV</name>
    <message>
        <source>main stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>assist stream</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>sub stream 2</source>
        <translation>第三码流</translation>
    </message>
    <message>
        <source>Loacl Signal</source>
        <translation>本地信号</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GXM::QSetMatrixTaskDlg</name>
    <message>
        <source>The open num should not bigger than</source>
        <translation>开窗数不能大于</translation>
    </message>
    <message>
        <source>Rows by columns of windows on the selected screen</source>
        <translation>在所选屏幕上按行列开窗</translation>
    </message>
</context>
<context>
    <name>GXM::QSetMatrixTaskDlg</name>
    <message>
        <source>Add Frame</source>
        <translation>添加边框</translation>
    </message>
    <message>
        <source>Cancel Add Frame</source>
        <translation>取消边框</translation>
    </message>
</context>
<context>
    <name>GXM::QOneKeyChangeDlg</name>
    <message>
        <source>Stream Type:</source>
        <translation>码流类型:</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Assist Stream</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>Third Stream</source>
        <translation>第三码流</translation>
    </message>
    <message>
        <source>Loacl Signal</source>
        <translation>本地信号</translation>
    </message>
    <message>
        <source>Stay Time:</source>
        <translation>停留时间:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Be true that the stay time is Digital</source>
        <translation>停留时间必须为数字</translation>
    </message>
    <message>
        <source>Be true that the stay time is not in 10s-65535s</source>
        <translation>停留时间必须在10秒到65535秒之间</translation>
    </message>
</context>
<context>
    <name>GXM::QSetMatrixTaskDlg</name>
    <message>
        <source>One Key Set</source>
        <translation>一键设置</translation>
    </message>
    <message>
        <source>onekeyset</source>
        <translation>为每个窗口的步骤（批量模式下为勾选的窗口）设置同一码流类型和停留时间，并作为新步骤的默认值</translation>
    </message>
</context>
<context>
    <name>GXM::QSetMatrixTaskDlg</name>
    <message>
        <source>Overview</source>
        <translation>鹰眼</translation>
    </message>
    <message>
        <source>The whole wall small, the part shown marked</source>
        <translation>整面电视墙缩略图，标出当前显示的部分</translation>
    </message>
</context>
<context>
    <name>GXM::QSetMatrixTaskDlg</name>
    <message>
        <source>Sequence</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>StreamType</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>OSDEnable</source>
        <translation>OSD启用</translation>
    </message>
    <message>
        <source>OSDText</source>
        <translation>OSD文字</translation>
    </message>
    <message>
        <source>PresetPos</source>
        <translation>预置位</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Loacl Signal</source>
        <translation>本地信号</translation>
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
        <source>sub stream 2</source>
        <translation>第三码流</translation>
    </message>
    <message>
        <source>Some devices have not set any stream!</source>
        <translation>部分设备没有可用码流！</translation>
    </message>
    <message>
        <source>Some devices have not set sub stream!</source>
        <translation>部分设备没有辅码流，保持原码流！</translation>
    </message>
    <message>
        <source>Some devices have not set sub stream 2!</source>
        <translation>部分设备没有第三码流，保持原码流！</translation>
    </message>
    <message>
        <source>Be true that the stay time is Digital</source>
        <translation>停留时间必须是数字</translation>
    </message>
    <message>
        <source>Timespan should be within 10-65535!</source>
        <translation>停留时间应在10-65535秒之间！</translation>
    </message>
    <message>
        <source>OSD Text Max 80</source>
        <translation>OSD文字最多80个字符</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Only K8 have Local signal!</source>
        <translation>只有本解码器才有本地信号！</translation>
    </message>
    <message>
        <source>This device has no any Stream!</source>
        <translation>该设备没有可用码流！</translation>
    </message>
    <message>
        <source>This device has no AssisStream!</source>
        <translation>该设备没有辅码流！</translation>
    </message>
    <message>
        <source>This device has no ThirdStream!</source>
        <translation>该设备没有第三码流！</translation>
    </message>
    <message>
        <source>OpenVideo</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>GXM::QMulitSetOsdEnableDlg</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>DisEnable</source>
        <translation>禁用</translation>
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
    <name>GXM::QPtzCtrlerWgt</name>
    <message>
        <source>FoucusIn</source>
        <translation>聚焦+</translation>
    </message>
    <message>
        <source>FocusOut</source>
        <translation>聚焦-</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>变倍+</translation>
    </message>
    <message>
        <source>ZoomOut</source>
        <translation>变倍-</translation>
    </message>
    <message>
        <source>ApertureIn</source>
        <translation>光圈+</translation>
    </message>
    <message>
        <source>ApertureOut</source>
        <translation>光圈-</translation>
    </message>
</context>
<context>
    <name>GXM::QSetMatrixTaskDlg</name>
    <message>
        <source>Fail to rename task</source>
        <translation>任务重命名失败</translation>
    </message>
</context>
<context>
    <name>GXM::QTVWallScreenSwitchDlg</name>
    <message>
        <source>config screen on/off</source>
        <translation>屏幕开关设置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open All</source>
        <translation>全部打开</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>GXM::QSetMatrixTaskDlg</name>
    <message>
        <source>screen on/off</source>
        <translation>屏幕开关</translation>
    </message>
    <message>
        <source>Switch the wall&apos;s screens on or off</source>
        <translation>打开或关闭电视墙的屏幕</translation>
    </message>
</context>
<context>
    <name>GXM::QSetMatrixTaskDlg</name>
    <message>
        <source>video preview</source>
        <translation>视频预览</translation>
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
        <source>Batch</source>
        <translation>批量</translation>
    </message>
    <message>
        <source>multi operator</source>
        <translation>批量操作：对勾选的屏幕和窗口一起操作</translation>
    </message>
    <message>
        <source>Please select one available screen</source>
        <translation>请选择一个可用的屏幕</translation>
    </message>
    <message>
        <source>Hide the steps</source>
        <translation>隐藏步骤表</translation>
    </message>
    <message>
        <source>Show the steps</source>
        <translation>显示步骤表</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>task stop</source>
        <translation>任务已停止</translation>
    </message>
    <message>
        <source>task start</source>
        <translation>任务运行中</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Lock TVwall</source>
        <translation>锁定电视墙以编辑：锁定后可拖动已打开的窗口</translation>
    </message>
    <message>
        <source>add TvWall task!</source>
        <translation>电视墙任务已添加</translation>
    </message>
    <message>
        <source>Modify TvWall task!</source>
        <translation>电视墙任务已修改</translation>
    </message>
    <message>
        <source>Delete TvWall task!</source>
        <translation>电视墙任务已删除</translation>
    </message>
    <message>
        <source>modify tvwall info</source>
        <translation>电视墙信息已修改</translation>
    </message>
    <message>
        <source>delete a tvwall</source>
        <translation>电视墙已删除</translation>
    </message>
</context>
<context>
    <name>GXM::QSetMatrixTaskDlg</name>
    <message>
        <source>OpenOneScreen</source>
        <translation>选中屏幕开1窗口</translation>
    </message>
    <message>
        <source>OpenFourScreen</source>
        <translation>选中屏幕开4窗口</translation>
    </message>
    <message>
        <source>OpenSixScreen</source>
        <translation>选中屏幕开6窗口</translation>
    </message>
    <message>
        <source>OpenEightScreen</source>
        <translation>选中屏幕开8窗口</translation>
    </message>
    <message>
        <source>OpenNineScreen</source>
        <translation>选中屏幕开9窗口</translation>
    </message>
    <message>
        <source>OpenSixteenScreen</source>
        <translation>选中屏幕开16窗口</translation>
    </message>
    <message>
        <source>OpenthirtysixScreen</source>
        <translation>选中屏幕开36窗口</translation>
    </message>
    <message>
        <source>OpensixtyfourScreen</source>
        <translation>选中屏幕开64窗口</translation>
    </message>
    <message>
        <source>OpenCustomScreen</source>
        <translation>选中屏幕自定义行列开窗</translation>
    </message>
    <message>
        <source>cleanScreen</source>
        <translation>清空所有屏幕的窗口</translation>
    </message>
</context>
<context>
    <name>GXM::QTaskMonitorBtnMgr</name>
    <message>
        <source>Main stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub stream</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>Third stream</source>
        <translation>三码流</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
</context>
</TS>

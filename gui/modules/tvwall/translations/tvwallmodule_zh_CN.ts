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
        <source>This screen can not open windows</source>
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
        <source>Are you sure to clear the information of all screens?</source>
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
        <source>Save Task</source>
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
        <source>Send to Wall</source>
        <translation>上墙</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线模式</translation>
    </message>
    <message>
        <source>While online every change goes to the wall at once</source>
        <translation>在线模式下每次修改立即上墙</translation>
    </message>
    <message>
        <source>Screens outside the wall or over another screen are not shown: %1</source>
        <translation>超出电视墙或与其他屏幕重叠的屏幕未显示：%1</translation>
    </message>
    <message>
        <source>The task is modified, give up the changes?</source>
        <translation>任务已修改，放弃修改吗？</translation>
    </message>
    <message>
        <source>Task name can&apos;t be empty</source>
        <translation>任务名称不能为空</translation>
    </message>
    <message>
        <source>&quot;&amp;&lt;&gt;&apos; can&apos;t exist in task name</source>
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
</context>
<context>
    <name>QObject</name>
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
</TS>

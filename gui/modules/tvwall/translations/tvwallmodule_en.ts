<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>GXM::QSetMatrixTaskDlg</name>
    <message>
        <source>Please select one screen with decoder</source>
        <translation>Please select a screen with a decoder.</translation>
    </message>
    <message>
        <source>This screen don&apos;t support opening window</source>
        <translation>This screen cannot open windows.</translation>
    </message>
    <message>
        <source>the max open wnd of the screen is</source>
        <translation>The most windows this screen opens is</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Are you sure to clear the information of every screen?</source>
        <translation>Clear the windows and channels of all screens?</translation>
    </message>
    <message>
        <source>Open window first to bind videos to Big Screen</source>
        <translation>Open a window first to bind videos to a big screen.</translation>
    </message>
    <message>
        <source>please bind to k5 decode channel</source>
        <translation>Please bind it to a screen of its own decoder.</translation>
    </message>
    <message>
        <source>please selsct a Screen</source>
        <translation>Please select a screen.</translation>
    </message>
    <message>
        <source>Please drag to a available screen</source>
        <translation>Please drag onto a screen.</translation>
    </message>
    <message>
        <source>This Channel not exist!</source>
        <translation>This channel does not exist.</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Main stream</translation>
    </message>
    <message>
        <source>Assist Stream</source>
        <translation>Sub Stream</translation>
    </message>
    <message>
        <source>Third Stream</source>
        <translation>Third stream</translation>
    </message>
    <message>
        <source>Local Signal</source>
        <translation>Local Signal</translation>
    </message>
    <message>
        <source>savetask</source>
        <translation>Save Task</translation>
    </message>
    <message>
        <source>Task name</source>
        <translation>Task name</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>TV Wall</translation>
    </message>
    <message>
        <source>%1 windows on the selected screen</source>
        <translation>%1 windows on the selected screen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Channel Name</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>Stream type</translation>
    </message>
    <message>
        <source>Stay Time(s)</source>
        <translation>Stay Time (s)</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Task List</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>New Task</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Delete Task</translation>
    </message>
    <message>
        <source>matrix</source>
        <translation>Send to Wall</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>model line</source>
        <translation>While online every change goes to the wall at once</translation>
    </message>
    <message>
        <source>Task has been modified,give up or not</source>
        <translation>The task was changed. Discard the changes?</translation>
    </message>
    <message>
        <source>Task name can&apos;t be empty</source>
        <translation>The task name cannot be empty.</translation>
    </message>
    <message>
        <source>&amp;&lt;&gt;&apos;&quot; can&apos;t exist in task name</source>
        <translation>A task name cannot hold \ % &quot; &amp; &lt; &gt; &apos;</translation>
    </message>
    <message>
        <source>Task name should be within 21</source>
        <translation>A task name has at most 21 characters.</translation>
    </message>
    <message>
        <source>Task name already exists</source>
        <translation>A task of this name exists already.</translation>
    </message>
    <message>
        <source>No TVWall for save task!</source>
        <translation>There is no TV wall to save the task for.</translation>
    </message>
    <message>
        <source>No decoder binded</source>
        <translation>No screen has a decoder.</translation>
    </message>
    <message>
        <source>Fail to create task</source>
        <translation>The task could not be created.</translation>
    </message>
    <message>
        <source>task modify failed!</source>
        <translation>The task could not be saved.</translation>
    </message>
    <message>
        <source>Fail to delete task</source>
        <translation>The task could not be deleted.</translation>
    </message>
    <message>
        <source>Current TVWall has plan running,is cancel the plan?</source>
        <translation>A plan runs on this TV wall. Cancel the plan?</translation>
    </message>
    <message>
        <source>Fail to send tvwall to matrix</source>
        <translation>The task could not be sent to the wall.</translation>
    </message>
    <message>
        <source>Zoom %1%</source>
        <translation>Zoom %1%</translation>
    </message>
    <message>
        <source>No decoder of this wall is on line: nothing was sent.</source>
        <translation>No decoder of this wall is online: nothing was sent.</translation>
    </message>
    <message>
        <source>tempTree</source>
        <translation>Channels on show</translation>
    </message>
    <message>
        <source>save task</source>
        <translation>Save the task on the server</translation>
    </message>
</context>
<context>
    <name>GXM::QTVMatrixTaskCtrl</name>
    <message>
        <source>QTVMatrixTaskCtrl</source>
        <translation>TV Wall</translation>
    </message>
    <message>
        <source>Fail to parse tvwall project xml!</source>
        <translation>The TV wall&apos;s plans could not be read.</translation>
    </message>
    <message>
        <source>Fail to get tvwall project info!</source>
        <translation>The TV wall&apos;s plans could not be fetched.</translation>
    </message>
    <message>
        <source>Fail to save tvwall task info</source>
        <translation>The TV wall task could not be saved.</translation>
    </message>
    <message>
        <source>Fail to get tvwall list</source>
        <translation>The TV wall list could not be fetched.</translation>
    </message>
    <message>
        <source>Fail to parse tvwall xml,errcode=</source>
        <translation>The TV wall layout could not be read, error: </translation>
    </message>
    <message>
        <source>Fail to get tvwall config</source>
        <translation>The TV wall layout could not be fetched.</translation>
    </message>
    <message>
        <source>Handle to matrix,please waiting</source>
        <translation>The wall is busy with an earlier request, please wait.</translation>
    </message>
    <message>
        <source>Fail to send tvwall to matrix</source>
        <translation>The task could not be sent to the wall.</translation>
    </message>
    <message>
        <source>Fail to switch screen!</source>
        <translation>The screen could not be switched.</translation>
    </message>
    <message>
        <source>Fail to get TVWall Task list</source>
        <translation>The TV wall&apos;s task list could not be fetched.</translation>
    </message>
    <message>
        <source>Fail to parse tvwall task xml,errcode=</source>
        <translation>The TV wall task could not be read, error: </translation>
    </message>
    <message>
        <source>Fail to get tvwall task info</source>
        <translation>The TV wall task could not be fetched.</translation>
    </message>
    <message>
        <source>Fail to modify task baseinfo</source>
        <translation>The task&apos;s name could not be changed.</translation>
    </message>
    <message>
        <source>The task is shown on the wall.</source>
        <translation>The task is shown on the wall.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>the max open wnd of the screen is</source>
        <translation>The most windows this screen opens is</translation>
    </message>
    <message>
        <source>The channel is not support on other decoder!</source>
        <translation>This channel can only be shown by its own decoder.</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Add Task</translation>
    </message>
    <message>
        <source>Task name is not Add Task</source>
        <translation>A task cannot be named &quot;Add Task&quot;.</translation>
    </message>
    <message>
        <source>The selected task is showing int the grafic,Are sure to delete!</source>
        <translation>The selected task is shown on the wall picture. Delete it?</translation>
    </message>
    <message>
        <source>TVWall project is using current task, can not delete!</source>
        <translation>A plan of this TV wall uses the task: it cannot be deleted.</translation>
    </message>
</context>
<context>
    <name>GXM::QScreenThumbnail</name>
    <message>
        <source>QScreenThumbnail</source>
        <translation>Task picture</translation>
    </message>
    <message>
        <source>Stay time(min)</source>
        <translation>Stay (min)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Are you sure you want to delete it?</translation>
    </message>
</context>
<context>
    <name>GXM::QTVPlanThumbnail</name>
    <message>
        <source>QTVTaskThumbnail</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>add fixed time task</source>
        <translation>Add a plan by time of day</translation>
    </message>
    <message>
        <source>FixedTime</source>
        <translation>By time of day</translation>
    </message>
    <message>
        <source>add relative time task</source>
        <translation>Add a plan of tasks in turn</translation>
    </message>
    <message>
        <source>RelativeTime</source>
        <translation>In turn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Not running</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Running on the wall</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>fixed time task</source>
        <translation>plan by time of day</translation>
    </message>
    <message>
        <source>relative time task</source>
        <translation>plan of tasks in turn</translation>
    </message>
    <message>
        <source>TV Plan is running,can not modify!</source>
        <translation>The plan is running and cannot be modified.</translation>
    </message>
    <message>
        <source>TV Plan is running,can not delete!</source>
        <translation>The plan is running and cannot be deleted.</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Are you sure you want to delete the plan?</translation>
    </message>
    <message>
        <source>Add plan</source>
        <translation>Add plan</translation>
    </message>
</context>
<context>
    <name>GXM::QSetMatrixPlanDlg</name>
    <message>
        <source>QSetMatrixPlanDlg</source>
        <translation>TV Wall Plans</translation>
    </message>
    <message>
        <source>TVWall Plan</source>
        <translation>TV Wall Plans</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fixed Time Plan-%1</source>
        <translation>Plan by Time of Day - %1</translation>
    </message>
    <message>
        <source>Relative Time Plan-%1</source>
        <translation>Plan of Tasks in Turn - %1</translation>
    </message>
    <message>
        <source>TVWall Plan-%1</source>
        <translation>TV Wall Plans - %1</translation>
    </message>
    <message>
        <source>Fail to start the plan</source>
        <translation>The plan could not be started on the wall.</translation>
    </message>
    <message>
        <source>Plan has been modified,give up or not?</source>
        <translation>The plan has been changed. Discard the changes?</translation>
    </message>
    <message>
        <source>Be sure that the length of projName is not more than 20</source>
        <translation>The plan name may have at most 20 characters.</translation>
    </message>
    <message>
        <source>Be true that the projName is not include space.</source>
        <translation>The plan name cannot be only blanks.</translation>
    </message>
    <message>
        <source>The projName has used, please use other name!</source>
        <translation>A plan of this name exists already; choose another name.</translation>
    </message>
    <message>
        <source>Fail to save the plan</source>
        <translation>The plan could not be saved.</translation>
    </message>
</context>
<context>
    <name>GXM::QTVPlanRelativeTimeDlg</name>
    <message>
        <source>QTVPlanRelativeTimeDlg</source>
        <translation>Plan of Tasks in Turn</translation>
    </message>
    <message>
        <source>stay times</source>
        <translation>Stay</translation>
    </message>
    <message>
        <source>min(1min-1440mins)</source>
        <translation>min (1 to 1440)</translation>
    </message>
    <message>
        <source>add task</source>
        <translation>Add task</translation>
    </message>
    <message>
        <source>Stay time must be digit!</source>
        <translation>The stay time must be a number of minutes.</translation>
    </message>
    <message>
        <source>Stay time must must be within 1min-24h</source>
        <translation>The stay time must be from 1 minute to 24 hours.</translation>
    </message>
    <message>
        <source>plan name</source>
        <translation>Plan name</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Be true that the projName is not empty.</source>
        <translation>Enter a plan name.</translation>
    </message>
    <message>
        <source>Be true that the projName is not include space.</source>
        <translation>The plan name cannot be only blanks.</translation>
    </message>
    <message>
        <source>Be true that the projName is not include \%&quot;&amp;&lt;&gt;&apos;</source>
        <translation>The plan name cannot contain \ % &quot; &amp; &lt; &gt; &apos;</translation>
    </message>
    <message>
        <source>Be sure that the length of projName is not more than 20</source>
        <translation>The plan name may have at most 20 characters.</translation>
    </message>
    <message>
        <source>The projName has used, please use other name!</source>
        <translation>A plan of this name exists already; choose another name.</translation>
    </message>
    <message>
        <source>The project is null, can not save!</source>
        <translation>The plan has no tasks and cannot be saved.</translation>
    </message>
    <message>
        <source>Plan has been modified,give up or not?</source>
        <translation>The plan has been changed. Discard the changes?</translation>
    </message>
</context>
<context>
    <name>GXM::QTVPlanFixedTimeDlg</name>
    <message>
        <source>QTVPlanFixedTimeDlg</source>
        <translation>Plan by Time of Day</translation>
    </message>
    <message>
        <source>RadioButton</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>strat leave time</source>
        <translation>Outside the sections show</translation>
    </message>
    <message>
        <source>plan name</source>
        <translation>Plan name</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Be true that the projName is not empty.</source>
        <translation>Enter a plan name.</translation>
    </message>
    <message>
        <source>Be true that the projName is not include space.</source>
        <translation>The plan name cannot be only blanks.</translation>
    </message>
    <message>
        <source>Be true that the projName is not include \%&quot;&amp;&lt;&gt;&apos;</source>
        <translation>The plan name cannot contain \ % &quot; &amp; &lt; &gt; &apos;</translation>
    </message>
    <message>
        <source>Be sure that the length of projName is not more than 20</source>
        <translation>The plan name may have at most 20 characters.</translation>
    </message>
    <message>
        <source>The projName has used, please use other name!</source>
        <translation>A plan of this name exists already; choose another name.</translation>
    </message>
    <message>
        <source>The project is null, can not save!</source>
        <translation>The plan has no tasks and cannot be saved.</translation>
    </message>
    <message>
        <source>Plan has been modified,give up or not?</source>
        <translation>The plan has been changed. Discard the changes?</translation>
    </message>
</context>
<context>
    <name>GXM::QSetMatrixTaskDlg</name>
    <message>
        <source>Plans</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>Tv Plan</source>
        <translation>The plans that run the wall&apos;s tasks by time</translation>
    </message>
    <message>
        <source>No TV wall can be operaorting Plan!</source>
        <translation>Select a TV wall first to edit its plans.</translation>
    </message>
</context>
<context>
    <name>GXM::QMultiDealWithTV</name>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Be true that the stay time is Digital</source>
        <translation>The stay time must be a number of seconds.</translation>
    </message>
    <message>
        <source>Be true that the stay time is not in 10s-65535s</source>
        <translation>The stay time must be from 10 to 65535 seconds.</translation>
    </message>
</context>
<context>
    <name>GXM::QMultiDeleteTV</name>
    <message>
        <source>Delete all</source>
        <translation>Delete all steps</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>GXM::QTVWallSetOpenWndNumDlg</name>
    <message>
        <source>open num set</source>
        <translation>Windows in rows and columns</translation>
    </message>
    <message>
        <source>M:</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>N:</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Be true the input row is Digital</source>
        <translation>Enter the number of rows (1 to 99).</translation>
    </message>
    <message>
        <source>Be true the input col is Digital</source>
        <translation>Enter the number of columns (1 to 99).</translation>
    </message>
</context>
<context>
    <name>GXM::QTaskSaveDlg</name>
    <message>
        <source>QTaskSaveDlg</source>
        <translation>Save Task</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save task</translation>
    </message>
    <message>
        <source>TaskName:</source>
        <translation>Task name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Task name can&apos;t be empty</source>
        <translation>Enter a task name.</translation>
    </message>
    <message>
        <source>%%&amp;\&lt;&gt;&apos;&quot; can&apos;t exist in task name</source>
        <translation>A task name cannot contain % &amp; \ &lt; &gt; &apos; &quot;</translation>
    </message>
    <message>
        <source>Task name should be within 21</source>
        <translation>A task name may have at most 21 characters.</translation>
    </message>
    <message>
        <source>Task name already exists</source>
        <translation>A task of this name exists already.</translation>
    </message>
</context>
<context>
    <name>QMultiSetStreamTypeDlgTV</name>
    <message>
        <source>main stream</source>
        <translation>Main stream</translation>
    </message>
    <message>
        <source>assist stream</source>
        <translation>Sub stream</translation>
    </message>
    <message>
        <source>sub stream 2</source>
        <translation>Third stream</translation>
    </message>
    <message>
        <source>Loacl Signal</source>
        <translation>Local signal</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>GXM::QSetMatrixTaskDlg</name>
    <message>
        <source>The open num should not bigger than</source>
        <translation>The number of windows may not be more than</translation>
    </message>
    <message>
        <source>Rows by columns of windows on the selected screen</source>
        <translation>Rows by columns of windows on the selected screen</translation>
    </message>
</context>
<context>
    <name>GXM::QSetMatrixTaskDlg</name>
    <message>
        <source>Add Frame</source>
        <translation>Add Frame</translation>
    </message>
    <message>
        <source>Cancel Add Frame</source>
        <translation>Remove the frame</translation>
    </message>
</context>
<context>
    <name>GXM::QOneKeyChangeDlg</name>
    <message>
        <source>Stream Type:</source>
        <translation>Stream type:</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Main stream</translation>
    </message>
    <message>
        <source>Assist Stream</source>
        <translation>Sub stream</translation>
    </message>
    <message>
        <source>Third Stream</source>
        <translation>Third stream</translation>
    </message>
    <message>
        <source>Loacl Signal</source>
        <translation>Local signal</translation>
    </message>
    <message>
        <source>Stay Time:</source>
        <translation>Stay time:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Be true that the stay time is Digital</source>
        <translation>The stay time must be a number of seconds.</translation>
    </message>
    <message>
        <source>Be true that the stay time is not in 10s-65535s</source>
        <translation>The stay time must be from 10 to 65535 seconds.</translation>
    </message>
</context>
<context>
    <name>GXM::QSetMatrixTaskDlg</name>
    <message>
        <source>One Key Set</source>
        <translation>Set All Steps</translation>
    </message>
    <message>
        <source>onekeyset</source>
        <translation>One stream type and stay time for the steps of every window, or of the checked ones in batch mode; kept for new steps</translation>
    </message>
</context>
<context>
    <name>GXM::QSetMatrixTaskDlg</name>
    <message>
        <source>Overview</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>The whole wall small, the part shown marked</source>
        <translation>The whole wall small, the part shown marked</translation>
    </message>
</context>
<context>
    <name>GXM::QSetMatrixTaskDlg</name>
    <message>
        <source>Sequence</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>StreamType</source>
        <translation>Stream Type</translation>
    </message>
    <message>
        <source>OSDEnable</source>
        <translation>OSD On</translation>
    </message>
    <message>
        <source>OSDText</source>
        <translation>OSD Text</translation>
    </message>
    <message>
        <source>PresetPos</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Loacl Signal</source>
        <translation>Local Signal</translation>
    </message>
    <message>
        <source>main stream</source>
        <translation>Main stream</translation>
    </message>
    <message>
        <source>assist stream</source>
        <translation>sub stream</translation>
    </message>
    <message>
        <source>sub stream 2</source>
        <translation>third stream</translation>
    </message>
    <message>
        <source>Some devices have not set any stream!</source>
        <translation>Some devices have no stream to show.</translation>
    </message>
    <message>
        <source>Some devices have not set sub stream!</source>
        <translation>Some devices have no sub stream: they keep their stream.</translation>
    </message>
    <message>
        <source>Some devices have not set sub stream 2!</source>
        <translation>Some devices have no third stream: they keep their stream.</translation>
    </message>
    <message>
        <source>Be true that the stay time is Digital</source>
        <translation>The stay time must be a number.</translation>
    </message>
    <message>
        <source>Timespan should be within 10-65535!</source>
        <translation>The stay time must be from 10 to 65535 seconds.</translation>
    </message>
    <message>
        <source>OSD Text Max 80</source>
        <translation>The OSD text takes at most 80 characters.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Only K8 have Local signal!</source>
        <translation>Only the screen&apos;s own decoder shows a local signal.</translation>
    </message>
    <message>
        <source>This device has no any Stream!</source>
        <translation>This device has no stream to show.</translation>
    </message>
    <message>
        <source>This device has no AssisStream!</source>
        <translation>This device has no sub stream.</translation>
    </message>
    <message>
        <source>This device has no ThirdStream!</source>
        <translation>This device has no third stream.</translation>
    </message>
    <message>
        <source>OpenVideo</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>GXM::QMulitSetOsdEnableDlg</name>
    <message>
        <source>Enable</source>
        <translation>On</translation>
    </message>
    <message>
        <source>DisEnable</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>GXM::QPtzCtrlerWgt</name>
    <message>
        <source>FoucusIn</source>
        <translation>Focus near</translation>
    </message>
    <message>
        <source>FocusOut</source>
        <translation>Focus far</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>ZoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>ApertureIn</source>
        <translation>Open iris</translation>
    </message>
    <message>
        <source>ApertureOut</source>
        <translation>Close iris</translation>
    </message>
</context>
<context>
    <name>GXM::QSetMatrixTaskDlg</name>
    <message>
        <source>Fail to rename task</source>
        <translation>The task could not be renamed.</translation>
    </message>
</context>
<context>
    <name>GXM::QTVWallScreenSwitchDlg</name>
    <message>
        <source>config screen on/off</source>
        <translation>Screens on and off</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Open All</source>
        <translation>All on</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>All off</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>GXM::QSetMatrixTaskDlg</name>
    <message>
        <source>screen on/off</source>
        <translation>On/off</translation>
    </message>
    <message>
        <source>Switch the wall&apos;s screens on or off</source>
        <translation>Switch the wall&apos;s screens on or off</translation>
    </message>
</context>
<context>
    <name>GXM::QSetMatrixTaskDlg</name>
    <message>
        <source>video preview</source>
        <translation>Video preview</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Open video</translation>
    </message>
    <message>
        <source>open video by main stream</source>
        <translation>Open in the main stream</translation>
    </message>
    <message>
        <source>open video by sub stream</source>
        <translation>Open in the sub stream</translation>
    </message>
    <message>
        <source>open video by three stream</source>
        <translation>Open in the third stream</translation>
    </message>
    <message>
        <source>Close Video</source>
        <translation>Close the video</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>multi operator</source>
        <translation>Batch: work on the checked screens and windows together</translation>
    </message>
    <message>
        <source>Please select one available screen</source>
        <translation>Please select one available screen</translation>
    </message>
    <message>
        <source>Hide the steps</source>
        <translation>Hide the steps</translation>
    </message>
    <message>
        <source>Show the steps</source>
        <translation>Show the steps</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>task stop</source>
        <translation>The task is stopped on the wall</translation>
    </message>
    <message>
        <source>task start</source>
        <translation>The task runs on the wall</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Lock TVwall</source>
        <translation>Lock the wall for editing: its opened windows can then be dragged</translation>
    </message>
    <message>
        <source>add TvWall task!</source>
        <translation>A task was added to the wall</translation>
    </message>
    <message>
        <source>Modify TvWall task!</source>
        <translation>A task of the wall was changed</translation>
    </message>
    <message>
        <source>Delete TvWall task!</source>
        <translation>A task of the wall was deleted</translation>
    </message>
    <message>
        <source>modify tvwall info</source>
        <translation>The TV wall was changed on the platform</translation>
    </message>
    <message>
        <source>delete a tvwall</source>
        <translation>The TV wall was deleted on the platform</translation>
    </message>
</context>
<context>
    <name>GXM::QSetMatrixTaskDlg</name>
    <message>
        <source>OpenOneScreen</source>
        <translation>One window on the selected screen</translation>
    </message>
    <message>
        <source>OpenFourScreen</source>
        <translation>4 windows on the selected screen</translation>
    </message>
    <message>
        <source>OpenSixScreen</source>
        <translation>6 windows on the selected screen</translation>
    </message>
    <message>
        <source>OpenEightScreen</source>
        <translation>8 windows on the selected screen</translation>
    </message>
    <message>
        <source>OpenNineScreen</source>
        <translation>9 windows on the selected screen</translation>
    </message>
    <message>
        <source>OpenSixteenScreen</source>
        <translation>16 windows on the selected screen</translation>
    </message>
    <message>
        <source>OpenthirtysixScreen</source>
        <translation>36 windows on the selected screen</translation>
    </message>
    <message>
        <source>OpensixtyfourScreen</source>
        <translation>64 windows on the selected screen</translation>
    </message>
    <message>
        <source>OpenCustomScreen</source>
        <translation>Rows by columns of windows on the selected screen</translation>
    </message>
    <message>
        <source>cleanScreen</source>
        <translation>Clear the windows of every screen</translation>
    </message>
</context>
<context>
    <name>GXM::QTaskMonitorBtnMgr</name>
    <message>
        <source>Main stream</source>
        <translation>Main stream</translation>
    </message>
    <message>
        <source>Sub stream</source>
        <translation>Sub stream</translation>
    </message>
    <message>
        <source>Third stream</source>
        <translation>Third stream</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Sound</translation>
    </message>
</context>
</TS>

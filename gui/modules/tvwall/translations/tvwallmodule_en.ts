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
        <source>This screen can not open windows</source>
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
        <source>Are you sure to clear the information of all screens?</source>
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
        <translation>Main Stream</translation>
    </message>
    <message>
        <source>Assist Stream</source>
        <translation>Sub Stream</translation>
    </message>
    <message>
        <source>Third Stream</source>
        <translation>Third Stream</translation>
    </message>
    <message>
        <source>Local Signal</source>
        <translation>Local Signal</translation>
    </message>
    <message>
        <source>Save Task</source>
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
        <translation>Stream Type</translation>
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
        <source>Send to Wall</source>
        <translation>Send to Wall</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>While online every change goes to the wall at once</source>
        <translation>While online every change goes to the wall at once</translation>
    </message>
    <message>
        <source>Screens outside the wall or over another screen are not shown: %1</source>
        <translation>Screens outside the wall or over another screen are not shown: %1</translation>
    </message>
    <message>
        <source>The task is modified, give up the changes?</source>
        <translation>The task was changed. Discard the changes?</translation>
    </message>
    <message>
        <source>Task name can&apos;t be empty</source>
        <translation>The task name cannot be empty.</translation>
    </message>
    <message>
        <source>&quot;&amp;&lt;&gt;&apos; can&apos;t exist in task name</source>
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
</context>
<context>
    <name>QObject</name>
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
</TS>

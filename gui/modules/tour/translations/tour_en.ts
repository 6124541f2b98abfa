<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en">
<context>
    <name>GXM::QProjAbsoluteSetDlg</name>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>QProjAbsoluteSetDlg</source>
        <translation>Project by time of day</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>ProName</source>
        <translation>Project name</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>strat leave time</source>
        <translation>Leave task</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>Cance</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>Be sure that the projName is not empty.</source>
        <translation>Enter a project name.</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>Be sure that the projName is not include space.</source>
        <translation>The project name cannot be only spaces.</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>Be sure that the projName is not include \%&quot;&amp;&lt;&gt;&apos;</source>
        <translation>The project name cannot contain \ % &quot; &amp; &lt; &gt; &apos;.</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>Be sure that the length of projName is not more than 20</source>
        <translation>The project name is too long (at most 60 bytes).</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>The projName has used, please use other name!</source>
        <translation>This project name is taken; choose another.</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>this proj has no task,please addin task item first.</source>
        <translation>The project has no section; add a section or a leave task first.</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>The sections are not valid.</source>
        <translation>The sections are not valid.</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>The project was not saved (error %1).</source>
        <translation>The project was not saved (error %1).</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>Choose the leave task.</source>
        <translation>Choose the leave task.</translation>
    </message>
</context>
<context>
    <name>GXM::QTaskCtrl</name>
    <message>
        <location filename="../QTaskCtrl.cpp" line="21" />
        <source>Tasks</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="25" />
        <source>New task</source>
        <translation>New task</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="26" />
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="27" />
        <location filename="../QTaskCtrl.cpp" line="39" />
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="28" />
        <location filename="../QTaskCtrl.cpp" line="40" />
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="29" />
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="34" />
        <source>Projects</source>
        <translation>Projects</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="38" />
        <source>New project</source>
        <translation>New project</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="115" />
        <location filename="../QTaskCtrl.cpp" line="131" />
        <location filename="../QTaskCtrl.cpp" line="142" />
        <source>%1 (running)</source>
        <translation>%1 (running)</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="168" />
        <source>Task is running!</source>
        <translation>Task is running!</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="173" />
        <location filename="../QTaskCtrl.cpp" line="199" />
        <source>Every live view runs a task; stop one first.</source>
        <translation>Every live view runs a task; stop one first.</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="178" />
        <source>The task did not start (error %1).</source>
        <translation>The task did not start (error %1).</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="204" />
        <source>The project did not start (error %1).</source>
        <translation>The project did not start (error %1).</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="227" />
        <source>A running task cannot be deleted; stop it first.</source>
        <translation>A running task cannot be deleted; stop it first.</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="232" />
        <source>The task was not deleted (error %1).</source>
        <translation>The task was not deleted (error %1).</translation>
    </message>
    <message>
        <source>New by spin time</source>
        <translation>New by spin time</translation>
    </message>
    <message>
        <source>The project is running; stop it before editing.</source>
        <translation>The project is running; stop it before editing.</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>import date</source>
        <translation>Import</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>export date</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>XML files (*.xml)</source>
        <translation>XML files (*.xml)</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Save as...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Select a task file</source>
        <translation>Select a task file</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Import task failed!</source>
        <translation>The tasks were not imported.</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Import Pro failed!</source>
        <translation>The projects were not imported.</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Import task success!</source>
        <translation>The tasks were imported.</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Import Proj success!</source>
        <translation>The projects were imported.</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>The platform did not keep the tasks (error %1).</source>
        <translation>The platform did not keep the tasks (error %1).</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>task is executing!</source>
        <translation>The task is running; stop it first.</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>STR_RUNNING_PRJ_ARG_INCLUDE_TASKID_UNMODIFY</source>
        <translation>Running projects hold this task, so it cannot be changed. Stop them first: %1</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>STR_RUNNING_PRJ_ARG_INCLUDE_TASKID_UNDEL</source>
        <translation>Running projects hold this task, so it cannot be deleted. Stop them first: %1</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>STR_PRJ_ARG_INCLUDE_TASKID_UNDEL</source>
        <translation>Projects hold this task, so it cannot be deleted. Take it out of these projects first: %1</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>If delete the task?</source>
        <translation>Delete the task?</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>save success!</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>The task was not renamed: %1</source>
        <translation>The task was not renamed: %1</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Proj %1 has been deleted all tasks already, than cannot start this proj.</source>
        <translation>Every task of project %1 was deleted, so it cannot start.</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Proj is running!</source>
        <translation>A project is running on every free live view!</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>the project is executing!</source>
        <translation>The project is running; stop it before editing.</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>If delete the project?</source>
        <translation>Delete the project?</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>import task will make the current task be deleted ,are you  sure?</source>
        <translation>Importing replaces the current tasks. Go on?</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>import Proj will make the current Proj be deleted ,are you  sure?</source>
        <translation>Importing replaces the current projects. Go on?</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Export success</source>
        <translation>The tasks and projects were exported.</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Export failed</source>
        <translation>The tasks and projects were not exported.</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" />
        <source>QMonitorProjInfoDlg</source>
        <translation>Tasks and projects</translation>
    </message>
</context>
<context>
    <name>GXM::QTaskSetDlg</name>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="27" />
        <source>Task</source>
        <translation>Task</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="36" />
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="37" />
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="40" />
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="40" />
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="40" />
        <source>Stay time (s)</source>
        <translation>Stay time (s)</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="45" />
        <source>Remove channel</source>
        <translation>Remove channel</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="77" />
        <source>The task could not be read (error %1).</source>
        <translation>The task could not be read (error %1).</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="115" />
        <source>The task has more windows than the editor shows; only the first 64 are kept.</source>
        <translation>The task has more windows than the editor shows; only the first 64 are kept.</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="122" />
        <source>task cannot be null!</source>
        <translation>Enter a task name.</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="124" />
        <source>Task name is not longer than 20!</source>
        <translation>A task name holds at most 20 characters.</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="126" />
        <source>Be true that the schemeName is not include \%"&amp;&lt;&gt;'</source>
        <translation>A task name cannot hold any of \ % " &amp; &lt; &gt; ' /.</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="146" />
        <source>Row %1: the window must be between 1 and %2.</source>
        <translation>Row %1: the window must be between 1 and %2.</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="150" />
        <source>Row %1: the stay time must be between %2 and %3 seconds.</source>
        <translation>Row %1: the stay time must be between %2 and %3 seconds.</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="157" />
        <source>Row %1: choose a channel.</source>
        <translation>Row %1: choose a channel.</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="163" />
        <source>Window %1 holds more than %2 channels.</source>
        <translation>Window %1 holds more than %2 channels.</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="173" />
        <source>Add at least one channel.</source>
        <translation>Add at least one channel.</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="190" />
        <source>Tours are not available.</source>
        <translation>Tours are not available.</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="197" />
        <source>The task was not saved (error %1).</source>
        <translation>The task was not saved (error %1).</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="200" />
        <source>save success!</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>Stay time of selected</source>
        <translation>Stay time of selected</translation>
    </message>
    <message>
        <source>Move selected to window</source>
        <translation>Move selected to window</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Delete selected</translation>
    </message>
    <message>
        <source>Select the channels first.</source>
        <translation>Select the channels first.</translation>
    </message>
    <message>
        <source>A window holds at most %1 channels.</source>
        <translation>A window holds at most %1 channels.</translation>
    </message>
    <message>
        <source>Stream type</source>
        <translation>Stream type</translation>
    </message>
    <message>
        <source>Stream type of selected</source>
        <translation>Stream type of selected</translation>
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
        <location filename="../QTaskSetDlg.cpp" line="1" />
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="1" />
        <source>OpenVideo</source>
        <translation>Open the video</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="1" />
        <source>Up</source>
        <translation>Move up</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="1" />
        <source>Down</source>
        <translation>Move down</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="1" />
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="87" />
        <source>channel name</source>
        <translation>Channel</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="87" />
        <source>channel id</source>
        <translation>channel id</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="87" />
        <source>stop time(s)</source>
        <translation>stop time(s)</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="88" />
        <source>Pre Point</source>
        <translation>Pre Point</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="88" />
        <source>Stream Type</source>
        <translation>Stream type</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="88" />
        <source>node type</source>
        <translation>node type</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="88" />
        <source>operation</source>
        <translation>Actions</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="89" />
        <source>window num</source>
        <translation>window num</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="60" />
        <source>normal camera</source>
        <translation>normal camera</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="56" />
        <source>ball camera</source>
        <translation>ball camera</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="58" />
        <source>half ball camera</source>
        <translation>half ball camera</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="660" />
        <source>Be true that the stay time is Digital</source>
        <translation>The stay time must be a number of seconds.</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="663" />
        <source>Be true that the stay time is not in 10s-12h</source>
        <translation>Be true that the stay time is not in 10s-12h</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="76" />
        <source>QMonitorProjSetDlg</source>
        <translation>Task settings</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="100" />
        <source>task name</source>
        <translation>Task name</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="102" />
        <source>wind num</source>
        <translation>wind num</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="104" />
        <source>stream type</source>
        <translation>Stream</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="106" />
        <source>task description</source>
        <translation>task description</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="108" />
        <source>spin times</source>
        <translation>spin times</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="138" />
        <source>Window detail</source>
        <translation>Window detail</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="140" />
        <source>drag video to window</source>
        <translation>drag video to window</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="188" />
        <source>video preview</source>
        <translation>Video preview</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="252" />
        <source>Some devices have not set sub stream!</source>
        <translation>Some devices have no sub stream: they keep their stream.</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="253" />
        <source>Some devices have not set sub stream 2!</source>
        <translation>Some devices have no third stream: they keep their stream.</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="283" />
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="285" />
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="561" />
        <source>the window bind channel num is over %1 limit!</source>
        <translation>the window bind channel num is over %1 limit!</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="712" />
        <source>No video binded</source>
        <translation>No video bound</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="712" />
        <source>%d video binded</source>
        <translation>%d videos bound</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="758" />
        <source>The channels of windows %1 to %2 will be removed. Continue?</source>
        <translation>The channels of windows %1 to %2 will be removed. Continue?</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="819" />
        <source>The task has changed. Leave without saving?</source>
        <translation>The task has changed. Leave without saving?</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="933" />
        <source>the selection is not continuum!</source>
        <translation>the selection is not continuum!</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="935" />
        <source>the selection has on the top of list!</source>
        <translation>the selection has on the top of list!</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="937" />
        <source>the selection has on the bottom of list!</source>
        <translation>the selection has on the bottom of list!</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="969" />
        <source>Bind channels to the window first.</source>
        <translation>Bind channels to the window first.</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="1230" />
        <source>Be true that the schemedes is not include \%"&amp;&lt;&gt;'</source>
        <translation>A task description cannot hold any of \ % " &amp; &lt; &gt; '.</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="1234" />
        <source>Task description is not longer than 80!</source>
        <translation>A task description holds at most 80 characters.</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="1244" />
        <source>task cannot be renamed!</source>
        <translation>Another task has this name; choose another.</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="1500" />
        <source>the window bind channel num is over %1 limit,move failed!</source>
        <translation>the window bind channel num is over %1 limit,move failed!</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp" line="91" />
        <source>Custom Layout</source>
        <translation>Custom Layout</translation>
    </message>
    <message>
        <location filename="../QTaskSetDlg.cpp"/>
        <source>null</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>GXM::QProjRelativeSetDlg</name>
    <message>
        <source>all the tasks has been deleted,please add task first.</source>
        <translation>Every task of this project has been deleted; make a task first.</translation>
    </message>
    <message>
        <source>QProjRelativeSetDlg</source>
        <translation>Project by spin time</translation>
    </message>
    <message>
        <source>proj name</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Spin Time(min)</source>
        <translation>Spin time (min)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>(deleted task)</source>
        <translation>(deleted task)</translation>
    </message>
    <message>
        <source>Choose a task that exists.</source>
        <translation>Choose a task that exists.</translation>
    </message>
    <message>
        <source>are you sure to the selected rows?</source>
        <translation>Remove this task from the project?</translation>
    </message>
    <message>
        <source>Be sure that the projName is not empty.</source>
        <translation>Enter a project name.</translation>
    </message>
    <message>
        <source>Be sure that the projName is not include space.</source>
        <translation>A project name cannot be only spaces.</translation>
    </message>
    <message>
        <source>Be sure that the projName is not include \%"&amp;&lt;&gt;'</source>
        <translation>A project name cannot hold any of \ % " &amp; &lt; &gt; '.</translation>
    </message>
    <message>
        <source>Be sure that the length of projName is not more than 20</source>
        <translation>The project name is too long (at most 60 bytes).</translation>
    </message>
    <message>
        <source>The projName has used, please use other name!</source>
        <translation>The project name is used already; choose another.</translation>
    </message>
    <message>
        <source>this proj has no task,please addin task item first.</source>
        <translation>This project has no task yet; add a task first.</translation>
    </message>
    <message>
        <source>Tours are not available.</source>
        <translation>Tours are not available.</translation>
    </message>
    <message>
        <source>The project was not saved (error %1).</source>
        <translation>The project was not saved (error %1).</translation>
    </message>
    <message>
        <source>save success!</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <location filename="../QProjRelativeSetDlg.cpp" line="60" />
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../QProjRelativeSetDlg.cpp" line="62" />
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>GXM::QProjRelativeSetThumb</name>
    <message>
        <source>Spin TIme(min)</source>
        <translation>Spin time (min)</translation>
    </message>
    <message>
        <source>Double-click to change, Enter to keep</source>
        <translation>Double-click to change, Enter to keep</translation>
    </message>
</context>
<context>
    <name>GXM::QMultiDealWith</name>
    <message>
        <source>Stay time</source>
        <translation>Stay time</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>Sure</translation>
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
        <source>Be true that the stay time is not in 10s-12h</source>
        <translation>The stay time must lie between 10 s and 12 h.</translation>
    </message>
</context>
<context>
    <name>GXM::QMultiDelete</name>
    <message>
        <source>Delete all the selected channels?</source>
        <translation>Delete all the selected channels?</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>Sure</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../QTaskBatchPanels.cpp" line="93" />
        <source>Delete all</source>
        <translation>Delete all</translation>
    </message>
</context>
<context>
    <name>GXM::QMoveItemToOtherWnd</name>
    <message>
        <source>select wnd</source>
        <translation>Select window</translation>
    </message>
    <message>
        <source>Choose Wnd</source>
        <translation>Move to window</translation>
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
    <name>GXM::QWndSchemeDlg</name>
    <message>
        <source>window num</source>
        <translation>window num</translation>
    </message>
    <message>
        <source>time span</source>
        <translation>time span</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <comment>label</comment>
        <translation>Video tasks</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <comment>label_2</comment>
        <translation>Window scheme</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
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
    <name>GXM::QTaskSetMenu</name>
    <message>
        <source>Clear current window info</source>
        <translation>Clear current window info</translation>
    </message>
</context>
<context>
    <name>QMultiSetStreamTypeDlg</name>
    <message>
        <source>Sure</source>
        <translation>Sure</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>main stream</source>
        <translation>Main stream</translation>
    </message>
    <message>
        <source>assist stream</source>
        <translation>Sub stream</translation>
    </message>
    <message>
        <source>third stream</source>
        <translation>third stream</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The spin time should between 1 and %1 min</source>
        <translation>The spin time should be between 1 and %1 minutes.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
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
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Task</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>Proj</source>
        <translation>Projects</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>task cannot be renamed!</source>
        <translation>Another task has this name; choose another.</translation>
    </message>
    <message>
        <location filename="../QTaskCtrl.cpp" line="1" />
        <source>proj is executing!</source>
        <translation>The project is running; stop it first.</translation>
    </message>
    <message>
        <location filename="../QProjAbsoluteSetDlg.cpp" />
        <source>no task in this Pro,please add task first.</source>
        <translation>There is no task yet; make a task first.</translation>
    </message>
</context>
<context>
    <name>GXM::QThumbCtrl</name>
    <message>
        <location filename="../QThumbCtrl.cpp" line="1" />
        <source>New task</source>
        <translation>New task</translation>
    </message>
    <message>
        <location filename="../QThumbCtrl.cpp" line="1" />
        <source>Set</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location filename="../QThumbCtrl.cpp" line="1" />
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../QThumbCtrl.cpp" line="1" />
        <source>Closed</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <location filename="../QThumbCtrl.cpp" line="1" />
        <source>Opened</source>
        <translation>Running</translation>
    </message>
    <message>
        <location filename="../QThumbCtrl.cpp" line="1" />
        <source>Closeed</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <location filename="../QThumbCtrl.cpp" line="1" />
        <source>Task name is not longer than 20!</source>
        <translation>A task name may be at most 20 characters long.</translation>
    </message>
    <message>
        <location filename="../QThumbCtrl.cpp" line="1" />
        <source>Be true that the schemeName is not include \%"&amp;&lt;&gt;'</source>
        <translation>The name may not hold any of \%"&amp;&lt;&gt;'</translation>
    </message>
</context>
<context>
    <name>GXM::QThumbProjCtrl</name>
    <message>
        <location filename="../QThumbProjCtrl.cpp" line="1" />
        <source>Absolute</source>
        <translation>By time of day</translation>
    </message>
    <message>
        <location filename="../QThumbProjCtrl.cpp" line="1" />
        <source>Relative</source>
        <translation>By spin time</translation>
    </message>
    <message>
        <location filename="../QThumbProjCtrl.cpp" line="1" />
        <source>Set</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location filename="../QThumbProjCtrl.cpp" line="1" />
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../QThumbProjCtrl.cpp" line="1" />
        <source>Closed</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <location filename="../QThumbProjCtrl.cpp" line="1" />
        <source>Opened</source>
        <translation>Running</translation>
    </message>
    <message>
        <location filename="../QThumbProjCtrl.cpp" line="1" />
        <source>Closeed</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <location filename="../QThumbProjCtrl.cpp" line="1" />
        <source>Absolute Time Proj</source>
        <translation>Project by time of day</translation>
    </message>
    <message>
        <location filename="../QThumbProjCtrl.cpp" line="1" />
        <source>Relative Time Proj</source>
        <translation>Project by spin time</translation>
    </message>
    <message>
        <location filename="../QThumbProjCtrl.cpp" line="1" />
        <source>Running: %1</source>
        <translation>Running: %1</translation>
    </message>
</context>
</TS>
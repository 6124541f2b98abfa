<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>GXM::CSchemePackage</name>
    <message>
        <location filename="../CSchemePackage.cpp" line="+168"/>
        <source>The file cannot be opened.</source>
        <translation>The file cannot be opened.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no scheme to write.</source>
        <translation>There is no scheme to write.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file cannot be written.</source>
        <translation>The file cannot be written.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is too large.</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is not a scheme package.</source>
        <translation>The file is not a scheme package.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is cut short.</source>
        <translation>The file is cut short.</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmMultiSetAlarmTemDlg</name>
    <message>
        <location filename="../QAlarmMultiSetPanels.cpp" line="+78"/>
        <source>Sure</source>
        <translation>Sure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmMultiSetSattusDlg</name>
    <message>
        <location line="-28"/>
        <source>Sure</source>
        <translation>Sure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmSchemeListDelegate</name>
    <message>
        <source>select time template</source>
        <translation>Select a time template</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Launch</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmSchemeListDlg</name>
    <message>
        <source>another client</source>
        <translation>another client</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close the scheme</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Launch the scheme</translation>
    </message>
    <message>
        <source>AddScheme</source>
        <translation>Add scheme</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>ImportScheme</source>
        <translation>Import scheme</translation>
    </message>
    <message>
        <source>EmportScheme</source>
        <translation>Export scheme</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Launch time</source>
        <translation>Launch time</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>The max count of scheme is %1!</source>
        <translation>At most %1 schemes are allowed.</translation>
    </message>
    <message>
        <source>Be true select one alarm scheme</source>
        <translation>Please select one alarm scheme.</translation>
    </message>
    <message>
        <source>Alarm scheme: %1 is uploading, please wait a moment</source>
        <translation>Alarm scheme %1 is being saved, please wait a moment.</translation>
    </message>
    <message>
        <source>Alarm scheme: %1 is opened, can not be deleted</source>
        <translation>Alarm scheme %1 is launched and cannot be deleted.</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>Failed to delete.</translation>
    </message>
    <message>
        <source>no scheme is selected.</source>
        <translation>No scheme is selected.</translation>
    </message>
    <message>
        <source>Sure to delete the selected alarm schemes</source>
        <translation>Delete the selected alarm schemes?</translation>
    </message>
    <message>
        <source>Be true select one alarm scheme!</source>
        <translation>Please select one alarm scheme.</translation>
    </message>
    <message>
        <source>Please select launch time first</source>
        <translation>Please select a launch time first.</translation>
    </message>
    <message>
        <source>Please wait until other operation complete</source>
        <translation>Please wait until the other operation is complete.</translation>
    </message>
    <message>
        <source>Failed save scheme</source>
        <translation>Failed to save the scheme.</translation>
    </message>
    <message>
        <source>Failed save delete</source>
        <translation>Failed to delete the scheme.</translation>
    </message>
    <message>
        <source>The current shceme has been modified by IP:%1! Are you want to update data?</source>
        <translation>The scheme being edited was changed by %1. Load the changed scheme?</translation>
    </message>
    <message>
        <source>Too long no saving.</source>
        <translation>The platform did not answer the save in time.</translation>
    </message>
    <message>
        <source>Please add alarm scheme firstly.</source>
        <translation>Please add an alarm scheme first.</translation>
    </message>
    <message>
        <source>Can&apos;t export alarm scheme which is opening</source>
        <translation>A launched alarm scheme cannot be exported.</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML files (*.xml)</translation>
    </message>
    <message>
        <source>The schemes were not exported: %1</source>
        <translation>The schemes were not exported: %1</translation>
    </message>
    <message>
        <source>shcheme export failed!</source>
        <translation> could not be exported.</translation>
    </message>
    <message>
        <source>Succeeded to export alarm scheme.</source>
        <translation>The alarm schemes were exported.</translation>
    </message>
    <message>
        <source>Select a scheme file</source>
        <translation>Select a scheme file</translation>
    </message>
    <message>
        <source>Scheme parse failed!</source>
        <translation>The scheme file cannot be read.</translation>
    </message>
    <message>
        <source>Scheme %1 of the file cannot be read; it was passed over.</source>
        <translation>Scheme %1 of the file cannot be read; it was passed over.</translation>
    </message>
    <message>
        <source>Scheme %1 of the file was refused: %2</source>
        <translation>Scheme %1 of the file was refused: %2</translation>
    </message>
    <message>
        <source>Scheme %1 of the file names devices this platform does not have; it was passed over.</source>
        <translation>Scheme %1 of the file names devices this platform does not have; it was passed over.</translation>
    </message>
    <message>
        <source>Scheme count is large,maybe need more time!</source>
        <translation>The file holds many schemes; the import may take a while.</translation>
    </message>
    <message>
        <source>The count of scheme file that Imported is:</source>
        <translation>Schemes imported: </translation>
    </message>
    <message>
        <source> The scheme file was failed to import!</source>
        <translation>No scheme of the file was imported.</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmSchemeConfigDlg</name>
    <message>
        <source>QAlarmSchemeConfigDlg</source>
        <translation>Alarm scheme configuration</translation>
    </message>
    <message>
        <source>           SchemeInfo</source>
        <translation>           Scheme information</translation>
    </message>
    <message>
        <source>            AlarmSource</source>
        <translation>            Alarm sources</translation>
    </message>
    <message>
        <source>            LinkVideo</source>
        <translation>            Linked videos</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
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
    <name>GXM::QAlarmSchemeSourceDlg</name>
    <message>
        <source>QAlarmSchemeSourceDlg</source>
        <translation>Alarm sources</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Alarm type</source>
        <translation>Alarm type</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear the name</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Alarm device</source>
        <translation>Alarm device</translation>
    </message>
    <message>
        <source>AlarmSound</source>
        <translation>Alarm sound</translation>
    </message>
    <message>
        <source>Select a alarm source to set alarm sound</source>
        <translation>Select an alarm source to set its alarm sound</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>The max num of alarm source is 500!</source>
        <translation>A scheme holds at most 500 alarm sources.</translation>
    </message>
    <message>
        <source>Some channel has no alarm in right!</source>
        <translation>Some alarm inputs were left out: you have no alarm-input right on them.</translation>
    </message>
    <message>
        <source>You haven&apos;t choose a alarmsource!</source>
        <translation>Please check an alarm source in the tree.</translation>
    </message>
    <message>
        <source>You haven&apos;t choose a alarmtype!</source>
        <translation>Please choose an alarm type.</translation>
    </message>
    <message>
        <source>You haven&apos;t choose a device!</source>
        <translation>Please check the sources to remove.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel </translation>
    </message>
    <message>
        <source>happen</source>
        <translation> raised </translation>
    </message>
    <message>
        <source>Are you sure not config the alarm source and link info to continue?</source>
        <translation>Save the scheme without alarm sources and links?</translation>
    </message>
    <message>
        <source>Please select the alarm source first!</source>
        <translation>Please add an alarm source first.</translation>
    </message>
    <message>
        <source>Video chanel</source>
        <translation>Video channel</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Smart chanel</source>
        <translation>Smart channel</translation>
    </message>
    <message>
        <source>Alarm chanel</source>
        <translation>Alarm channel</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Door</translation>
    </message>
    <message>
        <source>Traffic Alarm</source>
        <translation>Traffic alarm</translation>
    </message>
    <message>
        <source>DynamicEnvironment chanel</source>
        <translation>Power and environment channel</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Others</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmSchemeGlobalDlg</name>
    <message>
        <source>Scheme name</source>
        <translation>Scheme name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Be true that the schemeName is not empty.</source>
        <translation>The scheme name must not be empty.</translation>
    </message>
    <message>
        <source>Be true that the schemeName is not include space.</source>
        <translation>The scheme name must not contain spaces.</translation>
    </message>
    <message>
        <source>Be true that the length of schemeName is not more than 50</source>
        <translation>The scheme name must not be longer than 50 characters.</translation>
    </message>
    <message>
        <source>Be true that the schemeName is not include \%&quot;&amp;&lt;&gt;&apos;</source>
        <translation>The scheme name must not contain any of \%&quot;&amp;&lt;&gt;&apos;</translation>
    </message>
    <message>
        <source>Be true that the length of schemeDsc is not more than 255</source>
        <translation>The description must not be longer than 255 characters.</translation>
    </message>
    <message>
        <source>Be true that the schemeDsc is not include \%&quot;&amp;&lt;&gt;&apos;</source>
        <translation>The description must not contain any of \%&quot;&amp;&lt;&gt;&apos;</translation>
    </message>
    <message>
        <source>The shcheme name has used, please use other name!</source>
        <translation>This scheme name is in use; please choose another.</translation>
    </message>
    <message>
        <source>Level1</source>
        <translation>Level 1</translation>
    </message>
    <message>
        <source>Level2</source>
        <translation>Level 2</translation>
    </message>
    <message>
        <source>Level3</source>
        <translation>Level 3</translation>
    </message>
    <message>
        <source>Level4</source>
        <translation>Level 4</translation>
    </message>
    <message>
        <source>Level5</source>
        <translation>Level 5</translation>
    </message>
    <message>
        <source>Subsection</source>
        <translation>Subsection</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>All-day</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Level of next subsection</source>
        <translation>Level of next subsection</translation>
    </message>
    <message>
        <source>Time config</source>
        <translation>Time config</translation>
    </message>
    <message>
        <source>Default sound set</source>
        <translation>Default sound set</translation>
    </message>
    <message>
        <source>Use-define Sound</source>
        <translation>Custom sound</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Alarm type</source>
        <translation>Alarm type</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Loop play</source>
        <translation>Loop play</translation>
    </message>
    <message>
        <source>(1-100 times)</source>
        <translation>(1-100 times)</translation>
    </message>
    <message>
        <source>Audio config</source>
        <translation>Audio config</translation>
    </message>
    <message>
        <source>eMap alarm flash</source>
        <translation>eMap alarm flash</translation>
    </message>
    <message>
        <source>Auto Show Pic</source>
        <translation>Auto Show Pic</translation>
    </message>
    <message>
        <source>Others config</source>
        <translation>Others config</translation>
    </message>
    <message>
        <source>Loop count</source>
        <translation>Loop count</translation>
    </message>
    <message>
        <source>Select a wav file</source>
        <translation>Select a wav file</translation>
    </message>
    <message>
        <source>WAVE Files (*.wav)</source>
        <translation>WAVE Files (*.wav)</translation>
    </message>
    <message>
        <source>Please check the begin time is less than end time of time section[%1]</source>
        <translation>Please check the begin time is less than end time of time section[%1]</translation>
    </message>
    <message>
        <source>Please check the begin time and end time has repeat of time section[%1] and [%2]</source>
        <translation>Please check the begin time and end time has repeat of time section[%1] and [%2]</translation>
    </message>
    <message>
        <source>Please select a sound type!</source>
        <translation>Please select a sound type!</translation>
    </message>
    <message>
        <source>Be true the input is Digital!</source>
        <translation>Be true the input is Digital!</translation>
    </message>
    <message>
        <source>The loop count is not empty!</source>
        <translation>The loop count is not empty!</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmSchemeLinkDlg</name>
    <message>
        <source>Sure not to set link info</source>
        <translation>Save without linked videos or actions?</translation>
    </message>
    <message>
        <source>AlarmSource</source>
        <translation>Alarm source</translation>
    </message>
    <message>
        <source>Alarm type:</source>
        <translation>Alarm type:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>AlarmDevice</source>
        <translation>Alarm device</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>Alarm type</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Please select the alarm source firstly!</source>
        <translation>Please select the alarm source firstly!</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmSchemeMainDlg</name>
    <message>
        <source>QAlarmSchemeMainDlg</source>
        <translation>Alarm schemes</translation>
    </message>
    <message>
        <source>The shcheme name has used, please use other name!</source>
        <translation>This scheme name is in use; please choose another.</translation>
    </message>
    <message>
        <source>Failed save scheme</source>
        <translation>Failed to save the scheme.</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmLinkTableDlg</name>
    <message>
        <source>Be true that the stay time is not null</source>
        <translation>Be true that the stay time is not null</translation>
    </message>
    <message>
        <source>Be true that the stay time is Digital</source>
        <translation>The stay time must be a number of seconds.</translation>
    </message>
    <message>
        <source>Be true that the stay time is in 10s-12h</source>
        <translation>Be true that the stay time is in 10s-12h</translation>
    </message>
    <message>
        <source>Be true that the stay time is not in 10s-12h</source>
        <translation>Be true that the stay time is not in 10s-12h</translation>
    </message>
    <message>
        <source>The max num of link channel is %1!</source>
        <translation>The max num of link channel is %1!</translation>
    </message>
    <message>
        <source>%1 linked channel(s) no longer on the platform left out.</source>
        <translation>%1 linked channel(s) no longer on the platform left out.</translation>
    </message>
    <message>
        <source>Please select the link channel that should be removed firstly!</source>
        <translation>Please select the link channel that should be removed firstly!</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmSchemeLinkVideoDlg</name>
    <message>
        <source>Stay time</source>
        <translation>Stay time</translation>
    </message>
    <message>
        <source>(10s-12h)</source>
        <translation>(10s-12h)</translation>
    </message>
    <message>
        <source>GetLinkChl</source>
        <translation>Get the linked channels</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>LinkVideo</source>
        <translation>Linked channel</translation>
    </message>
    <message>
        <source>Prepoint</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>StayTime</source>
        <translation>Stay time</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>You haven&apos;t choose a camera!</source>
        <translation>You haven&apos;t choose a camera!</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmSchemeLinkActionDlg</name>
    <message>
        <source>AutoStart</source>
        <translation>Start automatically</translation>
    </message>
    <message>
        <source>Stay time</source>
        <translation>Stay time</translation>
    </message>
    <message>
        <source>(10s~12h)</source>
        <translation>(10s~12h)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>LinkOutput</source>
        <translation>Linked output</translation>
    </message>
    <message>
        <source>StayTime</source>
        <translation>Stay time</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Be true that the stay time is in 10s-12h</source>
        <translation>Be true that the stay time is in 10s-12h</translation>
    </message>
    <message>
        <source>You haven&apos;t choose a alarmout channel!</source>
        <translation>You haven&apos;t choose a alarmout channel!</translation>
    </message>
    <message>
        <source>Some channel has no alarm out right!</source>
        <translation>Some channel has no alarm out right!</translation>
    </message>
</context>
</TS>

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
        <source>Scheme %1 of the file cannot be read; nothing was imported.</source>
        <translation>Scheme %1 of the file cannot be read; nothing was imported.</translation>
    </message>
    <message>
        <source>Scheme %1 of the file was refused: %2</source>
        <translation>Scheme %1 of the file was refused: %2</translation>
    </message>
    <message>
        <source>Scheme %1 of the file names devices this platform does not have; nothing was imported.</source>
        <translation>Scheme %1 of the file names devices this platform does not have; nothing was imported.</translation>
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
        <translation>Some channels cannot raise this alarm type and were not added.</translation>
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
        <source>Be true that the schemeName is not include </source>
        <translation>The scheme name must not contain any of </translation>
    </message>
    <message>
        <source>Be true that the length of schemeDsc is not more than 255</source>
        <translation>The description must not be longer than 255 characters.</translation>
    </message>
    <message>
        <source>Be true that the schemeDsc is not include </source>
        <translation>The description must not contain any of </translation>
    </message>
    <message>
        <source>The shcheme name has used, please use other name!</source>
        <translation>This scheme name is in use; please choose another.</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmSchemeLinkDlg</name>
    <message>
        <source>Sure not to set link info</source>
        <translation>Save without linked videos or actions?</translation>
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
</TS>

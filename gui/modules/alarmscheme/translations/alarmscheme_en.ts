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
</TS>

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
</TS>

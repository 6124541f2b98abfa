<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>Be true the input is Digital</source>
        <translation>Please enter digits only.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>DYN_NAME_ALL</source>
        <translation>All sensors</translation>
    </message>
    <message>
        <source>DYN_NAME_SHORT_ALL</source>
        <translation>All</translation>
    </message>
    <message>
        <source>DYN_NAME_TEMPERATURE</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>DYN_NAME_SHORT_TEMPERATURE</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>DYN_NAME_HUMIDITY</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>DYN_NAME_SHORT_HUMIDITY</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>DYN_NAME_WIND_SPEED</source>
        <translation>Wind speed</translation>
    </message>
    <message>
        <source>DYN_NAME_SHORT_WIND_SPEED</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>DYN_NAME_DOOR_CTL</source>
        <translation>Door control</translation>
    </message>
    <message>
        <source>DYN_NAME_SHORT_DOOR_CTL</source>
        <translation>Door</translation>
    </message>
    <message>
        <source>DYN_NAME_LIGHT_CTRL</source>
        <translation>Light control</translation>
    </message>
    <message>
        <source>DYN_NAME_SHORT_LIGHT_CTRL</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>DYN_NAME_OTHERS</source>
        <translation>Other sensors</translation>
    </message>
    <message>
        <source>DYN_NAME_SHORT_OTHERS</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>List Style</source>
        <translation>List style</translation>
    </message>
    <message>
        <source>Icon Style</source>
        <translation>Icon style</translation>
    </message>
</context>
<context>
    <name>GXM::DynEnvListModel</name>
    <message>
        <source>ID</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>channel Style</source>
        <translation>Sensor type</translation>
    </message>
    <message>
        <source>channel name</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>DYN_STATE_NAME_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>DYN_STATE_NAME_EXCEPTION</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>DYN_STATE_NAME_SWITCH_OPEN</source>
        <translation>On</translation>
    </message>
    <message>
        <source>DYN_STATE_NAME_SWITCH_CLOSE</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>DYN_STATE_NAME_DOORCTRL_OPENBYREMOTE</source>
        <translation>Opened remotely</translation>
    </message>
    <message>
        <source>DYN_STATE_NAME_DOORCTRL_OPENBYCARD</source>
        <translation>Opened by card</translation>
    </message>
    <message>
        <source>DYN_STATE_NAME_DOORCTRL_OFFLINE</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Upper limit alarm</source>
        <translation>Upper limit alarm</translation>
    </message>
    <message>
        <source>Lower limit alarm</source>
        <translation>Lower limit alarm</translation>
    </message>
    <message>
        <source>Upper upper limit alarm</source>
        <translation>Upper-upper limit alarm</translation>
    </message>
    <message>
        <source>Lower lower limit alarm</source>
        <translation>Lower-lower limit alarm</translation>
    </message>
</context>
<context>
    <name>GXM::DynEnvDataReportAlbum</name>
    <message>
        <source>untitled channel</source>
        <translation>Untitled channel</translation>
    </message>
</context>
<context>
    <name>GXM::DynEnvGridView</name>
    <message>
        <source>No sensor under this node.</source>
        <translation>No sensor under this node.</translation>
    </message>
</context>
<context>
    <name>DynEnvGridView</name>
    <message>
        <source>DynEnvGridView</source>
        <translation>Sensor icons</translation>
    </message>
</context>
<context>
    <name>DynEnvListView</name>
    <message>
        <source>DynEnvListView</source>
        <translation>Sensor list</translation>
    </message>
</context>
<context>
    <name>GXM::QCtrlOrderSendDlg</name>
    <message>
        <source>on/off control</source>
        <translation>On/off control</translation>
    </message>
    <message>
        <source>STR_COMBOBOX_OPTION_ON</source>
        <translation>On</translation>
    </message>
    <message>
        <source>STR_COMBOBOX_OPTION_OFF</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>GXM::QDynamicEnvironmentCtrl</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>GXM::QListFilterSelectDlg</name>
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
    <name>GXM::DynEnvStatePieCtrl</name>
    <message>
        <source>Edit</source>
        <translation>Edit the pie order</translation>
    </message>
</context>
<context>
    <name>GXM::QSensorOrderDlg</name>
    <message>
        <source>Customize</source>
        <translation>Arrange pies</translation>
    </message>
    <message>
        <source>Tip:drag the icon can change position.</source>
        <translation>Tip: drag an icon onto another to swap them.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>GXM::QDynEnvLinkCtrlClt</name>
    <message>
        <source>No camera is linked to this channel.</source>
        <translation>No camera is linked to this channel.</translation>
    </message>
    <message>
        <source>On/Off control:</source>
        <translation>On/Off control:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>GXM::DynEnvDataReportListView</name>
    <message>
        <source>action control</source>
        <translation>Switch the output</translation>
    </message>
    <message>
        <source>action play</source>
        <translation>Play the linked video</translation>
    </message>
</context>
<context>
    <name>QDynamicEnvironmentCtrl</name>
    <message>
        <source>QDynamicEnvironmentCtrl</source>
        <translation>Power and environment</translation>
    </message>
    <message>
        <source>count of each page</source>
        <translation>Per page</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>GoThe</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>page</translation>
    </message>
    <message>
        <source>GoDirect</source>
        <translation>Go</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>GXM::QTalkMonitorCtrl</name>
        <message>
            <source>org</source>
            <translation>Organisation</translation>
        </message>
        <message>
            <source>Fav</source>
            <translation>Favourites</translation>
        </message>
        <message>
            <source>Close Video</source>
            <translation>Close Video</translation>
        </message>
        <message>
            <source>Close All Video</source>
            <translation>Close All Video</translation>
        </message>
        <message>
            <source>Are you sure close all video ?</source>
            <translation>Close all the videos?</translation>
        </message>
        <message>
            <source>SoundTalk</source>
            <translation>Talk</translation>
        </message>
        <message>
            <source>BroadCast</source>
            <translation>Broadcast</translation>
        </message>
        <message>
            <source>Not Opened</source>
            <translation>Not opened</translation>
        </message>
        <message>
            <source>Requesting</source>
            <translation>Requesting</translation>
        </message>
        <message>
            <source>Opened</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Fail to open</source>
            <translation>Failed to open</translation>
        </message>
        <message>
            <source>Talk Exception</source>
            <translation>Talk broken</translation>
        </message>
        <message>
            <source>Sequence</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Device Name</source>
            <translation>Device name</translation>
        </message>
        <message>
            <source>Location</source>
            <translation>Location</translation>
        </message>
        <message>
            <source>Device Type</source>
            <translation>Device type</translation>
        </message>
        <message>
            <source>State</source>
            <translation>State</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Sound</translation>
        </message>
        <message>
            <source>Broadcast list is full!</source>
            <translation>The broadcast list is full (50 devices).</translation>
        </message>
        <message>
            <source>Please Select one device!</source>
            <translation>Please select at least one device.</translation>
        </message>
        <message>
            <source>Device is soundtalking</source>
            <translation>A talk is open; stop it before broadcasting.</translation>
        </message>
        <message>
            <source>Client is broadcasting!</source>
            <translation>A broadcast is already open.</translation>
        </message>
        <message>
            <source>Audio is open,can't broadcast!</source>
            <translation>A video's sound is on; turn it off before broadcasting.</translation>
        </message>
        <message>
            <source>Fail to broadcast!</source>
            <translation>The broadcast could not be started.</translation>
        </message>
        <message>
            <source>DVR</source>
            <translation>DVR</translation>
        </message>
        <message>
            <source>IPC</source>
            <translation>IPC</translation>
        </message>
        <message>
            <source>NVS</source>
            <translation>NVS</translation>
        </message>
        <message>
            <source>MCD</source>
            <translation>MCD</translation>
        </message>
        <message>
            <source>MDVR</source>
            <translation>MDVR</translation>
        </message>
        <message>
            <source>NVR</source>
            <translation>NVR</translation>
        </message>
        <message>
            <source>SVR</source>
            <translation>SVR</translation>
        </message>
        <message>
            <source>PCNVR</source>
            <translation>PC NVR</translation>
        </message>
        <message>
            <source>EVS</source>
            <translation>EVS</translation>
        </message>
        <message>
            <source>BIGSCREEN</source>
            <translation>Big screen</translation>
        </message>
        <message>
            <source>NVD</source>
            <translation>NVD</translation>
        </message>
        <message>
            <source>SNVD</source>
            <translation>SNVD</translation>
        </message>
        <message>
            <source>UDS</source>
            <translation>UDS</translation>
        </message>
        <message>
            <source>K8</source>
            <translation>K8</translation>
        </message>
        <message>
            <source>NVRPRO</source>
            <translation>NVR Pro</translation>
        </message>
        <message>
            <source>ISD</source>
            <translation>ISD</translation>
        </message>
        <message>
            <source>IVS_B</source>
            <translation>IVS-B</translation>
        </message>
        <message>
            <source>IVS_V</source>
            <translation>IVS-V</translation>
        </message>
        <message>
            <source>IVS_FR</source>
            <translation>IVS-FR</translation>
        </message>
        <message>
            <source>IVS_PC</source>
            <translation>IVS-PC</translation>
        </message>
        <message>
            <source>CAPTURE</source>
            <translation>Capture</translation>
        </message>
        <message>
            <source>SPEED</source>
            <translation>Speed</translation>
        </message>
        <message>
            <source>TRAFFIC_LIGHT</source>
            <translation>Traffic light</translation>
        </message>
        <message>
            <source>INCORPORATE</source>
            <translation>Integrated</translation>
        </message>
        <message>
            <source>Fail to open SoundTalk
Wrong Paramete,  Commendatory Parameter
Sampling Frequency:  %1
Sampling Bits:  %2
Audio Format:  %3</source>
            <translation>The talk could not be opened: the device refuses these audio parameters.
It recommends:
Sampling rate:  %1
Sample bits:  %2
Audio format:  %3</translation>
        </message>
        <message>
            <source>Talk</source>
            <translation>Talk</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Device</translation>
        </message>
        <message>
            <source>Start talk</source>
            <translation>Start talk</translation>
        </message>
        <message>
            <source>Stop talk</source>
            <translation>Stop talk</translation>
        </message>
        <message>
            <source>Choose a device and start the talk.</source>
            <translation>Choose a device and start the talk.</translation>
        </message>
        <message>
            <source>No device of the organisation can talk.</source>
            <translation>No device of the organisation can talk.</translation>
        </message>
        <message>
            <source>Choose the device to talk with first.</source>
            <translation>Choose the device to talk with first.</translation>
        </message>
        <message>
            <source>A talk with %1 is already open.</source>
            <translation>A talk with %1 is already open.</translation>
        </message>
        <message>
            <source>A broadcast is open; stop it before talking with one device.</source>
            <translation>A broadcast is open; stop it before talking with one device.</translation>
        </message>
        <message>
            <source>A video's sound is on; turn it off before the talk.</source>
            <translation>A video's sound is on; turn it off before the talk.</translation>
        </message>
        <message>
            <source>You have no right to talk with %1.</source>
            <translation>You have no right to talk with %1.</translation>
        </message>
        <message>
            <source>The talk with %1 could not be started.</source>
            <translation>The talk with %1 could not be started.</translation>
        </message>
        <message>
            <source>Asking %1 for the talk...</source>
            <translation>Asking %1 for the talk...</translation>
        </message>
        <message>
            <source>%1 did not accept the talk.</source>
            <translation>%1 did not accept the talk.</translation>
        </message>
        <message>
            <source>Talking with %1</source>
            <translation>Talking with %1</translation>
        </message>
        <message>
            <source>The talk with %1 has ended.</source>
            <translation>The talk with %1 has ended.</translation>
        </message>
        <message>
            <source>The connection to the platform is lost; talk is not possible until it is back.</source>
            <translation>The connection to the platform is lost; talk is not possible until it is back.</translation>
        </message>
        <message>
            <source>%1 talks with other audio parameters; asking again with them.</source>
            <translation>%1 talks with other audio parameters; asking again with them.</translation>
        </message>
        <message>
            <source>Broadcasting List</source>
            <translation>Broadcasting List</translation>
        </message>
</context>
<context>
    <name>QObject</name>
        <message>
            <source>Open SoundTalk</source>
            <translation>Open SoundTalk</translation>
        </message>
        <message>
            <source>Close SoundTalk</source>
            <translation>Close SoundTalk</translation>
        </message>
        <message>
            <source>Please Select one device!</source>
            <translation>Please Select one device!</translation>
        </message>
        <message>
            <source>Device is offline</source>
            <translation>Device offline</translation>
        </message>
        <message>
            <source>No Right to Talk</source>
            <translation>No right to talk</translation>
        </message>
        <message>
            <source>Broadcasting,can't add to broadcast list!</source>
            <translation>A broadcast is open; the list cannot change until it stops.</translation>
        </message>
        <message>
            <source>SMART_IPC</source>
            <translation>Smart IPC</translation>
        </message>
        <message>
            <source>SMART_NVR</source>
            <translation>Smart NVR</translation>
        </message>
</context>
<context>
    <name>GXM::QTalkMonitorBar</name>
        <message>
            <source>Mic</source>
            <translation>Microphone</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Speaker</translation>
        </message>
</context>
</TS>

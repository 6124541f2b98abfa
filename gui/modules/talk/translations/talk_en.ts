<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>GXM::QTalkMonitorCtrl</name>
        <message>
            <source>SoundTalk</source>
            <translation>Talking</translation>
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
            <translation>Choose a device first.</translation>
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
            <source>QTalkMonitorCtrl</source>
            <translation>Talk</translation>
        </message>
        <message>
            <source>Broadcasting List</source>
            <translation>Broadcasting List</translation>
        </message>
        <message>
            <source>Soundtalk is free now</source>
            <translation>Choose a device and start the talk.</translation>
        </message>
        <message>
            <source>Device is offline!</source>
            <translation>The device is off line.</translation>
        </message>
        <message>
            <source>Device is soundtalking!</source>
            <translation>A talk with this device is already open.</translation>
        </message>
        <message>
            <source>Other device is soundtalking!</source>
            <translation>A talk with another device is open; close it first.</translation>
        </message>
        <message>
            <source>Client is broadcasting, can not talk!</source>
            <translation>A broadcast is open; stop it before talking with one device.</translation>
        </message>
        <message>
            <source>Audio is open,can't open soundtalk!</source>
            <translation>A video's sound is on; turn it off before the talk.</translation>
        </message>
        <message>
            <source>Fail to open SoundTalk!</source>
            <translation>The talk could not be opened.</translation>
        </message>
        <message>
            <source>%1
%2,  %3
%4:  %5
%6:  %7
%8:  %9</source>
            <translation>%1: %2.
%3:
%4:  %5
%6:  %7
%8:  %9</translation>
        </message>
        <message>
            <source>Fail to open SoundTalk</source>
            <translation>The talk could not be opened</translation>
        </message>
        <message>
            <source>Wrong Paramete</source>
            <translation>the device refuses these audio parameters</translation>
        </message>
        <message>
            <source>Commendatory Parameter</source>
            <translation>It recommends</translation>
        </message>
        <message>
            <source>Sampling Frequency</source>
            <translation>Sampling rate</translation>
        </message>
        <message>
            <source>Sampling Bits</source>
            <translation>Sample bits</translation>
        </message>
        <message>
            <source>Audio Format</source>
            <translation>Audio format</translation>
        </message>
        <message>
            <source>%1
%2</source>
            <translation>%1
%2</translation>
        </message>
        <message>
            <source>Device is SoundTalking</source>
            <translation>The device is in another talk.</translation>
        </message>
        <message>
            <source>%1
%2:  %3.</source>
            <translation>%1
%2:  %3.</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Error code</translation>
        </message>
        <message>
            <source>Succeed to open SoundTalk</source>
            <translation>The talk is open.</translation>
        </message>
        <message>
            <source>Fail to close SoundTalk</source>
            <translation>The talk could not be closed: the device did not confirm it.</translation>
        </message>
        <message>
            <source>Succeed to close SoundTalk</source>
            <translation>The talk is closed.</translation>
        </message>
        <message>
            <source>%1:%2   %3:%4       %5</source>
            <translation>%3: %4   %1: %2   %5</translation>
        </message>
        <message>
            <source>%1:%2   %3:%4    %5</source>
            <translation>%3: %4   %1: %2   %5</translation>
        </message>
        <message>
            <source>Device IP</source>
            <translation>Address</translation>
        </message>
        <message>
            <source>SoundTalking</source>
            <translation>Talking</translation>
        </message>
        <message>
            <source>is request SoundTalk</source>
            <translation>Asking for the talk...</translation>
        </message>
        <message>
            <source>Client is broadcasting</source>
            <translation>A broadcast is open; talks with one device wait until it stops.</translation>
        </message>
        <message>
            <source>No device right</source>
            <translation>You may no longer view this camera.</translation>
        </message>
</context>
<context>
    <name>QObject</name>
        <message>
            <source>Open SoundTalk</source>
            <translation>Start talk</translation>
        </message>
        <message>
            <source>Close SoundTalk</source>
            <translation>Stop talk</translation>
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
        <message>
            <source>Device have not talk right!</source>
            <translation>You have no right to talk to this device.</translation>
        </message>
        <message>
            <source>Opening SoundTalk is timeout</source>
            <translation>The device did not answer the talk in time.</translation>
        </message>
        <message>
            <source>Soundtalk is free now</source>
            <translation>Choose a device and start the talk.</translation>
        </message>
</context>
<context>
    <name>QTalkMonitorBar</name>
        <message>
            <source>Mic</source>
            <translation>Microphone</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Speaker</translation>
        </message>
        <message>
            <source>SoundTalk</source>
            <translation>Talk</translation>
        </message>
        <message>
            <source>BroadCast</source>
            <translation>Broadcast</translation>
        </message>
</context>
<context>
    <name>QTalkMonitorRightPartWnd</name>
        <message>
            <source>SoundTalk</source>
            <translation>Talk</translation>
        </message>
        <message>
            <source>BroadCast</source>
            <translation>Broadcast</translation>
        </message>
        <message>
            <source>org</source>
            <translation>Devices</translation>
        </message>
        <message>
            <source>Fav</source>
            <translation>Favourites</translation>
        </message>
</context>
<context>
    <name>GXM::QTalkMonitorMenu</name>
        <message>
            <source>Close Video</source>
            <translation>Close the video</translation>
        </message>
        <message>
            <source>Close All Video</source>
            <translation>Close all videos</translation>
        </message>
</context>
<context>
    <name>GXM::QTMRClickAction</name>
        <message>
            <source>Are you sure close all video ?</source>
            <translation>Close all the videos?</translation>
        </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>GXM::QTalkMonitorCtrl</name>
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
</context>
</TS>

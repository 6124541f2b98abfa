<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>GXM::QEmapCtrl</name>
        <message>
            <source>The max wnds of Record Played is %1!</source>
            <translation>The max wnds of Record Played is %1!</translation>
        </message>
        <message>
            <source>%1 is offline, donot support playbacking!</source>
            <translation>%1 is offline, donot support playbacking!</translation>
        </message>
        <message>
            <source>%1 has no right to playback!</source>
            <translation>%1 has no right to playback!</translation>
        </message>
        <message>
            <source>Querying now,cancel or not!</source>
            <translation>A query is still running. Cancel it?</translation>
        </message>
        <message>
            <source>The lower level user can not operator to lock record!</source>
            <translation>Only a user of the top level can lock recordings.</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Device Name</source>
            <translation>Device</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>QEmapCtrl</source>
            <translation>E-map</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>Reload</translation>
        </message>
        <message>
            <source>Waiting for the address of the e-map server from the platform...</source>
            <translation>Waiting for the address of the e-map server from the platform...</translation>
        </message>
        <message>
            <source>The platform gave no usable address of the e-map server: %1</source>
            <translation>The platform gave no usable address of the e-map server: %1</translation>
        </message>
        <message>
            <source>Loading the e-map...</source>
            <translation>Loading the e-map...</translation>
        </message>
        <message>
            <source>The e-map page did not load. Check the address of the e-map server or the network.</source>
            <translation>The e-map page did not load. Check the address of the e-map server or the network.</translation>
        </message>
        <message>
            <source>The connection to the platform is lost; the map shows no changes until it is back.</source>
            <translation>The connection to the platform is lost; the map shows no changes until it is back.</translation>
        </message>
        <message>
            <source>This Chanel not exist!</source>
            <translation>This channel does not exist.</translation>
        </message>
        <message>
            <source>The max wnds of Video Played is %1!</source>
            <translation>At most %1 video windows can be open on the map. Close one first.</translation>
        </message>
        <message>
            <source>No Linking Camera!</source>
            <translation>No camera is linked to this channel.</translation>
        </message>
        <message>
            <source>The camera %1 could not be opened.</source>
            <translation>The camera %1 could not be opened.</translation>
        </message>
</context>
<context>
    <name>QEmapCtrl</name>
        <message>
            <source>Success to Lock Record</source>
            <translation>Recording locked</translation>
        </message>
        <message>
            <source>Failed to Lock Record</source>
            <translation>The recording could not be locked</translation>
        </message>
        <message>
            <source>Success to UnLock Record</source>
            <translation>Recording unlocked</translation>
        </message>
        <message>
            <source>Failed to UnLock Record</source>
            <translation>The recording could not be unlocked</translation>
        </message>
        <message>
            <source>Success to ForceUnLock Record</source>
            <translation>Recording unlocked by force</translation>
        </message>
        <message>
            <source>Failed to ForceUnLock Record</source>
            <translation>The recording could not be unlocked by force</translation>
        </message>
</context>
</TS>

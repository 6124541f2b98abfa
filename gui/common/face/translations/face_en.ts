<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>GXM::CFaceListDlg</name>
        <message>
            <source>FaceListDlg</source>
            <translation>Face snapshots</translation>
        </message>
    </context>
    <context>
        <name>GXM::CMatchListDlg</name>
        <message>
            <source>MatchListDlg</source>
            <translation>Recognition results</translation>
        </message>
    </context>
    <context>
        <name>GXM::QMatchItemView</name>
        <message>
            <source>DetectionFace</source>
            <translation>Detected face</translation>
        </message>
        <message>
            <source>candidate(good)</source>
            <translation>Candidate (good)</translation>
        </message>
        <message>
            <source>candidate(preferably)</source>
            <translation>Candidate (fair)</translation>
        </message>
        <message>
            <source>candidate(normal)</source>
            <translation>Candidate (normal)</translation>
        </message>
        <message>
            <source>candidate(conform:%1%%)</source>
            <translation>Candidate (match %1%)</translation>
        </message>
        <message>
            <source>The target information in DB</source>
            <translation>The target in the database</translation>
        </message>
        <message>
            <source>Video information</source>
            <translation>Video information</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>ID Code:</source>
            <translation>ID code:</translation>
        </message>
        <message>
            <source>Sex:</source>
            <translation>Sex:</translation>
        </message>
        <message>
            <source>Device Name:</source>
            <translation>Device name:</translation>
        </message>
        <message>
            <source>Channel Name:</source>
            <translation>Channel name:</translation>
        </message>
        <message>
            <source>Detect Time:</source>
            <translation>Detected at:</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <location filename=""/>
            <source>woman</source>
            <translation>Woman</translation>
        </message>
        <message>
            <location filename=""/>
            <source>man</source>
            <translation>Man</translation>
        </message>
    </context>
</TS>

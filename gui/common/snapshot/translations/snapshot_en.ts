<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>GXM::QSnapPicCtrl</name>
        <message>
            <source>snap</source>
            <translation>Snapshot</translation>
        </message>
        <message>
            <source>Device Name：</source>
            <translation>Device name：</translation>
        </message>
        <message>
            <source>Channel Name：</source>
            <translation>Channel name：</translation>
        </message>
        <message>
            <source>Date：</source>
            <translation>Date：</translation>
        </message>
        <message>
            <source>Time：</source>
            <translation>Time：</translation>
        </message>
        <message>
            <source>Size：</source>
            <translation>Size：</translation>
        </message>
        <message>
            <source>Operator：</source>
            <translation>Operator：</translation>
        </message>
        <message>
            <source>Reason：</source>
            <translation>Reason：</translation>
        </message>
        <message>
            <source>Remark：</source>
            <translation>Remark：</translation>
        </message>
        <message>
            <source>daily maintain</source>
            <translation>Daily maintenance</translation>
        </message>
        <message>
            <source>ararm</source>
            <translation>Alarm</translation>
        </message>
        <message>
            <source>others</source>
            <translation>Other</translation>
        </message>
        <message>
            <source>Max length is 80</source>
            <translation>At most 80 characters</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Upload</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Remark's max length is 80</source>
            <translation>The remark can be at most 80 characters long.</translation>
        </message>
    </context>
    <context>
        <name>GXM::QUploadPicDlg</name>
        <message>
            <source>PicFileName:</source>
            <translation>File name:</translation>
        </message>
        <message>
            <source>Time：</source>
            <translation>Time：</translation>
        </message>
        <message>
            <source>EventtSource:</source>
            <translation>Event source:</translation>
        </message>
        <message>
            <source>EventType:</source>
            <translation>Event type:</translation>
        </message>
        <message>
            <source>Address:</source>
            <translation>Address:</translation>
        </message>
        <message>
            <source>Eventdep:</source>
            <translation>Description:</translation>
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
        <name>QObject</name>
        <message>
            <source>Else</source>
            <translation>Other</translation>
        </message>
        <message>
            <source>AlarmTel</source>
            <translation>Alarm call</translation>
        </message>
        <message>
            <source>VideoDevice</source>
            <translation>Video device</translation>
        </message>
        <message>
            <source>Case</source>
            <translation>Case</translation>
        </message>
        <message>
            <source>LeaveCountry</source>
            <translation>Leaving the country</translation>
        </message>
        <message>
            <source>Shipping</source>
            <translation>Shipping</translation>
        </message>
        <message>
            <source>Alarm</source>
            <translation>Alarm</translation>
        </message>
        <message>
            <source>AgainstPeace</source>
            <translation>Breach of the peace</translation>
        </message>
        <message>
            <source>Colony</source>
            <translation>Crowd</translation>
        </message>
        <message>
            <source>Peacedisaster</source>
            <translation>Public disaster</translation>
        </message>
        <message>
            <source>Traffic</source>
            <translation>Traffic</translation>
        </message>
        <message>
            <source>TerrorAction</source>
            <translation>Terrorist act</translation>
        </message>
        <message>
            <source>RelateToTerNumer</source>
            <translation>Related to a terror suspect</translation>
        </message>
        <message>
            <source>Elsecase</source>
            <translation>Other case</translation>
        </message>
        <message>
            <source>Be true that the length of address is not more than 40!</source>
            <translation>The address can be at most 40 characters long.</translation>
        </message>
        <message>
            <source>Be true that the length of describe is not more than 80!</source>
            <translation>The description can be at most 80 characters long.</translation>
        </message>
        <message>
            <source>Can't fill in</source>
            <translation>Cannot contain</translation>
        </message>
    </context>
</TS>

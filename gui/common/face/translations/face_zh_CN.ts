<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
    <context>
        <name>GXM::CFaceListDlg</name>
        <message>
            <source>FaceListDlg</source>
            <translation>人脸抓拍</translation>
        </message>
    </context>
    <context>
        <name>GXM::CMatchListDlg</name>
        <message>
            <source>MatchListDlg</source>
            <translation>识别结果</translation>
        </message>
    </context>
    <context>
        <name>GXM::QMatchItemView</name>
        <message>
            <source>DetectionFace</source>
            <translation>检测人脸</translation>
        </message>
        <message>
            <source>candidate(good)</source>
            <translation>候选人（优）</translation>
        </message>
        <message>
            <source>candidate(preferably)</source>
            <translation>候选人（良）</translation>
        </message>
        <message>
            <source>candidate(normal)</source>
            <translation>候选人（一般）</translation>
        </message>
        <message>
            <source>candidate(conform:%1%%)</source>
            <translation>候选人（相似度%1%）</translation>
        </message>
        <message>
            <source>The target information in DB</source>
            <translation>库中目标信息</translation>
        </message>
        <message>
            <source>Video information</source>
            <translation>视频信息</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>姓名：</translation>
        </message>
        <message>
            <source>ID Code:</source>
            <translation>证件号：</translation>
        </message>
        <message>
            <source>Sex:</source>
            <translation>性别：</translation>
        </message>
        <message>
            <source>Device Name:</source>
            <translation>设备名称：</translation>
        </message>
        <message>
            <source>Channel Name:</source>
            <translation>通道名称：</translation>
        </message>
        <message>
            <source>Detect Time:</source>
            <translation>检测时间：</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <location filename=""/>
            <source>woman</source>
            <translation>女</translation>
        </message>
        <message>
            <location filename=""/>
            <source>man</source>
            <translation>男</translation>
        </message>
    </context>
</TS>

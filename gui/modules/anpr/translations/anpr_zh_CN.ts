<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GXM::QANPRMonitorCtrl</name>
    <message>
        <source>Windows:</source>
        <translation type="vanished">窗口数：</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="vanished">暂停</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation type="vanished">全部关闭</translation>
    </message>
    <message>
        <source>Bays</source>
        <translation type="vanished">卡口</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="vanished">继续</translation>
    </message>
</context>
<context>
    <name>GXM::QAnprCarList</name>
    <message>
        <source>No.</source>
        <translation type="vanished">序号</translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="vanished">时间</translation>
    </message>
    <message>
        <source>Bay</source>
        <translation type="vanished">卡口</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation type="vanished">车牌</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation type="vanished">车牌颜色</translation>
    </message>
    <message>
        <source>Car Color</source>
        <translation type="vanished">车身颜色</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="vanished">车速</translation>
    </message>
    <message>
        <source>Speed Limit</source>
        <translation type="vanished">限速</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="vanished">图片数</translation>
    </message>
    <message>
        <source>Offence</source>
        <translation type="vanished">违章</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation type="vanished">品牌</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="vanished">蓝色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="vanished">黄色</translation>
    </message>
    <message>
        <source>White</source>
        <translation type="vanished">白色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="vanished">黑色</translation>
    </message>
    <message>
        <source>None</source>
        <translation type="vanished">无</translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="vanished">红色</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation type="vanished">灰色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="vanished">绿色</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="vanished">棕色</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="vanished">银色</translation>
    </message>
</context>
<context>
    <name>GXM::QBayPicWnd</name>
    <message>
        <source>The pictures of this car could not be shown</source>
        <translation type="vanished">无法显示该车辆的图片</translation>
    </message>
</context>
<context>
    <name>GXM::QPicPlayWnd</name>
    <message>
        <source>Waiting for vehicles...</source>
        <translation type="vanished">等待过车...</translation>
    </message>
    <message>
        <source>No free window</source>
        <translation type="vanished">没有空闲窗口</translation>
    </message>
    <message>
        <source>No Right</source>
        <translation type="vanished">无权限</translation>
    </message>
    <message>
        <source>Open device Failed: device offline</source>
        <translation type="vanished">打开设备失败：设备离线</translation>
    </message>
    <message>
        <source>Open device Failed</source>
        <translation type="vanished">打开设备失败</translation>
    </message>
    <message>
        <source>Unknown bay</source>
        <translation type="vanished">未知卡口</translation>
    </message>
    <message>
        <source>Open device Failed (%1)</source>
        <translation type="vanished">打开设备失败（%1）</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation type="vanished">正在请求...</translation>
    </message>
    <message>
        <source>The picture stream closed</source>
        <translation type="vanished">图片流已关闭</translation>
    </message>
    <message>
        <source>The picture server closed</source>
        <translation type="vanished">图片服务器已断开</translation>
    </message>
</context>
<context>
    <name>GXM::QANPRMonitorCtrl</name>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="124"/>
        <source>Windows:</source>
        <translation type="unfinished">窗口数：</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="131"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="156"/>
        <source>Pause</source>
        <translation type="unfinished">暂停</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="134"/>
        <source>Close All</source>
        <translation type="unfinished">全部关闭</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="147"/>
        <source>Bays</source>
        <translation type="unfinished">卡口</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="156"/>
        <source>Resume</source>
        <translation type="unfinished">继续</translation>
    </message>
</context>
<context>
    <name>GXM::QAnprCarList</name>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="41"/>
        <source>No.</source>
        <translation type="unfinished">序号</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="41"/>
        <source>Time</source>
        <translation type="unfinished">时间</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="41"/>
        <source>Bay</source>
        <translation type="unfinished">卡口</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="41"/>
        <source>Plate</source>
        <translation type="unfinished">车牌</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="41"/>
        <source>Plate Color</source>
        <translation type="unfinished">车牌颜色</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="42"/>
        <source>Car Color</source>
        <translation type="unfinished">车身颜色</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="42"/>
        <source>Speed</source>
        <translation type="unfinished">车速</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="42"/>
        <source>Speed Limit</source>
        <translation type="unfinished">限速</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="42"/>
        <source>Pictures</source>
        <translation type="unfinished">图片数</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="43"/>
        <source>Offence</source>
        <translation type="unfinished">违章</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="43"/>
        <source>Brand</source>
        <translation type="unfinished">品牌</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="58"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="73"/>
        <source>Blue</source>
        <translation type="unfinished">蓝色</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="60"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="73"/>
        <source>Yellow</source>
        <translation type="unfinished">黄色</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="62"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="72"/>
        <source>White</source>
        <translation type="unfinished">白色</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="64"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="72"/>
        <source>Black</source>
        <translation type="unfinished">黑色</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="66"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="76"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="99"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="100"/>
        <source>None</source>
        <translation type="unfinished">无</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="72"/>
        <source>Red</source>
        <translation type="unfinished">红色</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="73"/>
        <source>Grey</source>
        <translation type="unfinished">灰色</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="74"/>
        <source>Green</source>
        <translation type="unfinished">绿色</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="74"/>
        <source>Brown</source>
        <translation type="unfinished">棕色</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="74"/>
        <source>Silver</source>
        <translation type="unfinished">银色</translation>
    </message>
</context>
<context>
    <name>GXM::QBayPicWnd</name>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="105"/>
        <source>The pictures of this car could not be shown</source>
        <translation type="unfinished">无法显示该车辆的图片</translation>
    </message>
</context>
<context>
    <name>GXM::QPicPlayWnd</name>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="209"/>
        <source>Waiting for vehicles...</source>
        <translation type="unfinished">等待过车...</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="211"/>
        <source>No free window</source>
        <translation type="unfinished">没有空闲窗口</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="213"/>
        <source>No Right</source>
        <translation type="unfinished">无权限</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="215"/>
        <source>Open device Failed: device offline</source>
        <translation type="unfinished">打开设备失败：设备离线</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="217"/>
        <source>Open device Failed</source>
        <translation type="unfinished">打开设备失败</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="219"/>
        <source>Unknown bay</source>
        <translation type="unfinished">未知卡口</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="221"/>
        <source>Open device Failed (%1)</source>
        <translation type="unfinished">打开设备失败（%1）</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="268"/>
        <source>Requesting...</source>
        <translation type="unfinished">正在请求...</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="310"/>
        <source>The picture stream closed</source>
        <translation type="unfinished">图片流已关闭</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="327"/>
        <source>The picture server closed</source>
        <translation type="unfinished">图片服务器已断开</translation>
    </message>
</context>
<context>
    <name>GXM::QPicViewWnd</name>
    <message>
        <location filename="../QPicViewWnd.cpp" line="35"/>
        <source>Plate: %1    Speed: %2    Time: %3</source>
        <translation>车牌：%1    车速：%2    时间：%3</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>GXM::QEmapCtrl</name>
        <message>
            <source>The max wnds of Record Played is %1!</source>
            <translation>最多同时播放%1个录像窗口！</translation>
        </message>
        <message>
            <source>%1 is offline, donot support playbacking!</source>
            <translation>%1不在线，不支持回放！</translation>
        </message>
        <message>
            <source>%1 has no right to playback!</source>
            <translation>%1没有回放权限！</translation>
        </message>
        <message>
            <source>Querying now,cancel or not!</source>
            <translation>正在查询，是否取消？</translation>
        </message>
        <message>
            <source>The lower level user can not operator to lock record!</source>
            <translation>低级别用户无法锁定录像！</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Device Name</source>
            <translation>设备名称</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>通道名称</translation>
        </message>
        <message>
            <source>QEmapCtrl</source>
            <translation>电子地图</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>重新加载</translation>
        </message>
        <message>
            <source>Waiting for the address of the e-map server from the platform...</source>
            <translation>正在等待平台提供电子地图服务器地址...</translation>
        </message>
        <message>
            <source>The platform gave no usable address of the e-map server: %1</source>
            <translation>平台提供的电子地图服务器地址不可用：%1</translation>
        </message>
        <message>
            <source>Loading the e-map...</source>
            <translation>正在加载电子地图...</translation>
        </message>
        <message>
            <source>The e-map page did not load. Check the address of the e-map server or the network.</source>
            <translation>电子地图页面未能加载。请检查电子地图服务器地址或网络。</translation>
        </message>
        <message>
            <source>The connection to the platform is lost; the map shows no changes until it is back.</source>
            <translation>与平台的连接已断开，恢复之前地图不会更新。</translation>
        </message>
        <message>
            <source>This Chanel not exist!</source>
            <translation>该通道不存在。</translation>
        </message>
        <message>
            <source>The max wnds of Video Played is %1!</source>
            <translation>地图上最多只能打开 %1 个视频窗口，请先关闭一个。</translation>
        </message>
        <message>
            <source>No Linking Camera!</source>
            <translation>没有关联的摄像机！</translation>
        </message>
        <message>
            <source>The camera %1 could not be opened.</source>
            <translation>无法打开摄像机 %1。</translation>
        </message>
</context>
<context>
    <name>QEmapCtrl</name>
        <message>
            <source>Success to Lock Record</source>
            <translation>锁定录像成功</translation>
        </message>
        <message>
            <source>Failed to Lock Record</source>
            <translation>锁定录像失败</translation>
        </message>
        <message>
            <source>Success to UnLock Record</source>
            <translation>解锁录像成功</translation>
        </message>
        <message>
            <source>Failed to UnLock Record</source>
            <translation>解锁录像失败</translation>
        </message>
        <message>
            <source>Success to ForceUnLock Record</source>
            <translation>强制解锁录像成功</translation>
        </message>
        <message>
            <source>Failed to ForceUnLock Record</source>
            <translation>强制解锁录像失败</translation>
        </message>
</context>
</TS>

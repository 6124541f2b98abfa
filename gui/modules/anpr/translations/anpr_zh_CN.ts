<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GXM::QANPRMonitorCtrl</name>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="130"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="155"/>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="133"/>
        <source>Close All</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="146"/>
        <source>Bays</source>
        <translation>卡口</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="155"/>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="298"/>
        <source>Device Tree of ANPR created failed!</source>
        <translation>卡口设备树创建失败！</translation>
    </message>
    <message>
        <source>4 windows</source>
        <translation>4 个窗口</translation>
    </message>
    <message>
        <source>36 windows</source>
        <translation>36 个窗口</translation>
    </message>
    <message>
        <source>Number of windows</source>
        <translation>窗口数</translation>
    </message>
    <message>
        <source>The bay was removed from the organisation.</source>
        <translation>该卡口已从组织中删除。</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Picture aspect</source>
        <translation>图片比例</translation>
    </message>
</context>
<context>
    <name>GXM::QAnprCarList</name>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="40"/>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="40"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="40"/>
        <source>Bay</source>
        <translation>卡口</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="40"/>
        <source>Plate</source>
        <translation>车牌</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="40"/>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="41"/>
        <source>Car Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="41"/>
        <source>Speed</source>
        <translation>车速</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="41"/>
        <source>Speed Limit</source>
        <translation>限速</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="41"/>
        <source>Pictures</source>
        <translation>图片数</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="42"/>
        <source>Offence</source>
        <translation>违章</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="42"/>
        <source>Brand</source>
        <translation>品牌</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="57"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="72"/>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="59"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="72"/>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="61"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="71"/>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="63"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="71"/>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="65"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="75"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="98"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="99"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="71"/>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="72"/>
        <source>Grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="73"/>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="73"/>
        <source>Brown</source>
        <translation>棕色</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="73"/>
        <source>Silver</source>
        <translation>银色</translation>
    </message>
</context>
<context>
    <name>GXM::QBayPicWnd</name>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="105"/>
        <source>The pictures of this car could not be shown</source>
        <translation>无法显示该车辆的图片</translation>
    </message>
</context>
<context>
    <name>GXM::QPicPlayWnd</name>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="209"/>
        <source>Waiting for vehicles...</source>
        <translation>等待过车...</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="211"/>
        <source>No free window</source>
        <translation>没有空闲窗口</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="213"/>
        <source>No Right</source>
        <translation>无权限</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="215"/>
        <source>Open device Failed: device offline</source>
        <translation>打开设备失败：设备离线</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="217"/>
        <source>Open device Failed</source>
        <translation>打开设备失败</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="219"/>
        <source>Unknown bay</source>
        <translation>未知卡口</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="221"/>
        <source>Open device Failed (%1)</source>
        <translation>打开设备失败（%1）</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="268"/>
        <source>Requesting...</source>
        <translation>正在请求...</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="310"/>
        <source>The picture stream closed</source>
        <translation>图片流已关闭</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="327"/>
        <source>The picture server closed</source>
        <translation>图片服务器已断开</translation>
    </message>
    <message>
        <source>Failed to save the pictures: select a window first.</source>
        <translation>保存图片失败：请先选择一个窗口。</translation>
    </message>
    <message>
        <source>Failed to save the pictures.</source>
        <translation>保存图片失败。</translation>
    </message>
    <message>
        <source>Failed to save the pictures: the picture folder could not be created.</source>
        <translation>保存图片失败：无法创建图片文件夹。</translation>
    </message>
    <message>
        <source>Bay picture</source>
        <translation>卡口图片</translation>
    </message>
    <message>
        <source>The pictures were saved.</source>
        <translation>图片已保存。</translation>
    </message>
    <message>
        <source>Failed to share the video.</source>
        <translation>视频分享失败。</translation>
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
<context>
    <name>GXM::QAnprCarQueryCtrl</name>
    <message>
        <source>Form</source>
        <translation>过车记录查询</translation>
    </message>
    <message>
        <source> has no linked record!</source>
        <translation>没有关联录像！</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Show IVSDev</source>
        <translation>设备智能规则</translation>
    </message>
    <message>
        <source>Show IVSChnl</source>
        <translation>通道智能规则</translation>
    </message>
    <message>
        <source>Close Bay</source>
        <translation>关闭卡口</translation>
    </message>
    <message>
        <source>Show Device</source>
        <translation>显示设备</translation>
    </message>
    <message>
        <source>Hide Device</source>
        <translation>隐藏设备</translation>
    </message>
    <message>
        <source>Open all bays</source>
        <translation>打开全部卡口</translation>
    </message>
    <message>
        <source>Close all bays</source>
        <translation>关闭全部卡口</translation>
    </message>
</context>
<context>
    <name>GXM::QANPRForEntrance</name>
    <message>
        <source>Entrance and exit</source>
        <translation>出入口</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>车主</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Car type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>抓拍时间</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Plate colour</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Picture address</source>
        <translation>图片地址</translation>
    </message>
    <message>
        <source>No Right</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation>设备不在线</translation>
    </message>
    <message>
        <source>Waiting for cars...</source>
        <translation>等待过车...</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内部车</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外部车</translation>
    </message>
    <message>
        <source>The car&apos;s picture has no address</source>
        <translation>该车辆图片没有地址</translation>
    </message>
    <message>
        <source>The car&apos;s picture could not be loaded</source>
        <translation>无法加载该车辆的图片</translation>
    </message>
</context>
<context>
    <name>GXM::QANPRPicPlayMenu</name>
    <message>
        <source>Close bay</source>
        <translation>关闭卡口</translation>
    </message>
    <message>
        <source>Close all bays</source>
        <translation>关闭全部卡口</translation>
    </message>
    <message>
        <source>Save pictures</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Share this bay</source>
        <translation>分享当前卡口</translation>
    </message>
    <message>
        <source>Share all bays</source>
        <translation>分享全部卡口</translation>
    </message>
    <message>
        <source>Share video</source>
        <translation>视频分享</translation>
    </message>
</context>
</TS>

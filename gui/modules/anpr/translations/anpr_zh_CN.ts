<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GXM::QANPRMonitorCtrl</name>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="130"/>
        <location filename="../QANPRMonitorCtrl.cpp" line="155"/>
        <source>UnRefresh</source>
        <translation>暂停</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="133"/>
        <source>Close All</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="155"/>
        <source>StartRefresh</source>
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
        <source>STR_CHNL_REMOVED</source>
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
        <source>   SN</source>
        <translation>序号</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="40"/>
        <source>SnapTime</source>
        <translation>时间</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="40"/>
        <source>SnapAddress</source>
        <translation>卡口</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="40"/>
        <source>CarNumber</source>
        <translation>车牌</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="40"/>
        <source>CarPlateColor</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="41"/>
        <source>Car Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="41"/>
        <source>LimitSpeed</source>
        <translation>限速</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="42"/>
        <source>PeccancyType</source>
        <translation>违章</translation>
    </message>
    <message>
        <location filename="../QANPRMonitorCtrl.cpp" line="42"/>
        <source>CarBrand</source>
        <translation>品牌</translation>
    </message>
    <message>
        <source>CarSpeed(Km/h)</source>
        <translation>车速(公里/小时)</translation>
    </message>
    <message>
        <source>AscriptionOfCar</source>
        <translation>车辆归属地</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>未识别</translation>
    </message>
    <message>
        <source>%1 Km/h</source>
        <translation>%1 公里/小时</translation>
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
        <source>QPicPlayWnd</source>
        <translation>卡口图片</translation>
    </message>
    <message>
        <source>Device has been removed</source>
        <translation>设备已被删除</translation>
    </message>
    <message>
        <source>bay device off line!</source>
        <translation>：卡口设备离线！</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="209"/>
        <source>Requesting ...</source>
        <translation>正在请求...</translation>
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
        <source>device offline</source>
        <translation>设备离线</translation>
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
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="310"/>
        <source>RTSP connection break off!</source>
        <translation>图片流连接已断开！</translation>
    </message>
    <message>
        <location filename="../QPicPlayWnd.cpp" line="327"/>
        <source>The picture server closed</source>
        <translation>图片服务器已断开</translation>
    </message>
    <message>
        <source>Failed to save picture!please select a wnd.</source>
        <translation>保存图片失败：请先选择一个窗口。</translation>
    </message>
    <message>
        <source>Failed to save picture!</source>
        <translation>保存图片失败。</translation>
    </message>
    <message>
        <source>Failed to save picture, directory created failed!</source>
        <translation>保存图片失败：无法创建图片文件夹。</translation>
    </message>
    <message>
        <source>BayPic</source>
        <translation>卡口图片</translation>
    </message>
    <message>
        <source>Success to save picture!</source>
        <translation>图片已保存。</translation>
    </message>
    <message>
        <source>Failed to Share video!</source>
        <translation>视频分享失败。</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>请求失败</translation>
    </message>
    <message>
        <source>login PCS failed</source>
        <translation>登录图片服务器失败</translation>
    </message>
    <message>
        <source> already opened!</source>
        <translation> 已经打开！</translation>
    </message>
    <message>
        <source>Please select a window!</source>
        <translation>请先选择一个窗口！</translation>
    </message>
    <message>
        <source>no rights</source>
        <translation>无权限</translation>
    </message>
    <message>
        <source>unknow device</source>
        <translation>未知设备</translation>
    </message>
    <message>
        <source>unknow channel</source>
        <translation>未知通道</translation>
    </message>
    <message>
        <source>rtsp connect failed</source>
        <translation>RTSP 连接失败</translation>
    </message>
    <message>
        <source>rtp listen failed</source>
        <translation>RTP 监听失败</translation>
    </message>
    <message>
        <source>rtp connect failed</source>
        <translation>RTP 连接失败</translation>
    </message>
</context>
<context>
    <name>GXM::QPicViewWnd</name>
    <message>
        <source>Picture View </source>
        <translation>图片查看 </translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximise or restore</source>
        <translation>最大化或还原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地点：</translation>
    </message>
    <message>
        <source>Plate Number:</source>
        <translation>车牌号：</translation>
    </message>
    <message>
        <source>Plate Color:</source>
        <translation>车牌颜色：</translation>
    </message>
    <message>
        <source>Car Color:</source>
        <translation>车身颜色：</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>车速：</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>归属地：</translation>
    </message>
    <message>
        <source>Car Brand:</source>
        <translation>车辆品牌：</translation>
    </message>
    <message>
        <source>Speed Limit:</source>
        <translation>限速：</translation>
    </message>
    <message>
        <source>Peccancy Type:</source>
        <translation>违章类型：</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>未识别</translation>
    </message>
    <message>
        <source>%1 Km/h</source>
        <translation>%1 公里/小时</translation>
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
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>棕色</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>UnRecognition</source>
        <translation>未识别</translation>
    </message>
    <message>
        <source>Audi</source>
        <translation>奥迪</translation>
    </message>
    <message>
        <source>Honda</source>
        <translation>本田</translation>
    </message>
    <message>
        <source>Buick</source>
        <translation>别克</translation>
    </message>
    <message>
        <source>Volkswagen</source>
        <translation>大众</translation>
    </message>
    <message>
        <source>Toyota</source>
        <translation>丰田</translation>
    </message>
    <message>
        <source>BMW</source>
        <translation>宝马</translation>
    </message>
    <message>
        <source>Peugeot</source>
        <translation>标致</translation>
    </message>
    <message>
        <source>Ford</source>
        <translation>福特</translation>
    </message>
    <message>
        <source>Mazda</source>
        <translation>马自达</translation>
    </message>
    <message>
        <source>Nissan</source>
        <translation>日产</translation>
    </message>
    <message>
        <source>Hyundai</source>
        <translation>现代</translation>
    </message>
    <message>
        <source>Suzuki</source>
        <translation>铃木</translation>
    </message>
    <message>
        <source>Citroen</source>
        <translation>雪铁龙</translation>
    </message>
    <message>
        <source>Benz</source>
        <translation>奔驰</translation>
    </message>
    <message>
        <source>BYD</source>
        <translation>比亚迪</translation>
    </message>
    <message>
        <source>Geely</source>
        <translation>吉利</translation>
    </message>
    <message>
        <source>Lexus</source>
        <translation>雷克萨斯</translation>
    </message>
    <message>
        <source>Chevrolet</source>
        <translation>雪佛兰</translation>
    </message>
    <message>
        <source>Chery</source>
        <translation>奇瑞</translation>
    </message>
    <message>
        <source>Kia</source>
        <translation>起亚</translation>
    </message>
    <message>
        <source>Charade</source>
        <translation>夏利</translation>
    </message>
    <message>
        <source>DF</source>
        <translation>东风</translation>
    </message>
    <message>
        <source>Naveco</source>
        <translation>依维柯</translation>
    </message>
    <message>
        <source>SGMW</source>
        <translation>五菱</translation>
    </message>
    <message>
        <source>Jinbei</source>
        <translation>金杯</translation>
    </message>
    <message>
        <source>Cross red light</source>
        <translation>闯红灯</translation>
    </message>
    <message>
        <source>Incorrect road</source>
        <translation>不按车道行驶</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>压线</translation>
    </message>
    <message>
        <source>Over upper speed </source>
        <translation>超速 </translation>
    </message>
    <message>
        <source>Converse run</source>
        <translation>逆行</translation>
    </message>
    <message>
        <source>Not driver road</source>
        <translation>占用非机动车道</translation>
    </message>
    <message>
        <source>Over lower speed</source>
        <translation>低速</translation>
    </message>
    <message>
        <source>Survey</source>
        <translation>违章监测</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>违章左转</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>违章右转</translation>
    </message>
    <message>
        <source>Turn back</source>
        <translation>违章掉头</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>违章停车</translation>
    </message>
    <message>
        <source>Cross lane</source>
        <translation>变道</translation>
    </message>
    <message>
        <source>Over yellow line</source>
        <translation>压黄线</translation>
    </message>
    <message>
        <source>Traffic jam</source>
        <translation>交通拥堵</translation>
    </message>
    <message>
        <source>Traffic stay</source>
        <translation>交通滞留</translation>
    </message>
    <message>
        <source>Yellow plate in lane</source>
        <translation>黄牌车占道</translation>
    </message>
    <message>
        <source>vehicle in route</source>
        <translation>车辆在道</translation>
    </message>
    <message>
        <source>Manual snap</source>
        <translation>手动抓拍</translation>
    </message>
    <message>
        <source>Vehicle In Bus Route</source>
        <translation>占用公交车道</translation>
    </message>
    <message>
        <source>Backing</source>
        <translation>倒车</translation>
    </message>
    <message>
        <source>Run Yellow Light</source>
        <translation>闯黄灯</translation>
    </message>
    <message>
        <source>Parking Space Parking</source>
        <translation>车位有车</translation>
    </message>
    <message>
        <source>Parking Space No Parking</source>
        <translation>车位无车</translation>
    </message>
    <message>
        <source>CoveringPlate</source>
        <translation>遮挡号牌</translation>
    </message>
    <message>
        <source>Parking On Yellow Box</source>
        <translation>黄网格停车</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>抛洒物</translation>
    </message>
    <message>
        <source>Pedestrain</source>
        <translation>行人</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>PlateNum</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>CarOwner</source>
        <translation>车主</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>CarType</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>CapTime</source>
        <translation>抓拍时间</translation>
    </message>
</context>
<context>
    <name>GXM::QANPRForEntrance</name>
    <message>
        <source>QANPRForEntrance</source>
        <translation>出入口</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>ChnlNo</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>CarColor</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>CarDirect</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Url</source>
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
        <source>内部车</source>
        <translation>内部车</translation>
    </message>
    <message>
        <source>外部车</source>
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
        <source>Close ALL bays</source>
        <translation>关闭全部卡口</translation>
    </message>
    <message>
        <source>save</source>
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
        <source>VideoShareCurrent</source>
        <translation>分享当前卡口</translation>
    </message>
    <message>
        <source>VideoShareAll</source>
        <translation>分享全部卡口</translation>
    </message>
    <message>
        <source>VideoShare</source>
        <translation>视频分享</translation>
    </message>
</context>
<context>
    <name>GXM::QMiniAnprMonitorWnd</name>
    <message>
        <source>AnprMonitorWnd    </source>
        <translation>卡口监视</translation>
    </message>
    <message>
        <source>QMiniAnprMonitorWnd</source>
        <translation>卡口监视</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GXM::QFAlarmManageDetailDealWithDlg</name>
    <message>
        <source>QAlarmManageDetailDealWithDlg</source>
        <translation>报警处理</translation>
    </message>
    <message>
        <source>QFAlarmManageDetailDealWithDlg</source>
        <translation>报警处理</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailDealWithDlg.cpp" line="25"/>
        <source>AlarmDealwith</source>
        <translation>报警处理</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailDealWithDlg.cpp" line="33"/>
        <source>resolve</source>
        <translation>已解决</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailDealWithDlg.cpp" line="34"/>
        <source>unprocessed</source>
        <translation>未处理</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailDealWithDlg.cpp" line="35"/>
        <source>pending</source>
        <translation>处理中</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailDealWithDlg.cpp" line="36"/>
        <source>suggestted</source>
        <translation>建议处理</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailDealWithDlg.cpp" line="37"/>
        <source>ingored</source>
        <translation>已忽略</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailDealWithDlg.cpp" line="48"/>
        <source>dealwith idea：</source>
        <translation>处理意见：</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailDealWithDlg.cpp" line="56"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailDealWithDlg.cpp" line="59"/>
        <source>reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailDealWithDlg.cpp" line="114"/>
        <source>Be true that the DealIdea is not include </source>
        <translation>处理意见中不能包含以下字符：</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailDealWithDlg.cpp" line="116"/>
        <source>Be true that the length of deal Idea is not more than 60!</source>
        <translation>处理意见不能超过 60 个字符！</translation>
    </message>
</context>
<context>
    <name>GXM::QFAlarmManageDetailInfoDlg</name>
    <message>
        <location filename="../QFAlarmManageDetailInfoDlg.cpp" line="21"/>
        <location filename="../QFAlarmManageDetailInfoDlg.cpp" line="26"/>
        <source>Alarm detail</source>
        <translation>报警详情</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailInfoDlg.cpp" line="28"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailInfoDlg.cpp" line="162"/>
        <source>Alarm process successfully!</source>
        <translation>报警处理成功！</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailInfoDlg.cpp" />
        <source>QAlarmManageDetailInfoDlg</source>
        <translation>报警详情</translation>
    </message>
</context>
<context>
    <name>GXM::QFAlarmManageDetailListDlg</name>
    <message>
        <source>QAlarmManageDetailListDlg</source>
        <translation>报警详情</translation>
    </message>
    <message>
        <source>QFAlarmManageDetailListDlg</source>
        <translation>报警详情</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="50"/>
        <source>Base Info</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="52"/>
        <source>Link Camera</source>
        <translation>联动摄像机</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="54"/>
        <source>Record File</source>
        <translation>录像文件</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="64"/>
        <source>Field</source>
        <translation>字段</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="64"/>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="65"/>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="83"/>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="67"/>
        <source>Alarm Level</source>
        <translation>报警级别</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="68"/>
        <source>AlarmType</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="68"/>
        <source>Occur Time</source>
        <translation>发生时间</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="68"/>
        <source>Event Type</source>
        <translation>事件类型</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="68"/>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="68"/>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="83"/>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="76"/>
        <source>Sequence</source>
        <translation>序号</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="76"/>
        <source>Channel name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="76"/>
        <source>Channel ID</source>
        <translation>通道编号</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="83"/>
        <source>BeginTime</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="83"/>
        <source>EndTime</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="84"/>
        <source>RecordType</source>
        <translation>录像类型</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="84"/>
        <source>File Length(KB)</source>
        <translation>文件大小(KB)</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="84"/>
        <source>File Length(kb)</source>
        <translation>文件大小(KB)</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="113"/>
        <source>Manual Record</source>
        <translation>手动录像</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="115"/>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="129"/>
        <source>Alarm Record</source>
        <translation>报警录像</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="117"/>
        <source>Move Detection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="119"/>
        <source>Video Lost</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="121"/>
        <source>Video Shelter</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="124"/>
        <source>Time Record</source>
        <translation>定时录像</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="131"/>
        <source>IVS Alarm</source>
        <translation>智能报警</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="141"/>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="259"/>
        <source>Has no record file!</source>
        <translation>没有录像文件！</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailListDlg.cpp" line="269"/>
        <source>Please select one record file firstly!</source>
        <translation>请先选择一个录像文件！</translation>
    </message>
</context>
<context>
    <name>GXM::QFAlarmManageDetailPlayDlg</name>
    <message>
        <source>QAlarmManageDetailPlayDlg</source>
        <translation>报警视频</translation>
    </message>
    <message>
        <source>QFAlarmManageDetailPlayDlg</source>
        <translation>报警视频</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailPlayDlg.cpp" line="24"/>
        <source>RecordFile</source>
        <translation>录像文件</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailPlayDlg.cpp" line="26"/>
        <source>RealVideo</source>
        <translation>实时视频</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailPlayDlg.cpp" line="28"/>
        <source>PictureShow</source>
        <translation>报警图片</translation>
    </message>
    <message>
        <location filename="../QFAlarmManageDetailPlayDlg.cpp" line="117"/>
        <source>Device has been removed!</source>
        <translation>设备已被删除！</translation>
    </message>
</context>
<context>
    <name>GXM::QFAlarmManagePicShowDlg</name>
    <message>
        <source>QAlarmManagePicShowDlg</source>
        <translation>报警图片</translation>
    </message>
    <message>
        <source>QFAlarmManagePicShowDlg</source>
        <translation>报警图片</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="426"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="452"/>
        <source>Download IVS alarm picture failed!</source>
        <translation>下载智能报警图片失败！</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="463"/>
        <location filename="../AlarmDetailVideoPanes.cpp" line="502"/>
        <source>The picture is too large, load fail !</source>
        <translation>图片过大，加载失败！</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="482"/>
        <source>Save as...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="482"/>
        <source>JPG Files (*.jpg)</source>
        <translation>JPG 文件 (*.jpg)</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="485"/>
        <source>The picture could not be saved.</source>
        <translation>图片未能保存。</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="502"/>
        <source>No picture</source>
        <translation>无图片</translation>
    </message>
    <message>
        <source>show Rule</source>
        <translation>显示规则</translation>
    </message>
</context>
<context>
    <name>GXM::QAlarmManageRealVideoBtn</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>声音</translation>
    </message>
</context>
<context>
    <name>GXM::QFAlarmManagePlaybackDlg</name>
    <message>
        <source>QAlarmManagePlaybackDlg</source>
        <translation>录像回放</translation>
    </message>
    <message>
        <source>QFAlarmManagePlaybackDlg</source>
        <translation>录像回放</translation>
    </message>
    <message>
        <source>Playback Error Reason:</source>
        <translation>回放失败原因：</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="94"/>
        <location filename="../AlarmDetailVideoPanes.cpp" line="210"/>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="96"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="178"/>
        <source>The record file cannot be played here.</source>
        <translation>该录像文件无法在此播放。</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="184"/>
        <source>Video requesting</source>
        <translation>正在请求视频</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="210"/>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
</context>
<context>
    <name>GXM::QFAlarmManageRealVideoDlg</name>
    <message>
        <source>QAlarmManageRealVideoDlg</source>
        <translation>实时视频</translation>
    </message>
    <message>
        <source>QFAlarmManageRealVideoDlg</source>
        <translation>实时视频</translation>
    </message>
    <message>
        <source>IVS Cover</source>
        <translation>智能区域</translation>
    </message>
    <message>
        <source>IVS Rule</source>
        <translation>智能规则</translation>
    </message>
    <message>
        <source>IVS Object</source>
        <translation>智能目标</translation>
    </message>
    <message>
        <source>Start talk</source>
        <translation>开始对讲</translation>
    </message>
    <message>
        <source>Stop talk</source>
        <translation>停止对讲</translation>
    </message>
    <message>
        <source>Other device is  talking!</source>
        <translation>其他设备正在对讲！</translation>
    </message>
    <message>
        <source>Client is broadcasting !</source>
        <translation>客户端正在广播！</translation>
    </message>
    <message>
        <source>Audio is open,can&apos;t open soundtalk!</source>
        <translation>音频已打开，无法开启对讲！</translation>
    </message>
    <message>
        <source>Device have not talk right!</source>
        <translation>没有该设备的对讲权限！</translation>
    </message>
    <message>
        <source>Fail to open SoundTalk!</source>
        <translation>打开对讲失败！</translation>
    </message>
    <message>
        <source>Start Record Succeed</source>
        <translation>开始录像成功</translation>
    </message>
    <message>
        <source>Start Record Failed</source>
        <translation>开始录像失败</translation>
    </message>
    <message>
        <source>Stop Record Succeed</source>
        <translation>停止录像成功</translation>
    </message>
    <message>
        <source>Stop Record Failed</source>
        <translation>停止录像失败</translation>
    </message>
    <message>
        <source>Record is Finished</source>
        <translation>录像已结束</translation>
    </message>
    <message>
        <source>Record stop!</source>
        <translation>停止录像！</translation>
    </message>
    <message>
        <source>Record start!</source>
        <translation>开始录像！</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Centre the camera here</source>
        <translation>将摄像机对准此处</translation>
    </message>
    <message>
        <source>You have no right to steer this camera.</source>
        <translation>您没有控制该摄像机云台的权限。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open sound failed</source>
        <translation>打开声音失败</translation>
    </message>
    <message>
        <source>You have no right to view this camera.</source>
        <translation>您没有查看该摄像机的权限。</translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation>设备不在线</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="294"/>
        <source>Close video</source>
        <translation>关闭视频</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="342"/>
        <location filename="../AlarmDetailVideoPanes.cpp" line="406"/>
        <source>device is delete!</source>
        <translation>设备已删除！</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="350"/>
        <location filename="../AlarmDetailVideoPanes.cpp" line="358"/>
        <source>The live video cannot be requested.</source>
        <translation>无法请求实时视频。</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="367"/>
        <source>Video requesting</source>
        <translation>正在请求视频</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="383"/>
        <source>The live video did not open.</source>
        <translation>实时视频未能打开。</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open Video</source>
        <translation>打开视频</translation>
    </message>
    <message>
        <source>No AssisStream Right</source>
        <translation>无辅码流权限</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="258"/>
        <source>Fail to parse protocol</source>
        <translation>协议解析失败</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="260"/>
        <source>Fail to send data</source>
        <translation>数据发送失败</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="262"/>
        <source>Net connect fails</source>
        <translation>网络连接失败</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="264"/>
        <source>No right to playback</source>
        <translation>没有回放权限</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="266"/>
        <source>Unknow Device</source>
        <translation>未知设备</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="268"/>
        <source>Unknow Channel</source>
        <translation>未知通道</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="270"/>
        <source>Device is offline</source>
        <translation>设备不在线</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="272"/>
        <source>RTSP connect fails</source>
        <translation>RTSP 连接失败</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="274"/>
        <source>Unknow Session</source>
        <translation>未知会话</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="276"/>
        <source>SS service unavaliable</source>
        <translation>存储服务不可用</translation>
    </message>
    <message>
        <source>Already login</source>
        <translation>已经登录</translation>
    </message>
    <message>
        <source>Already logout</source>
        <translation>已经注销</translation>
    </message>
    <message>
        <source>Fail to parse XML</source>
        <translation>XML解析失败</translation>
    </message>
    <message>
        <source>RTP listening fails</source>
        <translation>RTP监听失败</translation>
    </message>
    <message>
        <source>RTP connect fails</source>
        <translation>RTP连接失败</translation>
    </message>
    <message>
        <source>RTSP transport fails</source>
        <translation>RTSP传输失败</translation>
    </message>
    <message>
        <source>Command has been canceled</source>
        <translation>命令已取消</translation>
    </message>
    <message>
        <source>service no register</source>
        <translation>服务未注册</translation>
    </message>
    <message>
        <source>SS service reconnect</source>
        <translation>存储服务重连</translation>
    </message>
    <message>
        <location filename="../AlarmDetailVideoPanes.cpp" line="280"/>
        <source>Playback Error Reason: </source>
        <translation>回放失败原因：</translation>
    </message>
    <message>
        <source>IVS Cover</source>
        <translation>智能区域</translation>
    </message>
    <message>
        <source>IVS Rule</source>
        <translation>智能规则</translation>
    </message>
    <message>
        <source>IVS Object</source>
        <translation>智能目标</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
    <context>
        <name>GXM::CIvsFDlg</name>
        <message>
            <location filename="../CIvsFDlg.cpp" line="+68" />
            <source>IvsFDlg</source>
            <translation>人脸识别</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Facerecognize</source>
            <translation>人脸识别</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Show or hide the recognition results</source>
            <translation>显示或隐藏识别结果</translation>
        </message>
    </context>
    <context>
        <name>GXM::QAddDevInfoDlg</name>
        <message>
            <location filename="../QAddDevInfoDlg.cpp" line="+15" />
            <source>QAddDevInfoDlg</source>
            <translation>添加设备</translation>
        </message>
        <message>
            <location line="+20" />
            <location line="+3" />
            <source>Lable</source>
            <translation>标签</translation>
        </message>
    </context>
    <context>
        <name>GXM::QLiveFavouriteAddWnd</name>
        <message>
            <location filename="../QLiveFavouriteAddWnd.cpp" line="+21" />
            <source>Add to favourites</source>
            <translation>添加到收藏夹</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Channels</source>
            <translation>通道</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Folder</source>
            <translation>文件夹</translation>
        </message>
        <message>
            <location line="+6" />
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <location line="+44" />
            <source>Favourite</source>
            <translation>收藏夹</translation>
        </message>
    </context>
    <context>
        <name>GXM::QInstantPlaybackBar</name>
        <message>
            <location filename="../QInstantPlaybackBar.cpp" line="+51" />
            <source>stopRealPlayback</source>
            <translation>停止即时回放</translation>
        </message>
        <message>
            <location line="+3" />
            <location line="+173" />
            <source>play</source>
            <translation>播放</translation>
        </message>
        <message>
            <location line="-169" />
            <source>fast</source>
            <translation>快放</translation>
        </message>
        <message>
            <location line="+4" />
            <source>slow</source>
            <translation>慢放</translation>
        </message>
        <message>
            <location line="+165" />
            <source>pause</source>
            <translation>暂停</translation>
        </message>
    </context>
    <context>
        <name>GXM::QIvsPcCtrl</name>
        <message>
            <location filename="../QIvsPcCtrl.cpp" line="+30" />
            <source>RealMonitor</source>
            <translation>实时预览</translation>
        </message>
        <message>
            <location line="+1" />
            <source>PcStat</source>
            <translation>人数统计</translation>
        </message>
    </context>
    <context>
        <name>GXM::QLinkVideoWnd</name>
        <message>
            <location filename="../QLinkVideoWnd.cpp" line="+82" />
            <source>Step</source>
            <translation>单帧</translation>
        </message>
        <message>
            <location line="+80" />
            <source>QLinkVideoWnd</source>
            <translation>联动视频</translation>
        </message>
        <message>
            <location line="+46" />
            <source>Up</source>
            <translation>上</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Down</source>
            <translation>下</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Left</source>
            <translation>左</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Right</source>
            <translation>右</translation>
        </message>
        <message>
            <location line="+1" />
            <source>ZoomIn</source>
            <translation>变倍大</translation>
        </message>
        <message>
            <location line="+1" />
            <source>ZoomOut</source>
            <translation>变倍小</translation>
        </message>
        <message>
            <location line="+1" />
            <source>FoucusIn</source>
            <translation>聚焦近</translation>
        </message>
        <message>
            <location line="+1" />
            <source>FocusOut</source>
            <translation>聚焦远</translation>
        </message>
        <message>
            <location line="+1" />
            <source>ApertureIn</source>
            <translation>光圈大</translation>
        </message>
        <message>
            <location line="+1" />
            <source>ApertureOut</source>
            <translation>光圈小</translation>
        </message>
        <message>
            <location line="+11" />
            <source>Step:</source>
            <translation>步长：</translation>
        </message>
    </context>
    <context>
        <name>GXM::QMultiVideoPreview</name>
        <message>
            <location filename="../QMultiVideoPreview.cpp" line="+16" />
            <source>QMultiVideoPreview</source>
            <translation>多视频预览</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Multi video preview</source>
            <translation>多视频预览</translation>
        </message>
        <message>
            <location line="+6" />
            <source>video split num:</source>
            <translation>视频分割数：</translation>
        </message>
        <message>
            <location line="+6" />
            <source>preview channel:</source>
            <translation>预览通道：</translation>
        </message>
        <message>
            <location line="+10" />
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <location filename="../QAlarmLinkRealMonitorWnd.cpp" line="+134" />
            <location filename="../QRealMonitorMenu.cpp" line="+118" />
            <source>IVS Cover</source>
            <translation>智能区域</translation>
        </message>
        <message>
            <location line="+1" />
            <source>IVS Rule</source>
            <translation>智能规则</translation>
        </message>
        <message>
            <location line="+2" />
            <source>IVS Object</source>
            <translation>智能目标</translation>
        </message>
        <message>
            <location filename="../QLinkVideoWnd.cpp" line="-164" />
            <location line="+1" />
            <source>Link Video List</source>
            <translation>联动视频列表</translation>
        </message>
        <message>
            <location line="+36" />
            <location line="+345" />
            <location line="+13" />
            <source>Max</source>
            <translation>最大化</translation>
        </message>
        <message>
            <location line="-357" />
            <location filename="../QRealMonitorMenu.cpp" line="+121" />
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <location line="+14" />
            <location line="+7" />
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <location line="-7" />
            <location line="+8" />
            <source>WndNo</source>
            <translation>窗口号</translation>
        </message>
        <message>
            <location line="-8" />
            <source>CameraId</source>
            <translation>摄像机编号</translation>
        </message>
        <message>
            <location line="+0" />
            <source>CameraName</source>
            <translation>摄像机名称</translation>
        </message>
        <message>
            <location line="+340" />
            <source>Restore</source>
            <translation>还原</translation>
        </message>
        <message>
            <location filename="../QLinkVideoWndPtz.cpp" line="+322" />
            <source>No AssisStream Right</source>
            <translation>无辅码流权限</translation>
        </message>
        <message>
            <location filename="../QRealMonitorIVSTOOL.cpp" line="+16" />
            <source>face dection</source>
            <translation>人脸检测</translation>
        </message>
        <message>
            <location line="+6" />
            <source>manual tracking</source>
            <translation>手动跟踪</translation>
        </message>
        <message>
            <location filename="../QRealMonitorMenu.cpp" line="-181" />
            <source>MasterSlave Track</source>
            <translation>主从跟踪</translation>
        </message>
        <message>
            <location line="+7" />
            <source>SendAlarmInfo</source>
            <translation>发送报警信息</translation>
        </message>
        <message>
            <location line="+17" />
            <source>Stream Type</source>
            <translation>码流类型</translation>
        </message>
        <message>
            <location line="+6" />
            <source>Play Mode</source>
            <translation>播放模式</translation>
        </message>
        <message>
            <location line="+9" />
            <source>Fisheye_FitMode</source>
            <translation>鱼眼安装模式</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Fisheye_DisplayMode</source>
            <translation>鱼眼显示模式</translation>
        </message>
        <message>
            <location line="+23" />
            <location line="+4" />
            <source>Alarm output control</source>
            <translation>报警输出控制</translation>
        </message>
        <message>
            <location line="+6" />
            <source>Add To Favorite</source>
            <translation>添加到收藏夹</translation>
        </message>
        <message>
            <location line="+41" />
            <source>Resume Video Task</source>
            <translation>恢复视频任务</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Stop Record</source>
            <translation>停止录像</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Stop Record Manual</source>
            <translation>停止手动录像</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Stop Audio</source>
            <translation>关闭声音</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Stop SoundTalk</source>
            <translation>停止对讲</translation>
        </message>
        <message>
            <location line="+48" />
            <source>Open</source>
            <translation>打开</translation>
        </message>
        <message>
            <location filename="../QRealMonitorWndPtz.cpp" line="+193" />
            <source>Ptz Direction Operation:</source>
            <translation>云台方向操作：</translation>
        </message>
        <message>
            <location line="+1" />
            <source>start </source>
            <translation>开始</translation>
        </message>
        <message>
            <location line="+0" />
            <source>stop </source>
            <translation>停止</translation>
        </message>
        <message>
            <location filename="../QRealMonitorWndRecord.cpp" line="+195" />
            <source>Record is Finished</source>
            <translation>录像已结束</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Record can not be Written,Please check Disk</source>
            <translation>录像无法写入，请检查磁盘</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Record File Open Err</source>
            <translation>录像文件打开失败</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Record Unkown Err</source>
            <translation>录像未知错误</translation>
        </message>
        <message>
            <location filename="../QRealMonitorWndStream.cpp" line="+237" />
            <source>Open Video</source>
            <translation>打开视频</translation>
        </message>
        <message>
            <location filename="../QRealMonitorWndTalk.cpp" line="+149" />
            <source>Device have not talk right!</source>
            <translation>您没有此设备的对讲权限。</translation>
        </message>
        <message>
            <location line="+30" />
            <source>Fail to open SoundTalk!</source>
            <translation>开启对讲失败！</translation>
        </message>
        <message>
            <location filename="../QRMRClickAction.cpp" line="+168" />
            <source>Exchange Realtime Succeed</source>
            <translation>切换实时模式成功</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Exchange Realtime Failed</source>
            <translation>切换实时模式失败</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Exchange RealModule_File Succeed</source>
            <translation>切换流畅模式成功</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Exchange RealModule_File Failed</source>
            <translation>切换流畅模式失败</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Exchange Poise Succeed</source>
            <translation>切换均衡模式成功</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Exchange Poise Failed</source>
            <translation>切换均衡模式失败</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Exchange Userdefine Succeed</source>
            <translation>切换自定义模式成功</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Exchange Userdefine Failed</source>
            <translation>切换自定义模式失败</translation>
        </message>
        <message>
            <source>Start ManualTrack</source>
            <translation>开始手动跟踪</translation>
        </message>
        <message>
            <source>Start MSPointTrack</source>
            <translation>开始主从定点跟踪</translation>
        </message>
        <message>
            <source>Close Video</source>
            <translation>关闭视频</translation>
        </message>
        <message>
            <source>Close All Video</source>
            <translation>关闭全部视频</translation>
        </message>
        <message>
            <source>Share this video</source>
            <translation>分享此视频</translation>
        </message>
        <message>
            <source>Share all video</source>
            <translation>分享全部视频</translation>
        </message>
        <message>
            <source>Start Record</source>
            <translation>开始录像</translation>
        </message>
        <message>
            <source>Start Record Manual</source>
            <translation>开始手动录像</translation>
        </message>
        <message>
            <source>Capture Picture</source>
            <translation>抓图</translation>
        </message>
        <message>
            <source>Continue Capture Picture</source>
            <translation>连续抓图</translation>
        </message>
        <message>
            <source>Main Stream</source>
            <translation>主码流</translation>
        </message>
        <message>
            <source>Assist Stream</source>
            <translation>辅码流</translation>
        </message>
        <message>
            <source>Third Stream</source>
            <translation>第三码流</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>画质优先</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>流畅优先</translation>
        </message>
        <message>
            <source>Poise</source>
            <translation>均衡</translation>
        </message>
        <message>
            <source>UserDefine</source>
            <translation>自定义</translation>
        </message>
        <message>
            <source>VideoAdjust</source>
            <translation>视频调节</translation>
        </message>
        <message>
            <source>Fisheye_FitMode_Wall</source>
            <translation>壁装</translation>
        </message>
        <message>
            <source>Fisheye_FitMode_Top</source>
            <translation>顶装</translation>
        </message>
        <message>
            <source>Fisheye_FitMode_Terra</source>
            <translation>地装</translation>
        </message>
        <message>
            <source>Fisheye_DisplayMode_Origial</source>
            <translation>原始画面</translation>
        </message>
        <message>
            <source>Fisheye_DisplayMode_1Par</source>
            <translation>单全景</translation>
        </message>
        <message>
            <source>Fisheye_DisplayMode_2Par</source>
            <translation>双全景</translation>
        </message>
        <message>
            <source>Fisheye_DisplayMode_OneThree</source>
            <translation>一加三画面</translation>
        </message>
        <message>
            <source>Fisheye_DisplayMode_1Region</source>
            <translation>单画面</translation>
        </message>
        <message>
            <source>Fisheye_DisplayMode_4Region</source>
            <translation>四画面</translation>
        </message>
        <message>
            <source>ElcFocus</source>
            <translation>电子聚焦</translation>
        </message>
        <message>
            <source>Start Audio</source>
            <translation>打开声音</translation>
        </message>
        <message>
            <source>Start Talk</source>
            <translation>开始对讲</translation>
        </message>
        <message>
            <source>Pause Video Task</source>
            <translation>暂停视频任务</translation>
        </message>
        <message>
            <source>Save Video Task</source>
            <translation>保存视频任务</translation>
        </message>
        <message>
            <source>Add One</source>
            <translation>添加此视频</translation>
        </message>
        <message>
            <source>Add All</source>
            <translation>添加全部视频</translation>
        </message>
        <message>
            <source>More...</source>
            <translation>更多...</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>全屏</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>退出全屏</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorBar</name>
        <message>
            <location filename="../QRealMonitorBar.cpp" line="+121" />
            <source>task</source>
            <translation>任务</translation>
        </message>
        <message>
            <location line="+1" />
            <source>set in this proj has been deleted already, cannot start this proj.</source>
            <translation>该方案中的任务已被删除，无法启动该方案。</translation>
        </message>
        <message>
            <location line="+23" />
            <source>full screen</source>
            <translation>全屏</translation>
        </message>
        <message>
            <location line="+26" />
            <location line="+296" />
            <source>start</source>
            <translation>开始</translation>
        </message>
        <message>
            <location line="-295" />
            <source>stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <location line="+13" />
            <source>Save Video Task</source>
            <translation>保存视频任务</translation>
        </message>
        <message>
            <location line="+1" />
            <source>FourSlip</source>
            <translation>四画面</translation>
        </message>
        <message>
            <location line="+1" />
            <source>SixteenSlip</source>
            <translation>十六画面</translation>
        </message>
        <message>
            <location line="+1" />
            <source>CustomSlip</source>
            <translation>自定义分割</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Full screen of windows</source>
            <translation>窗口全屏</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Share Video</source>
            <translation>共享视频</translation>
        </message>
        <message>
            <location line="+1" />
            <source>TVWall</source>
            <translation>电视墙</translation>
        </message>
        <message>
            <location line="+279" />
            <source>Pause</source>
            <translation>暂停</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Resume</source>
            <translation>继续</translation>
        </message>
        <message>
            <location line="+30" />
            <source>there is no task/plan</source>
            <translation>没有任务/计划</translation>
        </message>
        <message>
            <location line="+52" />
            <source>there is no running task/plan</source>
            <translation>没有正在运行的任务/计划</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorBaseCtrl</name>
        <message>
            <location filename="../QRealMonitorBaseCtrl.cpp" line="+11" />
            <source>QRealMonitorBaseCtrl</source>
            <translation>实时预览</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorCtrl</name>
        <message>
            <location filename="../QCellOverlayHook.cpp" line="+100" />
            <source>instant playbacking</source>
            <translation>即时回放中</translation>
        </message>
        <message>
            <location line="+9" />
            <source>REC</source>
            <translation>录像</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrl.cpp" line="+33" />
            <source>QrealMonitorCtrl</source>
            <translation>实时预览</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp" line="+417" />
            <source>The device configuration tool is not installed: %1</source>
            <translation>未安装设备配置工具：%1</translation>
        </message>
        <message>
            <location line="+21" />
            <source>The device configuration tool could not be started: %1</source>
            <translation>设备配置工具无法启动：%1</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlModule.cpp" line="+25" />
            <source>The video of %1 was locked by another user</source>
            <translation>%1的视频已被其他用户锁定</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Failed to lock the video of %1</source>
            <translation>锁定%1的视频失败</translation>
        </message>
        <message>
            <location line="+28" />
            <source>Delete device</source>
            <translation>删除设备</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlOpen.cpp" line="+116" />
            <source>Device</source>
            <translation>设备</translation>
        </message>
        <message>
            <location line="+1" />
            <location line="+168" />
            <source>No ThirdStream Right</source>
            <translation>无第三码流权限</translation>
        </message>
        <message>
            <location line="-168" />
            <location line="+168" />
            <source>No AssisStream Right</source>
            <translation>无辅码流权限</translation>
        </message>
        <message>
            <location line="+30" />
            <source>This device has no AssisStream!</source>
            <translation>该设备没有辅码流！</translation>
        </message>
        <message>
            <location line="+17" />
            <source>This device has no third stream!</source>
            <translation>该设备没有第三码流！</translation>
        </message>
        <message>
            <location line="+132" />
            <source>Division is not supported!</source>
            <translation>不支持该分割！</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlTour.cpp" line="+40" />
            <source>Task is running</source>
            <translation>任务正在运行</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Proj is running</source>
            <translation>方案正在运行</translation>
        </message>
        <message>
            <location line="+11" />
            <source>Task is running,do you want to close them!</source>
            <translation>任务正在运行，是否关闭？</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Proj is running,do you want to close them!</source>
            <translation>方案正在运行，是否关闭？</translation>
        </message>
        <message>
            <location line="+266" />
            <location line="+29" />
            <source>No camera is playing in all windows!</source>
            <translation>所有窗口都没有播放视频！</translation>
        </message>
        <message>
            <location line="+37" />
            <source>Succeed to reconnect CMS</source>
            <translation>重连中心服务器成功</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlTrees.cpp" line="+72" />
            <source>org</source>
            <translation>组织</translation>
        </message>
        <message>
            <location line="+4" />
            <source>fav</source>
            <translation>收藏</translation>
        </message>
        <message>
            <location line="+4" />
            <source>history</source>
            <translation>历史</translation>
        </message>
        <message>
            <location line="+288" />
            <source>The favourites could not be saved</source>
            <translation>收藏夹无法保存</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlTrees.cpp" />
            <source>Opening the alarm output failed</source>
            <translation>打开报警输出失败</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlTrees.cpp" />
            <source>Closing the alarm output failed</source>
            <translation>关闭报警输出失败</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorISD</name>
        <message>
            <location filename="../QRealMonitorISD.cpp" line="+9" />
            <source>QRealMonitorISD</source>
            <translation>智能检测</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorIVSB</name>
        <message>
            <location filename="../QRealMonitorIVSB.cpp" line="+8" />
            <source>QRealMonitorIVSB</source>
            <translation>行为分析</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorIVSF</name>
        <message>
            <location filename="../QRealMonitorIVSF.cpp" line="+10" />
            <source>QRealMonitorIVSF</source>
            <translation>人脸识别</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorIVSM</name>
        <message>
            <location filename="../QRealMonitorIVSM.cpp" line="+7" />
            <source>QRealMonitorIVSM</source>
            <translation>智能分析</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorIVSPC</name>
        <message>
            <location filename="../QRealMonitorIVSPC.cpp" line="+9" />
            <source>QRealMonitorIVSPC</source>
            <translation>人数统计</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorIVSTOOL</name>
        <message>
            <location filename="../QRealMonitorIVSTOOL.cpp" line="-5" />
            <source>PersonCount</source>
            <translation>人数统计</translation>
        </message>
        <message>
            <location line="+2" />
            <source>follow</source>
            <translation>跟随</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorMenuCmd</name>
        <message>
            <location filename="../QRMRClickAction.cpp" line="-132" />
            <source>Are you sure close all video ?</source>
            <translation>确定关闭所有视频吗？</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorWnd</name>
        <message>
            <location filename="../QRealMonitorCtrl.cpp" line="+383" />
            <source>STR_CHNL_REMOVED</source>
            <translation>通道已被删除</translation>
        </message>
        <message>
            <location filename="../QRealMonitorWnd.cpp" line="+50" />
            <source>QRealMonitorWnd</source>
            <translation>实时预览</translation>
        </message>
        <message>
            <location filename="../QRealMonitorWndInstant.cpp" line="+388" />
            <source>This device has no AssisStream!</source>
            <translation>该设备没有辅码流！</translation>
        </message>
        <message>
            <location line="+0" />
            <source>This device has no ThirdStream!</source>
            <translation>该设备没有第三码流！</translation>
        </message>
        <message>
            <location line="+152" />
            <location line="+27" />
            <source>Can not share multi-frame video.</source>
            <translation>多画面视频无法共享。</translation>
        </message>
        <message>
            <location filename="../QRealMonitorWndMedia.cpp" line="+74" />
            <source>Broadcasting,can't open audio</source>
            <translation>正在广播，无法打开音频</translation>
        </message>
        <message>
            <location line="+3" />
            <source>SoundTalking,can't open audio</source>
            <translation>正在对讲，无法打开音频</translation>
        </message>
        <message>
            <location line="+7" />
            <source>Open sound failed</source>
            <translation>打开声音失败</translation>
        </message>
        <message>
            <location filename="../QRealMonitorWndRecord.cpp" line="-175" />
            <source>STR_REC_NO_DISK</source>
            <translation>录像磁盘空间不足</translation>
        </message>
        <message>
            <location line="+2" />
            <source>STR_REC_ING</source>
            <translation>正在录像</translation>
        </message>
        <message>
            <location line="+2" />
            <source>STR_WEB_RECPLAN_ING</source>
            <translation>录像计划正在执行</translation>
        </message>
        <message>
            <location line="+2" />
            <source>STR_REC_TOP_LIMITE</source>
            <translation>录像数已达上限</translation>
        </message>
        <message>
            <location line="+2" />
            <source>STR_REC_NO_SS</source>
            <translation>录像无码流</translation>
        </message>
        <message>
            <location line="+102" />
            <source>Record stop!</source>
            <translation>停止录像！</translation>
        </message>
        <message>
            <location line="+6" />
            <source>Record start!</source>
            <translation>开始录像！</translation>
        </message>
        <message>
            <location line="+11" />
            <location line="+13" />
            <source>Start Record Failed</source>
            <translation>开始录像失败</translation>
        </message>
        <message>
            <location line="-3" />
            <source>Start Record Succeed</source>
            <translation>开始录像成功</translation>
        </message>
        <message>
            <location line="+6" />
            <source>Stop Record Succeed</source>
            <translation>停止录像成功</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Stop Record Failed</source>
            <translation>停止录像失败</translation>
        </message>
        <message>
            <location line="+55" />
            <source>not support this stream</source>
            <translation>不支持该码流</translation>
        </message>
        <message>
            <location line="+47" />
            <source>Start Manual Record</source>
            <translation>开始手动录像</translation>
        </message>
        <message>
            <location line="+6" />
            <source>STR_START_M_REC_FAILED_WITH</source>
            <translation>启动手动录像失败：</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Start Manual Record Failed</source>
            <translation>开始手动录像失败</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Stop Manual Record</source>
            <translation>停止手动录像</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Stop Manual Record Failed</source>
            <translation>停止手动录像失败</translation>
        </message>
        <message>
            <location line="+2" />
            <source>, other user record</source>
            <translation>，其他用户录像</translation>
        </message>
        <message>
            <location filename="../QRealMonitorWndStream.cpp" line="-204" />
            <source>waitting for video</source>
            <translation>正在等待视频</translation>
        </message>
        <message>
            <location line="+4" />
            <source>video reconnect successfull</source>
            <translation>视频重连成功</translation>
        </message>
        <message>
            <location line="+2" />
            <source>video open  successfull</source>
            <translation>视频打开成功</translation>
        </message>
        <message>
            <location line="+7" />
            <source>Client Exception</source>
            <translation>客户端出错，视频未能打开。</translation>
        </message>
        <message>
            <location line="+7" />
            <source>Server Exception</source>
            <translation>服务器出错，视频未能打开，请稍后重试。</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Already login</source>
            <translation>已登录</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Already logout</source>
            <translation>已注销</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Fail to parse protocol</source>
            <translation>无法读取服务器的应答。</translation>
        </message>
        <message>
            <location line="+3" />
            <location line="+168" />
            <source>No device right</source>
            <translation>您没有此设备的权限。</translation>
        </message>
        <message>
            <location line="-165" />
            <source>Unknow Device</source>
            <translation>平台上没有此设备。</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Unknow Channel</source>
            <translation>平台上没有此通道。</translation>
        </message>
        <message>
            <location line="+3" />
            <location line="+493" />
            <location line="+158" />
            <source>Device is offline</source>
            <translation>设备不在线，请检查设备及其网络。</translation>
        </message>
        <message>
            <location line="-648" />
            <source>Command has been canceled</source>
            <translation>请求已取消。</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Unknow Session</source>
            <translation>视频会话已失效，请重新打开视频。</translation>
        </message>
        <message>
            <location line="+3" />
            <source>video has been locked</source>
            <translation>视频已被锁定。</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Fail to open video</source>
            <translation>视频未能打开，请重试。</translation>
        </message>
        <message>
            <source>This camera's video format is not supported.</source>
            <translation>此摄像机的视频格式不受支持。</translation>
        </message>
        <message>
            <source>This camera sends no video.</source>
            <translation>此摄像机未发送视频。</translation>
        </message>
        <message>
            <source>The server refused the video: %1.</source>
            <translation>服务器拒绝了视频：%1。</translation>
        </message>
        <message>
            <source>bad request</source>
            <translation>错误的请求</translation>
        </message>
        <message>
            <source>access denied</source>
            <translation>拒绝访问</translation>
        </message>
        <message>
            <source>stream not found</source>
            <translation>未找到该码流</translation>
        </message>
        <message>
            <source>not enough bandwidth</source>
            <translation>带宽不足</translation>
        </message>
        <message>
            <source>session not found</source>
            <translation>未找到会话</translation>
        </message>
        <message>
            <source>tracks need their own set-up</source>
            <translation>各轨道须单独建立</translation>
        </message>
        <message>
            <source>unsupported transport; switch TCP/UDP</source>
            <translation>不支持该传输方式，请切换 TCP/UDP</translation>
        </message>
        <message>
            <source>server fault or busy</source>
            <translation>服务器故障或繁忙</translation>
        </message>
        <message>
            <source>status %1</source>
            <translation>状态 %1</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Error Code</source>
            <translation>错误码</translation>
        </message>
        <message>
            <location line="+110" />
            <source>video requesting...</source>
            <translation>正在请求视频...</translation>
        </message>
        <message>
            <location line="+131" />
            <source>Exchange Main Stream Failed</source>
            <translation>切换主码流失败</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Exchange Assist Stream Failed</source>
            <translation>切换辅码流失败</translation>
        </message>
        <message>
            <location line="+61" />
            <source>Exchange Main Stream Succeed</source>
            <translation>切换主码流成功</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Exchange Assist Stream Succeed</source>
            <translation>切换辅码流成功</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Exchange Third Stream Succeed</source>
            <translation>切换第三码流成功</translation>
        </message>
        <message>
            <location line="+20" />
            <source>Assist Stream</source>
            <translation>辅码流</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Third Stream</source>
            <translation>第三码流</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Main Stream</source>
            <translation>主码流</translation>
        </message>
        <message>
            <location line="+40" />
            <source>Session has been removed</source>
            <translation>会话已被删除</translation>
        </message>
        <message>
            <location line="+29" />
            <source>requset timeout</source>
            <translation>请求超时</translation>
        </message>
        <message>
            <location line="+230" />
            <source>Device has been removed</source>
            <translation>设备已被删除</translation>
        </message>
        <message>
            <location filename="../QRealMonitorWndTalk.cpp" line="-51" />
            <source>device is talking!</source>
            <translation>设备正在对讲！</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Other device is  talking!</source>
            <translation>其他设备正在对讲！</translation>
        </message>
        <message>
            <location line="+6" />
            <source>Client is broadcasting !</source>
            <translation>客户端正在广播！</translation>
        </message>
        <message>
            <location line="+10" />
            <source>Audio is open,can't open soundtalk!</source>
            <translation>音频已打开，无法开启对讲！</translation>
        </message>
        <message>
            <location filename="../QRealMonitorWndTask.cpp" line="+76" />
            <source>Multi-preview, do not save task!</source>
            <translation>多画面预览，不能保存任务！</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorWndBtnMgr</name>
        <message>
            <location filename="../QRealMonitorWndBtnMgr.cpp" line="+30" />
            <source>close video</source>
            <translation>关闭视频</translation>
        </message>
        <message>
            <location line="+1" />
            <source>CapturePic</source>
            <translation>抓图</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Record</source>
            <translation>录像</translation>
        </message>
        <message>
            <location line="+1" />
            <source>SoundTalk</source>
            <translation>对讲</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Audio</source>
            <translation>音频</translation>
        </message>
        <message>
            <location line="+1" />
            <source>VideoSeise</source>
            <translation>视频调节</translation>
        </message>
        <message>
            <location line="+1" />
            <source>QuickPlayBack</source>
            <translation>即时回放</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Task</source>
            <translation>任务</translation>
        </message>
    </context>
    <context>
        <name>GXM::QSaveTaskCtrl</name>
        <message>
            <location filename="../QSaveTaskCtrl.cpp" line="1" />
            <source>Task save</source>
            <translation>保存任务</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Save video task</source>
            <translation>保存视频任务</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Task name</source>
            <translation>任务名称</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Task desc</source>
            <translation>任务描述</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Be true that the task name is not null or only has space.</source>
            <translation>任务名称不能为空或只有空格。</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Be true that the task Name is not include \%"&amp;&lt;&gt;'</source>
            <translation>任务名称不能包含 \ % " &amp; &lt; &gt; ' 中的字符。</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Be true that the task descript is not include \%"&amp;&lt;&gt;'</source>
            <translation>任务描述不能包含 \ % " &amp; &lt; &gt; ' 中的字符。</translation>
        </message>
        <message>
            <location line="+1" />
            <source>task cannot be renamed!</source>
            <translation>任务名称已存在，请换一个。</translation>
        </message>
        <message>
            <location line="+1" />
            <source>task name is not longer than 20!</source>
            <translation>任务名称不能超过 20 个字符！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>task description is not longer than 80!</source>
            <translation>任务描述不能超过 80 个字符！</translation>
        </message>
    </context>
    <context>
        <name>GXM::QTalkMediaTranDlg</name>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" line="+36" />
            <source>SoundTalk</source>
            <translation>对讲</translation>
        </message>
        <message>
            <location line="+2" />
            <source>PCM</source>
            <translation>PCM</translation>
        </message>
        <message>
            <location line="+1" />
            <source>G711A</source>
            <translation>G.711 A律</translation>
        </message>
        <message>
            <location line="+1" />
            <source>G711U</source>
            <translation>G.711 µ律</translation>
        </message>
        <message>
            <location line="+1" />
            <source>AMR</source>
            <translation>AMR</translation>
        </message>
        <message>
            <location line="+9" />
            <source>Audio Format</source>
            <translation>音频格式</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Bits Per Sample</source>
            <translation>采样位数</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Samples Per Second</source>
            <translation>采样率</translation>
        </message>
        <message>
            <location line="+1" />
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>QRealMonitorWndBtnMgr</name>
        <message>
            <source>close video</source>
            <translation>关闭视频</translation>
        </message>
        <message>
            <source>CapturePic</source>
            <translation>抓图</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>录像</translation>
        </message>
        <message>
            <source>SoundTalk</source>
            <translation>对讲</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>声音</translation>
        </message>
        <message>
            <source>VideoSeise</source>
            <translation>锁定视频</translation>
        </message>
        <message>
            <source>QuickPlayBack</source>
            <translation>即时回放</translation>
        </message>
        <message>
            <source>Task</source>
            <translation>暂停视频任务</translation>
        </message>
    </context>
    <context>
        <name>GXM::QDevTreeRClickAction</name>
        <message>
            <source>Main Stream</source>
            <translation>主码流</translation>
        </message>
        <message>
            <source>Assist Stream</source>
            <translation>辅码流</translation>
        </message>
        <message>
            <source>Third Stream</source>
            <translation>第三码流</translation>
        </message>
        <message>
            <source>Channel Info</source>
            <translation>通道信息</translation>
        </message>
        <message>
            <source>Device Info</source>
            <translation>设备信息</translation>
        </message>
        <message>
            <source>Device Status</source>
            <translation>设备状态</translation>
        </message>
        <message>
            <source>Multi-video Preview</source>
            <translation>多画面预览</translation>
        </message>
        <message>
            <source>Reboot Device</source>
            <translation>重启设备</translation>
        </message>
        <message>
            <source>Start Manual Recording</source>
            <translation>开始手动录像</translation>
        </message>
        <message>
            <source>Stop Manual Recording</source>
            <translation>停止手动录像</translation>
        </message>
        <message>
            <source>Device Recovery</source>
            <translation>设备恢复</translation>
        </message>
        <message>
            <source>Stop Recovery</source>
            <translation>停止恢复</translation>
        </message>
        <message>
            <source>Alarm Reset</source>
            <translation>报警复位</translation>
        </message>
        <message>
            <source>Device Configuration</source>
            <translation>设备配置</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealMonitorTrees</name>
        <message>
            <location filename="../QRealMonitorTrees.cpp" line="+50" />
            <source>org</source>
            <translation>组织</translation>
        </message>
        <message>
            <location line="+0" />
            <source>fav</source>
            <translation>收藏</translation>
        </message>
        <message>
            <location line="+0" />
            <source>history</source>
            <translation>历史</translation>
        </message>
    </context>
    <context>
        <name>GXM::QAlarmSendCtrl</name>
        <message>
            <location filename="../QAlarmSendCtrl.cpp" line="+45" />
            <source>Failed to share the video</source>
            <translation>共享视频失败</translation>
        </message>
        <message>
            <location line="+15" />
            <source>There is no video to share</source>
            <translation>没有可共享的视频</translation>
        </message>
    </context>
    <context>
        <name>GXM::QUserNotifyDlg</name>
        <message>
            <location filename="../QUserNotifyDlg.cpp" line="+22" />
            <source>Share Video</source>
            <translation>共享视频</translation>
        </message>
        <message>
            <location line="+12" />
            <source>user ids, e.g. 3, 7</source>
            <translation>用户编号，例如 3, 7</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Receivers</source>
            <translation>接收者</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Message</source>
            <translation>消息</translation>
        </message>
        <message>
            <location line="+6" />
            <source>Share</source>
            <translation>共享</translation>
        </message>
        <message>
            <location line="+33" />
            <source>Receivers are user ids above 0</source>
            <translation>接收者须为大于0的用户编号</translation>
        </message>
    </context>
    <context>
        <name>QRealMonitorCtrl</name>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>RestartDevice failed</source>
            <translation>重启设备失败</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>StartManualRecording failed</source>
            <translation>开启手动录像失败</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>StopManualRecording failed</source>
            <translation>停止手动录像失败</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DeviceRecovery failed</source>
            <translation>恢复设备失败</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>StopRecovery failed</source>
            <translation>停止恢复失败</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DeviceAlarmReset failed</source>
            <translation>报警复位失败</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>GetDeviceInfo failed</source>
            <translation>获取设备信息失败</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>GetDeviceStatusInfo failed</source>
            <translation>获取设备状态失败</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>StartManualRecording successful</source>
            <translation>已开启手动录像</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>StopManualRecording successful</source>
            <translation>已停止手动录像</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DeviceRecovery successful</source>
            <translation>设备已恢复</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>StopRecovery successful</source>
            <translation>已停止恢复</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DeviceAlarmReset successful</source>
            <translation>报警已复位</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DeviceReboot successful</source>
            <translation>设备正在重启</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DeviceReboot failed</source>
            <translation>重启设备失败</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Get Device Info failed!</source>
            <translation>获取设备信息失败！</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DevId:</source>
            <translation>设备编号：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>SN:</source>
            <translation>序列号：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DevType:</source>
            <translation>设备类型：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Manu:</source>
            <translation>厂商：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Model:</source>
            <translation>型号：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Firmware:</source>
            <translation>固件版本：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>MaxCamera:</source>
            <translation>最大通道数：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>MaxAlarm:</source>
            <translation>最大报警数：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DiskNum:</source>
            <translation>硬盘数：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DiskTotal:</source>
            <translation>硬盘总容量：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DiskUsed:</source>
            <translation>硬盘已用：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DiskRemained:</source>
            <translation>硬盘剩余：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DeviceInfo</source>
            <translation>设备信息</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Get Device State Info failed!</source>
            <translation>获取设备状态失败！</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>OnLine</source>
            <translation>在线</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>OffLine</source>
            <translation>离线</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>ok</source>
            <translation>正常</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>error</source>
            <translation>故障</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>on</source>
            <translation>开启</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>off</source>
            <translation>关闭</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>OnDuty</source>
            <translation>布防</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>OffDuty</source>
            <translation>撤防</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Alarm</source>
            <translation>报警</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>ONLINE:</source>
            <translation>在线状态：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>UnKnown</source>
            <translation>未知</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Status:</source>
            <translation>状态：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Encode:</source>
            <translation>编码：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Record:</source>
            <translation>录像：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DeviceTime:</source>
            <translation>设备时间：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>AlarmNum:</source>
            <translation>报警数：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>AlarmId:</source>
            <translation>报警编号：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>AlarmStatus:</source>
            <translation>报警状态：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>AlarmId2:</source>
            <translation>报警编号2：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>AlarmStatus2:</source>
            <translation>报警状态2：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DeviceStatusInfo</source>
            <translation>设备状态</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Get channel info failed!</source>
            <translation>获取通道信息失败！</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DomainNode(cata or orga)</source>
            <translation>域节点（目录或组织）</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>vidicon </source>
            <translation>摄像机</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Input Switch</source>
            <translation>开关量输入</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Output Switch</source>
            <translation>开关量输出</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>controllable common ball camera</source>
            <translation>可控普通球机</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>common gun camera </source>
            <translation>普通枪机</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>controllable high ball camera</source>
            <translation>可控高速球</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>heigh gun camera</source>
            <translation>高点枪机</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>monitor on car</source>
            <translation>车载监控</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>uncontrollable common ball camera</source>
            <translation>不可控普通球机</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>uncontrollable heigh ball camera</source>
            <translation>不可控高速球</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>revserved</source>
            <translation>保留</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>pary department </source>
            <translation>党政机关</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>public plaza</source>
            <translation>公共广场</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>TV station</source>
            <translation>电视台</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>finnace framework</source>
            <translation>金融机构</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>school</source>
            <translation>学校</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>service station </source>
            <translation>服务站</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>hospital</source>
            <translation>医院</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>station</source>
            <translation>车站</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>travel industry sites </source>
            <translation>旅游景点</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>traffic</source>
            <translation>交通</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>marketplace</source>
            <translation>商场</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>kakou</source>
            <translation>卡口</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>other</source>
            <translation>其他</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>normal</source>
            <translation>正常</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>unnormal </source>
            <translation>异常</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>mending</source>
            <translation>维修中</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>moving</source>
            <translation>迁移中</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>building</source>
            <translation>建设中</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>poweroff</source>
            <translation>断电</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Unknow type</source>
            <translation>未知类型</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Unknow status</source>
            <translation>未知状态</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>ResType:</source>
            <translation>资源类型：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>ResSubType:</source>
            <translation>资源子类型：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>TargetType:</source>
            <translation>监控点类型：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Manfac:</source>
            <translation>厂商：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>DecoderTag:</source>
            <translation>解码插件：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>User:</source>
            <translation>用户名：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Passwd:</source>
            <translation>密码：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>IP:</source>
            <translation>IP 地址：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Port:</source>
            <translation>端口：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Longitude:</source>
            <translation>经度：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>Latitude:</source>
            <translation>纬度：</translation>
        </message>
        <message>
            <location filename="../QRealMonitorCtrlDevice.cpp"/>
            <source>ChannelInfo</source>
            <translation>通道信息</translation>
        </message>
    </context>
</TS>

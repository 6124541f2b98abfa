<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
    <context>
        <name>GXM::QDownloadByDlg</name>
        <message>
            <location filename="../QDownloadByDlg.cpp" line="+0" />
            <source>Download</source>
            <translation>下载</translation>
        </message>
        <message>
            <location line="+0" />
            <source>video download</source>
            <translation>视频下载</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <location line="+0" />
            <source>DownloadByFile</source>
            <translation>按文件下载</translation>
        </message>
        <message>
            <location line="+0" />
            <source>DownloadByTime</source>
            <translation>按时间下载</translation>
        </message>
    </context>
    <context>
        <name>GXM::QDownloadByTimeWnd</name>
        <message>
            <source>CaseDetect</source>
            <translation>案件侦查</translation>
        </message>
        <message>
            <source>RecordExtract</source>
            <translation>录像提取</translation>
        </message>
        <message>
            <source>InvestigationAfterwards</source>
            <translation>事后调查</translation>
        </message>
        <message>
            <source>other</source>
            <translation>其他</translation>
        </message>
        <message>
            <source>Download Demo</source>
            <translation>下载说明</translation>
        </message>
        <message>
            <source>RecordCut</source>
            <translation>录像剪辑</translation>
        </message>
        <message>
            <location filename="../QDownloadByTimeWnd.cpp" line="+0" />
            <source>State</source>
            <translation>状态</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Begin</source>
            <translation>开始</translation>
        </message>
        <message>
            <location line="+0" />
            <source>End</source>
            <translation>结束</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Delete this period</source>
            <translation>删除该时间段</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Add a period</source>
            <translation>添加时间段</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Save to</source>
            <translation>保存到</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Download</source>
            <translation>下载</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Downloading now,please cancel first</source>
            <translation>正在下载，请先取消</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Not Downloaded</source>
            <translation>未下载</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Wait for Downloading</source>
            <translation>等待下载</translation>
        </message>
        <message>
            <location line="+0" />
            <source>downloading</source>
            <translation>下载中</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Finish Downloading</source>
            <translation>下载完成</translation>
        </message>
        <message>
            <location line="+0" />
            <source>failed</source>
            <translation>失败</translation>
        </message>
        <message>
            <location line="+0" />
            <source>unknown</source>
            <translation>未知</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Please select a channel first!</source>
            <translation>请先选择通道！</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The begin time must be before the end time!</source>
            <translation>开始时间必须早于结束时间！</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The folder cannot be made: %1</source>
            <translation>无法创建文件夹：%1</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The file cannot be created: %1</source>
            <translation>无法创建文件：%1</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The server refused the record stream</source>
            <translation>服务器拒绝了录像流</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Download failed (%1)</source>
            <translation>下载失败（%1）</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Downloading...</source>
            <translation>正在下载...</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Download stopped</source>
            <translation>下载已停止</translation>
        </message>
        <message>
            <location line="+0" />
            <source>No right to download this channel</source>
            <translation>无该通道的下载权限</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Download finished: %1</source>
            <translation>下载完成：%1</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Downloading... %1 KB</source>
            <translation>正在下载... %1 KB</translation>
        </message>
        <message>
            <source>Free space: %1 MB</source>
            <translation>剩余空间：%1 MB</translation>
        </message>
        <message>
            <source>No record at this time</source>
            <translation>该时间段没有录像</translation>
        </message>
        <message>
            <source>Space not Enough!</source>
            <translation>磁盘空间不足！</translation>
        </message>
        <message>
            <source>The file cannot be created in %1</source>
            <translation>无法在 %1 中创建文件</translation>
        </message>
        <message>
            <source>Download failed</source>
            <translation>下载失败</translation>
        </message>
        <message>
            <source>Paused at %1 KB</source>
            <translation>已暂停，已下载 %1 KB</translation>
        </message>
        <message>
            <source>pause</source>
            <translation>暂停</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Save to AVI</source>
            <translation>保存为AVI</translation>
        </message>
        <message>
            <source>This range is already being downloaded</source>
            <translation>该时间段正在下载</translation>
        </message>
        <message>
            <source>Downloaded,please cancel first</source>
            <translation>已下载，请先取消</translation>
        </message>
        <message>
            <source>Time configure Wrong!</source>
            <translation>时间配置错误！</translation>
        </message>
        <message>
            <source>UnDownload</source>
            <translation>取消下载</translation>
        </message>
        <message>
            <source>Please select a file!</source>
            <translation>请选择文件！</translation>
        </message>
        <message>
            <source>undownloaded</source>
            <translation>未下载</translation>
        </message>
        <message>
            <source>waiting</source>
            <translation>等待中</translation>
        </message>
        <message>
            <source>finished</source>
            <translation>已完成</translation>
        </message>
    </context>
    <context>
        <name>GXM::QLocalPlayBackCtrl</name>
        <message>
            <location filename="../QLocalPlayBackCtrl.cpp" line="+41" />
            <source>Open</source>
            <translation>打开</translation>
        </message>
        <message>
            <location line="+2" />
            <location line="+196" />
            <source>Play</source>
            <translation>播放</translation>
        </message>
        <message>
            <location line="-195" />
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Step Back</source>
            <translation>单帧后退</translation>
        </message>
        <message>
            <location line="+2" />
            <location line="+199" />
            <source>Step</source>
            <translation>单帧</translation>
        </message>
        <message>
            <location line="-198" />
            <source>Slow</source>
            <translation>慢放</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Fast</source>
            <translation>快放</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Sound</source>
            <translation>声音</translation>
        </message>
        <message>
            <location line="+73" />
            <source>The file cannot be played: %1</source>
            <translation>无法播放文件：%1</translation>
        </message>
        <message>
            <location line="+86" />
            <source>Open a recording</source>
            <translation>打开录像</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Recordings (*.mp4 *.ts *.avi *.mkv *.flv *.asf *.dav *.h264 *.h265);;All files (*)</source>
            <translation>录像文件 (*.mp4 *.ts *.avi *.mkv *.flv *.asf *.dav *.h264 *.h265);;所有文件 (*)</translation>
        </message>
        <message>
            <location line="+13" />
            <source>Playback finished</source>
            <translation>回放结束</translation>
        </message>
        <message>
            <location line="+16" />
            <source>Pause</source>
            <translation>暂停</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Stopped</source>
            <translation>已停止</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Playing</source>
            <translation>正在播放</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Paused</source>
            <translation>已暂停</translation>
        </message>
        <message>
            <location line="+6" />
            <source>Sound on</source>
            <translation>打开声音</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>音量</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>倒放</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>循环</translation>
        </message>
        <message>
            <source>Channel:</source>
            <translation>通道：</translation>
        </message>
        <message>
            <source>Device:</source>
            <translation>设备：</translation>
        </message>
        <message>
            <source>Time:</source>
            <translation>时间：</translation>
        </message>
        <message>
            <source>PlayRec</source>
            <translation>播放记录</translation>
        </message>
        <message>
            <source>the file is not existed!</source>
            <translation>文件不存在！</translation>
        </message>
        <message>
            <location line="+0" />
            <source>RecInfo</source>
            <translation>录像信息</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>GXM::QTimePlayBackCtrl</name>
        <message>
            <source>please choose record video type.</source>
            <translation>请选择录像类型。</translation>
        </message>
        <message>
            <location filename="../QTimePlayBackCtrl.cpp" line="+114" />
            <source>Device record</source>
            <translation>设备录像</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Center record</source>
            <translation>中心录像</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Source</source>
            <translation>来源</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Begin</source>
            <translation>开始</translation>
        </message>
        <message>
            <location line="+4" />
            <source>End</source>
            <translation>结束</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Query</source>
            <translation>查询</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Play</source>
            <translation>播放</translation>
        </message>
        <message>
            <location line="+51" />
            <source>Video sharing is not available in this version</source>
            <translation>此版本不提供视频共享</translation>
        </message>
        <message>
            <location line="+145" />
            <source>Querying...</source>
            <translation>正在查询...</translation>
        </message>
        <message>
            <location line="+35" />
            <source>%1 records</source>
            <translation>共 %1 条录像</translation>
        </message>
        <message>
            <location line="+18" />
            <source>No records in this period</source>
            <translation>该时段内没有录像</translation>
        </message>
        <message>
            <location line="+2" />
            <source>The record query timed out</source>
            <translation>录像查询超时</translation>
        </message>
        <message>
            <location line="+2" />
            <source>A query is running, please wait</source>
            <translation>正在查询，请稍候</translation>
        </message>
        <message>
            <location line="+2" />
            <source>The record query failed: the platform's answer could not be read</source>
            <translation>录像查询失败：无法读取平台的应答</translation>
        </message>
        <message>
            <location line="+2" />
            <source>The record query failed: it could not be sent</source>
            <translation>录像查询失败：请求无法发送</translation>
        </message>
        <message>
            <location line="+2" />
            <source>The record query failed: the platform could not be reached</source>
            <translation>录像查询失败：无法连接平台</translation>
        </message>
        <message>
            <location line="+2" />
            <source>The record query failed</source>
            <translation>录像查询失败</translation>
        </message>
        <message>
            <source>Query error code</source>
            <translation>查询错误码</translation>
        </message>
        <message>
            <location line="+42" />
            <source>Playback failed</source>
            <translation>回放失败</translation>
        </message>
        <message>
            <location line="+56" />
            <location line="+104" />
            <location line="+177" />
            <source>Please select a channel first!</source>
            <translation>请先选择通道！</translation>
        </message>
        <message>
            <location line="-274" />
            <source>The begin time must be before the end time!</source>
            <translation>开始时间必须早于结束时间！</translation>
        </message>
        <message>
            <location line="+28" />
            <source>Playback finished</source>
            <translation>回放结束</translation>
        </message>
        <message>
            <location line="+39" />
            <location line="+145" />
            <source>No video in the selected window</source>
            <translation>所选窗口没有视频</translation>
        </message>
        <message>
            <location line="-132" />
            <source>Picture saved: %1</source>
            <translation>图片已保存：%1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Snapshot failed</source>
            <translation>抓图失败</translation>
        </message>
        <message>
            <location line="+8" />
            <source>Download is not available</source>
            <translation>无法下载</translation>
        </message>
        <message>
            <location line="+13" />
            <source>The window has no record to download</source>
            <translation>该窗口没有可下载的录像</translation>
        </message>
        <message>
            <location line="+23" />
            <source>No record after the chosen time</source>
            <translation>所选时间之后没有录像</translation>
        </message>
        <message>
            <location line="+57" />
            <source>the channel is Matrix,please select another channel!</source>
            <translation>该通道为矩阵通道，请选择其他通道！</translation>
        </message>
        <message>
            <location line="+14" />
            <source>Device is offline</source>
            <translation>设备不在线</translation>
        </message>
        <message>
            <location line="+8" />
            <source>Fail to send playback to matrix</source>
            <translation>回放上墙失败</translation>
        </message>
        <message>
            <location line="+45" />
            <source>Add tag failed</source>
            <translation>添加标签失败</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Tag added</source>
            <translation>标签已添加</translation>
        </message>
        <message>
            <location line="+9" />
            <source>Delete tag failed</source>
            <translation>删除标签失败</translation>
        </message>
        <message>
            <location line="+20" />
            <source>Query tags failed</source>
            <translation>查询标签失败</translation>
        </message>
        <message>
            <location line="+34" />
            <source>Only center records play backwards</source>
            <translation>只有中心录像能倒放</translation>
        </message>
        <message>
            <source>endtime must bigger than begintime!</source>
            <translation>结束时间必须大于开始时间！</translation>
        </message>
        <message>
            <source>please select begin time first!</source>
            <translation>请先选择开始时间！</translation>
        </message>
        <message>
            <source>Succeed to tag</source>
            <translation>打标成功</translation>
        </message>
        <message>
            <source>Fail to tag</source>
            <translation>打标失败</translation>
        </message>
        <message>
            <source>QTimePlayBackCtrl</source>
            <translation>录像回放</translation>
        </message>
        <message>
            <source>Organization</source>
            <translation>组织</translation>
        </message>
        <message>
            <source>Favorites</source>
            <translation>收藏夹</translation>
        </message>
        <message>
            <source>History</source>
            <translation>历史</translation>
        </message>
        <message>
            <source>No record at this time</source>
            <translation>此时间没有录像</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>退出全屏</translation>
        </message>
        <message>
            <source>FullScreen</source>
            <translation>全屏</translation>
        </message>
        <message>
            <source>Check Item too More, query the first device's record Date</source>
            <translation>选择的通道太多，只查询前36个通道的录像</translation>
        </message>
        <message>
            <source>There are no records!</source>
            <translation>没有录像！</translation>
        </message>
        <message>
            <source>No record</source>
            <translation>没有录像</translation>
        </message>
        <message>
            <source>Fail to query</source>
            <translation>查询失败</translation>
        </message>
        <message>
            <source>Query time out</source>
            <translation>查询超时</translation>
        </message>
        <message>
            <source>Query busily</source>
            <translation>查询繁忙</translation>
        </message>
        <message>
            <source>Fail to parse protocol</source>
            <translation>协议解析失败</translation>
        </message>
        <message>
            <source>Fail to send data</source>
            <translation>数据发送失败</translation>
        </message>
        <message>
            <source>Net connect fails</source>
            <translation>网络连接失败</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>通道名称</translation>
        </message>
        <message>
            <source>Device Name</source>
            <translation>设备名称</translation>
        </message>
        <message>
            <source>No right to playback</source>
            <translation>没有回放权限</translation>
        </message>
        <message>
            <source>Device Time is not equal to Center Time!</source>
            <translation>设备时间与中心时间不一致！</translation>
        </message>
        <message>
            <source>Please Sync Time!</source>
            <translation>请同步时间！</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>窗口</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>通道</translation>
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
            <source>Unknow Device</source>
            <translation>未知设备</translation>
        </message>
        <message>
            <source>Unknow Channel</source>
            <translation>未知通道</translation>
        </message>
        <message>
            <source>RTSP connect fails</source>
            <translation>RTSP连接失败</translation>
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
            <source>Unknow Session</source>
            <translation>未知会话</translation>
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
            <source>SS service unavaliable</source>
            <translation>存储服务不可用</translation>
        </message>
        <message>
            <source>The record server refused to play the record</source>
            <translation>录像服务器拒绝播放该录像</translation>
        </message>
        <message>
            <source>fail to write file</source>
            <translation>写文件失败</translation>
        </message>
        <message>
            <source>Playback Error Reason: </source>
            <translation>回放错误原因：</translation>
        </message>
        <message>
            <source>Chnl has been removed</source>
            <translation>通道已被删除</translation>
        </message>
        <message>
            <source>Device has been removed</source>
            <translation>设备已被删除</translation>
        </message>
        <message>
            <source>Chnl is offline or removed, stop to download!</source>
            <translation>通道离线或已删除，停止下载！</translation>
        </message>
        <message>
            <source>Device is offline or removed, stop to download!</source>
            <translation>设备离线或已删除，停止下载！</translation>
        </message>
        <message>
            <source>Matrix playback stop</source>
            <translation>矩阵回放停止</translation>
        </message>
        <message>
            <source>Downloads</source>
            <translation>下载管理</translation>
        </message>
        <message>
            <source>The lower level user can not operator to lock record!</source>
            <translation>低级别用户不能锁定录像！</translation>
        </message>
        <message>
            <source>Record Lock</source>
            <translation>录像锁定</translation>
        </message>
        <message>
            <source>Fail to query record tag</source>
            <translation>查询录像标签失败</translation>
        </message>
        <message>
            <source>No record tag</source>
            <translation>没有录像标签</translation>
        </message>
        <message>
            <location line="+0" />
            <source>requesting video</source>
            <translation>正在请求视频</translation>
        </message>
        <message>
            <source>Local playback</source>
            <translation>本地回放</translation>
        </message>
        <message>
            <source>Play recordings on this computer</source>
            <translation>播放本机上的录像</translation>
        </message>
        <message>
            <source>Local playback cannot start</source>
            <translation>本地回放无法启动</translation>
        </message>
        <message>
            <source>The playback speed could not be changed. Try again in a moment; if it still fails, play the record again.</source>
            <translation>无法更改回放速度。请稍后再试；如仍失败，请重新播放录像。</translation>
        </message>
        <message>
            <source>The connection to the platform was lost</source>
            <translation>与平台的连接已断开</translation>
        </message>
        <message>
            <source>The right to download this channel was withdrawn</source>
            <translation>该通道的下载权限已被收回</translation>
        </message>
    </context>
    <context>
        <name>GXM::QUDSChnlSelTreeWnd</name>
        <message>
            <location filename="../QUDSChnlSelTreeWnd.cpp" line="+106" />
            <source>QUDSChnlSelTreeWnd</source>
            <translation>选择通道</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Select Channel</source>
            <translation>选择通道</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <location line="+9" />
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cacel</source>
            <translation>取消</translation>
        </message>
        <message>
            <location line="+122" />
            <source>Please select one matrix channel first!</source>
            <translation>请先选择一个矩阵通道！</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRecFilterWnd</name>
        <message>
            <source>All Record</source>
            <translation>全部录像</translation>
        </message>
        <message>
            <source>Manu Record</source>
            <translation>手动录像</translation>
        </message>
        <message>
            <source>Alarm Record</source>
            <translation>报警录像</translation>
        </message>
        <message>
            <source>Move Detec Record</source>
            <translation>动检录像</translation>
        </message>
        <message>
            <source>Video Lost Record</source>
            <translation>视频丢失录像</translation>
        </message>
        <message>
            <source>Video Shelter Record</source>
            <translation>视频遮挡录像</translation>
        </message>
        <message>
            <source>Time Record</source>
            <translation>定时录像</translation>
        </message>
        <message>
            <source>Tag Record</source>
            <translation>标签录像</translation>
        </message>
        <message>
            <source>Smart Alarm Record</source>
            <translation>智能报警录像</translation>
        </message>
        <message>
            <source>Lock Record</source>
            <translation>锁定录像</translation>
        </message>
        <message>
            <source>QRecFilterWnd</source>
            <translation>录像过滤</translation>
        </message>
        <message>
            <source>video filter</source>
            <translation>录像过滤</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>CANCEL</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRecordLockListDlg</name>
        <message>
            <source>No.</source>
            <translation>序号</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>BeginTime</source>
            <translation>开始时间</translation>
        </message>
        <message>
            <source>EndTime</source>
            <translation>结束时间</translation>
        </message>
        <message>
            <source>RecSource</source>
            <translation>录像来源</translation>
        </message>
        <message>
            <source>Lock Time</source>
            <translation>锁定时间</translation>
        </message>
        <message>
            <source>OperatorIP</source>
            <translation>操作者IP</translation>
        </message>
        <message>
            <source>Lock Reason</source>
            <translation>锁定原因</translation>
        </message>
        <message>
            <source>Operation</source>
            <translation>操作</translation>
        </message>
        <message>
            <source>QRecordLockListDlg</source>
            <translation>录像锁定列表</translation>
        </message>
        <message>
            <source>BatchUnLock</source>
            <translation>批量解锁</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>设备</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>中心</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>播放</translation>
        </message>
        <message>
            <source>Unlock</source>
            <translation>解锁</translation>
        </message>
        <message>
            <source>no Item is selected.</source>
            <translation>未选择任何条目。</translation>
        </message>
        <message>
            <source>the max operatingItem isnot more than 30</source>
            <translation>一次最多操作30条</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRecordQueryPage</name>
        <message>
            <source>please choose record video type.</source>
            <translation>请选择录像类型。</translation>
        </message>
        <message>
            <location filename="../QRecordQueryPage.cpp" line="+0" />
            <source>Record query</source>
            <translation>录像查询</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Channel</source>
            <translation>通道</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Begin time</source>
            <translation>开始时间</translation>
        </message>
        <message>
            <location line="+0" />
            <source>End time</source>
            <translation>结束时间</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Record type</source>
            <translation>录像类型</translation>
        </message>
        <message>
            <location line="+0" />
            <source>File</source>
            <translation>文件</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Device record</source>
            <translation>设备录像</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Center record</source>
            <translation>中心录像</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Source</source>
            <translation>来源</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Please select one channel at least!</source>
            <translation>请至少选择一个通道！</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Please select %1 channels at most!</source>
            <translation>最多选择%1个通道！</translation>
        </message>
        <message>
            <location line="+0" />
            <source>endtime must bigger than begintime!</source>
            <translation>结束时间必须大于开始时间！</translation>
        </message>
        <message>
            <location line="+0" />
            <source>A query is running, please wait</source>
            <translation>正在查询，请稍候</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The record query failed</source>
            <translation>录像查询失败</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Querying...</source>
            <translation>正在查询...</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The record query failed: %1</source>
            <translation>录像查询失败：%1</translation>
        </message>
        <message>
            <location line="+0" />
            <source>No records in this period</source>
            <translation>该时间段内没有录像</translation>
        </message>
        <message>
            <location line="+0" />
            <source>%1 records</source>
            <translation>%1条录像</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRecordTagCtrl</name>
        <message>
            <source>Begin time</source>
            <translation>开始时间</translation>
        </message>
        <message>
            <source>End time</source>
            <translation>结束时间</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>查询</translation>
        </message>
        <message>
            <source>endtime must bigger than begintime!</source>
            <translation>结束时间必须大于开始时间！</translation>
        </message>
        <message>
            <source>QRecordTagCtrl</source>
            <translation>录像标签</translation>
        </message>
        <message>
            <source>Please select one channel at least!</source>
            <translation>请至少选择一个通道！</translation>
        </message>
        <message>
            <source>A tag query is still running, please wait.</source>
            <translation>标签查询仍在进行，请稍候。</translation>
        </message>
        <message>
            <source>No record tag</source>
            <translation>没有录像标签</translation>
        </message>
        <message>
            <source>Fail to query record tag</source>
            <translation>查询录像标签失败</translation>
        </message>
        <message>
            <source>Query error code</source>
            <translation>查询错误码</translation>
        </message>
        <message>
            <source>Playback is not available</source>
            <translation>无法回放</translation>
        </message>
        <message>
            <source>Fail to play back</source>
            <translation>回放失败</translation>
        </message>
    </context>
    <context>
        <name>GXM::QTagMgrDlg</name>
        <message>
            <source>Sequence</source>
            <translation>序号</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>Content</source>
            <translation>内容</translation>
        </message>
        <message>
            <source>Channel name</source>
            <translation>通道名称</translation>
        </message>
        <message>
            <source>Record Time</source>
            <translation>录像时间</translation>
        </message>
        <message>
            <source>Record Source</source>
            <translation>录像来源</translation>
        </message>
        <message>
            <source>Tag Time</source>
            <translation>打标时间</translation>
        </message>
        <message>
            <source>Operation</source>
            <translation>操作</translation>
        </message>
        <message>
            <source>QTagMgrDlg</source>
            <translation>标签管理</translation>
        </message>
        <message>
            <source>tag manage</source>
            <translation>标签管理</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>设备</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>中心</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>播放</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>修改</translation>
        </message>
        <message>
            <source>Are you sure delete this Tag?</source>
            <translation>确定删除该标签吗？</translation>
        </message>
        <message>
            <source>Fail to delete record tag</source>
            <translation>删除录像标签失败</translation>
        </message>
        <message>
            <source>Fail to modify record tag</source>
            <translation>修改录像标签失败</translation>
        </message>
        <message>
            <source>Succeed to delete record tag</source>
            <translation>删除录像标签成功</translation>
        </message>
        <message>
            <source>Succeed to modify record tag</source>
            <translation>修改录像标签成功</translation>
        </message>
        <message>
            <source>Please select items to delete</source>
            <translation>请选择要删除的条目</translation>
        </message>
        <message>
            <source>Are you sure batch delete Tag?</source>
            <translation>确定批量删除标签吗？</translation>
        </message>
    </context>
    <context>
        <name>GXM::QCutPosMenu</name>
        <message>
            <source>Start Pos</source>
            <translation>开始位置</translation>
        </message>
        <message>
            <source>Stop Pos</source>
            <translation>结束位置</translation>
        </message>
        <message>
            <source>Lock BeginTime</source>
            <translation>锁定开始时间</translation>
        </message>
        <message>
            <source>Lock EndTime</source>
            <translation>锁定结束时间</translation>
        </message>
    </context>
    <context>
        <name>GXM::QLockDlg</name>
        <message>
            <source>QLockDlg</source>
            <translation>录像锁定</translation>
        </message>
        <message>
            <source>Record Lock</source>
            <translation>录像锁定</translation>
        </message>
        <message>
            <source>beginTime：</source>
            <translation>开始时间：</translation>
        </message>
        <message>
            <source>endTime：</source>
            <translation>结束时间：</translation>
        </message>
        <message>
            <source>RecordType：</source>
            <translation>录像类型：</translation>
        </message>
        <message>
            <source>UserName：</source>
            <translation>用户名：</translation>
        </message>
        <message>
            <source>Reason：</source>
            <translation>原因：</translation>
        </message>
        <message>
            <source>LockRec</source>
            <translation>锁定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>&amp;&lt;&gt;'</source>
            <translation>&amp;&lt;&gt;'</translation>
        </message>
        <message>
            <source> can't exist in lock reason</source>
            <translation>不能出现在锁定原因中</translation>
        </message>
        <message>
            <source>Remark's max length is 80</source>
            <translation>备注最多80个字符</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Downloading now,please cancel first</source>
            <translation>正在下载，请先取消</translation>
        </message>
        <message>
            <source>Downloaded,please cancel first</source>
            <translation>已下载，请先取消</translation>
        </message>
        <message>
            <source>Device Record</source>
            <translation>设备录像</translation>
        </message>
        <message>
            <source>Center Record</source>
            <translation>中心录像</translation>
        </message>
        <message>
            <source>Success to Lock Record</source>
            <translation>录像锁定成功</translation>
        </message>
        <message>
            <source>Failed to Lock Record</source>
            <translation>录像锁定失败</translation>
        </message>
        <message>
            <source>Success to UnLock Record</source>
            <translation>录像解锁成功</translation>
        </message>
        <message>
            <source>Failed to UnLock Record</source>
            <translation>录像解锁失败</translation>
        </message>
        <message>
            <source>Success to ForceUnLock Record</source>
            <translation>录像强制解锁成功</translation>
        </message>
        <message>
            <source>Failed to ForceUnLock Record</source>
            <translation>录像强制解锁失败</translation>
        </message>
        <message>
            <source>Lock Record timeout</source>
            <translation>录像锁定超时</translation>
        </message>
        <message>
            <source>UnLock Record time out</source>
            <translation>录像解锁超时</translation>
        </message>
        <message>
            <source>ForceUnLock Record time out</source>
            <translation>录像强制解锁超时</translation>
        </message>
        <message>
            <source>Are you sure operator to unlock record?</source>
            <translation>确定解锁该录像吗？</translation>
        </message>
        <message>
            <source>The lower level user can not operator to unlock record!</source>
            <translation>低级别用户不能解锁录像！</translation>
        </message>
        <message>
            <source>Record UnLock</source>
            <translation>录像解锁</translation>
        </message>
        <message>
            <source>Download device record by file,record information:</source>
            <translation>按文件下载设备录像，录像信息：</translation>
        </message>
        <message>
            <source>Download center record by file,record information:</source>
            <translation>按文件下载中心录像，录像信息：</translation>
        </message>
        <message>
            <source>Download device record by time,record information:</source>
            <translation>按时间下载设备录像，录像信息：</translation>
        </message>
        <message>
            <source>Download center record by time,record information:</source>
            <translation>按时间下载中心录像，录像信息：</translation>
        </message>
        <message>
            <source>Finish Downloading</source>
            <translation>下载完成</translation>
        </message>
        <message>
            <source>No right to download</source>
            <translation>没有下载权限</translation>
        </message>
    </context>
    <context>
        <name>QRecordTagCtrl</name>
        <message>
            <source>DeleteBatch</source>
            <translation>批量删除</translation>
        </message>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <source>Query error code</source>
            <translation>查询错误码</translation>
        </message>
        <message>
            <source>No record Lock</source>
            <translation>没有录像锁定</translation>
        </message>
        <message>
            <source>Fail to query record lock</source>
            <translation>查询录像锁定失败</translation>
        </message>
    </context>
    <context>
        <name>GXM::QReocrdLockCtrl</name>
        <message>
            <source>QReocrdLockCtrl</source>
            <translation>录像锁定</translation>
        </message>
        <message>
            <source>ForceUnLock</source>
            <translation>强制解锁</translation>
        </message>
        <message>
            <source>Please select one channel at least!</source>
            <translation>请至少选择一个通道！</translation>
        </message>
        <message>
            <source>Please select 10 channels at most!</source>
            <translation>最多选择10个通道！</translation>
        </message>
        <message>
            <source>A lock query is still running, please wait.</source>
            <translation>锁定查询仍在进行，请稍候。</translation>
        </message>
        <message>
            <source>Force unlock of %1 succeeded</source>
            <translation>通道%1强制解锁成功</translation>
        </message>
        <message>
            <source>Force unlock of %1 failed</source>
            <translation>通道%1强制解锁失败</translation>
        </message>
        <message>
            <source>this item has open record!</source>
            <translation>该录像已打开！</translation>
        </message>
    </context>
    <context>
        <name>GXM::QTagDlg</name>
        <message>
            <source>QTagDlg</source>
            <translation>录像标签</translation>
        </message>
        <message>
            <source>add tag</source>
            <translation>添加标签</translation>
        </message>
        <message>
            <source>modify tag</source>
            <translation>修改标签</translation>
        </message>
        <message>
            <source>名称</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>内容</source>
            <translation>内容</translation>
        </message>
        <message>
            <source>连续打标</source>
            <translation>连续打标</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Tag</source>
            <translation>标签</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>设备</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>通道</translation>
        </message>
        <message>
            <source>Tag name can't be empty</source>
            <translation>标签名称不能为空</translation>
        </message>
        <message>
            <source>Space can't exist in tag name</source>
            <translation>标签名称中不能有空格</translation>
        </message>
        <message>
            <source>&amp;&lt;&gt;'</source>
            <translation>&amp;&lt;&gt;'</translation>
        </message>
        <message>
            <source> can't exist in tag name</source>
            <translation>不能出现在标签名称中</translation>
        </message>
        <message>
            <source> can't exist in tag content</source>
            <translation>不能出现在标签内容中</translation>
        </message>
        <message>
            <source>the length of content must be less than 80!</source>
            <translation>内容长度不能超过80！</translation>
        </message>
    </context>
    <context>
        <name>QTimePlayBackCtrl</name>
        <message>
            <source>Device Name</source>
            <translation>设备名称</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>通道名称</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRecordTagListDlg</name>
        <message>
            <location filename="../QRecordTagListDlg.cpp" line="+19" />
            <source>Tag Manager</source>
            <translation>标签管理</translation>
        </message>
        <message>
            <location line="+9" />
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <location line="+17" />
            <source>Are you sure delete this Tag?</source>
            <translation>确定删除该标签吗？</translation>
        </message>
    </context>
    <context>
        <name>GXM::QTagEditDlg</name>
        <message>
            <location filename="../QTagEditDlg.cpp" line="+18" />
            <source>Add Tag</source>
            <translation>添加标签</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Tag name</source>
            <translation>标签名称</translation>
        </message>
    </context>
    <context>
        <name>GXM::QPlayBackBaseDlg</name>
        <message>
            <source>PlayBackBaseDlg</source>
            <translation>录像回放</translation>
        </message>
    </context>
    <context>
        <name>GXM::QPlayBackCtrlBar</name>
        <message>
            <source>Download</source>
            <translation>下载</translation>
        </message>
        <message>
            <source>Downloads</source>
            <translation>下载列表</translation>
        </message>
        <message>
            <source>Loop play</source>
            <translation>循环播放</translation>
        </message>
        <message>
            <source>full screen</source>
            <translation>全屏</translation>
        </message>
        <message>
            <source>DownMgr</source>
            <translation>下载管理</translation>
        </message>
        <message>
            <source>Split Screen</source>
            <translation>分屏</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>同步</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>播放</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>倒放</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>SigleStep</source>
            <translation>单帧</translation>
        </message>
        <message>
            <source>BackSigleStep</source>
            <translation>单帧后退</translation>
        </message>
        <message>
            <source>Silence</source>
            <translation>静音</translation>
        </message>
        <message>
            <source>SpeedAdjust</source>
            <translation>速度调节</translation>
        </message>
        <message>
            <source>VolumeAdjust</source>
            <translation>音量调节</translation>
        </message>
        <message>
            <source>FullScreen</source>
            <translation>全屏</translation>
        </message>
        <message>
            <source>Pause Sync</source>
            <translation>暂停同步</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>暂停</translation>
        </message>
        <message>
            <source>Open Voice</source>
            <translation>打开声音</translation>
        </message>
        <message>
            <source>Pause Back</source>
            <translation>暂停倒放</translation>
        </message>
    </context>
    <context>
        <name>GXM::QPlaybackProgressModule</name>
        <message>
            <source>Earlier</source>
            <translation>向前</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>向后</translation>
        </message>
        <message>
            <source>Previous window</source>
            <translation>上一窗口</translation>
        </message>
        <message>
            <source>Next window</source>
            <translation>下一窗口</translation>
        </message>
        <message>
            <source>Record types of all windows</source>
            <translation>所有窗口的录像类型</translation>
        </message>
        <message>
            <source>Zoom out</source>
            <translation>缩小</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>缩放</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>放大</translation>
        </message>
        <message>
            <source>yyyy-MM-dd hh:mm:ss</source>
            <translation>yyyy-MM-dd hh:mm:ss</translation>
        </message>
    </context>
    <context>
        <name>GXM::QQueryRecordCtrl</name>
        <message>
            <source>TimeSlice</source>
            <translation>时间分段</translation>
        </message>
        <message>
            <source>begin time</source>
            <translation>开始时间</translation>
        </message>
        <message>
            <source>end time</source>
            <translation>结束时间</translation>
        </message>
        <message>
            <source>SearchRecord</source>
            <translation>查询</translation>
        </message>
        <message>
            <source>Begintime must bigger than endtime</source>
            <translation>开始时间必须早于结束时间！</translation>
        </message>
        <message>
            <source>please choose record video type.</source>
            <translation>请选择录像类型。</translation>
        </message>
        <message>
            <source>TimeSlice Query:you can only select one channel!</source>
            <translation>时间分段查询：只能选择一个通道！</translation>
        </message>
        <message>
            <source>record length is too short!</source>
            <translation>录像时段太短，不够分给各窗口！</translation>
        </message>
        <message>
            <source>Time slice</source>
            <translation>时间分段</translation>
        </message>
        <message>
            <source>Play the first chosen channel&apos;s period in every window, one part each</source>
            <translation>将首个所选通道的时段分段，在每个窗口各播放一段</translation>
        </message>
        <message>
            <location filename="../QQueryRecordCtrl.cpp" line="+0" />
            <source>Device record</source>
            <translation>设备录像</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Center record</source>
            <translation>中心录像</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Source</source>
            <translation>来源</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Show calendar</source>
            <translation>显示日历</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Hide calendar</source>
            <translation>隐藏日历</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Begin</source>
            <translation>开始</translation>
        </message>
        <message>
            <location line="+0" />
            <source>End</source>
            <translation>结束</translation>
        </message>
        <message>
            <source>videoType</source>
            <translation>录像类型</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Query</source>
            <translation>查询</translation>
        </message>
        <message>
            <source>Querying now,cancel or not!</source>
            <translation>正在查询，是否取消并重新查询？</translation>
        </message>
    </context>
    <context>
        <name>GXM::QPopupSplitDlg</name>
        <message>
            <source>one split</source>
            <translation>一分屏</translation>
        </message>
        <message>
            <source>four split</source>
            <translation>四分屏</translation>
        </message>
        <message>
            <source>six split</source>
            <translation>六分屏</translation>
        </message>
        <message>
            <source>eight split</source>
            <translation>八分屏</translation>
        </message>
        <message>
            <source>nine split</source>
            <translation>九分屏</translation>
        </message>
        <message>
            <source>sixteen split</source>
            <translation>十六分屏</translation>
        </message>
        <message>
            <source>twenty-five split</source>
            <translation>二十五分屏</translation>
        </message>
        <message>
            <source>thirty-six split</source>
            <translation>三十六分屏</translation>
        </message>
        <message>
            <source>custom split</source>
            <translation>自定义分屏</translation>
        </message>
    </context>
    <context>
        <name>GXM::QDownLoadMgrDlg</name>
        <message>
            <source> Start Downloading </source>
            <translation> 开始下载 </translation>
        </message>
        <message>
            <source>download manage</source>
            <translation>下载管理</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Sequence</source>
            <translation>序号</translation>
        </message>
        <message>
            <source>BeginTime</source>
            <translation>开始时间</translation>
        </message>
        <message>
            <source>EndTime</source>
            <translation>结束时间</translation>
        </message>
        <message>
            <source>Size(KB)</source>
            <translation>大小(KB)</translation>
        </message>
        <message>
            <source>State</source>
            <translation>状态</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>设备</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>通道</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>来源</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>类型</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>速度</translation>
        </message>
        <message>
            <source>Time left</source>
            <translation>剩余时间</translation>
        </message>
        <message>
            <source>downloading</source>
            <translation>正在下载</translation>
        </message>
        <message>
            <source>downloaded</source>
            <translation>已下载</translation>
        </message>
        <message>
            <source>downloaded size:</source>
            <translation>已下载大小：</translation>
        </message>
        <message>
            <source>disk free space:</source>
            <translation>磁盘剩余空间：</translation>
        </message>
        <message>
            <source>*double list item to open file directory</source>
            <translation>*双击列表项打开文件所在目录</translation>
        </message>
        <message>
            <source>download</source>
            <translation>下载</translation>
        </message>
        <message>
            <source>pause</source>
            <translation>暂停</translation>
        </message>
        <message>
            <source>delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>The file is not existed!</source>
            <translation>文件不存在！</translation>
        </message>
        <message>
            <source>The program ended during the download</source>
            <translation>下载过程中程序已退出</translation>
        </message>
        <message>
            <source>File has been downloaded,redownload or not!</source>
            <translation>该录像已下载，是否重新下载？</translation>
        </message>
        <message>
            <source>Space not Enough!</source>
            <translation>磁盘空间不足！</translation>
        </message>
        <message>
            <source>No right to download this channel</source>
            <translation>没有下载该通道的权限</translation>
        </message>
        <message>
            <source>The connection to the server was lost (%1): what came is kept in the partial file (.part)</source>
            <translation>与服务器的连接已断开（%1）：已下载的部分保留在未完成文件（.part）中</translation>
        </message>
        <message>
            <source>The server refused the record stream (%1)</source>
            <translation>服务器拒绝了录像流（%1）</translation>
        </message>
        <message>
            <source>The download stopped before its end: the server or the disk failed</source>
            <translation>下载未完成即已停止：服务器或磁盘出错</translation>
        </message>
        <message>
            <source>Download failed (%1)</source>
            <translation>下载失败（%1）</translation>
        </message>
        <message>
            <source>Delete the checked downloads and their partial files?</source>
            <translation>删除选中的下载及其未完成的文件？</translation>
        </message>
        <message>
            <source>Delete the checked files from the disk?</source>
            <translation>从磁盘删除选中的文件？</translation>
        </message>
        <message>
            <source>Manual Record</source>
            <translation>手动录像</translation>
        </message>
        <message>
            <source>Alarm Record</source>
            <translation>报警录像</translation>
        </message>
        <message>
            <source>Move Detection</source>
            <translation>动态检测</translation>
        </message>
        <message>
            <source>Video Lost</source>
            <translation>视频丢失</translation>
        </message>
        <message>
            <source>Video Shelter</source>
            <translation>视频遮挡</translation>
        </message>
        <message>
            <source>Time Record</source>
            <translation>定时录像</translation>
        </message>
        <message>
            <source>IVS Alarm</source>
            <translation>智能报警</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>等待中</translation>
        </message>
        <message>
            <source>Paused %1%</source>
            <translation>已暂停 %1%</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>已完成</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>失败</translation>
        </message>
        <message>
            <source>Interrupted</source>
            <translation>已中断</translation>
        </message>
        <message>
            <source>%1kb</source>
            <translation>%1kb</translation>
        </message>
        <message>
            <source>%1%(%2/%3)</source>
            <translation>%1%(%2/%3)</translation>
        </message>
        <message>
            <source>%1%</source>
            <translation>%1%</translation>
        </message>
        <message>
            <source>Device Record</source>
            <translation>设备录像</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>中心</translation>
        </message>
        <message>
            <source>%1 KB/s</source>
            <translation>%1 KB/s</translation>
        </message>
        <message>
            <source>&lt; 1M</source>
            <translation>&lt; 1M</translation>
        </message>
        <message>
            <source>%1M</source>
            <translation>%1M</translation>
        </message>
        <message>
            <source>The disk is full: what came is kept in the partial file (.part). Free some space and download it again.</source>
            <translation>磁盘已满：已下载的部分保留在未完成文件（.part）中。请释放空间后重新下载。</translation>
        </message>
        <message>
            <source>Disk full</source>
            <translation>磁盘已满</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The record stream could not be saved as AVI: download it without AVI</source>
            <translation>此录像流无法保存为AVI：请不选AVI重新下载</translation>
        </message>
        <message>
            <source>Fail to Download </source>
            <translation>下载失败：</translation>
        </message>
    </context>
    <context>
        <name>GXM::QDownloadByFileModel</name>
        <message>
            <source>Downloaded</source>
            <translation>已下载</translation>
        </message>
        <message>
            <source>Downloading</source>
            <translation>正在下载</translation>
        </message>
        <message>
            <source>Sequence</source>
            <translation>序号</translation>
        </message>
        <message>
            <source>File</source>
            <translation>文件</translation>
        </message>
        <message>
            <source>BeginTime</source>
            <translation>开始时间</translation>
        </message>
        <message>
            <source>EndTime</source>
            <translation>结束时间</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>类型</translation>
        </message>
        <message>
            <source>State</source>
            <translation>状态</translation>
        </message>
        <message>
            <source>Not Downloaded</source>
            <translation>未下载</translation>
        </message>
        <message>
            <source>Wait for Downloading</source>
            <translation>等待下载</translation>
        </message>
        <message>
            <source>Pause Download</source>
            <translation>暂停下载</translation>
        </message>
        <message>
            <source>Finish Downloading</source>
            <translation>下载完成</translation>
        </message>
        <message>
            <source>Fail to Download</source>
            <translation>下载失败</translation>
        </message>
        <message>
            <source>Unknow State</source>
            <translation>未知状态</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>长度(KB)</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>来源</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>设备</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>中心</translation>
        </message>
    </context>
    <context>
        <name>GXM::QDownloadByFileWnd</name>
        <message>
            <source>DownLoad</source>
            <translation>下载</translation>
        </message>
        <message>
            <source>download</source>
            <translation>下载</translation>
        </message>
        <message>
            <source>No records in this period</source>
            <translation>该时间段内没有录像</translation>
        </message>
        <message>
            <source>%1 could not be downloaded (%2)</source>
            <translation>%1 无法下载（%2）</translation>
        </message>
        <message>
            <source>%1 downloads started</source>
            <translation>已开始 %1 个下载</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Save to AVI</source>
            <translation>保存为AVI</translation>
        </message>
        <message>
            <source>UnDownLoad</source>
            <translation>取消下载</translation>
        </message>
        <message>
            <source>Please select a file at least!</source>
            <translation>请至少选择一个文件！</translation>
        </message>
        <message>
            <source>Please select a file!</source>
            <translation>请选择文件！</translation>
        </message>
        <message>
            <source>File Size</source>
            <translation>文件大小</translation>
        </message>
        <message>
            <source>Disk Size</source>
            <translation>磁盘空间</translation>
        </message>
        <message>
            <source>&lt; 1M</source>
            <translation>&lt; 1M</translation>
        </message>
        <message>
            <source>%1M</source>
            <translation>%1M</translation>
        </message>
        <message>
            <source>Space not Enough!</source>
            <translation>磁盘空间不足！</translation>
        </message>
        <message>
            <source>DownLoad Path is not exist!</source>
            <translation>下载路径不存在！</translation>
        </message>
        <message>
            <source>File has been downloaded,redownload or not!</source>
            <translation>文件已下载，是否重新下载？</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRecordSpanWnd</name>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>QQueryBaseCtrl</name>
        <message>
            <location filename=""/>
            <source>Please select one channel at least!</source>
            <translation>请至少选择一个通道！</translation>
        </message>
        <message>
            <location filename=""/>
            <source>Please check the time!</source>
            <translation>请检查时间！</translation>
        </message>
    </context>
    <context>
        <name>QQueryTagCtrl</name>
        <message>
            <source>SearchTag</source>
            <translation>查询</translation>
        </message>
    </context>
</TS>

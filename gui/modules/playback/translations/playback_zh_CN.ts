<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
    <context>
        <name>GXM::QDownloadByDlg</name>
        <message>
            <location filename="../QDownloadByDlg.cpp" line="+80" />
            <location line="+27" />
            <source>Download</source>
            <translation>下载</translation>
        </message>
        <message>
            <location line="-18" />
            <source>Begin</source>
            <translation>开始</translation>
        </message>
        <message>
            <location line="+3" />
            <source>End</source>
            <translation>结束</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Save to</source>
            <translation>保存到</translation>
        </message>
        <message>
            <location line="+15" />
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <location line="+91" />
            <source>Please select a channel first!</source>
            <translation>请先选择通道！</translation>
        </message>
        <message>
            <location line="+6" />
            <source>The begin time must be before the end time!</source>
            <translation>开始时间必须早于结束时间！</translation>
        </message>
        <message>
            <location line="+5" />
            <source>The folder cannot be made: %1</source>
            <translation>无法创建文件夹：%1</translation>
        </message>
        <message>
            <location line="+18" />
            <source>The file cannot be created: %1</source>
            <translation>无法创建文件：%1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>The server refused the record stream</source>
            <translation>服务器拒绝了录像流</translation>
        </message>
        <message>
            <location line="+2" />
            <location line="+31" />
            <source>Download failed (%1)</source>
            <translation>下载失败（%1）</translation>
        </message>
        <message>
            <location line="-24" />
            <source>Downloading...</source>
            <translation>正在下载...</translation>
        </message>
        <message>
            <location line="+12" />
            <location line="+49" />
            <source>Download stopped</source>
            <translation>下载已停止</translation>
        </message>
        <message>
            <location line="-38" />
            <source>No right to download this channel</source>
            <translation>无该通道的下载权限</translation>
        </message>
        <message>
            <location line="+19" />
            <source>Download finished: %1</source>
            <translation>下载完成：%1</translation>
        </message>
        <message>
            <location line="+11" />
            <source>Downloading... %1 KB</source>
            <translation>正在下载... %1 KB</translation>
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
        <name>GXM::QTimePlayBackCtrl</name>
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
            <location line="+1" />
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <location line="+122" />
            <source>Please select one matrix channel first!</source>
            <translation>请先选择一个矩阵通道！</translation>
        </message>
    </context>
    <context>
        <name>GXM::QDownLoadMgrDlg</name>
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
            <source>*double click a row to open its folder</source>
            <translation>*双击一行打开其所在文件夹</translation>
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
            <source>This record has been downloaded, download it again?</source>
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
            <source>The connection to the server was lost (%1): the file keeps what came</source>
            <translation>与服务器的连接已断开（%1）：文件保留已下载的部分</translation>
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
    </context>
    <context>
        <name>GXM::QDownloadByFileWnd</name>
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
    </context>
    <context>
        <name>GXM::QTimePlayBackCtrl</name>
        <message>
            <source>Downloads</source>
            <translation>下载管理</translation>
        </message>
    </context>
</TS>
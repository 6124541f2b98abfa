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
</TS>
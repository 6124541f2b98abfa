<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GXM::QLocalConfigCtrl</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Back to the defaults</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Language (after a restart)</source>
        <translation>语言（重启后生效）</translation>
    </message>
</context>
<context>
    <name>GXM::QPgVersionCtrl</name>
    <message>
        <source>Version NO.:</source>
        <translation>版本号：</translation>
    </message>
    <message>
        <source>Build Date:</source>
        <translation>编译日期：</translation>
    </message>
</context>
<context>
    <name>LocalConfigCtrl</name>
    <message>
        <source>1 window</source>
        <translation>1 画面</translation>
    </message>
    <message>
        <source>4 windows</source>
        <translation>4 画面</translation>
    </message>
    <message>
        <source>6 windows</source>
        <translation>6 画面</translation>
    </message>
    <message>
        <source>8 windows</source>
        <translation>8 画面</translation>
    </message>
    <message>
        <source>9 windows</source>
        <translation>9 画面</translation>
    </message>
    <message>
        <source>13 windows</source>
        <translation>13 画面</translation>
    </message>
    <message>
        <source>16 windows</source>
        <translation>16 画面</translation>
    </message>
    <message>
        <source>20 windows</source>
        <translation>20 画面</translation>
    </message>
    <message>
        <source>25 windows</source>
        <translation>25 画面</translation>
    </message>
    <message>
        <source>36 windows</source>
        <translation>36 画面</translation>
    </message>
    <message>
        <source>12 Hour</source>
        <translation>12 小时制</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 小时制</translation>
    </message>
    <message>
        <source>COM1</source>
        <translation>COM1</translation>
    </message>
    <message>
        <source>COM2</source>
        <translation>COM2</translation>
    </message>
    <message>
        <source>COM3</source>
        <translation>COM3</translation>
    </message>
    <message>
        <source>COM4</source>
        <translation>COM4</translation>
    </message>
    <message>
        <source>COM5</source>
        <translation>COM5</translation>
    </message>
    <message>
        <source>COM6</source>
        <translation>COM6</translation>
    </message>
    <message>
        <source>COM7</source>
        <translation>COM7</translation>
    </message>
    <message>
        <source>COM8</source>
        <translation>COM8</translation>
    </message>
    <message>
        <source>COM9</source>
        <translation>COM9</translation>
    </message>
    <message>
        <source>COM10</source>
        <translation>COM10</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub stream</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>Third stream</source>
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
        <source>Balanced</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>无</translation>
    </message>
    <message>
        <source>The last task</source>
        <translation>上次的任务</translation>
    </message>
    <message>
        <source>The last preview</source>
        <translation>上次的预览</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Windows at start (after a restart)</source>
        <translation>启动时的画面数（重启后生效）</translation>
    </message>
    <message>
        <source>Alarm records kept (1-1000)</source>
        <translation>保留的报警记录数（1-1000）</translation>
    </message>
    <message>
        <source>The number of alarm records must be within 1-1000.</source>
        <translation>报警记录数必须在 1-1000 之间。</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时间格式</translation>
    </message>
    <message>
        <source>Network keyboard</source>
        <translation>启用网络键盘</translation>
    </message>
    <message>
        <source>Serial port of the keyboard</source>
        <translation>网络键盘串口</translation>
    </message>
    <message>
        <source>Show the floating alarm window</source>
        <translation>显示报警悬浮窗</translation>
    </message>
    <message>
        <source>Align the clock with the network time</source>
        <translation>与网络时间同步</translation>
    </message>
    <message>
        <source>Show the PTZ buttons</source>
        <translation>显示云台按钮</translation>
    </message>
    <message>
        <source>Show departments without devices</source>
        <translation>显示没有设备的组织</translation>
    </message>
    <message>
        <source>Log in automatically</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Stop at the last frame when a task ends</source>
        <translation>任务结束时停在最后一帧</translation>
    </message>
    <message>
        <source>Fit the talk parameters to the device</source>
        <translation>自动适配对讲参数</translation>
    </message>
    <message>
        <source>Start with the desktop session</source>
        <translation>开机自动运行</translation>
    </message>
    <message>
        <source>Sound when a device goes offline</source>
        <translation>设备离线时声音提示</translation>
    </message>
    <message>
        <source>Times the sound plays</source>
        <translation>提示音循环次数</translation>
    </message>
    <message>
        <source>The sound must play at least once.</source>
        <translation>提示音至少播放一次。</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>连接方式</translation>
    </message>
    <message>
        <source>Unicast|Multicast</source>
        <translation>单播|组播</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>The stream chosen|The stream that fits the window</source>
        <translation>使用所选码流|按窗口大小自动选择码流</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>播放模式</translation>
    </message>
    <message>
        <source>Video buffer, ms (0-1500)</source>
        <translation>视频缓冲（毫秒，0-1500）</translation>
    </message>
    <message>
        <source>The video buffer must be within 0-1500 ms.</source>
        <translation>视频缓冲必须在 0-1500 毫秒之间。</translation>
    </message>
    <message>
        <source>At start show</source>
        <translation>启动时显示</translation>
    </message>
    <message>
        <source>A double click enlarges a cell and plays the main stream</source>
        <translation>双击窗口放大并切换到主码流</translation>
    </message>
    <message>
        <source>Show errors in the cells</source>
        <translation>在窗口中显示错误信息</translation>
    </message>
    <message>
        <source>Show video information in the cells</source>
        <translation>在窗口中显示视频信息</translation>
    </message>
    <message>
        <source>Instant playback</source>
        <translation>启用即时回放</translation>
    </message>
    <message>
        <source>Instant playback span, s (15-60)</source>
        <translation>即时回放时长（秒，15-60）</translation>
    </message>
    <message>
        <source>The instant playback span must be within 15-60 s.</source>
        <translation>即时回放时长必须在 15-60 秒之间。</translation>
    </message>
    <message>
        <source>Playback preview</source>
        <translation>启用回放预览</translation>
    </message>
    <message>
        <source>Large picture adjustment</source>
        <translation>启用大图调节</translation>
    </message>
    <message>
        <source>Capture silently</source>
        <translation>静默抓图</translation>
    </message>
    <message>
        <source>Picture format</source>
        <translation>抓图保存格式</translation>
    </message>
    <message>
        <source>Pictures per series (2-10)</source>
        <translation>连续抓图张数（2-10）</translation>
    </message>
    <message>
        <source>A series must hold 2-10 pictures.</source>
        <translation>连续抓图张数必须在 2-10 之间。</translation>
    </message>
    <message>
        <source>Interval in a series, ms (100 or more)</source>
        <translation>连续抓图间隔（毫秒，不少于 100）</translation>
    </message>
    <message>
        <source>The interval in a series must be 100 ms or more.</source>
        <translation>连续抓图间隔不能少于 100 毫秒。</translation>
    </message>
    <message>
        <source>Pictures folder</source>
        <translation>抓图保存路径</translation>
    </message>
    <message>
        <source>Longest recording, min (1-30)</source>
        <translation>最长录像时间（分钟，1-30）</translation>
    </message>
    <message>
        <source>The longest recording must be within 1-30 minutes.</source>
        <translation>最长录像时间必须在 1-30 分钟之间。</translation>
    </message>
    <message>
        <source>Largest file, MB (10-1500)</source>
        <translation>单个录像文件大小（MB，10-1500）</translation>
    </message>
    <message>
        <source>The largest file must be within 10-1500 MB.</source>
        <translation>单个录像文件大小必须在 10-1500 MB 之间。</translation>
    </message>
    <message>
        <source>Recordings folder</source>
        <translation>录像保存路径</translation>
    </message>
    <message>
        <source>Linked recording of a checkpoint, s (above 10)</source>
        <translation>卡口联动录像时间（秒，大于 10）</translation>
    </message>
    <message>
        <source>The linked recording must be longer than 10 s.</source>
        <translation>卡口联动录像时间必须大于 10 秒。</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>sms modem setting</source>
        <translation>短信猫设置</translation>
    </message>
    <message>
        <source>sms modem SN</source>
        <translation>短信猫序列号</translation>
    </message>
    <message>
        <source>(15 digits)</source>
        <translation>(15位数字)</translation>
    </message>
    <message>
        <source>COM number</source>
        <translation>串口号</translation>
    </message>
    <message>
        <source>COM property</source>
        <translation>串口参数</translation>
    </message>
    <message>
        <source>ftp server of pic</source>
        <translation>图片FTP服务器</translation>
    </message>
    <message>
        <source>account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>password</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Download/</source>
        <translation>下载/</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read (%2). The default settings are used; the old file was kept as %3.</source>
        <translation>无法读取配置文件 %1（%2）。已使用默认配置，原文件保存为 %3。</translation>
    </message>
    <message>
        <source>The settings file %1 is not in the settings format. The default settings are used and the file is left as it is.</source>
        <translation>配置文件 %1 的格式不正确。已使用默认配置，文件未作改动。</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Save the settings?</source>
        <translation>确定保存配置吗？</translation>
    </message>
        <message>
            <source>The FTP password was not found in the desktop&apos;s secret service. Enter it again.</source>
            <translation>在桌面的密钥服务中找不到 FTP 密码，请重新输入。</translation>
        </message>
        <message>
            <source>No secret service runs: the FTP password was not remembered. Enter it again.</source>
            <translation>没有运行的密钥服务：FTP 密码未被记住，请重新输入。</translation>
        </message>
        <message>
            <source>No secret service runs: the FTP password is kept for this run only.</source>
            <translation>没有运行的密钥服务：FTP 密码只保留到本次运行结束。</translation>
        </message>
        <message>
            <source>The FTP password could not be stored in the desktop&apos;s secret service; it is kept for this run only.</source>
            <translation>FTP 密码无法存入桌面的密钥服务，只保留到本次运行结束。</translation>
        </message>
</context>
</TS>

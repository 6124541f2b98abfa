<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GXM::QLocalConfigCtrl</name>
    <message>
        <source>Language (after a restart)</source>
        <translation>语言（重启后生效）</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
</context>
<context>
    <name>QPgVersionCtrl</name>
    <message>
        <source>QPgVersionCtrl</source>
        <translation>版本</translation>
    </message>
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
        <source>Untitled</source>
        <translation>短信猫</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>back default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>browse</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Launch Frame</source>
        <translation>启动时的画面数</translation>
    </message>
    <message>
        <source>single frame</source>
        <translation>1 画面</translation>
    </message>
    <message>
        <source>36 frames</source>
        <translation>36 画面</translation>
    </message>
    <message>
        <source>(The config take effect after restart)</source>
        <translation>（重启后生效）</translation>
    </message>
    <message>
        <source>records of alarm level</source>
        <translation>保留的报警记录数</translation>
    </message>
    <message>
        <source>(1-1000rec)</source>
        <translation>（1-1000 条）</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>时间格式</translation>
    </message>
    <message>
        <source>enable nkb</source>
        <translation>启用网络键盘</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>(Serial port for keyborad)</source>
        <translation>（网络键盘所用串口）</translation>
    </message>
    <message>
        <source>show alarm suspend</source>
        <translation>显示报警悬浮窗</translation>
    </message>
    <message>
        <source>aline net time</source>
        <translation>与网络时间同步</translation>
    </message>
    <message>
        <source>show ptz btns</source>
        <translation>显示云台按钮</translation>
    </message>
    <message>
        <source>show dep without dev</source>
        <translation>显示没有设备的组织</translation>
    </message>
    <message>
        <source>auto login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>stop at last frame in task</source>
        <translation>任务结束时停在最后一帧</translation>
    </message>
    <message>
        <source>auto fit talk parameter</source>
        <translation>自动适配对讲参数</translation>
    </message>
    <message>
        <source>start last task after login</source>
        <translation>登录后启动上次的任务</translation>
    </message>
    <message>
        <source>auto run</source>
        <translation>开机自动运行</translation>
    </message>
    <message>
        <source>Open State Offline Sound</source>
        <translation>设备离线时声音提示</translation>
    </message>
    <message>
        <source>Sound loop times:</source>
        <translation>提示音循环次数：</translation>
    </message>
    <message>
        <source>connect type</source>
        <translation>连接方式</translation>
    </message>
    <message>
        <source>unit cast</source>
        <translation>单播</translation>
    </message>
    <message>
        <source>multi cast</source>
        <translation>组播</translation>
    </message>
    <message>
        <source>stream type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>default stream</source>
        <translation>使用所选码流</translation>
    </message>
    <message>
        <source>auto fit stream type by window size</source>
        <translation>按窗口大小自动选择码流</translation>
    </message>
    <message>
        <source>play mode</source>
        <translation>播放模式</translation>
    </message>
    <message>
        <source>times of video cache</source>
        <translation>视频缓冲</translation>
    </message>
    <message>
        <source>Statup privew type</source>
        <translation>启动时显示</translation>
    </message>
    <message>
        <source>double click video wnd to single and exchange to main stream</source>
        <translation>双击窗口放大并切换到主码流</translation>
    </message>
    <message>
        <source>show error info</source>
        <translation>在窗口中显示错误信息</translation>
    </message>
    <message>
        <source>show video info</source>
        <translation>在窗口中显示视频信息</translation>
    </message>
    <message>
        <source>enable real playback</source>
        <translation>启用即时回放</translation>
    </message>
    <message>
        <source>open real playback</source>
        <translation>即时回放时长</translation>
    </message>
    <message>
        <source>(15-60s)</source>
        <translation>（15-60 秒）</translation>
    </message>
    <message>
        <source>enable playback preview</source>
        <translation>启用回放预览</translation>
    </message>
    <message>
        <source>Enable large pic adjustment</source>
        <translation>启用大图调节</translation>
    </message>
    <message>
        <source>capture silent</source>
        <translation>静默抓图</translation>
    </message>
    <message>
        <source>format of save capture</source>
        <translation>抓图保存格式</translation>
    </message>
    <message>
        <source>count of capture cont</source>
        <translation>连续抓图张数</translation>
    </message>
    <message>
        <source>(2-10cap)</source>
        <translation>（2-10 张）</translation>
    </message>
    <message>
        <source>interval of capture cont</source>
        <translation>连续抓图间隔</translation>
    </message>
    <message>
        <source>(not less 1s)</source>
        <translation>（毫秒，不少于 100）</translation>
    </message>
    <message>
        <source>path of save capture</source>
        <translation>抓图保存路径</translation>
    </message>
    <message>
        <source>max record time</source>
        <translation>最长录像时间</translation>
    </message>
    <message>
        <source>(1-30min)</source>
        <translation>（1-30 分钟）</translation>
    </message>
    <message>
        <source>max size of each record</source>
        <translation>单个录像文件大小</translation>
    </message>
    <message>
        <source>path of save record</source>
        <translation>录像保存路径</translation>
    </message>
    <message>
        <source>relate rec time of bay</source>
        <translation>卡口联动录像时间</translation>
    </message>
    <message>
        <source>(longler than 10s)</source>
        <translation>（秒，大于 10）</translation>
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
        <translation>（15 位数字）</translation>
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
    <message>
        <location filename="../QLocalConfigCtrl.cpp"/>
        <source>input refused, allowed %1</source>
        <translation>输入无效：允许的取值为 %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>12 Hour</source>
        <translation>12 小时制</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 小时制</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Assis Stream</source>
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
        <source>Manual</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Last Task</source>
        <translation>上次的任务</translation>
    </message>
    <message>
        <source>Last Preview</source>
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
        <source>min-maxms</source>
        <translation>（0-1500 毫秒）</translation>
    </message>
    <message>
        <source>sizemin-sizemax</source>
        <translation>（10-1500 MB）</translation>
    </message>
    <message>
        <source>Alarm show num must be within 1-1000</source>
        <translation>报警记录数必须在 1-1000 之间。</translation>
    </message>
    <message>
        <source>state offLine num must be lager than 0!</source>
        <translation>提示音至少播放一次。</translation>
    </message>
    <message>
        <source>VideoCushionTime num must be within argmin-argmax</source>
        <translation>视频缓冲必须在 0-1500 毫秒之间。</translation>
    </message>
    <message>
        <source>Instant playback time must be within 15-30s</source>
        <translation>即时回放时长必须在 15-60 秒之间。</translation>
    </message>
    <message>
        <source>Continue pic num must between 2-10</source>
        <translation>连续抓图张数必须在 2-10 之间。</translation>
    </message>
    <message>
        <source>Continue capture time span must be longer than 100ms</source>
        <translation>连续抓图间隔不能少于 100 毫秒。</translation>
    </message>
    <message>
        <source>Max record time must be within 1-30 minutes</source>
        <translation>最长录像时间必须在 1-30 分钟之间。</translation>
    </message>
    <message>
        <source>Max size of each file must be within min-max</source>
        <translation>单个录像文件大小必须在 10-1500 MB 之间。</translation>
    </message>
    <message>
        <source>Card record time must above 10 second</source>
        <translation>卡口联动录像时间必须大于 10 秒。</translation>
    </message>
    <message>
        <source>Are you sure to save!</source>
        <translation>确定保存配置吗？</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>选择文件夹</translation>
    </message>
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

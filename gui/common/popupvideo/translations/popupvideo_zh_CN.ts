<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>QRealPlayWnd</name>
        <message>
            <source>Up</source>
            <translation>上</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>下</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>左</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>右</translation>
        </message>
        <message>
            <source>ZoomIn</source>
            <translation>变倍+</translation>
        </message>
        <message>
            <source>ZoomOut</source>
            <translation>变倍-</translation>
        </message>
        <message>
            <source>FoucusIn</source>
            <translation>聚焦+</translation>
        </message>
        <message>
            <source>FocusOut</source>
            <translation>聚焦-</translation>
        </message>
        <message>
            <source>ApertureIn</source>
            <translation>光圈+</translation>
        </message>
        <message>
            <source>ApertureOut</source>
            <translation>光圈-</translation>
        </message>
        <message>
            <source>Step</source>
            <translation>步长</translation>
        </message>
        <message>
            <source>3DSit</source>
            <translation>3D定位</translation>
        </message>
        <message>
            <source>MouseSim</source>
            <translation>鼠标模拟</translation>
        </message>
</context>
<context>
    <name>GXM::QRealPlayWnd</name>
    <message>
        <source>Video open failed</source>
        <translation>视频打开失败</translation>
    </message>
        <message>
            <source>No device right</source>
            <translation>没有设备权限</translation>
        </message>
        <message>
            <source>start </source>
            <translation>开始</translation>
        </message>
        <message>
            <source>stop </source>
            <translation>停止</translation>
        </message>
        <message>
            <source>up</source>
            <translation>上</translation>
        </message>
        <message>
            <source>down</source>
            <translation>下</translation>
        </message>
        <message>
            <source>left</source>
            <translation>左</translation>
        </message>
        <message>
            <source>right</source>
            <translation>右</translation>
        </message>
        <message>
            <source>Ptz Direction Operation:</source>
            <translation>云台方向操作：</translation>
        </message>
        <message>
            <source>start add zoom</source>
            <translation>开始变倍+</translation>
        </message>
        <message>
            <source>stop add zoom</source>
            <translation>停止变倍+</translation>
        </message>
        <message>
            <source>start delete zoom</source>
            <translation>开始变倍-</translation>
        </message>
        <message>
            <source>stop delete zoom</source>
            <translation>停止变倍-</translation>
        </message>
        <message>
            <source>start add focus</source>
            <translation>开始聚焦+</translation>
        </message>
        <message>
            <source>stop add focus</source>
            <translation>停止聚焦+</translation>
        </message>
        <message>
            <source>start delete focus</source>
            <translation>开始聚焦-</translation>
        </message>
        <message>
            <source>stop delete focus</source>
            <translation>停止聚焦-</translation>
        </message>
        <message>
            <source>start add aperture</source>
            <translation>开始光圈+</translation>
        </message>
        <message>
            <source>stop add aperture</source>
            <translation>停止光圈+</translation>
        </message>
        <message>
            <source>start delete aperture</source>
            <translation>开始光圈-</translation>
        </message>
        <message>
            <source>stop delete aperture</source>
            <translation>停止光圈-</translation>
        </message>
        <message>
            <source>Ptz 3DSite</source>
            <translation>云台3D定位</translation>
        </message>
        <message>
            <source>Ptz MouseSimulate</source>
            <translation>云台鼠标模拟</translation>
        </message>
        <message>
            <source>QRealPlayWnd</source>
            <translation>实时视频</translation>
        </message>
        <message>
            <source>get device info failed</source>
            <translation>获取设备信息失败</translation>
        </message>
        <message>
            <source>Device is offline</source>
            <translation>设备不在线</translation>
        </message>
        <message>
            <source>CMS is offLine</source>
            <translation>与平台的连接已断开</translation>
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
            <source>Record can not be Written,Please check Disk</source>
            <translation>录像无法写入，请检查磁盘</translation>
        </message>
        <message>
            <source>Record File Open Err</source>
            <translation>录像文件打开失败</translation>
        </message>
        <message>
            <source>Record Unkown Err</source>
            <translation>录像未知错误</translation>
        </message>
        <message>
            <source>Broadcasting,can&apos;t open audio</source>
            <translation>正在广播，无法打开音频</translation>
        </message>
        <message>
            <source>SoundTalking,can&apos;t open audio</source>
            <translation>正在对讲，无法打开音频</translation>
        </message>
        <message>
            <source>Open sound failed</source>
            <translation>打开声音失败</translation>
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
            <source>Step:</source>
            <translation>步长：</translation>
        </message>
    <message>
        <location filename=""/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>GXM::QLinkVideoPopup</name>
    <message>
        <source>Device is offline</source>
        <translation>设备不在线</translation>
    </message>
    <message>
        <source>No</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>WndNo</source>
        <translation>窗口号</translation>
    </message>
    <message>
        <source>CameraId</source>
        <translation>摄像机编号</translation>
    </message>
    <message>
        <source>CameraName</source>
        <translation>摄像机名称</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>对讲</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Fail to open SoundTalk!</source>
        <translation>打开对讲失败！</translation>
    </message>
    <message>
        <source>Record can not be Written,Please check Disk</source>
        <translation>录像无法写入，请检查磁盘</translation>
    </message>
    <message>
        <source>Start Record Failed</source>
        <translation>开始录像失败</translation>
    </message>
    <message>
        <source>Start Record Succeed</source>
        <translation>开始录像成功</translation>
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
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>No device right</source>
        <translation>没有设备权限</translation>
    </message>
    <message>
        <source>No AssisStream Right</source>
        <translation>该摄像机没有辅码流。</translation>
    </message>
    <message>
        <source>No ThirdStream Right</source>
        <translation>该摄像机没有第三码流。</translation>
    </message>
    <message>
        <source>Video open failed</source>
        <translation>视频打开失败</translation>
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
        <source>%1  %2 fps  %3*%4</source>
        <translation>%1  %2 帧/秒  %3×%4</translation>
    </message>
    <message>
        <source>Record is Finished</source>
        <translation>录像已达最长时间，已停止。</translation>
    </message>
    <message>
        <source>Record File Open Err</source>
        <translation>录像文件无法打开。</translation>
    </message>
    <message>
        <source>Record Unkown Err</source>
        <translation>录像因未知原因停止。</translation>
    </message>
    <message>
        <source>QLinkVideoWnd</source>
        <translation>联动视频</translation>
    </message>
    <message>
        <location filename=""/>
        <source>Link Video List</source>
        <translation>联动视频列表</translation>
    </message>
    <message>
        <location filename=""/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename=""/>
        <source>Max</source>
        <translation>最大化</translation>
    </message>
    <message>
        <location filename=""/>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
</context>
<context>
    <name>QLinkCellBtnMgr</name>
    <message>
        <source>close video</source>
        <translation>关闭视频</translation>
    </message>
</context>
<context>
    <name>QRealPlayBtnMgr</name>
        <message>
            <source>Audio</source>
            <translation>音频</translation>
        </message>
        <message>
            <source>CapturePic</source>
            <translation>抓图</translation>
        </message>
        <message>
            <source>SoundTalk</source>
            <translation>对讲</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>录像</translation>
        </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename=""/>
        <source>Camera link info is delete.</source>
        <translation>摄像机联动信息已删除。</translation>
    </message>
    <message>
        <location filename=""/>
        <source>Camera link info has changed.</source>
        <translation>摄像机联动信息已更改。</translation>
    </message>
</context>
</TS>

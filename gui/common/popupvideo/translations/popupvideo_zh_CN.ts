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
</context>
</TS>

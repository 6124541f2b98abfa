<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>QRealPlayWnd</name>
        <message>
            <source>Up</source>
            <translation>Up</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Down</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Left</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Right</translation>
        </message>
        <message>
            <source>ZoomIn</source>
            <translation>ZoomIn</translation>
        </message>
        <message>
            <source>ZoomOut</source>
            <translation>ZoomOut</translation>
        </message>
        <message>
            <source>FoucusIn</source>
            <translation>FoucusIn</translation>
        </message>
        <message>
            <source>FocusOut</source>
            <translation>FocusOut</translation>
        </message>
        <message>
            <source>ApertureIn</source>
            <translation>ApertureIn</translation>
        </message>
        <message>
            <source>ApertureOut</source>
            <translation>ApertureOut</translation>
        </message>
        <message>
            <source>Step</source>
            <translation>Step</translation>
        </message>
        <message>
            <source>3DSit</source>
            <translation>3DSit</translation>
        </message>
        <message>
            <source>MouseSim</source>
            <translation>MouseSim</translation>
        </message>
</context>
<context>
    <name>GXM::QRealPlayWnd</name>
        <message>
            <source>start </source>
            <translation>start </translation>
        </message>
        <message>
            <source>stop </source>
            <translation>stop </translation>
        </message>
        <message>
            <source>up</source>
            <translation>up</translation>
        </message>
        <message>
            <source>down</source>
            <translation>down</translation>
        </message>
        <message>
            <source>left</source>
            <translation>left</translation>
        </message>
        <message>
            <source>right</source>
            <translation>right</translation>
        </message>
        <message>
            <source>Ptz Direction Operation:</source>
            <translation>Ptz Direction Operation:</translation>
        </message>
        <message>
            <source>start add zoom</source>
            <translation>start add zoom</translation>
        </message>
        <message>
            <source>stop add zoom</source>
            <translation>stop add zoom</translation>
        </message>
        <message>
            <source>start delete zoom</source>
            <translation>start delete zoom</translation>
        </message>
        <message>
            <source>stop delete zoom</source>
            <translation>stop delete zoom</translation>
        </message>
        <message>
            <source>start add focus</source>
            <translation>start add focus</translation>
        </message>
        <message>
            <source>stop add focus</source>
            <translation>stop add focus</translation>
        </message>
        <message>
            <source>start delete focus</source>
            <translation>start delete focus</translation>
        </message>
        <message>
            <source>stop delete focus</source>
            <translation>stop delete focus</translation>
        </message>
        <message>
            <source>start add aperture</source>
            <translation>start add aperture</translation>
        </message>
        <message>
            <source>stop add aperture</source>
            <translation>stop add aperture</translation>
        </message>
        <message>
            <source>start delete aperture</source>
            <translation>start delete aperture</translation>
        </message>
        <message>
            <source>stop delete aperture</source>
            <translation>stop delete aperture</translation>
        </message>
        <message>
            <source>Ptz 3DSite</source>
            <translation>Ptz 3DSite</translation>
        </message>
        <message>
            <source>Ptz MouseSimulate</source>
            <translation>Ptz MouseSimulate</translation>
        </message>
</context>
</TS>

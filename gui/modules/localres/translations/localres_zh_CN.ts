<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GXM::QLocalResMgrCtrl</name>
    <message>
        <source>%1 was copied, but the original could not be deleted. Check its folder's permissions.</source>
        <translation>%1 已复制，但无法删除原文件，请检查其文件夹的权限。</translation>
    </message>
    <message>
        <source>%1 was moved, but the local database still names its old folder.</source>
        <translation>%1 已移动，但本地数据库中仍记录着原来的文件夹。</translation>
    </message>
    <message>
        <source>%1 is outside the pictures and recordings folders and was not deleted.</source>
        <translation>%1 不在抓图和录像文件夹中，未删除。</translation>
    </message>
    <message>
        <source>%1 could not be deleted. Check its folder&apos;s permissions.</source>
        <translation>无法删除 %1，请检查文件夹的权限。</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>%1 exists already.</source>
        <translation>%1 已存在。</translation>
    </message>
    <message>
        <source>%1 is outside the pictures and recordings folders and was not moved.</source>
        <translation>%1 不在抓图和录像文件夹中，未移动。</translation>
    </message>
    <message>
        <source>%1 could not be written. Check the folder and the free space.</source>
        <translation>无法写入 %1，请检查文件夹和剩余空间。</translation>
    </message>
    <message>
        <source>%1 could not be taken out of the local database.</source>
        <translation>无法从本地数据库中移除 %1。</translation>
    </message>
</context>
<context>
    <name>GXM::QResMgrRClickAction</name>
    <message>
        <source>those file %1 is operatoring, please wait!</source>
        <translation>以下文件正在处理中：%1，请稍候再试。</translation>
    </message>
    <message>
        <source>This file is Over Large! Continu or Cancel</source>
        <translation>所选文件过大（20 MB 或以上），是否继续？</translation>
    </message>
    <message>
        <source>Are you sure to delete selected items?</source>
        <translation>确定从磁盘删除选中的文件吗？</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>选择复制或移动到的文件夹</translation>
    </message>
    <message>
        <source>%1 already exists, replace or not?</source>
        <translation>该文件夹中已有 %1，是否替换？</translation>
    </message>
</context>
<context>
    <name>QLocalResMgrCtrl</name>
    <message>
        <source>QLocalResMgrCtrl</source>
        <translation>本地资源</translation>
    </message>
    <message>
        <source>the file is not existed!</source>
        <translation>文件不存在，可能已被移动或删除，或其所在的文件夹未挂载。</translation>
    </message>
    <message>
        <source>No Local picture</source>
        <translation>所选通道在该时间段内没有本地图片。</translation>
    </message>
    <message>
        <source>No Local record</source>
        <translation>所选通道在该时间段内没有本地录像。</translation>
    </message>
</context>
<context>
    <name>GXM::QPicPreviewCtrl</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>没有图片</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>无法显示图片：文件不存在或已损坏。</translation>
    </message>
    <message>
        <source>daily maintain</source>
        <translation>日常维护</translation>
    </message>
    <message>
        <source>ararm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Get picture info failed.</source>
        <translation>获取图片信息失败。</translation>
    </message>
    <message>
        <source>Lenth of resean is 80 character!</source>
        <translation>原因长度不能超过80个字符！</translation>
    </message>
    <message>
        <source>Lenth of remark is 80 character!</source>
        <translation>备注长度不能超过80个字符！</translation>
    </message>
    <message>
        <source>Update picture successfully</source>
        <translation>更新图片成功</translation>
    </message>
    <message>
        <source>Update picture failed</source>
        <translation>更新图片失败</translation>
    </message>
</context>
<context>
    <name>QPicPreviewCtrl</name>
    <message>
        <source>QPicPreviewCtrl</source>
        <translation>图片预览</translation>
    </message>
    <message>
        <source>Picture Info</source>
        <translation>图片信息</translation>
    </message>
    <message>
        <source>DeviceName:</source>
        <translation>设备:</translation>
    </message>
    <message>
        <source>ChannelName:</source>
        <translation>通道:</translation>
    </message>
    <message>
        <source>CatchTime:</source>
        <translation>抓拍时间:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>分辨率:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>原因:</translation>
    </message>
    <message>
        <source>Remark:</source>
        <translation>备注:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>the file is not existed!</source>
        <translation>文件不存在，可能已被移动或删除，或其所在的文件夹未挂载。</translation>
    </message>
</context>
<context>
    <name>QResViewCtrl</name>
    <message>
        <source>QResViewCtrl</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <source>LocalVideo/Pic</source>
        <translation>打开本地文件...</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Pic:</source>
        <translation>图片：</translation>
    </message>
    <message>
        <source>Rec:</source>
        <translation>录像：</translation>
    </message>
</context>
<context>
    <name>GXM::QResViewCtrl</name>
    <message>
        <source>Select a video/pic file</source>
        <translation>选择录像或图片文件</translation>
    </message>
    <message>
        <source>All (*.zav *.hav *.avi *.ts *.bav *.jpg *.bmp);;Video (*.zav *.hav *.avi *.ts *.bav);;Image (*.jpg *.bmp)</source>
        <translation>全部 (*.zav *.hav *.avi *.ts *.bav *.mp4 *.jpg *.JPG *.jpeg *.bmp *.BMP *.png);;录像 (*.zav *.hav *.avi *.ts *.bav *.mp4);;图片 (*.jpg *.JPG *.jpeg *.bmp *.BMP *.png)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Previous</source>
        <translation>上一张</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一张</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>ZoomOut</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Can&apos;t fill in &quot;</source>
        <translation>不能填写 &quot;</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>导出到...</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>移动到...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Open Content</source>
        <translation>打开所在文件夹</translation>
    </message>
    <message>
        <location filename=""/>
        <source>CharacterFont</source>
        <translation>WenQuanYi Micro Hei</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>GXM::QLocalResMgrCtrl</name>
    <message>
        <source>%1 was copied, but the original could not be deleted. Check its folder's permissions.</source>
        <translation>%1 was copied, but the original could not be deleted. Check its folder's permissions.</translation>
    </message>
    <message>
        <source>%1 was moved, but the local database still names its old folder.</source>
        <translation>%1 was moved, but the local database still names its old folder.</translation>
    </message>
    <message>
        <source>%1 is outside the pictures and recordings folders and was not deleted.</source>
        <translation>%1 is outside the pictures and recordings folders and was not deleted.</translation>
    </message>
    <message>
        <source>%1 could not be deleted. Check its folder&apos;s permissions.</source>
        <translation>%1 could not be deleted. Check its folder&apos;s permissions.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 is missing.</translation>
    </message>
    <message>
        <source>%1 exists already.</source>
        <translation>%1 exists already.</translation>
    </message>
    <message>
        <source>%1 is outside the pictures and recordings folders and was not moved.</source>
        <translation>%1 is outside the pictures and recordings folders and was not moved.</translation>
    </message>
    <message>
        <source>%1 could not be written. Check the folder and the free space.</source>
        <translation>%1 could not be written. Check the folder and the free space.</translation>
    </message>
    <message>
        <source>%1 could not be taken out of the local database.</source>
        <translation>%1 could not be taken out of the local database.</translation>
    </message>
</context>
<context>
    <name>GXM::QResMgrRClickAction</name>
    <message>
        <source>those file %1 is operatoring, please wait!</source>
        <translation>Still being worked on:%1. Try again when they are done.</translation>
    </message>
    <message>
        <source>This file is Over Large! Continu or Cancel</source>
        <translation>The selected files are large (20 MB or more). Go on?</translation>
    </message>
    <message>
        <source>Are you sure to delete selected items?</source>
        <translation>Delete the selected files from the disk?</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Choose the folder to copy or move the files to</translation>
    </message>
    <message>
        <source>%1 already exists, replace or not?</source>
        <translation>%1 is already in that folder. Replace it?</translation>
    </message>
</context>
<context>
    <name>QLocalResMgrCtrl</name>
    <message>
        <source>QLocalResMgrCtrl</source>
        <translation>Local resources</translation>
    </message>
    <message>
        <source>the file is not existed!</source>
        <translation>The file is missing. It may have been moved or deleted, or its folder is not mounted.</translation>
    </message>
    <message>
        <source>No Local picture</source>
        <translation>No pictures of the chosen channels in this period.</translation>
    </message>
    <message>
        <source>No Local record</source>
        <translation>No recordings of the chosen channels in this period.</translation>
    </message>
</context>
<context>
    <name>GXM::QPicPreviewCtrl</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>No picture</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>The picture cannot be shown: the file is missing or damaged.</translation>
    </message>
    <message>
        <source>daily maintain</source>
        <translation>daily maintenance</translation>
    </message>
    <message>
        <source>ararm</source>
        <translation>alarm</translation>
    </message>
    <message>
        <source>others</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Get picture info failed.</source>
        <translation>The picture&apos;s record could not be read.</translation>
    </message>
    <message>
        <source>Lenth of resean is 80 character!</source>
        <translation>The reason may hold 80 characters at most!</translation>
    </message>
    <message>
        <source>Lenth of remark is 80 character!</source>
        <translation>The remark may hold 80 characters at most!</translation>
    </message>
    <message>
        <source>Update picture successfully</source>
        <translation>The reason and remark were saved.</translation>
    </message>
    <message>
        <source>Update picture failed</source>
        <translation>The reason and remark could not be saved.</translation>
    </message>
</context>
<context>
    <name>QPicPreviewCtrl</name>
    <message>
        <source>QPicPreviewCtrl</source>
        <translation>Picture preview</translation>
    </message>
    <message>
        <source>Picture Info</source>
        <translation>Picture information</translation>
    </message>
    <message>
        <source>DeviceName:</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>ChannelName:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>CatchTime:</source>
        <translation>Capture time:</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Reason:</translation>
    </message>
    <message>
        <source>Remark:</source>
        <translation>Remark:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>the file is not existed!</source>
        <translation>The file is missing. It may have been moved or deleted, or its folder is not mounted.</translation>
    </message>
</context>
<context>
    <name>QResViewCtrl</name>
    <message>
        <source>QResViewCtrl</source>
        <translation>Thumbnails</translation>
    </message>
    <message>
        <source>LocalVideo/Pic</source>
        <translation>Open a file...</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Pic:</source>
        <translation>Pictures: </translation>
    </message>
    <message>
        <source>Rec:</source>
        <translation>Recordings: </translation>
    </message>
</context>
<context>
    <name>GXM::QResViewCtrl</name>
    <message>
        <source>Select a video/pic file</source>
        <translation>Open a recording or a picture</translation>
    </message>
    <message>
        <source>All (*.zav *.hav *.avi *.ts *.bav *.jpg *.bmp);;Video (*.zav *.hav *.avi *.ts *.bav);;Image (*.jpg *.bmp)</source>
        <translation>Recordings and pictures (*.zav *.hav *.avi *.ts *.bav *.mp4 *.jpg *.JPG *.jpeg *.bmp *.BMP *.png);;Recordings (*.zav *.hav *.avi *.ts *.bav *.mp4);;Pictures (*.jpg *.JPG *.jpeg *.bmp *.BMP *.png)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>ZoomOut</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Can&apos;t fill in &quot;</source>
        <translation>Can&apos;t fill in &quot;</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Export to...</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Move to...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Open Content</source>
        <translation>Open the folder</translation>
    </message>
    <message>
        <location filename=""/>
        <source>CharacterFont</source>
        <translation>DejaVu Sans</translation>
    </message>
</context>
</TS>

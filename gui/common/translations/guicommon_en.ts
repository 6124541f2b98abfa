<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>GXM::QAbsoluteTimeCtrl</name>
        <message>
            <location filename="../QCommonCtrl/QAbsoluteTimeCtrl.cpp" line="80" />
            <source>row%1</source>
            <translation>Row %1</translation>
        </message>
    </context>
    <context>
        <name>GXM::QDeviceTreeCtrl</name>
        <message>
            <location filename="../devicetree/QDeviceTreeCtrl.cpp" line="46" />
            <source>History</source>
            <translation>History</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeBuild.cpp" line="318" />
            <source>Favourite</source>
            <translation>Favourites</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeBuild.cpp" line="244" />
            <source>unknown channel</source>
            <translation>Unknown channel</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeTips.cpp" line="17" />
            <source>Other provider</source>
            <translation>Other provider</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeTips.cpp" line="25" />
            <source>Provider %1</source>
            <translation>Provider %1</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeEdit.cpp" line="0" />
            <source>"&amp;&lt;&gt;' is forbidden!</source>
            <translation>Names cannot contain \ % " &amp; &lt; &gt; or '.</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeEdit.cpp" line="0" />
            <source>favorite name can't be null!</source>
            <translation>The favourite name cannot be empty.</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeEdit.cpp" line="0" />
            <source>The max length of favourate name is 50!</source>
            <translation>A favourite name can have at most 50 characters.</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeEdit.cpp" line="0" />
            <source>Please select a directory</source>
            <translation>Please select a folder.</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeEdit.cpp" line="0" />
            <source>Favourite level limits 10</source>
            <translation>Favourite folders can be at most 10 levels deep.</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeEdit.cpp" line="0" />
            <source>this channel already exit in fold,add failed!</source>
            <translation>This channel is already in the folder; nothing was added.</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeEdit.cpp" line="0" />
            <source>Saving the favourites failed; your changes are kept.</source>
            <translation>Saving the favourites failed; your changes are kept.</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeEdit.cpp" line="0" />
            <source>Do not allow the parent node is moved to the child node below!</source>
            <translation>A folder cannot be moved into its own sub-folder.</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeEdit.cpp" line="0" />
            <source>Can not move to channel node!</source>
            <translation>Items cannot be moved onto a channel.</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeEdit.cpp" line="0" />
            <source>Move failed! This channel has existed!</source>
            <translation>Move failed: the channel is already in that folder.</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeCtrl.cpp" line="0" />
            <source>The file is not a favourites file; the favourites stay as they were.</source>
            <translation>The file is not a favourites file; the favourites stay as they were.</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeCtrl.cpp" line="0" />
            <source>The file is too large for favourites; the favourites stay as they were.</source>
            <translation>The file is too large for favourites; the favourites stay as they were.</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeCtrl.cpp" line="0" />
            <source>The favourites on the server could not be read; the favourites stay as they were.</source>
            <translation>The favourites on the server could not be read; the favourites stay as they were.</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeCtrl.cpp" line="0" />
            <source>The history file could not be read; the history starts empty.</source>
            <translation>The history file could not be read; the history starts empty.</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeCtrl.cpp" line="0" />
            <source>The history file could not be read and was kept as %1; the history starts empty.</source>
            <translation>The history file could not be read and was kept as %1; the history starts empty.</translation>
        </message>
    </context>
    <context>
        <name>GXM::QFavouriteAddDirWnd</name>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>QFavouriteAddDirWnd</source>
            <translation>Create Folder</translation>
        </message>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>Create Folder</source>
            <translation>Create Folder</translation>
        </message>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>Folder Title</source>
            <translation>Folder Title</translation>
        </message>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>Create Location</source>
            <translation>Create Location</translation>
        </message>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>GXM::QFavouriteAddWnd</name>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>Add To Favourite</source>
            <translation>Add To Favourite</translation>
        </message>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>Add Favourite</source>
            <translation>Add Favourite</translation>
        </message>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>Add Location:</source>
            <translation>Add Location:</translation>
        </message>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>Create Folder</source>
            <translation>Create Folder</translation>
        </message>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>QTreeSearch</name>
        <message>
            <location filename="../devicetree/QTreeSearch.cpp" />
            <source>Input Search Context</source>
            <translation>Search by name or pinyin</translation>
        </message>
        <message>
            <location filename="../devicetree/QTreeSearch.cpp" />
            <source>Search</source>
            <translation>Search</translation>
        </message>
        <message>
            <location filename="../devicetree/QTreeSearch.cpp" />
            <source>QTreeSearch</source>
            <translation>Search</translation>
        </message>
    </context>
    <context>
        <name>QDeviceTreeWnd</name>
        <message>
            <location filename="../devicetree/QDeviceTreeWnd.cpp" />
            <source>QDeviceTreeWnd</source>
            <translation>Device tree</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeWnd.cpp" />
            <source>Please select a directory</source>
            <translation>Select a favourites folder first.</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeWnd.cpp" />
            <source>Node has child, delete or not</source>
            <translation>This item holds other items. Delete it with everything in it?</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeWnd.cpp" />
            <source>New change, do you want to quit save!</source>
            <translation>The favourites have unsaved changes. Drop them and reload the saved favourites?</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeWnd.cpp" />
            <source>Some contents have not been saved. These contents may become lost after the search operation. Are you sure to search now?</source>
            <translation>Some changes are not saved and will be lost by the search. Search now?</translation>
        </message>
    </context>
    <context>
        <name>QFavouriteBtnWnd</name>
        <message>
            <location filename="../devicetree/QTreeBtnWnd.cpp" />
            <source>QFavouriteBtnWnd</source>
            <translation>Favourites tools</translation>
        </message>
    </context>
    <context>
        <name>QHistoryBtnWnd</name>
        <message>
            <location filename="../devicetree/QTreeBtnWnd.cpp" />
            <source>QHistoryBtnWnd</source>
            <translation>History tools</translation>
        </message>
    </context>
    <context>
        <name>QBtnMgr</name>
        <message>
            <location filename="../QCommonCtrl/QBtnMgr.cpp" line="19" />
            <source>QBtnMgr</source>
            <translation>Buttons</translation>
        </message>
    </context>
    <context>
        <name>QCalendarCtrl</name>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="118" />
            <source>Sun</source>
            <translation>Sun</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="119" />
            <source>Mon</source>
            <translation>Mon</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="120" />
            <source>Tue</source>
            <translation>Tue</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="121" />
            <source>Wed</source>
            <translation>Wed</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="122" />
            <source>Thu</source>
            <translation>Thu</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="123" />
            <source>Fri</source>
            <translation>Fri</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="124" />
            <source>Sat</source>
            <translation>Sat</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="155" />
            <source>Jan</source>
            <translation>Jan</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="155" />
            <source>Feb</source>
            <translation>Feb</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="156" />
            <source>Mar</source>
            <translation>Mar</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="156" />
            <source>Apr</source>
            <translation>Apr</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="157" />
            <source>May</source>
            <translation>May</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="157" />
            <source>Jun</source>
            <translation>Jun</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="158" />
            <source>Jul</source>
            <translation>Jul</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="158" />
            <source>Aug</source>
            <translation>Aug</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="159" />
            <source>Sep</source>
            <translation>Sep</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="159" />
            <source>Oct</source>
            <translation>Oct</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="160" />
            <source>Nov</source>
            <translation>Nov</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="160" />
            <source>Dec</source>
            <translation>Dec</translation>
        </message>
    </context>
    <context>
        <name>QCustomSplitDlg</name>
        <message>
            <location filename="../smartwnd/QCustomSplitDlg.cpp" line="70" />
            <source>QCustomSplitDlg</source>
            <translation>Custom split</translation>
        </message>
        <message>
            <location filename="../smartwnd/QCustomSplitDlg.cpp" line="95" />
            <source>Row</source>
            <translation>Row</translation>
        </message>
        <message>
            <location filename="../smartwnd/QCustomSplitDlg.cpp" line="102" />
            <source>Col</source>
            <translation>Col</translation>
        </message>
        <message>
            <location filename="../smartwnd/QCustomSplitDlg.cpp" line="144" />
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <location filename="../smartwnd/QCustomSplitDlg.cpp" line="147" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../smartwnd/QCustomSplitDlg.cpp" line="331" />
            <source>The layouts could not be saved.</source>
            <translation>The layouts could not be saved.</translation>
        </message>
    </context>
    <context>
        <name>QMessageBoxEx</name>
        <message>
            <location filename="../QMessageBoxEx.cpp" line="106" />
            <source>QMessageBoxEx</source>
            <translation>Notice</translation>
        </message>
        <message>
            <location filename="../QMessageBoxEx.cpp" line="107" />
            <source>Notice</source>
            <translation>Notice</translation>
        </message>
        <message>
            <location filename="../QMessageBoxEx.cpp" line="110" />
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <location filename="../QMessageBoxEx.cpp" line="111" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>QNotifyDlg</name>
        <message>
            <location filename="../QNotifyDlg.cpp" line="35" />
            <source>QNotifyDlg</source>
            <translation>Notice</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>SaveCruiseFailed,the size of cruise is the max</source>
            <translation>The cruise could not be saved: the camera holds no more cruise data.</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>please input Err_DevCtree_Err_SaveCruiseSucceed!</source>
            <translation>The cruise is saved.</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseTabwndDlg.cpp" line="1" />
            <source>Cruise num cannot more than %1!</source>
            <translation>A camera keeps at most %1 cruises; delete one before adding another.</translation>
        </message>
        <message>
            <location filename="../devicetree/QTreeBtnWnd.cpp" />
            <source>New Directory</source>
            <translation>New folder</translation>
        </message>
        <message>
            <location filename="../devicetree/QTreeBtnWnd.cpp" />
            <source>New Direcrtory</source>
            <translation>New folder</translation>
        </message>
        <message>
            <location filename="../devicetree/QTreeBtnWnd.cpp" />
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <location filename="../devicetree/QTreeBtnWnd.cpp" />
            <source>Refresh</source>
            <translation>Reload</translation>
        </message>
        <message>
            <location filename="../PixmapButtonEx.cpp" line="34" />
            <location filename="../smartwnd/QSmartWndVideo.cpp" line="13" />
            <source>CharacterFont</source>
            <translation>DejaVu Sans</translation>
        </message>
        <message>
            <location filename="../QCommon.cpp" line="65" />
            <source>STR_ALARM_UNKNOWN</source>
            <translation>Unknown alarm</translation>
        </message>
        <message>
            <location filename="../QCommon.cpp" line="68" />
            <source>Wanted car alarm</source>
            <translation>Wanted car alarm</translation>
        </message>
        <message>
            <location filename="../QCommon.cpp" line="80" />
            <source>STR_ERROR_UNKNOWN[ %1]</source>
            <translation>Unknown error [ %1]</translation>
        </message>
        <message>
            <location filename="../QCommon.cpp" line="245" />
            <source>occur</source>
            <translation>Occur</translation>
        </message>
        <message>
            <location filename="../QCommon.cpp" line="247" />
            <source>disappear</source>
            <translation>Disappear</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/CExcelExporter.cpp" line="83" />
            <source>Save File</source>
            <translation>Save File</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/CExcelExporter.cpp" line="84" />
            <source>EXCEL File (*.xls)</source>
            <translation>EXCEL File (*.xls)</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QPlaybackProgressBarInput.cpp" line="118" />
            <source>Operator:</source>
            <translation>Operator:</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QPlaybackProgressBarInput.cpp" line="119" />
            <source>operatorIP:</source>
            <translation>Operator IP:</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QPlaybackProgressBarInput.cpp" line="120" />
            <source>reason:</source>
            <translation>Reason:</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QTimeInputDlg.cpp" line="67" />
            <source>begin time</source>
            <translation>Begin time</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QTimeInputDlg.cpp" line="67" />
            <source>end time</source>
            <translation>End time</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QTimeInputDlg.cpp" line="68" />
            <source>task name</source>
            <translation>Task name</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QTimeInputDlg.cpp" line="68" />
            <source>operator</source>
            <translation>Operator</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QTimeInputTableView.cpp" line="39" />
            <source>add task</source>
            <translation>Add task</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QTimeInputTableView.cpp" line="41" />
            <source>delete task</source>
            <translation>Delete task</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="9" />
            <source>video lost</source>
            <translation>Video lost</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="10" />
            <source>external alarm</source>
            <translation>External alarm</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="11" />
            <source>motion detect</source>
            <translation>Motion detect</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="12" />
            <source>video shelter</source>
            <translation>Video shelter</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="13" />
            <source>disk full</source>
            <translation>Disk full</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="14" />
            <source>disk fault</source>
            <translation>Disk fault</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="15" />
            <source>gps</source>
            <translation>Gps</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="16" />
            <source>channel disconnected</source>
            <translation>Channel disconnected</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="17" />
            <source>device disconnected</source>
            <translation>Device disconnected</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="18" />
            <source>force card opendoor</source>
            <translation>Force card opendoor</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="19" />
            <source>valid password opendoor</source>
            <translation>Valid password opendoor</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="20" />
            <source>invalid password opendoor</source>
            <translation>Invalid password opendoor</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="21" />
            <source>force password opendoor</source>
            <translation>Force password opendoor</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="22" />
            <source>fingerprint opendoor</source>
            <translation>Fingerprint opendoor</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="23" />
            <source>invalid fingerprint opendoor</source>
            <translation>Invalid fingerprint opendoor</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="24" />
            <source>force fingerprint opendoor</source>
            <translation>Force fingerprint opendoor</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="25" />
            <source>valid card read</source>
            <translation>Valid card read</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="26" />
            <source>invalid card read</source>
            <translation>Invalid card read</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="27" />
            <source>door magnetic error</source>
            <translation>Door magnetic error</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="28" />
            <source>door break</source>
            <translation>Door break</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="29" />
            <source>door abnormal closed</source>
            <translation>Door abnormal closed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="30" />
            <source>door normal closed</source>
            <translation>Door normal closed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="31" />
            <source>door open</source>
            <translation>Door open</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="32" />
            <source>inspection timeout</source>
            <translation>Inspection timeout</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="33" />
            <source>door open overtime1</source>
            <translation>Door open overtime1</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="34" />
            <source>door open overtime2</source>
            <translation>Door open overtime2</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="35" />
            <source>door open overtime3</source>
            <translation>Door open overtime3</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="36" />
            <source>door open overtime4</source>
            <translation>Door open overtime4</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="37" />
            <source>door open overtime5</source>
            <translation>Door open overtime5</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="38" />
            <source>control alert</source>
            <translation>Control alert</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="39" />
            <source>fire alarm</source>
            <translation>Fire alarm</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="40" />
            <source>zone disabled</source>
            <translation>Zone disabled</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="41" />
            <source>empty of battery</source>
            <translation>Empty of battery</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="42" />
            <source>Power Off</source>
            <translation>Power Off</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="1" />
            <source>device fault</source>
            <translation>Device fault</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="43" />
            <source>cross line detection</source>
            <translation>Cross line detection</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="44" />
            <source>cross region detection</source>
            <translation>Cross region detection</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="45" />
            <source>paste detection</source>
            <translation>Paste detection</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="46" />
            <source>left detection</source>
            <translation>Left detection</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="47" />
            <source>stay detection</source>
            <translation>Stay detection</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="48" />
            <source>wander detection</source>
            <translation>Wander detection</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="49" />
            <source>preservation</source>
            <translation>Preservation</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="50" />
            <source>move detection</source>
            <translation>Move detection</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="51" />
            <source>rioter detection</source>
            <translation>Rioter detection</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="52" />
            <source>fight detection</source>
            <translation>Fight detection</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="53" />
            <source>video abnormal detection</source>
            <translation>Video abnormal detection</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="54" />
            <source>face detect</source>
            <translation>Face detect</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="1" />
            <source>vehicle pass detection</source>
            <translation>Vehicle passing</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="55" />
            <source>abnormal run detection</source>
            <translation>Abnormal run detection</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="56" />
            <source>retrograde detection</source>
            <translation>Retrograde detection</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="57" />
            <source>taken away detection</source>
            <translation>Taken away detection</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="58" />
            <source>parking detection</source>
            <translation>Parking detection</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="1" />
            <source>face recognition</source>
            <translation>Face recognition</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="59" />
            <source>local alarm</source>
            <translation>Local alarm</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="60" />
            <source>prison errise detection</source>
            <translation>Prison errise detection</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="61" />
            <source>cross fence detection</source>
            <translation>Cross fence detection</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="62" />
            <source>STR_ALARM_SCS_INFRARED</source>
            <translation>Infrared</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="63" />
            <source>STR_ALARM_SCS_SMOKE</source>
            <translation>Smoke</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="64" />
            <source>STR_ALARM_SCS_WATER</source>
            <translation>Water</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="65" />
            <source>STR_ALARM_SCS_COMPRESSOR</source>
            <translation>Compressor</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="66" />
            <source>STR_ALARM_SCS_OVERLOAD</source>
            <translation>Overload</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="67" />
            <source>STR_ALARM_SCS_BUS_ANOMALY</source>
            <translation>Bus anomaly</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="68" />
            <source>STR_ALARM_SCS_LIFE</source>
            <translation>Life</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="69" />
            <source>STR_ALARM_SCS_SOUND</source>
            <translation>Sound</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="70" />
            <source>STR_ALARM_SCS_TIME</source>
            <translation>Time</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="71" />
            <source>STR_ALARM_SCS_FLOW_LOSS</source>
            <translation>Flow loss</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="72" />
            <source>STR_ALARM_SCS_FUSING</source>
            <translation>Fusing</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="73" />
            <source>STR_ALARM_SCS_BROWN_OUT</source>
            <translation>Brown out</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="74" />
            <source>STR_ALARM_SCS_LEAKING</source>
            <translation>Leaking</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="75" />
            <source>STR_ALARM_SCS_JAM_UP</source>
            <translation>Jam up</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="76" />
            <source>STR_ALARM_SCS_TIME_OUT</source>
            <translation>Time out</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="77" />
            <source>STR_ALARM_SCS_REVERSE_ORDER</source>
            <translation>Reverse order</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="78" />
            <source>STR_ALARM_SCS_NETWROK_FAILURE</source>
            <translation>Netwrok failure</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="79" />
            <source>STR_ALARM_SCS_UNIT_CODE_LOSE</source>
            <translation>Unit code lose</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="80" />
            <source>STR_ALARM_SCS_UNIT_CODE_DISMATCH</source>
            <translation>Unit code dismatch</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="81" />
            <source>STR_ALARM_SCS_FAULT</source>
            <translation>Fault</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="82" />
            <source>STR_ALARM_SCS_UNKNOWN</source>
            <translation>Unknown</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="83" />
            <source>STR_ALARM_SCS_CUSTOM</source>
            <translation>Custom</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="84" />
            <source>STR_ALARM_SCS_NOPERMISSION</source>
            <translation>Nopermission</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="85" />
            <source>STR_ALARM_SCS_INFRARED_DOUBLE</source>
            <translation>Infrared double</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="86" />
            <source>STR_ALARM_SCS_ELECTRONIC_FENCE</source>
            <translation>Electronic fence</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="87" />
            <source>STR_ALARM_SCS_UPS_MAINS</source>
            <translation>Ups mains</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="88" />
            <source>STR_ALARM_SCS_UPS_BATTERY</source>
            <translation>Ups battery</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="89" />
            <source>STR_ALARM_SCS_UPS_POWER_SUPPLY</source>
            <translation>Ups power supply</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="90" />
            <source>STR_ALARM_SCS_UPS_RUN_STATE</source>
            <translation>Ups run state</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="91" />
            <source>STR_ALARM_SCS_UPS_LINE_STYLE</source>
            <translation>Ups line style</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="92" />
            <source>STR_ALARM_SCS_XC</source>
            <translation>Xc</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="93" />
            <source>STR_ALARM_SCS_DRQ</source>
            <translation>Drq</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="94" />
            <source>STR_ALARM_SCS_GLDZ</source>
            <translation>Gldz</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="95" />
            <source>STR_ALARM_SCS_JDDZ</source>
            <translation>Jddz</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="96" />
            <source>STR_ALARM_SCS_DOOR_SWITCH</source>
            <translation>Door switch</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="97" />
            <source>STR_ALARM_SCS_UPS_SWITCH</source>
            <translation>Ups switch</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="98" />
            <source>STR_ALARM_SCS_DBCB_SWITCH</source>
            <translation>Dbcb switch</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="99" />
            <source>STR_ALARM_SCS_ACDT_SWITCH</source>
            <translation>Acdt switch</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="100" />
            <source>STR_ALARM_SCS_DTPW_SWITCH</source>
            <translation>Dtpw switch</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="101" />
            <source>STR_ALARM_SCS_LIGHT_SWITCH</source>
            <translation>Light switch</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="102" />
            <source>STR_ALARM_SCS_FAN_SWITCH</source>
            <translation>Fan switch</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="103" />
            <source>STR_ALARM_SCS_PUMP_SWITCH</source>
            <translation>Pump switch</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="104" />
            <source>STR_ALARM_SCS_BREAKER_SWITCH</source>
            <translation>Breaker switch</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="105" />
            <source>STR_ALARM_SCS_RELAY_SWITCH</source>
            <translation>Relay switch</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="106" />
            <source>STR_ALARM_SCS_METER_SWITCH</source>
            <translation>Meter switch</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="107" />
            <source>STR_ALARM_SCS_TRANSFORMER_SWITCH</source>
            <translation>Transformer switch</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="108" />
            <source>STR_ALARM_SCS_SENSOR_SWITCH</source>
            <translation>Sensor switch</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="109" />
            <source>STR_ALARM_SCS_RECTIFIER_SWITCH</source>
            <translation>Rectifier switch</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="110" />
            <source>STR_ALARM_SCS_INVERTER_SWITCH</source>
            <translation>Inverter switch</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="111" />
            <source>STR_ALARM_SCS_PRESSURE_SWITCH</source>
            <translation>Pressure switch</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="112" />
            <source>STR_ALARM_SCS_SHUTDOWN_SWITCH</source>
            <translation>Shutdown switch</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="113" />
            <source>STR_ALARM_SCS_WHISTLE_SWITCH</source>
            <translation>Whistle switch</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="114" />
            <source>STR_ALARM_SCS_TEMPERATURE</source>
            <translation>Temperature</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="115" />
            <source>STR_ALARM_SCS_HUMIDITY</source>
            <translation>Humidity</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="116" />
            <source>STR_ALARM_SCS_CONCENTRATION</source>
            <translation>Concentration</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="117" />
            <source>STR_ALARM_SCS_WIND</source>
            <translation>Wind</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="118" />
            <source>STR_ALARM_SCS_VOLUME</source>
            <translation>Volume</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="119" />
            <source>STR_ALARM_SCS_VOLTAGE</source>
            <translation>Voltage</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="120" />
            <source>STR_ALARM_SCS_ELECTRICITY</source>
            <translation>Electricity</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="121" />
            <source>STR_ALARM_SCS_CAPACITANCE</source>
            <translation>Capacitance</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="122" />
            <source>STR_ALARM_SCS_RESISTANCE</source>
            <translation>Resistance</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="123" />
            <source>STR_ALARM_SCS_CONDUCTANCE</source>
            <translation>Conductance</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="124" />
            <source>STR_ALARM_SCS_INDUCTANCE</source>
            <translation>Inductance</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="125" />
            <source>STR_ALARM_SCS_CHARGE</source>
            <translation>Charge</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="126" />
            <source>STR_ALARM_SCS_FREQUENCY</source>
            <translation>Frequency</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="127" />
            <source>STR_ALARM_SCS_LIGHT_INTENSITY</source>
            <translation>Light intensity</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="128" />
            <source>STR_ALARM_SCS_PRESS</source>
            <translation>Press</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="129" />
            <source>STR_ALARM_SCS_PRESSURE</source>
            <translation>Pressure</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="130" />
            <source>STR_ALARM_SCS_HEAT_TRANSFER</source>
            <translation>Heat transfer</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="131" />
            <source>STR_ALARM_SCS_THERMAL_CONDUCTIVITY</source>
            <translation>Thermal conductivity</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="132" />
            <source>STR_ALARM_SCS_VOLUME_HEAT</source>
            <translation>Volume heat</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="133" />
            <source>STR_ALARM_SCS_HOT_WORK</source>
            <translation>Hot work</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="134" />
            <source>STR_ALARM_SCS_POWER</source>
            <translation>Power</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="135" />
            <source>STR_ALARM_SCS_PERMEABILITY</source>
            <translation>Permeability</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="136" />
            <source>STR_ALARM_SCS_PROPERTION</source>
            <translation>Propertion</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="137" />
            <source>STR_ALARM_SCS_ENERGY</source>
            <translation>Energy</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="138" />
            <source>ALARM_VOICE_EXCEPTION</source>
            <translation>Voice exception</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="143" />
            <source>RWSDK_RET_SERIALIZE_PDU_FAILED</source>
            <translation>Serialize pdu failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="144" />
            <source>RWSDK_RET_SENDDATA_FAILED</source>
            <translation>Senddata failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="145" />
            <source>RWSDK_RET_NET_CONNECT_FAILED</source>
            <translation>Net connect failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="146" />
            <source>RWSDK_RET_ALREADY_LOGIN</source>
            <translation>Already login</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="147" />
            <source>RWSDK_RET_ALREADY_LOGOUT</source>
            <translation>Already logout</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="148" />
            <source>RWSDK_RET_SERIALIZE_XML_FAILED</source>
            <translation>Serialize xml failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="149" />
            <source>RWSDK_RET_NODE_NO_RIGHT</source>
            <translation>Node no right</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="150" />
            <source>RWSDK_RET_UNKNOW_DEVICE</source>
            <translation>Unknown device</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="151" />
            <source>RWSDK_RET_UNKNOW_CHANNEL</source>
            <translation>Unknown channel</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="152" />
            <source>RWSDK_RET_DEVICE_OFFLINE</source>
            <translation>Device offline</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="153" />
            <source>RWSDK_RET_RTSP_CONNECT_FAILED</source>
            <translation>Rtsp connect failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="154" />
            <source>RWSDK_RET_RTP_LISTEN_FAILED</source>
            <translation>Rtp listen failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="155" />
            <source>RWSDK_RET_RTP_CONNECT_FAILED</source>
            <translation>Rtp connect failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="156" />
            <source>RWSDK_RET_PARSE_TRANSPORT_FAILED</source>
            <translation>Parse transport failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="157" />
            <source>RWSDK_RET_ALREADY_CANCELED</source>
            <translation>Already canceled</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="158" />
            <source>RWSDK_RET_UNKNOWN_SESSION</source>
            <translation>Unknown session</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="159" />
            <source>RWSDK_RET_TALK_INNVALIDPARAM</source>
            <translation>Talk innvalidparam</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="160" />
            <source>RWSDK_RET_TALK_NOT_SUPPORT</source>
            <translation>Talk not support</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="161" />
            <source>RWSDK_RET_DMSSESSION_NOT_FOUND</source>
            <translation>Dmssession not found</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="162" />
            <source>RWSDK_RET_ADSSESSION_NOT_FOUND</source>
            <translation>Adssession not found</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="163" />
            <source>RWSDK_RET_ADSSESSION_NOT_LOGIN</source>
            <translation>Adssession not login</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="164" />
            <source>RWSDK_RET_DATABASE_NO_RECORD</source>
            <translation>Database no record</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="165" />
            <source>RWSDK_RET_ALARMTYPE_NOT_MATCH</source>
            <translation>Alarmtype not match</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="166" />
            <source>RWSDK_RET_PLAYBACK_SESSION_NOT_FOUND</source>
            <translation>Playback session not found</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="167" />
            <source>RWSDK_RET_PLAYBACK_UNKNOW_PLAYTYPE</source>
            <translation>Playback unknow playtype</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="168" />
            <source>RWSDK_RET_PLAYBACK_NETSDK_SEEK_FAIL</source>
            <translation>Playback netsdk seek fail</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="169" />
            <source>RWSDK_RET_PLAYBACK_SEEK_SIZE_ERROR</source>
            <translation>Playback seek size error</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="170" />
            <source>RWSDK_RET_PLAYBACK_SEEK_TIME_ERROR</source>
            <translation>Playback seek time error</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="171" />
            <source>RWSDK_RET_PLAYBACK_DEVICE_NOT_FOUND</source>
            <translation>Playback device not found</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="172" />
            <source>RWSDK_RET_PLAYBACK_PLAY_REPEAT</source>
            <translation>Playback play repeat</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="173" />
            <source>RWSDK_RET_INVALID_CONFIGTYPE</source>
            <translation>Invalid configtype</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="174" />
            <source>RWSDK_RET_UNSUPPORTED_STREAM</source>
            <translation>Unsupported stream</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="175" />
            <source>RWSDK_RET_PLAYBACK_NOTFIND_DEV</source>
            <translation>Playback notfind dev</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="176" />
            <source>RWSDK_RET_PLAYBACK_PARAM</source>
            <translation>Playback param</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="177" />
            <source>RWSDK_RET_PLAYBACK_PARAM_CAMERA</source>
            <translation>Playback param camera</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="178" />
            <source>RWSDK_RET_FTPSERVER_NOT_FIND</source>
            <translation>Ftpserver not find</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="179" />
            <source>RWSDK_RET_FTPCURL_ERROR</source>
            <translation>Ftpcurl error</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="180" />
            <source>RWSDK_RET_FTPCURL_LOCALFILE_NOT_OPEN</source>
            <translation>Ftpcurl localfile not open</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="181" />
            <source>RWSDK_RET_FTPCURL_LOCALFILE_NOT_READ</source>
            <translation>Ftpcurl localfile not read</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="182" />
            <source>RWSDK_RET_FTPCURL_FTPFILE_ERROR</source>
            <translation>Ftpcurl ftpfile error</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="183" />
            <source>RWSDK_RET_FTPCURL_FREE_ERROR</source>
            <translation>Ftpcurl free error</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="184" />
            <source>RWSDK_RET_PCS_ERROR</source>
            <translation>Pcs error</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="185" />
            <source>RWSDK_RET_PES_ERROR</source>
            <translation>Pes error</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="186" />
            <source>RWSDK_RET_PES_NOT_LOGIN</source>
            <translation>Pes not login</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="187" />
            <source>RWSDK_RET_PES_ENCODE_AHSOTCMD_FAILED</source>
            <translation>Pes encode ahsotcmd failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="188" />
            <source>RWSDK_RET_PES_ENCODE_DCTRL_FAILED</source>
            <translation>Pes encode dctrl failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="189" />
            <source>RWSDK_RET_PES_ENCODE_PGRID_FAILED</source>
            <translation>Pes encode pgrid failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="190" />
            <source>RWSDK_RET_CHANNEL_EMPTY</source>
            <translation>Channel empty</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="191" />
            <source>RWSDK_RET_MSG_EMPTY</source>
            <translation>Msg empty</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="192" />
            <source>RWSDK_RET_MSG_INVALID_CMD</source>
            <translation>Msg invalid cmd</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="193" />
            <source>RWSDK_RET_DECODE_PDU_FAILED</source>
            <translation>Decode pdu failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="194" />
            <source>RWSDK_RET_SENDDATA_EMPTY</source>
            <translation>Senddata empty</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="195" />
            <source>RWSDK_RET_PESSESSION_NOT_FOUND</source>
            <translation>Pessession not found</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="196" />
            <source>RWSDK_RET_ALARMREPORT_NEW_FAILED</source>
            <translation>Alarmreport new failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="197" />
            <source>RWSDK_RET_PCS_NOT_LOGIN</source>
            <translation>Pcs not login</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="198" />
            <source>RWSDK_RET_RTSPMDL_NOT_FIND</source>
            <translation>Rtspmdl not find</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="199" />
            <source>RWSDK_RET_RTSPMSG_INVALID_CMD</source>
            <translation>Rtspmsg invalid cmd</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="200" />
            <source>RWSDK_RET_LOAD_XML</source>
            <translation>Load xml</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="201" />
            <source>RWSDK_RET_CONFIGEX_LOGIN_FAIL</source>
            <translation>Configex login fail</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="202" />
            <source>RWSDK_RET_CONFIGEX_LOGINOUT_FAIL</source>
            <translation>Configex loginout fail</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="203" />
            <source>RWSDK_RET_NETSDK_ERROR</source>
            <translation>Netsdk error</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="204" />
            <source>RWSDK_RET_DEVCONFIG_STRUCT_UNABLE_OPERATOR</source>
            <translation>Devconfig struct unable operator</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="205" />
            <source>RWSDK_RET_LOCAL_INVALID_USERNAME</source>
            <translation>Local invalid username</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="206" />
            <source>RWSDK_RET_LOCAL_INVALID_PASSWORD</source>
            <translation>Local invalid password</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="207" />
            <source>RWSDK_RET_CMS_RET_ERROR</source>
            <translation>Cms ret error</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="208" />
            <source>RWSDK_RET_DMS_RET_ERROR</source>
            <translation>Dms ret error</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="209" />
            <source>RWSDK_RET_PCS_RET_ERROR</source>
            <translation>Pcs ret error</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="210" />
            <source>RWSDK_RET_RTSP_RET_ERROR</source>
            <translation>Rtsp ret error</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="211" />
            <source>RWSDK_RET_ADSCOMFIRM_FAIL</source>
            <translation>Adscomfirm fail</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="212" />
            <source>RWSDK_RET_CMS_ERR_NOT_FOUND</source>
            <translation>Cms err not found</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="213" />
            <source>RWSDK_RET_NO_FOUND_MGW</source>
            <translation>No found mgw</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="214" />
            <source>RWSDK_RET_ALARM_TRANSFER_FAILED</source>
            <translation>Alarm transfer failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="215" />
            <source>SERVER_RET_CMS_ERR_QUERY_PU_SUCCESS</source>
            <translation>CMS: Query pu success</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="216" />
            <source>SERVER_RET_CMS_ERR_QUERY_CENTER_SUCCESS</source>
            <translation>CMS: Query center success</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="217" />
            <source>SERVER_RET_CMS_ERR_NO_USER_ID</source>
            <translation>CMS: No user id</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="218" />
            <source>SERVER_RET_CMS_ERR_NO_USER_NAME_TO_ID</source>
            <translation>CMS: No user name to id</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="219" />
            <source>SERVER_RET_CMS_ERR_NO_USER_NAME</source>
            <translation>CMS: No user name</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="220" />
            <source>SERVER_RET_CMS_ERR_PASSWORD_INVALID</source>
            <translation>CMS: Password invalid</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="221" />
            <source>SERVER_RET_CMS_ERR_INVALID_USER_ID</source>
            <translation>CMS: Invalid user id</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="222" />
            <source>SERVER_RET_CMS_ERR_USER_LOCKED</source>
            <translation>CMS: User locked</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="223" />
            <source>SERVER_RET_CMS_ERR_SESSION_EXIST</source>
            <translation>CMS: Session exist</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="224" />
            <source>SERVER_RET_CMS_ERR_NO_SESSION</source>
            <translation>CMS: No session</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="225" />
            <source>SERVER_RET_CMS_ERR_REACH_SESSION_LIMIT</source>
            <translation>CMS: Reach session limit</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="226" />
            <source>SERVER_RET_CMS_ERR_SERVER_REGISTERED</source>
            <translation>CMS: Server registered</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="227" />
            <source>SERVER_RET_CMS_ERR_SERVER_NOT_REGISTER</source>
            <translation>CMS: Server not register</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="228" />
            <source>SERVER_RET_CMS_ERR_INVALID_CAMERA_ID</source>
            <translation>CMS: Invalid camera id</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="229" />
            <source>SERVER_RET_CMS_ERR_NO_DEVICE</source>
            <translation>CMS: No device</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="230" />
            <source>SERVER_RET_CMS_ERR_MEDIA_SESSION_EXIST</source>
            <translation>CMS: Media session exist</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="231" />
            <source>SERVER_RET_CMS_ERR_GRANT_SESSION_EXIST</source>
            <translation>CMS: Grant session exist</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="232" />
            <source>SERVER_RET_CMS_ERR_NO_CAMERA_ROW</source>
            <translation>CMS: No camera row</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="233" />
            <source>SERVER_RET_CMS_ERR_UNKNOWN_TYPE</source>
            <translation>CMS: Unknown type</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="234" />
            <source>SERVER_RET_CMS_ERR_TOO_MANY_GROUP_COUNT</source>
            <translation>CMS: Too many group count</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="235" />
            <source>SERVER_RET_CMS_ERR_TOO_MANY</source>
            <translation>CMS: Too many</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="236" />
            <source>SERVER_RET_CMS_ERR_EXIST_HIGH_USER</source>
            <translation>CMS: Exist high user</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="237" />
            <source>SERVER_RET_CMS_ERR_USER_TIMEOUT</source>
            <translation>CMS: User timeout</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="238" />
            <source>SERVER_RET_CMS_ERR_INVALID_MAC_ADDR</source>
            <translation>CMS: Invalid mac addr</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="239" />
            <source>SERVER_RET_CMS_ERR_UNAUTHORIZED</source>
            <translation>CMS: Unauthorized</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="240" />
            <source>SERVER_RET_CMS_ERR_NO_CONNECTION</source>
            <translation>CMS: No connection</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="241" />
            <source>SERVER_RET_CMS_ERR_INVALID_SERVER</source>
            <translation>CMS: Invalid server</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="242" />
            <source>SERVER_RET_CMS_ERR_NO_DOMAIN</source>
            <translation>CMS: No domain</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="243" />
            <source>SERVER_RET_CMS_ERR_NO_SERVER_BEAN</source>
            <translation>CMS: No server bean</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="244" />
            <source>SERVER_RET_CMS_ERR_NO_MTS_TO_USE</source>
            <translation>CMS: No mts to use</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="245" />
            <source>SERVER_RET_CMS_ERR_SESSION_DELETE</source>
            <translation>CMS: Session delete</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="246" />
            <source>SERVER_RET_CMS_ERR_SERVER_RECONNECT</source>
            <translation>CMS: Server reconnect</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="247" />
            <source>SERVER_RET_CMS_ERR_ADD_CAMERA_FAILED</source>
            <translation>CMS: Add camera failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="248" />
            <source>SERVER_RET_CMS_ERR_ADD_CLIENT_FAILED</source>
            <translation>CMS: Add client failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="249" />
            <source>SERVER_RET_CMS_ERR_DATABASE_ACCESS_FAILED</source>
            <translation>CMS: Database access failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="250" />
            <source>SERVER_RET_CMS_ERR_DATABASE_NO_RECORD</source>
            <translation>CMS: Database no record</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="251" />
            <source>SERVER_RET_CMS_ERR_DATA_TOO_LONG</source>
            <translation>CMS: Data too long</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="252" />
            <source>SERVER_RET_CMS_ERR_NO_GROUPS_OF_USER</source>
            <translation>CMS: No groups of user</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="253" />
            <source>SERVER_RET_CMS_ERR_QUERY_RECORD_FAILED</source>
            <translation>CMS: Query record failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="254" />
            <source>SERVER_RET_CMS_ERR_OTHER_USER_PLAYBACK</source>
            <translation>CMS: Other user playback</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="255" />
            <source>SERVER_RET_CMS_ERR_REACH_PU_PLAYBACK_LIMIT</source>
            <translation>CMS: Reach pu playback limit</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="256" />
            <source>SERVER_RET_CMS_ERR_NO_DMS_TO_USE</source>
            <translation>CMS: No dms to use</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="257" />
            <source>SERVER_RET_CMS_ERR_DEV_GRANT_CHANGED</source>
            <translation>CMS: Dev grant changed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="258" />
            <source>SERVER_RET_CMS_ERR_ADD_DVR_FAILED</source>
            <translation>CMS: Add dvr failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="259" />
            <source>SERVER_RET_CMS_ERR_GRANT_FAILED</source>
            <translation>CMS: Grant failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="260" />
            <source>SERVER_RET_CMS_ERR_SS_PLAYBACK_FAILED</source>
            <translation>CMS: Ss playback failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="261" />
            <source>SERVER_RET_CMS_ERR_REACH_SYSTEM_LIMIT</source>
            <translation>CMS: Reach system limit</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="262" />
            <source>SERVER_RET_CMS_ERR_INVALID_DEVICE_PROVIDER</source>
            <translation>CMS: Invalid device provider</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="263" />
            <source>SERVER_RET_CMS_ERR_NO_URL</source>
            <translation>CMS: No url</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="264" />
            <source>SERVER_RET_CMS_ERR_NO_SS_TO_USE</source>
            <translation>CMS: No ss to use</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="265" />
            <source>SERVER_RET_CMS_ERR_PU_QUERY_TIMEOUT</source>
            <translation>CMS: Pu query timeout</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="266" />
            <source>SERVER_RET_CMS_ERR_PU_QUERY_RECORD_FAILED</source>
            <translation>CMS: Pu query record failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="267" />
            <source>SERVER_RET_CMS_ERR_NO_MTS_FOR_DEVICE</source>
            <translation>CMS: No mts for device</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="268" />
            <source>SERVER_RET_CMS_ERR_DEVICE_IN_TALKING</source>
            <translation>CMS: Device in talking</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="269" />
            <source>SERVER_RET_CMS_ERR_DEVICE_NOT_TALKING</source>
            <translation>CMS: Device not talking</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="270" />
            <source>SERVER_RET_CMS_ERR_ENCODE_PDU</source>
            <translation>CMS: Encode pdu</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="271" />
            <source>SERVER_RET_CMS_ERR_DECODE_PDU</source>
            <translation>CMS: Decode pdu</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="272" />
            <source>SERVER_RET_CMS_ERR_NOT_FOUND_LOWER_DOMAIN</source>
            <translation>CMS: Not found lower domain</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="273" />
            <source>SERVER_RET_CMS_ERR_NOT_LOGIN_LOWER_DOMAIN</source>
            <translation>CMS: Not login lower domain</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="274" />
            <source>SERVER_RET_CMS_ERR_NO_RIGHT</source>
            <translation>CMS: No right</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="275" />
            <source>SERVER_RET_CMS_ERR_QUERY_ALARM_FAILED</source>
            <translation>CMS: Query alarm failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="276" />
            <source>SERVER_RET_CMS_ERR_DEIVCE_OFFLINE</source>
            <translation>CMS: Deivce offline</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="277" />
            <source>SERVER_RET_CMS_ERR_LOWER_DOMAIN_EXCEPTION</source>
            <translation>CMS: Lower domain exception</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="278" />
            <source>SERVER_RET_CMS_ERR_ALARM_PRE_RECORD_OPENED</source>
            <translation>CMS: Alarm pre record opened</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="279" />
            <source>SERVER_RET_CMS_ERR_RECONNECT_DEVICE</source>
            <translation>CMS: Reconnect device</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="280" />
            <source>SERVER_RET_CMS_ERR_SEND_FUN_SVR_REQ_FAIL</source>
            <translation>CMS: Send fun svr req fail</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="281" />
            <source>SERVER_RET_CMS_ERR_CU_START_RECORD_FAIL</source>
            <translation>CMS: Cu start record fail</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="282" />
            <source>SERVER_RET_CMS_ERR_CU_RECORING_NOW</source>
            <translation>CMS: Cu recoring now</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="283" />
            <source>SERVER_RET_CMS_ERR_CU_STOP_RECORD_FAIL</source>
            <translation>CMS: Cu stop record fail</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="284" />
            <source>SERVER_RET_CMS_ERR_CU_OTHERUSER_RECORDING</source>
            <translation>CMS: Cu otheruser recording</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="285" />
            <source>SERVER_RET_CMS_ERR_CU_START_RECORD_RUNNING</source>
            <translation>CMS: Cu start record running</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="286" />
            <source>SERVER_RET_CMS_ERR_CU_START_RECORD_LIMITE</source>
            <translation>CMS: Cu start record limite</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="287" />
            <source>SERVER_RET_CMS_ERR_CU_START_RECORD_NO_SS</source>
            <translation>CMS: Cu start record no ss</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="288" />
            <source>SERVER_RET_CMS_ERR_NO_PES_TO_USE</source>
            <translation>CMS: No pes to use</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="289" />
            <source>SERVER_RET_CMS_ERR_UNKNOWN_PROTOCOL</source>
            <translation>CMS: Unknown protocol</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="290" />
            <source>SERVER_RET_CMS_ERR_CONFIG_FILE_TIMEOUT</source>
            <translation>CMS: Config file timeout</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="291" />
            <source>SERVER_RET_CMS_ERR_NO_BOLCK</source>
            <translation>CMS: No bolck</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="292" />
            <source>SERVER_RET_DMS_ERR_NO_PRIVILEGE</source>
            <translation>DMS: No privilege</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="293" />
            <source>SERVER_RET_DMS_ERR_PTZ_FAILED</source>
            <translation>DMS: Ptz failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="294" />
            <source>SERVER_RET_DMS_ERR_CONFIG_SET_FAILED</source>
            <translation>DMS: Config set failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="295" />
            <source>SERVER_RET_DMS_ERR_CONFIG_GET_FAILED</source>
            <translation>DMS: Config get failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="296" />
            <source>SERVER_RET_DMS_ERR_CAMERA_OCCUPY</source>
            <translation>DMS: Camera occupy</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="297" />
            <source>SERVER_RET_DMS_ERR_PTZ_ACCESS_FAILED</source>
            <translation>DMS: Ptz access failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="298" />
            <source>SERVER_RET_DMS_ERR_TCP_COMM_NO_CLIENT</source>
            <translation>DMS: Tcp comm no client</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="299" />
            <source>SERVER_RET_DMS_ERR_CLIENT_UNIT_NOT_FOUND</source>
            <translation>DMS: Client unit not found</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="300" />
            <source>SERVER_RET_DMS_ERR_DEVICE_NOT_FOUND</source>
            <translation>DMS: Device not found</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="301" />
            <source>SERVER_RET_DMS_ERR_PRIVILEGE_NOT_FOUND</source>
            <translation>DMS: Privilege not found</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="302" />
            <source>SERVER_RET_DMS_ERR_UNKNOWN_COMMAND</source>
            <translation>DMS: Unknown command</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="303" />
            <source>SERVER_RET_DMS_ERR_OCCUPY_BY_HIGHER_USER</source>
            <translation>DMS: Occupy by higher user</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="304" />
            <source>SERVER_RET_DMS_ERR_NORMAL_LOCK_FAILED</source>
            <translation>DMS: Normal lock failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="305" />
            <source>SERVER_RET_DMS_ERR_OCCUPY_BY_OTHER_USER</source>
            <translation>DMS: Occupy by other user</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="306" />
            <source>SERVER_RET_DMS_ERR_NORMAL_UNLOCK_FAILED</source>
            <translation>DMS: Normal unlock failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="307" />
            <source>SERVER_RET_DMS_ERR_NO_DEVICE</source>
            <translation>DMS: No device</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="308" />
            <source>SERVER_RET_DMS_ERR_NO_RIGHT</source>
            <translation>DMS: No right</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="309" />
            <source>SERVER_RET_DMS_ERR_NOT_FOUND_LOWER_DOMAIN</source>
            <translation>DMS: Not found lower domain</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="310" />
            <source>SERVER_RET_DMS_ERR_NOT_LOGIN_LOWER_DOMAIN</source>
            <translation>DMS: Not login lower domain</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="311" />
            <source>SERVER_RET_DMS_ERR_QUERY_DIAGNOSIS_ID</source>
            <translation>DMS: Query diagnosis id</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="312" />
            <source>SERVER_RET_DMS_ERR_QUERY_DIAGNOSIS_TYPE_COUNT</source>
            <translation>DMS: Query diagnosis type count</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="313" />
            <source>SERVER_RET_DMS_ERR_QUERY_DIAGNOSIS_INFO</source>
            <translation>DMS: Query diagnosis info</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="314" />
            <source>SERVER_RET_DMS_ERR_STOP_QUERY_DIAGNOSIS_INFO</source>
            <translation>DMS: Stop query diagnosis info</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="315" />
            <source>SERVER_RET_DMS_ERR_START_QUERY_PERSON_COUNT</source>
            <translation>DMS: Start query person count</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="316" />
            <source>SERVER_RET_DMS_ERR_QUERY_PERSON_COUNT</source>
            <translation>DMS: Query person count</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="317" />
            <source>SERVER_RET_DMS_ERR_STOP_QUERY_PERSON_COUNT</source>
            <translation>DMS: Stop query person count</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="318" />
            <source>SERVER_RET_VMS_ERR_ID_ALREADY_EXIST</source>
            <translation>VMS: Id already exist</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="319" />
            <source>SERVER_RET_VMS_ERR_INVALID_ID</source>
            <translation>VMS: Invalid id</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="320" />
            <source>SERVER_RET_VMS_ERR_REACH_LIMIT</source>
            <translation>VMS: Reach limit</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="321" />
            <source>SERVER_RET_VMS_ERR_DEVICE_NOT_SUPPORT</source>
            <translation>VMS: Device not support</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="322" />
            <source>SERVER_RET_VMS_ERR_CONFIG_TVWALL_FAILED</source>
            <translation>VMS: Config tvwall failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="323" />
            <source>SERVER_RET_VMS_ERR_GET_VIRTUAL_CHANNEL_FAILED</source>
            <translation>VMS: Get virtual channel failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="324" />
            <source>SERVER_RET_VMS_ERR_SCREEN_SPLIT_FAILED</source>
            <translation>VMS: Screen split failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="325" />
            <source>SERVER_RET_VMS_ERR_OPEN_WINDOW_FAILED</source>
            <translation>VMS: Open window failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="326" />
            <source>SERVER_RET_VMS_ERR_MOVE_WINDOW_FAILED</source>
            <translation>VMS: Move window failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="327" />
            <source>SERVER_RET_VMS_ERR_SET_WINDOW_TOP_FAILED</source>
            <translation>VMS: Set window top failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="328" />
            <source>SERVER_RET_VMS_ERR_CLOSE_WINDOW_FAILED</source>
            <translation>VMS: Close window failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="329" />
            <source>SERVER_RET_VMS_ERR_SET_SOURCE_FAILED</source>
            <translation>VMS: Set source failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="330" />
            <source>SERVER_RET_VMS_ERR_CLOSE_SOURCE_FAILED</source>
            <translation>VMS: Close source failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="331" />
            <source>SERVER_RET_VMS_ERR_GET_SCENE_FAILED</source>
            <translation>VMS: Get scene failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="332" />
            <source>SERVER_RET_VMS_ERR_SET_SCENE_FAILED</source>
            <translation>VMS: Set scene failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="333" />
            <source>SERVER_RET_VMS_ERR_NETSDK_PACKET_DATA_FAILED</source>
            <translation>VMS: Netsdk packet data failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="334" />
            <source>SERVER_RET_VMS_ERR_ALARM_OUT_CONTROL_FAILED</source>
            <translation>VMS: Alarm out control failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="335" />
            <source>SERVER_RET_VMS_ERR_RESTART_FAILED</source>
            <translation>VMS: Restart failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="336" />
            <source>SERVER_RET_VMS_ERR_QUERY_STATUS_FAILED</source>
            <translation>VMS: Query status failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="337" />
            <source>SERVER_RET_VMS_ERR_QUERY_SYS_INFO_FAILED</source>
            <translation>VMS: Query sys info failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="338" />
            <source>SERVER_RET_VMS_ERR_TVWALL_LOCKED</source>
            <translation>VMS: Tvwall locked</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="339" />
            <source>SERVER_RET_VMS_ERR_LOCK_FAILED</source>
            <translation>VMS: Lock failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="340" />
            <source>SERVER_RET_RTSP_ERR_RECONNECT_DEVICE</source>
            <translation>RTSP: Reconnect device</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="341" />
            <source>SERVER_RET_ALARM_ERR_URL</source>
            <translation>ALARM: Url</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="342" />
            <source>SERVER_RET_ALARM_ERR_RES</source>
            <translation>ALARM: Res</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="343" />
            <source>SERVER_RET_ALARM_ERR_MDL_TYPE</source>
            <translation>ALARM: Mdl type</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="344" />
            <source>SERVER_RET_ALARM_ERR_SCHEME_INDEX</source>
            <translation>ALARM: Scheme index</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="345" />
            <source>SERVER_RET_ALARM_ERR_SCHEME_TYPE</source>
            <translation>ALARM: Scheme type</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="346" />
            <source>SERVER_RET_ALARM_ERR_SCHEME_STRING</source>
            <translation>ALARM: Scheme string</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="347" />
            <source>SERVER_RET_ALARM_ERR_ALARM_NODE</source>
            <translation>ALARM: Alarm node</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="348" />
            <source>SERVER_RET_ALARM_ERR_TRANSFER_LEADER_OFFLINE</source>
            <translation>ALARM: Transfer leader offline</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="349" />
            <source>SERVER_RET_ALARM_ERR_TRANSFER_UNKNOW_TYPE</source>
            <translation>ALARM: Transfer unknow type</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="350" />
            <source>SERVER_RET_ALARM_ERR_TRANSFER_NO_SESSION</source>
            <translation>ALARM: Transfer no session</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="351" />
            <source>SERVER_RET_MS_ERR_ALREADY_LOGIN</source>
            <translation>MS: Already login</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="352" />
            <source>SERVER_RET_MS_ERR_INVALID_SESSION_ID</source>
            <translation>MS: Invalid session id</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="353" />
            <source>SERVER_RET_MS_ERR_NOT_LOGIN</source>
            <translation>MS: Not login</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="354" />
            <source>SERVER_RET_MS_ERR_INVALID_CONNECTION</source>
            <translation>MS: Invalid connection</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="355" />
            <source>SERVER_RET_MS_ERR_INVALID_DEV_TYPE</source>
            <translation>MS: Invalid dev type</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="356" />
            <source>SERVER_RET_MS_ERR_INVALID_CAMERA_ID</source>
            <translation>MS: Invalid camera id</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="357" />
            <source>SERVER_RET_MS_ERR_CAMERA_SESSION_EXIST</source>
            <translation>MS: Camera session exist</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="358" />
            <source>SERVER_RET_MS_ERR_NO_CAMERA_SESSION</source>
            <translation>MS: No camera session</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="359" />
            <source>SERVER_RET_MS_ERR_FIND_SAME_TOKEN</source>
            <translation>MS: Find same token</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="360" />
            <source>SERVER_RET_MS_ERR_UNKNOWN_RECORD_TYPE</source>
            <translation>MS: Unknown record type</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="361" />
            <source>SERVER_RET_MS_ERR_INVALID_FILE_NAME</source>
            <translation>MS: Invalid file name</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="362" />
            <source>SERVER_RET_MS_ERR_INVALID_TIME_VALUE</source>
            <translation>MS: Invalid time value</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="363" />
            <source>SERVER_RET_MS_ERR_NOT_FOUND_SESSION</source>
            <translation>MS: Not found session</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="364" />
            <source>SERVER_RET_MS_ERR_INVALID_RTSP_URL</source>
            <translation>MS: Invalid rtsp url</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="365" />
            <source>SERVER_RET_MS_ERR_PLAN_EXIST</source>
            <translation>MS: Plan exist</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="366" />
            <source>SERVER_RET_MS_ERR_DEV_NOT_LOGIN</source>
            <translation>MS: Dev not login</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="367" />
            <source>SERVER_RET_MS_ERR_SDK_OPERATE_FAILED</source>
            <translation>MS: Sdk operate failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="368" />
            <source>SERVER_RET_MS_ERR_SESSION_USE_OUT</source>
            <translation>MS: Session use out</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="369" />
            <source>SERVER_RET_MS_ERR_RTSP_CONNECT_FAILED</source>
            <translation>MS: Rtsp connect failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="370" />
            <source>SERVER_RET_MS_ERR_RTP_LISTEN_FAILED</source>
            <translation>MS: Rtp listen failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="371" />
            <source>SERVER_RET_MS_ERR_RTSP_SETUP_FAILED</source>
            <translation>MS: Rtsp setup failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="372" />
            <source>SERVER_RET_MS_ERR_RTSP_PLAY_FAILED</source>
            <translation>MS: Rtsp play failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="373" />
            <source>SERVER_RET_MS_ERR_ADD_RTP_SESSION_FAILED</source>
            <translation>MS: Add rtp session failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="374" />
            <source>SERVER_RET_MS_ERR_DISK_SPACE_NOT_ENOUGH</source>
            <translation>MS: Disk space not enough</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="375" />
            <source>SERVER_RET_MS_ERR_OPEN_FILE_FAILED</source>
            <translation>MS: Open file failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="376" />
            <source>SERVER_RET_MS_ERR_NOT_FOUND_RTSP_CLIENT</source>
            <translation>MS: Not found rtsp client</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="377" />
            <source>SERVER_RET_MS_ERR_RTSP_DISCONNECTED</source>
            <translation>MS: Rtsp disconnected</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="378" />
            <source>SERVER_RET_MS_ERR_RECORD_QUERY_TIMEOUT</source>
            <translation>MS: Record query timeout</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="379" />
            <source>SERVER_RET_MS_ERR_SDK_CALLBACK_INVALID_DATA</source>
            <translation>MS: Sdk callback invalid data</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="380" />
            <source>SERVER_RET_MS_ERR_SNAP_STORE_PATH_INVALID</source>
            <translation>MS: Snap store path invalid</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="381" />
            <source>SERVER_RET_MS_ERR_SNAP_STORE_FILE_FAILED</source>
            <translation>MS: Snap store file failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="382" />
            <source>SERVER_RET_MS_ERR_SNAP_ENCODE_FAILED</source>
            <translation>MS: Snap encode failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="383" />
            <source>SERVER_RET_MS_ERR_IFRAME_2_BMP</source>
            <translation>MS: Iframe 2 bmp</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="384" />
            <source>SERVER_RET_MS_ERR_DUPLICATE_PLAN_FOUND</source>
            <translation>MS: Duplicate plan found</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="385" />
            <source>SERVER_RET_MS_ERR_SDK_CALLBACK_TIMEOUT</source>
            <translation>MS: Sdk callback timeout</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="386" />
            <source>SERVER_RET_MS_ERR_NOT_FOUND_SESSION_ID</source>
            <translation>MS: Not found session id</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="387" />
            <source>SERVER_RET_MS_ERR_INVALID_STREAM_TYPE</source>
            <translation>MS: Invalid stream type</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="388" />
            <source>SERVER_RET_MS_ERR_ADD_LIVECHANNEL_FAILED</source>
            <translation>MS: Add livechannel failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="389" />
            <source>SERVER_RET_MS_ERR_GET_TALKDECODE_FAILED</source>
            <translation>MS: Get talkdecode failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="390" />
            <source>SERVER_RET_MS_ERR_LOGIN_DEV_FAILED</source>
            <translation>MS: Login dev failed</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="391" />
            <source>SERVER_RET_MS_ERR_NOT_MATCH_AUDIO_TYPE</source>
            <translation>MS: Not match audio type</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="392" />
            <source>SERVER_RET_MS_ERR_NOT_FOUND_DISK</source>
            <translation>MS: Not found disk</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="393" />
            <source>SERVER_RET_MS_ERR_NOT_FOUND_RECORD_PLAN</source>
            <translation>MS: Not found record plan</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="394" />
            <source>SERVER_RET_PCS_ERR_NOT_FOUND</source>
            <translation>PCS: Not found</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="395" />
            <source>SERVER_RET_PCS_ERR_NOT_ACCEPTABLE</source>
            <translation>PCS: Not acceptable</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="396" />
            <source>SERVER_RET_PCS_ERR_DEVICE_OFFLINE</source>
            <translation>PCS: Device offline</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="397" />
            <source>SERVER_RET_PCS_ERR_DOMIAN_OFFLINE</source>
            <translation>PCS: Domian offline</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="398" />
            <source>SERVER_RET_PCS_ERR_PTS_CANNOT_PING</source>
            <translation>PCS: Pts cannot ping</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="399" />
            <source>SERVER_RET_PCS_ERR_NO_ACK</source>
            <translation>PCS: No ack</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="400" />
            <source>SERVER_RET_CUTOCU_ERR_INVALID_CAMERA_USER_RELATION</source>
            <translation>CUTOCU: Invalid camera user relation</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="401" />
            <source>SERVER_RET_CUTOCU_ERR_USER_NOT_ONLINE</source>
            <translation>CUTOCU: User not online</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="402" />
            <source>SERVER_RET_CUTOCU_ERR_GRADE_IS_LOWER</source>
            <translation>CUTOCU: Grade is lower</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="403" />
            <source>SERVER_RET_CUTOCU_ERR_TIMEOUT</source>
            <translation>CUTOCU: Timeout</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="404" />
            <source>RWSDK_RET_PSS_NOT_SUPPORT_DEV_VERSION</source>
            <translation>Pss not support dev version</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="405" />
            <source>SERVER_RET_SCS_ERR_SIP_ERROR</source>
            <translation>SCS: Sip error</translation>
        </message>
        <message>
            <location filename="../QNotifyDlg.cpp" line="49" />
            <source>Warning information</source>
            <translation>Notice</translation>
        </message>
        <message>
            <location filename="../smartwnd/QCustomSplitDlg.cpp" line="59" />
            <source>Custom Layout</source>
            <translation>Custom Layout</translation>
        </message>
        <message>
            <source>Ptz Delete Cruise</source>
            <translation>Delete the PTZ cruise</translation>
        </message>
        <message>
            <source>Ptz Set Cruise</source>
            <translation>Set the PTZ cruise</translation>
        </message>
        <message>
            <source>Ptz Enable Cruise</source>
            <translation>Start the PTZ cruise</translation>
        </message>
        <message>
            <source>Ptz Disabel Cruise</source>
            <translation>Stop the PTZ cruise</translation>
        </message>
        <message>
            <source>Are you sure to delete this cruise?</source>
            <translation>Delete this cruise?</translation>
        </message>
        <message>
            <source>open</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Ptz Set left Border</source>
            <translation>Set the left scan border</translation>
        </message>
        <message>
            <source>Ptz Set Right Border</source>
            <translation>Set the right scan border</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>Ptz Start Scan</source>
            <translation>Start the line scan</translation>
        </message>
        <message>
            <source>Ptz Stop Scan</source>
            <translation>Stop the line scan</translation>
        </message>
        <message>
            <source>Ptz Enable Track</source>
            <translation>Start the pattern</translation>
        </message>
        <message>
            <source>Ptz Disable Track</source>
            <translation>Stop the pattern</translation>
        </message>
        <message>
            <source>Left Border</source>
            <translation>Left border</translation>
        </message>
        <message>
            <source>set leftline</source>
            <translation>Set the left border</translation>
        </message>
        <message>
            <source>Right Border</source>
            <translation>Right border</translation>
        </message>
        <message>
            <source>set rightline</source>
            <translation>Set the right border</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>set</source>
            <translation>Set</translation>
        </message>
        <message>
            <source>excute</source>
            <translation>Run</translation>
        </message>
        <message>
            <source>Start Note</source>
            <translation>Start recording the pattern</translation>
        </message>
        <message>
            <source>Stop Note</source>
            <translation>Stop recording the pattern</translation>
        </message>
        <message>
            <source>Ptz Goto PrePoint,the name of prepoint is :</source>
            <translation>The PTZ went to the preset named </translation>
        </message>
        <message>
            <source>Ptz Set PrePoint</source>
            <translation>Set a PTZ preset</translation>
        </message>
        <message>
            <source>Are you sure to delete this prepoint?</source>
            <translation>Delete this preset?</translation>
        </message>
        <message>
            <source>Ptz Delete PrePoint</source>
            <translation>Delete a PTZ preset</translation>
        </message>
        <message>
            <source>locate</source>
            <translation>Go to</translation>
        </message>
        <message>
            <source>the number of the preset to set</source>
            <translation>Number of the preset to set</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centre</translation>
        </message>
        <message>
            <source>step</source>
            <translation>Step</translation>
        </message>
        <message>
            <source>more fun</source>
            <translation>More functions</translation>
        </message>
        <message>
            <source>Ptz 3DSite</source>
            <translation>PTZ 3D positioning</translation>
        </message>
        <message>
            <source>CMS visit DB failed!</source>
            <translation>The cruise was not saved: the platform could not write its database.</translation>
        </message>
        <message>
            <source>Can not find current cruise!</source>
            <translation>The current cruise cannot be found.</translation>
        </message>
        <message>
            <source>Can't find the prepoint!</source>
            <translation>The preset cannot be found.</translation>
        </message>
        <message>
            <source>Cruise is running,can't add prepoint</source>
            <translation>A cruise is running: presets cannot be added now.</translation>
        </message>
        <message>
            <source>Cruise is running,can't delete prepoint</source>
            <translation>A cruise is running: presets cannot be deleted now.</translation>
        </message>
        <message>
            <source>Cruise is running,can't goto prepoint</source>
            <translation>A cruise is running: the camera cannot go to a preset now.</translation>
        </message>
        <message>
            <source>Curise is running, can not delete curise!</source>
            <translation>The cruise is running: stop it before deleting it.</translation>
        </message>
        <message>
            <source>current no cruise</source>
            <translation>There is no cruise yet.</translation>
        </message>
        <message>
            <source>current no preset point</source>
            <translation>There is no preset yet.</translation>
        </message>
        <message>
            <source>please choose one!</source>
            <translation>Select a preset first.</translation>
        </message>
        <message>
            <source>please select one</source>
            <translation>Select a cruise first.</translation>
        </message>
        <message>
            <source>please seclet one</source>
            <translation>Select the cruise to modify first.</translation>
        </message>
        <message>
            <source>please select one item</source>
            <translation>Select a preset first.</translation>
        </message>
        <message>
            <source>ptz cruise is running!</source>
            <translation>A cruise is running on this camera.</translation>
        </message>
        <message>
            <source>ptz line scan is running!</source>
            <translation>A line scan is running on this camera.</translation>
        </message>
        <message>
            <source>ptz points is running!</source>
            <translation>A track is running on this camera.</translation>
        </message>
        <message>
            <source>the range of prepoint is 1-255!</source>
            <translation>The preset number must be between 1 and 255.</translation>
        </message>
        <message>
            <source>PTZ is locked by user: </source>
            <translation>The PTZ is locked by the user </translation>
        </message>
        <message>
            <source>Locate PrePoint failed</source>
            <translation>The PTZ could not go to the preset.</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>lock</source>
            <translation>Lock</translation>
        </message>
        <message>
            <location filename="../share/QUserOrgTree.cpp" line="1" />
            <source>  OnlineUser</source>
            <translation>  Users</translation>
        </message>
        <message>
            <location filename="../share/QUserOrgTree.cpp" line="1" />
            <source>The user list cannot be read (line %1: %2).</source>
            <translation>The user list cannot be read (line %1: %2).</translation>
        </message>
        <message>
            <location filename="../share/QUserOrgTree.cpp" line="1" />
            <source>The user list holds no organisation.</source>
            <translation>The user list holds no organisation.</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>please input Err_DevCtree_Err_LessThan %1 Points!</source>
            <translation>A cruise has at most %1 points.</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>please input Err_DevCtree_Err_AddMoreThanTwoPoint!</source>
            <translation>A cruise needs at least two points.</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>please input Err_DevCtree_Err_CruiseAlreadyExisted!</source>
            <translation>A cruise with this number exists.</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>All Prepoint</source>
            <translation>All presets</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>CruiseName should be with in 10!</source>
            <translation>A cruise name has at most 10 characters.</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>CruiseSet</source>
            <translation>Cruise</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>please input Err_PtzCtrl_Err_UncompleteNumAndName!</source>
            <translation>Enter the cruise's number and name.</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>Launch time</source>
            <translation>Stay</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>Presetpos</source>
            <translation>Preset</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>SaveCruiseFailed,please check the cruise name and the prepoint length</source>
            <translation>The cruise could not be saved; check its name and its presets.</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>Time shall be within 3-6000 second!</source>
            <translation>The stay must be 3 to 6000 seconds.</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>add prepoint</source>
            <translation>Cruise points</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>please select one!</source>
            <translation>Please select one.</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>the cruise no support of %&amp;\&lt;&gt;'"</source>
            <translation>A cruise name cannot hold % &amp; \ &lt; &gt; ' or ".</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>the range of cruise num is 1-8!</source>
            <translation>The cruise number is 1 to 8.</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>please input complate num!</source>
            <translation>Please enter the preset number.</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>please input complate name!</source>
            <translation>Please enter the preset name.</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>prepoint name no support of %&amp;\&lt;&gt;'"</source>
            <translation>A preset name cannot hold % &amp; \ &lt; &gt; ' or ".</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>PrepointName should be with in 10!</source>
            <translation>A preset name has at most 10 characters.</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>Number exists,cover or not!</source>
            <translation>This number is in use. Replace that preset?</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>Ptz Add PrePoint</source>
            <translation>PTZ add preset</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>Ptz Change PrePoint</source>
            <translation>PTZ rename preset</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>add</source>
            <translation>Add</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>modify</source>
            <translation>Rename</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>Cruise is running,can't modify prepoint</source>
            <translation>A cruise is running; the preset cannot be renamed.</translation>
        </message>
        <message>
            <location filename="../ptz/QPresetposTabwndDlg.cpp" line="1" />
            <source>please choose the prepoint which is need to be changed!</source>
            <translation>Choose the preset to change.</translation>
        </message>
        <message>
            <location filename="../ptz/QPresetposTabwndDlg.cpp" line="1" />
            <source>Cruise is running,can't modify prepoint!</source>
            <translation>A cruise is running; the preset cannot be changed.</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>PrePoint Set</source>
            <translation>Preset</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>num</source>
            <translation>Number</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>name</source>
            <translation>Name</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>close</source>
            <translation>Close</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>tooltip_ptzLock</source>
            <translation>Lock the PTZ for yourself</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>tooltip_ptzUnlock</source>
            <translation>Unlock the PTZ</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>PTZ lock succeed</source>
            <translation>The PTZ is locked for you.</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>PTZ unlock succeed</source>
            <translation>The PTZ is unlocked.</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>PTZ lock failed</source>
            <translation>The PTZ could not be locked.</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>PTZ unlock failed</source>
            <translation>The PTZ could not be unlocked.</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>Reason: DMS offline.</source>
            <translation>Reason: the device server is offline.</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>Reason: PTZ is locked by %1.</source>
            <translation>Reason: the PTZ is locked by %1.</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>Reason: </source>
            <translation>Reason: </translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>channels:</source>
            <translation>Channel </translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>locked by user %1</source>
            <translation> is locked by the user %1.</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>ptz</source>
            <translation>'s PTZ</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>Ptz Lock</source>
            <translation>PTZ lock</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>Ptz Unlock</source>
            <translation>PTZ unlock</translation>
        </message>
        <message>
            <source>Add PrePoint failed</source>
            <translation>The preset could not be added.</translation>
        </message>
        <message>
            <source>Delete PrePoint failed</source>
            <translation>The preset could not be deleted.</translation>
        </message>
        <message>
            <source>Add to Favourite</source>
            <translation>Add to favourites</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Please select a directory</source>
            <translation>Select a folder first.</translation>
        </message>
        <message>
            <source>Favourite level limits 10</source>
            <translation>Favourites go at most 10 folders deep.</translation>
        </message>
        <message>
            <source>this channel already exit in fold,add failed!</source>
            <translation>The channel is already in this folder.</translation>
        </message>
        <message>
            <source>The favourites could not be changed</source>
            <translation>The favourites could not be changed.</translation>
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
            <source>leftup</source>
            <translation>up and left</translation>
        </message>
        <message>
            <source>leftdown</source>
            <translation>down and left</translation>
        </message>
        <message>
            <source>rightup</source>
            <translation>up and right</translation>
        </message>
        <message>
            <source>rightdown</source>
            <translation>down and right</translation>
        </message>
        <message>
            <source>add zoom</source>
            <translation>zoom in</translation>
        </message>
        <message>
            <source>delete zoom</source>
            <translation>zoom out</translation>
        </message>
        <message>
            <source>add focus</source>
            <translation>focus near</translation>
        </message>
        <message>
            <source>delete focus</source>
            <translation>focus far</translation>
        </message>
        <message>
            <source>add aperture</source>
            <translation>open the iris</translation>
        </message>
        <message>
            <source>delete aperture</source>
            <translation>close the iris</translation>
        </message>
        <message>
            <source>tooltip_up</source>
            <translation>Up</translation>
        </message>
        <message>
            <source>tooltip_down</source>
            <translation>Down</translation>
        </message>
        <message>
            <source>tooltip_left</source>
            <translation>Left</translation>
        </message>
        <message>
            <source>tooltip_right</source>
            <translation>Right</translation>
        </message>
        <message>
            <source>tooltip_topleft</source>
            <translation>Up and left</translation>
        </message>
        <message>
            <source>tooltip_topright</source>
            <translation>Up and right</translation>
        </message>
        <message>
            <source>tooltip_bottomleft</source>
            <translation>Down and left</translation>
        </message>
        <message>
            <source>tooltip_bottomright</source>
            <translation>Down and right</translation>
        </message>
        <message>
            <source>tooltip_scaleup</source>
            <translation>Zoom in</translation>
        </message>
        <message>
            <source>tooltip_scaledown</source>
            <translation>Zoom out</translation>
        </message>
        <message>
            <source>tooltip_focusup</source>
            <translation>Focus near</translation>
        </message>
        <message>
            <source>tooltip_focusdown</source>
            <translation>Focus far</translation>
        </message>
        <message>
            <source>tooltip_apertureup</source>
            <translation>Open the iris</translation>
        </message>
        <message>
            <source>tooltip_aperturedown</source>
            <translation>Close the iris</translation>
        </message>
        <message>
            <source>tooltip_fisheye_up</source>
            <translation>Move up</translation>
        </message>
        <message>
            <source>tooltip_fisheye_down</source>
            <translation>Move down</translation>
        </message>
        <message>
            <source>tooltip_fisheye_left</source>
            <translation>Move left</translation>
        </message>
        <message>
            <source>tooltip_fisheye_right</source>
            <translation>Move right</translation>
        </message>
        <message>
            <source>tooltip_fisheye_add</source>
            <translation>Zoom in</translation>
        </message>
        <message>
            <source>tooltip_fisheye_des</source>
            <translation>Zoom out</translation>
        </message>
        <message>
            <source>tooltip_fisheye_s</source>
            <translation>Turn clockwise</translation>
        </message>
        <message>
            <source>tooltip_fisheye_n</source>
            <translation>Turn anticlockwise</translation>
        </message>
        <message>
            <source>prepoint</source>
            <translation>Presets</translation>
        </message>
        <message>
            <source>cruise</source>
            <translation>Cruises</translation>
        </message>
        <message>
            <source>ptzMenu</source>
            <translation>PTZ menu</translation>
        </message>
        <message>
            <source>Open Ptz Menu</source>
            <translation>Open the PTZ menu</translation>
        </message>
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
            <source>Enter</source>
            <translation>Enter</translation>
        </message>
        <message>
            <source>light</source>
            <translation>Light</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Light</translation>
        </message>
        <message>
            <source>rainBrush</source>
            <translation>Wiper</translation>
        </message>
        <message>
            <source>RainBrush</source>
            <translation>Wiper</translation>
        </message>
        <message>
            <source>AutoRotate</source>
            <translation>Auto rotation</translation>
        </message>
        <message>
            <source>line scan</source>
            <translation>Line scan</translation>
        </message>
        <message>
            <source>cruise trace</source>
            <translation>Patterns</translation>
        </message>
        <message>
            <source>Ptz Start Record Track</source>
            <translation>Start recording the pattern</translation>
        </message>
        <message>
            <source>Ptz Stop Record Track</source>
            <translation>Stop recording the pattern</translation>
        </message>
        <message>
            <source>Please Select an Item!</source>
            <translation>Select an item first.</translation>
        </message>
        <message>
            <source>Track is running,can't change Track!</source>
            <translation>A pattern is running; it cannot be changed now.</translation>
        </message>
        <message>
            <source>Track id is between 1 and 5!</source>
            <translation>The pattern number must be from 1 to 5.</translation>
        </message>
        <message>
            <source>Track is running!</source>
            <translation>A pattern is running.</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Show Title</source>
            <translation>Show Title</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Show Ip</source>
            <translation>Show Ip</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Sort Up</source>
            <translation>Sort Up</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Sort Down</source>
            <translation>Sort Down</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Sort Default</source>
            <translation>Sort Default</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Show Device</source>
            <translation>Show devices</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Hide Device</source>
            <translation>Hide devices</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>New</source>
            <translation>New</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Rename</source>
            <translation>Rename</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Exchange Stream</source>
            <translation>Exchange Stream</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Main Stream</source>
            <translation>Main stream</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Assist Stream</source>
            <translation>Sub stream</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Third Stream</source>
            <translation>Third stream</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Multi video preview</source>
            <translation>Multi-video preview</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>More...</source>
            <translation>More...</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>No Alarm output chanel</source>
            <translation>No Alarm output chanel</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Force Unlock</source>
            <translation>Force Unlock</translation>
        </message>
        <message>
            <source>AssistOne</source>
            <translation>Assistant point</translation>
        </message>
        <message>
            <source>AssistTwo</source>
            <translation>Line scan and track</translation>
        </message>
        <message>
            <source>Infrared</source>
            <translation>Infrared</translation>
        </message>
        <message>
            <source>menu</source>
            <translation>PTZ menu</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>openmenu</source>
            <translation>Open the PTZ menu</translation>
        </message>
        <message>
            <source>Close Ptz Menu</source>
            <translation>Close the PTZ menu</translation>
        </message>
        <message>
            <source>Ptz Move Menu Up</source>
            <translation>PTZ menu: cursor up</translation>
        </message>
        <message>
            <source>Ptz Move Menu Down</source>
            <translation>PTZ menu: cursor down</translation>
        </message>
        <message>
            <source>Ptz Move Menu Left</source>
            <translation>PTZ menu: cursor left</translation>
        </message>
        <message>
            <source>Ptz Move Menu Right</source>
            <translation>PTZ menu: cursor right</translation>
        </message>
        <message>
            <source>Ptz Open Menu Item</source>
            <translation>PTZ menu: item confirmed</translation>
        </message>
        <message>
            <source>Ptz Open Menu</source>
            <translation>PTZ menu opened</translation>
        </message>
        <message>
            <source>Ptz Close Menu</source>
            <translation>PTZ menu closed</translation>
        </message>
        <message>
            <source>assistant control</source>
            <translation>Assistant point</translation>
        </message>
        <message>
            <source>Assistant cmd：</source>
            <translation>Point:</translation>
        </message>
        <message>
            <source>open assitantpoint</source>
            <translation>Open the point</translation>
        </message>
        <message>
            <source>Close Assist Point</source>
            <translation>Close the point</translation>
        </message>
        <message>
            <source>Open Assist Point</source>
            <translation>Open the point</translation>
        </message>
        <message>
            <source>Ptz Open Assistant Point</source>
            <translation>Assistant point opened</translation>
        </message>
        <message>
            <source>Ptz Close Assistant Point</source>
            <translation>Assistant point closed</translation>
        </message>
        <message>
            <source>Ptz Enable Light</source>
            <translation>Light switched on</translation>
        </message>
        <message>
            <source>Ptz Disable Light</source>
            <translation>Light switched off</translation>
        </message>
        <message>
            <source>Ptz Enable Rain Brush</source>
            <translation>Wiper switched on</translation>
        </message>
        <message>
            <source>Ptz Disable Rain Brush</source>
            <translation>Wiper switched off</translation>
        </message>
        <message>
            <source>Ptz Enable Enable Auto Rotate</source>
            <translation>Auto rotation started</translation>
        </message>
        <message>
            <source>Ptz Enable Disable Auto Rotate</source>
            <translation>Auto rotation stopped</translation>
        </message>
        <message>
            <source>Ptz Enable Enable Infrared</source>
            <translation>Infrared lamp switched on</translation>
        </message>
        <message>
            <source>Ptz Enable Disable Infrared</source>
            <translation>Infrared lamp switched off</translation>
        </message>
        <message>
            <source>Please Choose One Onlineuser</source>
            <translation>Tick at least one online user.</translation>
        </message>
        <message>
            <source>Remark's is empty,are you sure send!</source>
            <translation>The remark is empty. Send anyway?</translation>
        </message>
        <message>
            <source>RealVedio</source>
            <translation>Live video</translation>
        </message>
        <message>
            <source>DevicePlayBackVideo</source>
            <translation>Device recording</translation>
        </message>
        <message>
            <source>CenterPlayBackVideo</source>
            <translation>Centre recording</translation>
        </message>
        <message>
            <source>ANPRPic</source>
            <translation>Plate pictures</translation>
        </message>
        <message>
            <source>Please select one channel!</source>
            <translation>Tick at least one row.</translation>
        </message>
        <message>
            <source>Playback only select one channel!</source>
            <translation>Only one recording can be played at a time.</translation>
        </message>
        <message>
            <source>mouse</source>
            <translation>Mouse</translation>
        </message>
        <message>
            <source>tooltip_mousesimu</source>
            <translation>Steer with the mouse on the video</translation>
        </message>
        <message>
            <source>Ptz MouseSimulate</source>
            <translation>Mouse steering switched</translation>
        </message>
        <message>
            <source>Ptz Set Step</source>
            <translation>PTZ speed set</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeWndActions.cpp" />
            <source>Export</source>
            <translation>Export</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeWndActions.cpp" />
            <source>Import</source>
            <translation>Import</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeWndActions.cpp" />
            <source>Export to Excel</source>
            <translation>Export to Excel</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeWndActions.cpp" />
            <source>Spreadsheet (*.xls)</source>
            <translation>Spreadsheet (*.xls)</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeWndActions.cpp" />
            <source>Favourites (*.xml)</source>
            <translation>Favourites (*.xml)</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeWndActions.cpp" />
            <source>The favourites could not be imported.</source>
            <translation>The favourites could not be imported.</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeWndActions.cpp" />
            <source>The favourites could not be exported.</source>
            <translation>The favourites could not be exported.</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Channel Info</source>
            <translation>Channel information</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Device Info</source>
            <translation>Device information</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Device Status</source>
            <translation>Device status</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Reboot Device</source>
            <translation>Restart the device</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Start Manual Recording</source>
            <translation>Start manual recording</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Stop Manual Recording</source>
            <translation>Stop manual recording</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Device Recovery</source>
            <translation>Restore the device</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Stop Recovery</source>
            <translation>Stop restoring</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Alarm Reset</source>
            <translation>Reset the alarms</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Device Configuration</source>
            <translation>Configure the device</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Alarm Output</source>
            <translation>Alarm Output</translation>
        </message>
        <message>
            <source>SaveCapPic Succeed</source>
            <translation>Snapshot taken.</translation>
        </message>
        <message>
            <source>SaveCapPic failed</source>
            <translation>The snapshot was not saved.</translation>
        </message>
        <message>
            <source>UploadPic failed</source>
            <translation>The picture was not saved, so it was not uploaded.</translation>
        </message>
        <message>
            <source>Upload Pic Failed</source>
            <translation>The picture could not be uploaded.</translation>
        </message>
        <message>
            <source>FtpPath is not useful</source>
            <translation>The FTP folder cannot be used. Check the FTP path in the settings.</translation>
        </message>
        <message>
            <source>Upload Pic Success</source>
            <translation>The picture was uploaded.</translation>
        </message>
        <message>
            <source>Continue Capture Pic Succeed</source>
            <translation>The series of pictures was taken.</translation>
        </message>
        <message>
            <source>Continue Capture Pic failed</source>
            <translation>Some pictures of the series could not be taken.</translation>
        </message>
        <message>
            <source>All Record</source>
            <translation>All records</translation>
        </message>
        <message>
            <source>Device Record</source>
            <translation>Device records</translation>
        </message>
        <message>
            <source>Centre Record</source>
            <translation>Centre records</translation>
        </message>
        <message>
            <source>Camera link info is delete.</source>
            <translation>The camera links were removed.</translation>
        </message>
        <message>
            <source>Camera link info has changed.</source>
            <translation>The camera links have changed.</translation>
        </message>
        <message>
            <location filename="../AlarmStateTexts.cpp" />
            <source>Pending</source>
            <translation>Pending</translation>
        </message>
        <message>
            <location filename="../AlarmStateTexts.cpp" />
            <source>Reslove</source>
            <translation>Resolved</translation>
        </message>
        <message>
            <location filename="../AlarmStateTexts.cpp" />
            <source>Suggestted</source>
            <translation>Suggested</translation>
        </message>
        <message>
            <location filename="../AlarmStateTexts.cpp" />
            <source>Ignored</source>
            <translation>Ignored</translation>
        </message>
        <message>
            <location filename="../AlarmStateTexts.cpp" />
            <source>UnProcessed</source>
            <translation>Unprocessed</translation>
        </message>
        <message>
            <location filename="../AlarmStateTexts.cpp" />
            <source>Unknow</source>
            <translation>Unknown</translation>
        </message>
        <message>
            <location filename="../AlarmStateTexts.cpp" />
            <source>Channel</source>
            <translation>Channel </translation>
        </message>
        <message>
            <location filename="../AlarmStateTexts.cpp" />
            <source>happen</source>
            <translation> raised </translation>
        </message>
        <message>
            <source>Alarm Record</source>
            <translation>Alarm record</translation>
        </message>
        <message>
            <source>Move Detection</source>
            <translation>Motion detection</translation>
        </message>
        <message>
            <source>Time Record</source>
            <translation>Scheduled record</translation>
        </message>
        <message>
            <source>Video Lost</source>
            <translation>Video loss</translation>
        </message>
        <message>
            <source>Video Shelter</source>
            <translation>Video tampering</translation>
        </message>
        <message>
            <source>Other Record</source>
            <translation>Other Record</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Cruise</source>
            <translation>Cruise</translation>
        </message>
        <message>
            <location filename=""/>
            <source>IVS Cover</source>
            <translation>Analysis areas</translation>
        </message>
        <message>
            <location filename=""/>
            <source>IVS Rule</source>
            <translation>Analysis rules</translation>
        </message>
        <message>
            <location filename=""/>
            <source>IVS Object</source>
            <translation>Analysis objects</translation>
        </message>
        <message>
            <location filename=""/>
            <source>Ptz Direction Operation:</source>
            <translation>PTZ direction:</translation>
        </message>
        <message>
            <location filename=""/>
            <source>stop </source>
            <translation>Stop </translation>
        </message>
        <message>
            <location filename=""/>
            <source>start </source>
            <translation>Start </translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QTimeInputDlg.cpp"/>
            <source>time set error, begin time can not over end time!</source>
            <translation>The begin time must be earlier than the end time.</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QTimeInputDlg.cpp"/>
            <source>time set error, time sections can not repeat!</source>
            <translation>The time sections overlap: give each section its own time.</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QTimeInputDlg.cpp"/>
            <source>task set error, every sections must select task!</source>
            <translation>Choose a task for every time section.</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QTimeInputDlg.cpp"/>
            <source>Are you sure to delete?</source>
            <translation>Delete it?</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QTimeInputDlg.cpp"/>
            <source>last row ,can not delete!</source>
            <translation>The last row cannot be deleted.</translation>
        </message>
        <message>
            <source>Can't fill in "</source>
            <translation>A key word cannot hold ", &lt; or &gt;</translation>
        </message>
    </context>
    <context>
        <name>QThumbContainer</name>
        <message>
            <location filename="../QCommonCtrl/QThumbContainer.cpp" line="17" />
            <source>QThumbContainer</source>
            <translation>Thumbnails</translation>
        </message>
    </context>
    <context>
        <name>qtimeinputdlg</name>
        <message>
            <location filename="../QCommonCtrl/QTimeInputDlg.cpp" line="33" />
            <source>QTimeInputDlg</source>
            <translation>Enter a time</translation>
        </message>
    </context>
    <context>
        <name>GXM::QEmapTVMatrixWnd</name>
        <message>
            <location filename="../QCommonCtrl/QEmapTVMatrixWnd.cpp" line="33" />
            <source>QEmapTVMatrixWnd</source>
            <translation>TV wall window</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QEmapTVMatrixWnd.cpp" line="39" />
            <source>TVMatrix</source>
            <translation>TV wall</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QEmapTVMatrixWnd.cpp" line="47" />
            <source>Max</source>
            <translation>Maximise</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QEmapTVMatrixWnd.cpp" line="51" />
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QEmapTVMatrixWnd.cpp" line="164" />
            <source>Normal</source>
            <translation>Restore</translation>
        </message>
    </context>
    <context>
        <name>GXM::QIvsPicRuleDrawer</name>
        <message>
            <location filename="../QCommonCtrl/QIvsPicRuleDrawer.cpp" line="400" />
            <source>Detect Event</source>
            <translation>Detected event</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QIvsPicRuleDrawer.cpp" line="471" />
            <source>In Region</source>
            <translation>In the region</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QIvsPicRuleDrawer.cpp" line="473" />
            <source>Enter Region</source>
            <translation>Entering the region</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QIvsPicRuleDrawer.cpp" line="475" />
            <source>Leave Region</source>
            <translation>Leaving the region</translation>
        </message>
    </context>
    <context>
        <name>GXM::QSnapPic</name>
        <message>
            <source>Snapshot saved to %1</source>
            <translation>Snapshot saved to %1</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written. Check the folder and its permissions.</source>
            <translation>The folder %1 cannot be written. Check the folder and its permissions.</translation>
        </message>
        <message>
            <source>The picture is in %1, but the local resources cannot list it: their database cannot be written.</source>
            <translation>The picture is in %1, but the local resources cannot list it: their database cannot be written.</translation>
        </message>
        <message>
            <location filename="../videogrid/QSnapPic.cpp" line="120" />
            <source>Be multisnaping ,please wait!</source>
            <translation>A series of snapshots is being taken; wait for it to finish.</translation>
        </message>
        <message>
            <source>SingleCapPic Failed</source>
            <translation>The snapshot could not be taken.</translation>
        </message>
    </context>
    <context>
        <name>GXM::QPlaybackMenu</name>
        <message>
            <source>CloseWnd</source>
            <translation>Close the window</translation>
        </message>
        <message>
            <source>CloseAllWnd</source>
            <translation>Close all windows</translation>
        </message>
        <message>
            <source>VideoAdjust</source>
            <translation>Adjust the picture</translation>
        </message>
        <message>
            <source>StopMatrix</source>
            <translation>Stop playback on the TV wall</translation>
        </message>
        <message>
            <source>PlaybackMatrix</source>
            <translation>Play back on the TV wall</translation>
        </message>
        <message>
            <source>IVS Cover</source>
            <translation>IVS overlay</translation>
        </message>
        <message>
            <source>IVS Rule</source>
            <translation>IVS rules</translation>
        </message>
        <message>
            <source>IVS Object</source>
            <translation>IVS objects</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>Full screen</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>Exit full screen</translation>
        </message>
    </context>
    <context>
        <name>GXM::QVideoColorAdjustCtrl</name>
        <message>
            <source>QVideoColorAdjustCtrl</source>
            <translation>Adjust the picture</translation>
        </message>
        <message>
            <source>Video Adjust</source>
            <translation>Adjust the picture</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Brightness</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Contrast</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Saturation</translation>
        </message>
        <message>
            <source>Tonality</source>
            <translation>Hue</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Default</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>GXM::QTimePlayBackWnd</name>
        <message>
            <source>QTimePlayBackWnd</source>
            <translation>Playback</translation>
        </message>
        <message>
            <source>Do you want to close all video?</source>
            <translation>Close all videos?</translation>
        </message>
        <message>
            <source>No right to playback</source>
            <translation>You have no right to play back this channel.</translation>
        </message>
        <message>
            <source>PlayBack Preview in Center</source>
            <translation>Preview of a centre recording</translation>
        </message>
        <message>
            <source>PlayBack Preview in Device</source>
            <translation>Preview of a device recording</translation>
        </message>
        <message>
            <source>requesting video</source>
            <translation>Requesting the video</translation>
        </message>
        <message>
            <source>PlayBack Center Record</source>
            <translation>Playback of a centre recording</translation>
        </message>
        <message>
            <source>PlayBack Device Record</source>
            <translation>Playback of a device recording</translation>
        </message>
    </context>
    <context>
        <name>GXM::QLocalPlayBackWnd</name>
        <message>
            <source>QLocalPlayBackWnd</source>
            <translation>Local playback</translation>
        </message>
    </context>
    <context>
        <name>GXM::QTimePlayBackWndBtnMgr</name>
        <message>
            <source>Back</source>
            <translation>Play backwards</translation>
        </message>
        <message>
            <source>TagMgr</source>
            <translation>Tags</translation>
        </message>
        <message>
            <source>Tag</source>
            <translation>Add a tag</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Download</translation>
        </message>
        <message>
            <source>Pic</source>
            <translation>Snapshot</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Pause Back</source>
            <translation>Pause playing backwards</translation>
        </message>
    </context>
    <context>
        <name>GXM::QFishEyeCtrl</name>
        <message>
            <source>Step</source>
            <translation>Step</translation>
        </message>
    </context>
    <context>
        <name>GXM::QFocusControlCtrl</name>
        <message>
            <source>AutoFoucs</source>
            <translation>Auto focus</translation>
        </message>
        <message>
            <source>Rest</source>
            <translation>Reset</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealPlayWnd</name>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRecTypeComboBox</name>
        <message>
            <location filename="../QCommonCtrl/QRecTypeComboBox.cpp" line="+0" />
            <source>All</source>
            <translation>All</translation>
        </message>
        <message>
            <source>None</source>
            <translation>None</translation>
        </message>
        <message>
            <source>;</source>
            <translation>;</translation>
        </message>
    </context>
    <context>
        <name>GXM::QQueryAlarmCtrl</name>
        <message>
            <location filename="../query/QQueryAlarmCtrl.cpp" line="+0" />
            <source>All</source>
            <translation>All</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Video lost</source>
            <translation>Video lost</translation>
        </message>
        <message>
            <location line="+0" />
            <source>External alarm</source>
            <translation>External alarm</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Motion detection</source>
            <translation>Motion detection</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Alarm type</source>
            <translation>Alarm type</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Unprocessed</source>
            <translation>Unprocessed</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Resolved</source>
            <translation>Resolved</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Pending</source>
            <translation>Pending</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Suggested</source>
            <translation>Suggested</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Ignored</source>
            <translation>Ignored</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Handling</source>
            <translation>Handling</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Begin time</source>
            <translation>Begin time</translation>
        </message>
        <message>
            <location line="+0" />
            <source>End time</source>
            <translation>End time</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Search</source>
            <translation>Search</translation>
        </message>
        <message>
            <location line="+0" />
            <source>endtime must bigger than begintime!</source>
            <translation>The end time must be later than the begin time.</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Querying...</source>
            <translation>Querying...</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The alarm query could not be sent (%1)</source>
            <translation>The alarm query could not be sent (%1)</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The alarm query failed (%1)</source>
            <translation>The alarm query failed (%1)</translation>
        </message>
        <message>
            <location line="+0" />
            <source>No alarm records in this period</source>
            <translation>No alarm records in this period</translation>
        </message>
        <message>
            <location line="+0" />
            <source>%1 alarm records</source>
            <translation>%1 alarm records</translation>
        </message>
        <message>
            <location line="+0" />
            <source>%1 alarm records so far</source>
            <translation>%1 alarm records so far</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The alarm server did not answer in time</source>
            <translation>The alarm server did not answer in time</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Alarm type %1</source>
            <translation>Alarm type %1</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Opening the alarm output failed</source>
            <translation>Opening the alarm output failed</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Closing the alarm output failed</source>
            <translation>Closing the alarm output failed</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The alarm output was asked to open</source>
            <translation>The alarm output was asked to open</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The alarm output was asked to close</source>
            <translation>The alarm output was asked to close</translation>
        </message>
        <message>
            <location line="+0" />
            <source>QQueryAlarmCtrl</source>
            <translation>Alarm query</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Show the search conditions</source>
            <translation>Show the search conditions</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Hide the search conditions</source>
            <translation>Hide the search conditions</translation>
        </message>
    </context>
    <context>
        <name>GXM::QQueryLocalResCtrl</name>
        <message>
            <source>please select picture or record!</source>
            <translation>Please select pictures or recordings!</translation>
        </message>
        <message>
            <location filename="../query/QQueryLocalResCtrl.cpp" line="+0" />
            <source>Begin date</source>
            <translation>Begin date</translation>
        </message>
        <message>
            <location line="+0" />
            <source>End date</source>
            <translation>End date</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Picture</source>
            <translation>Picture</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Record</source>
            <translation>Record</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Advanced query</source>
            <translation>Advanced query</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Capture reason</source>
            <translation>Capture reason</translation>
        </message>
        <message>
            <location line="+0" />
            <source>All</source>
            <translation>All</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Daily maintenance</source>
            <translation>Daily maintenance</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Alarm</source>
            <translation>Alarm</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Other</source>
            <translation>Other</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Remark</source>
            <translation>Remark</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Search</source>
            <translation>Search</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Please choose pictures, records or both</source>
            <translation>Please choose pictures, records or both</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Please select one channel at least!</source>
            <translation>Tick at least one channel in the tree.</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The end date must not be before the begin date!</source>
            <translation>The end date must not be before the begin date!</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The local database could not be read</source>
            <translation>The local database could not be read</translation>
        </message>
        <message>
            <location line="+0" />
            <source>%1 pictures, %2 records</source>
            <translation>%1 pictures, %2 records</translation>
        </message>
        <message>
            <location line="+0" />
            <source>QQueryLocalResCtrl</source>
            <translation>Local resource query</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Show the search conditions</source>
            <translation>Show the search conditions</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Hide the search conditions</source>
            <translation>Hide the search conditions</translation>
        </message>
    </context>
    <context>
        <name>GXM::QAlarmHandleDlg</name>
        <message>
            <source>Alarm handling</source>
            <translation>Alarm handling</translation>
        </message>
        <message>
            <source>Remark</source>
            <translation>Remark</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>QRealMonitorUserNotify</name>
        <message>
            <source>QRealMonitorUserNotify</source>
            <translation>Share video</translation>
        </message>
        <message>
            <source>Share video</source>
            <translation>Share video</translation>
        </message>
        <message>
            <source>SendInfo</source>
            <translation>Share</translation>
        </message>
        <message>
            <source>DeviceInfo</source>
            <translation>Device</translation>
        </message>
        <message>
            <source>ChannelInfo</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>AlarmDiscribe</source>
            <translation>Remark</translation>
        </message>
        <message>
            <source>Max length is 80</source>
            <translation>At most 80 characters</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Send</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Remark's max length is 80</source>
            <translation>The remark can hold at most 80 characters.</translation>
        </message>
    </context>
    <context>
        <name>CFLSendAlarmListDlg</name>
        <message>
            <source>CFLSendAlarmListDlg</source>
            <translation>Shared with you</translation>
        </message>
        <message>
            <source>Remind</source>
            <translation>Shared with you</translation>
        </message>
        <message>
            <source>SendALarmInfo</source>
            <translation>Videos other operators shared with you</translation>
        </message>
        <message>
            <source>Serial</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>MonitorID</source>
            <translation>Channel ID</translation>
        </message>
        <message>
            <source>PlayType</source>
            <translation>Kind</translation>
        </message>
        <message>
            <source>time</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>ChannelName</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>SendUser</source>
            <translation>From</translation>
        </message>
        <message>
            <source>Alarm Describe</source>
            <translation>Remark</translation>
        </message>
        <message>
            <source>play</source>
            <translation>Play</translation>
        </message>
        <message>
            <source>wait</source>
            <translation>Later</translation>
        </message>
    </context>
    <context>
        <name>GXM::QAlarmSendCtrl</name>
        <message>
            <source>Failed to share the video</source>
            <translation>The video could not be shared. Check the connection to the platform.</translation>
        </message>
    </context>
    <context>
        <name>GXM::QTalkMediaTranDlg</name>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>8K</source>
            <translation>8K</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>16K</source>
            <translation>16K</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>48K</source>
            <translation>48K</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>8192</source>
            <translation>8192</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>8bits</source>
            <translation>8 bits</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>16bits</source>
            <translation>16 bits</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>PCM</source>
            <translation>PCM</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>G711a</source>
            <translation>G.711 A-law</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>G711u</source>
            <translation>G.711 µ-law</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>AMR</source>
            <translation>AMR</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>G726</source>
            <translation>G.726</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>G722</source>
            <translation>G.722</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>DEFAULT</source>
            <translation>Default</translation>
        </message>
    </context>
    <context>
        <name>QTalkMediaTranDlg</name>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>QTalkMediaTranDlg</source>
            <translation>Audio parameters</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>sampling fre</source>
            <translation>Frequency</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>sampling bite</source>
            <translation>Sample bits</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>Audio Type</source>
            <translation>Audio type</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>Broadcast Setting</source>
            <translation>Broadcast settings</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>SoundTalk Setting</source>
            <translation>Talk settings</translation>
        </message>
    </context>
    <context>
        <name>GXM::QQueryCalendarWnd</name>
        <message>
            <source>start time</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>end time</source>
            <translation>End</translation>
        </message>
        <message>
            <source>Pick the start date</source>
            <translation>Pick the start date</translation>
        </message>
        <message>
            <source>Pick the end date</source>
            <translation>Pick the end date</translation>
        </message>
    </context>
    <context>
        <name>GXM::QQueryTagCondWnd</name>
        <message>
            <source>TagName</source>
            <translation>Tag name</translation>
        </message>
    </context>
    <context>
        <name>GXM::QQueryLockRecCondWnd</name>
        <message>
            <source>Source</source>
            <translation>Source</translation>
        </message>
        <message>
            <source>Reason</source>
            <translation>Reason</translation>
        </message>
    </context>
    <context>
        <name>GXM::QQueryRecordCondWnd</name>
        <message>
            <source>DeviceRec</source>
            <translation>Device</translation>
        </message>
        <message>
            <source>CenterRec</source>
            <translation>Centre</translation>
        </message>
    </context>
    <context>
        <name>GXM::QQueryLockRecImp</name>
        <message>
            <source>Query record lock timeout,are you sure to continue!</source>
            <translation>The locked records did not come in time. Wait longer?</translation>
        </message>
    </context>
    <context>
        <name>GXM::QCalendarTimeRange</name>
        <message>
            <source>QCalendarTimeRange</source>
            <translation>Time range</translation>
        </message>
    </context>
    <context>
        <name>GXM::QLinkVideoPopup</name>
        <message>
            <source>Link Video List</source>
            <translation>Linked videos</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Linked cameras</source>
            <translation>Linked cameras</translation>
        </message>
        <message>
            <source>Unnamed camera</source>
            <translation>Unnamed camera</translation>
        </message>
    </context>
    <context>
        <name>GXM::QAlarmManageAlarmOutListDlg</name>
        <message>
            <location filename="../QAlarmManageAlarmOutListDlg.cpp" line="1" />
            <source>QAlarmManageAlarmOutListDlg</source>
            <translation>Alarm output control</translation>
        </message>
        <message>
            <location filename="../QAlarmManageAlarmOutListDlg.cpp" line="1" />
            <source>Alarm out control</source>
            <translation>Alarm output control</translation>
        </message>
        <message>
            <location line="+1" />
            <source>AlarmoutChnId</source>
            <translation>Output id</translation>
        </message>
        <message>
            <location line="+1" />
            <source>AlarmoutChnName</source>
            <translation>Alarm output</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Operation</source>
            <translation>Operation</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <location line="+1" />
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
<context>
    <name>GXM::QAlarmSound</name>
    <message>
        <source>QAlarmSound</source>
        <translation>Alarm speech</translation>
    </message>
</context>
<context>
    <name>QQueryBaseCtrl</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Please select one channel at least!</source>
        <translation>Tick at least one channel in the tree.</translation>
    </message>
    <message>
        <source>Please select 10 channels at most!</source>
        <translation>Please select 10 channels at most!</translation>
    </message>
    <message>
        <source>Please select 36 channels at most!</source>
        <translation>Please select 36 channels at most!</translation>
    </message>
    <message>
        <source>Please check the time!</source>
        <translation>Please check the time!</translation>
    </message>
    <message>
        <source>offline</source>
        <translation> offline</translation>
    </message>
    <message>
        <source>DevName</source>
        <translation>Device: </translation>
    </message>
    <message>
        <source>ChannelName</source>
        <translation>Channel: </translation>
    </message>
    <message>
        <source>Query Record in Device</source>
        <translation>Query Record in Device</translation>
    </message>
    <message>
        <source>Query Record in Center</source>
        <translation>Query Record in Center</translation>
    </message>
    <message>
        <source>Query Record in All</source>
        <translation>Query Record in All</translation>
    </message>
</context>
    <context>
        <name>GXM::QQueryLocResCondWnd</name>
        <message>
            <source>Picture</source>
            <translation>Picture</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>Record</translation>
        </message>
        <message>
            <source>AdvanceQuery</source>
            <translation>Advanced</translation>
        </message>
        <message>
            <source>CaptureReason</source>
            <translation>Capture reason</translation>
        </message>
        <message>
            <source>Remark</source>
            <translation>Remark</translation>
        </message>
        <message>
            <source>All</source>
            <translation>All</translation>
        </message>
        <message>
            <source>daily maintain</source>
            <translation>Daily maintenance</translation>
        </message>
        <message>
            <source>ararm</source>
            <translation>Alarm</translation>
        </message>
        <message>
            <source>others</source>
            <translation>Other</translation>
        </message>
        <message>
            <source>KeyName</source>
            <translation>Key word</translation>
        </message>
        <message>
            <source>please select picture or record!</source>
            <translation>Please choose pictures, recordings or both!</translation>
        </message>
    </context>
    <context>
        <name>GXM::QQueryLocalResImp</name>
        <message>
            <source>query local picture failed!</source>
            <translation>The local pictures could not be read.</translation>
        </message>
        <message>
            <source>query local record failed!</source>
            <translation>The local recordings could not be read.</translation>
        </message>
    </context>
    <context>
        <name>GXM::QQueryAlarmImp</name>
        <message>
            <source>Querying now, please reTry for a minute!</source>
            <translation>A search is running; try again in a minute.</translation>
        </message>
        <message>
            <source>Query alarm timeout,are you sure to continue!</source>
            <translation>The alarm server has not answered yet. Keep waiting?</translation>
        </message>
    </context>
    <context>
        <name>GXM::qqueryalarmcondwnd</name>
        <message>
            <source>AlarmType</source>
            <translation>Alarm type</translation>
        </message>
        <message>
            <source>DealWith</source>
            <translation>Handling</translation>
        </message>
        <message>
            <source>All</source>
            <translation>All</translation>
        </message>
        <message>
            <source>unprocessed</source>
            <translation>Unprocessed</translation>
        </message>
        <message>
            <source>resolve</source>
            <translation>Resolved</translation>
        </message>
        <message>
            <source>pending</source>
            <translation>Pending</translation>
        </message>
        <message>
            <source>suggestted</source>
            <translation>Suggested</translation>
        </message>
        <message>
            <source>ingored</source>
            <translation>Ignored</translation>
        </message>
    </context>
    <context>
        <name>QPtzMenuDlg</name>
        <message>
            <source>QPtzMenuDlg</source>
            <translation>PTZ menu</translation>
        </message>
    </context>
    <context>
        <name>QAssistantCmdDlg</name>
        <message>
            <source>QAssistantCmdDlg</source>
            <translation>Assistant command</translation>
        </message>
    </context>
    <context>
        <name>QCruiseSetDlg</name>
        <message>
            <source>QCruiseSetDlg</source>
            <translation>Cruise settings</translation>
        </message>
    </context>
    <context>
        <name>QPreSetPosDlg</name>
        <message>
            <source>预置点设置</source>
            <translation>Preset settings</translation>
        </message>
    </context>
    <context>
        <name>QFocusControlCtrl</name>
        <message>
            <source>QFocusControlCtrl</source>
            <translation>Focus control</translation>
        </message>
    </context>
    <context>
        <name>QFishEyeCtrl</name>
        <message>
            <source>QFishEyeCtrl</source>
            <translation>Fish-eye control</translation>
        </message>
    </context>
    <context>
        <name>GXM::QWebHost</name>
        <message>
            <source>This page cannot be shown: the web view component of the program is not installed.</source>
            <translation>This page cannot be shown: the web view component of the program is not installed.</translation>
        </message>
    </context>
</TS>

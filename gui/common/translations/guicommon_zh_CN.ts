<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>GXM::QAbsoluteTimeCtrl</name>
        <message>
            <location filename="../QCommonCtrl/QAbsoluteTimeCtrl.cpp" line="80" />
            <source>row%1</source>
            <translation>第%1行</translation>
        </message>
    </context>
    <context>
        <name>GXM::QDeviceTreeCtrl</name>
        <message>
            <location filename="../devicetree/QDeviceTreeCtrl.cpp" line="46" />
            <source>History</source>
            <translation>历史记录</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeBuild.cpp" line="318" />
            <source>Favourite</source>
            <translation>收藏夹</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeBuild.cpp" line="244" />
            <source>unknown channel</source>
            <translation>未知通道</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeTips.cpp" line="17" />
            <source>Other provider</source>
            <translation>其他厂商</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeTips.cpp" line="25" />
            <source>Provider %1</source>
            <translation>厂商 %1</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeEdit.cpp" line="0" />
            <source>"&amp;&lt;&gt;' is forbidden!</source>
            <translation>名称不能包含 \ % " &amp; &lt; &gt; 或 ' 字符！</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeEdit.cpp" line="0" />
            <source>favorite name can't be null!</source>
            <translation>收藏夹名称不能为空！</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeEdit.cpp" line="0" />
            <source>The max length of favourate name is 50!</source>
            <translation>收藏夹名称最长为50个字符！</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeEdit.cpp" line="0" />
            <source>Please select a directory</source>
            <translation>请选择一个文件夹</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeEdit.cpp" line="0" />
            <source>Favourite level limits 10</source>
            <translation>收藏夹最多10层</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeEdit.cpp" line="0" />
            <source>this channel already exit in fold,add failed!</source>
            <translation>该通道已在文件夹中，添加失败！</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeEdit.cpp" line="0" />
            <source>Saving the favourites failed; your changes are kept.</source>
            <translation>收藏夹保存失败，修改仍保留。</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeEdit.cpp" line="0" />
            <source>Do not allow the parent node is moved to the child node below!</source>
            <translation>不能将父节点移动到其子节点下！</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeEdit.cpp" line="0" />
            <source>Can not move to channel node!</source>
            <translation>不能移动到通道节点！</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeEdit.cpp" line="0" />
            <source>Move failed! This channel has existed!</source>
            <translation>移动失败！该通道已存在！</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeCtrl.cpp" line="0" />
            <source>The file is not a favourites file; the favourites stay as they were.</source>
            <translation>该文件不是收藏夹文件，收藏夹保持不变。</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeCtrl.cpp" line="0" />
            <source>The file is too large for favourites; the favourites stay as they were.</source>
            <translation>该文件过大，不能作为收藏夹，收藏夹保持不变。</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeCtrl.cpp" line="0" />
            <source>The favourites on the server could not be read; the favourites stay as they were.</source>
            <translation>无法读取服务器上的收藏夹，收藏夹保持不变。</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeCtrl.cpp" line="0" />
            <source>The history file could not be read; the history starts empty.</source>
            <translation>无法读取历史记录文件，历史记录从空开始。</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeCtrl.cpp" line="0" />
            <source>The history file could not be read and was kept as %1; the history starts empty.</source>
            <translation>无法读取历史记录文件，已保存为 %1，历史记录从空开始。</translation>
        </message>
    </context>
    <context>
        <name>GXM::QFavouriteAddDirWnd</name>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>QFavouriteAddDirWnd</source>
            <translation>新建文件夹</translation>
        </message>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>Create Folder</source>
            <translation>新建文件夹</translation>
        </message>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>Folder Title</source>
            <translation>文件夹名称</translation>
        </message>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>Create Location</source>
            <translation>创建位置</translation>
        </message>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>GXM::QFavouriteAddWnd</name>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>Add To Favourite</source>
            <translation>添加到收藏夹</translation>
        </message>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>Add Favourite</source>
            <translation>添加收藏</translation>
        </message>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>Add Location:</source>
            <translation>添加位置：</translation>
        </message>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>Create Folder</source>
            <translation>新建文件夹</translation>
        </message>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <location filename="../devicetree/QFavouriteAddWnd.cpp" line="0" />
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>QTreeSearch</name>
        <message>
            <location filename="../devicetree/QTreeSearch.cpp" />
            <source>Input Search Context</source>
            <translation>按名称或拼音搜索</translation>
        </message>
        <message>
            <location filename="../devicetree/QTreeSearch.cpp" />
            <source>Search</source>
            <translation>搜索</translation>
        </message>
        <message>
            <location filename="../devicetree/QTreeSearch.cpp" />
            <source>QTreeSearch</source>
            <translation>搜索</translation>
        </message>
    </context>
    <context>
        <name>QDeviceTreeWnd</name>
        <message>
            <location filename="../devicetree/QDeviceTreeWnd.cpp" />
            <source>QDeviceTreeWnd</source>
            <translation>设备树</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeWnd.cpp" />
            <source>Please select a directory</source>
            <translation>请先选择一个收藏夹文件夹。</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeWnd.cpp" />
            <source>Node has child, delete or not</source>
            <translation>该节点下还有子节点，确定连同其内容一起删除吗？</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeWnd.cpp" />
            <source>New change, do you want to quit save!</source>
            <translation>收藏夹有未保存的修改，确定放弃修改并重新加载已保存的收藏夹吗？</translation>
        </message>
        <message>
            <location filename="../devicetree/QDeviceTreeWnd.cpp" />
            <source>Some contents have not been saved. These contents may become lost after the search operation. Are you sure to search now?</source>
            <translation>部分内容尚未保存，搜索后这些内容可能丢失。确定现在搜索吗？</translation>
        </message>
    </context>
    <context>
        <name>QFavouriteBtnWnd</name>
        <message>
            <location filename="../devicetree/QTreeBtnWnd.cpp" />
            <source>QFavouriteBtnWnd</source>
            <translation>收藏夹工具</translation>
        </message>
    </context>
    <context>
        <name>QHistoryBtnWnd</name>
        <message>
            <location filename="../devicetree/QTreeBtnWnd.cpp" />
            <source>QHistoryBtnWnd</source>
            <translation>历史记录工具</translation>
        </message>
    </context>
    <context>
        <name>QBtnMgr</name>
        <message>
            <location filename="../QCommonCtrl/QBtnMgr.cpp" line="19" />
            <source>QBtnMgr</source>
            <translation>按钮</translation>
        </message>
    </context>
    <context>
        <name>QCalendarCtrl</name>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="118" />
            <source>Sun</source>
            <translation>日</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="119" />
            <source>Mon</source>
            <translation>一</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="120" />
            <source>Tue</source>
            <translation>二</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="121" />
            <source>Wed</source>
            <translation>三</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="122" />
            <source>Thu</source>
            <translation>四</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="123" />
            <source>Fri</source>
            <translation>五</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="124" />
            <source>Sat</source>
            <translation>六</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="155" />
            <source>Jan</source>
            <translation>1月</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="155" />
            <source>Feb</source>
            <translation>2月</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="156" />
            <source>Mar</source>
            <translation>3月</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="156" />
            <source>Apr</source>
            <translation>4月</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="157" />
            <source>May</source>
            <translation>5月</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="157" />
            <source>Jun</source>
            <translation>6月</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="158" />
            <source>Jul</source>
            <translation>7月</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="158" />
            <source>Aug</source>
            <translation>8月</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="159" />
            <source>Sep</source>
            <translation>9月</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="159" />
            <source>Oct</source>
            <translation>10月</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="160" />
            <source>Nov</source>
            <translation>11月</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QCalendarCtrl.cpp" line="160" />
            <source>Dec</source>
            <translation>12月</translation>
        </message>
    </context>
    <context>
        <name>QCustomSplitDlg</name>
        <message>
            <location filename="../smartwnd/QCustomSplitDlg.cpp" line="70" />
            <source>QCustomSplitDlg</source>
            <translation>自定义分屏</translation>
        </message>
        <message>
            <location filename="../smartwnd/QCustomSplitDlg.cpp" line="95" />
            <source>Row</source>
            <translation>行</translation>
        </message>
        <message>
            <location filename="../smartwnd/QCustomSplitDlg.cpp" line="102" />
            <source>Col</source>
            <translation>列</translation>
        </message>
        <message>
            <location filename="../smartwnd/QCustomSplitDlg.cpp" line="144" />
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <location filename="../smartwnd/QCustomSplitDlg.cpp" line="147" />
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <location filename="../smartwnd/QCustomSplitDlg.cpp" line="331" />
            <source>The layouts could not be saved.</source>
            <translation>布局无法保存。</translation>
        </message>
    </context>
    <context>
        <name>QMessageBoxEx</name>
        <message>
            <location filename="../QMessageBoxEx.cpp" line="106" />
            <source>QMessageBoxEx</source>
            <translation>提示</translation>
        </message>
        <message>
            <location filename="../QMessageBoxEx.cpp" line="107" />
            <source>Notice</source>
            <translation>提示</translation>
        </message>
        <message>
            <location filename="../QMessageBoxEx.cpp" line="110" />
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <location filename="../QMessageBoxEx.cpp" line="111" />
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>QNotifyDlg</name>
        <message>
            <location filename="../QNotifyDlg.cpp" line="35" />
            <source>QNotifyDlg</source>
            <translation>提示</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>SaveCruiseFailed,the size of cruise is the max</source>
            <translation>巡航保存失败：摄像机的巡航数据已满。</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>please input Err_DevCtree_Err_SaveCruiseSucceed!</source>
            <translation>巡航已保存。</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseTabwndDlg.cpp" line="1" />
            <source>Cruise num cannot more than %1!</source>
            <translation>一个摄像机最多保存%1条巡航，请先删除一条再添加。</translation>
        </message>
        <message>
            <location filename="../devicetree/QTreeBtnWnd.cpp" />
            <source>New Directory</source>
            <translation>新建文件夹</translation>
        </message>
        <message>
            <location filename="../devicetree/QTreeBtnWnd.cpp" />
            <source>New Direcrtory</source>
            <translation>新建文件夹</translation>
        </message>
        <message>
            <location filename="../devicetree/QTreeBtnWnd.cpp" />
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <location filename="../devicetree/QTreeBtnWnd.cpp" />
            <source>Refresh</source>
            <translation>重新加载</translation>
        </message>
        <message>
            <location filename="../PixmapButtonEx.cpp" line="34" />
            <location filename="../smartwnd/QSmartWndVideo.cpp" line="13" />
            <source>CharacterFont</source>
            <translation>WenQuanYi Micro Hei</translation>
        </message>
        <message>
            <location filename="../QCommon.cpp" line="65" />
            <source>STR_ALARM_UNKNOWN</source>
            <translation>未知报警</translation>
        </message>
        <message>
            <location filename="../QCommon.cpp" line="68" />
            <source>Wanted car alarm</source>
            <translation>布控车辆报警</translation>
        </message>
        <message>
            <location filename="../QCommon.cpp" line="80" />
            <source>STR_ERROR_UNKNOWN[ %1]</source>
            <translation>未知错误[ %1]</translation>
        </message>
        <message>
            <location filename="../QCommon.cpp" line="245" />
            <source>occur</source>
            <translation>发生</translation>
        </message>
        <message>
            <location filename="../QCommon.cpp" line="247" />
            <source>disappear</source>
            <translation>消失</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/CExcelExporter.cpp" line="83" />
            <source>Save File</source>
            <translation>保存文件</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/CExcelExporter.cpp" line="84" />
            <source>EXCEL File (*.xls)</source>
            <translation>EXCEL 文件 (*.xls)</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QPlaybackProgressBarInput.cpp" line="118" />
            <source>Operator:</source>
            <translation>操作员：</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QPlaybackProgressBarInput.cpp" line="119" />
            <source>operatorIP:</source>
            <translation>操作员IP：</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QPlaybackProgressBarInput.cpp" line="120" />
            <source>reason:</source>
            <translation>原因：</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QTimeInputDlg.cpp" line="67" />
            <source>begin time</source>
            <translation>开始时间</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QTimeInputDlg.cpp" line="67" />
            <source>end time</source>
            <translation>结束时间</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QTimeInputDlg.cpp" line="68" />
            <source>task name</source>
            <translation>任务名称</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QTimeInputDlg.cpp" line="68" />
            <source>operator</source>
            <translation>操作</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QTimeInputTableView.cpp" line="39" />
            <source>add task</source>
            <translation>添加任务</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QTimeInputTableView.cpp" line="41" />
            <source>delete task</source>
            <translation>删除任务</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="9" />
            <source>video lost</source>
            <translation>视频丢失</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="10" />
            <source>external alarm</source>
            <translation>外部报警</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="11" />
            <source>motion detect</source>
            <translation>动态检测</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="12" />
            <source>video shelter</source>
            <translation>视频遮挡</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="13" />
            <source>disk full</source>
            <translation>硬盘满</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="14" />
            <source>disk fault</source>
            <translation>硬盘故障</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="15" />
            <source>gps</source>
            <translation>GPS</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="16" />
            <source>channel disconnected</source>
            <translation>通道断开</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="17" />
            <source>device disconnected</source>
            <translation>设备断开</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="18" />
            <source>force card opendoor</source>
            <translation>强制刷卡开门</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="19" />
            <source>valid password opendoor</source>
            <translation>合法密码开门</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="20" />
            <source>invalid password opendoor</source>
            <translation>非法密码开门</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="21" />
            <source>force password opendoor</source>
            <translation>胁迫密码开门</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="22" />
            <source>fingerprint opendoor</source>
            <translation>指纹开门</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="23" />
            <source>invalid fingerprint opendoor</source>
            <translation>非法指纹开门</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="24" />
            <source>force fingerprint opendoor</source>
            <translation>胁迫指纹开门</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="25" />
            <source>valid card read</source>
            <translation>有效刷卡</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="26" />
            <source>invalid card read</source>
            <translation>无效刷卡</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="27" />
            <source>door magnetic error</source>
            <translation>门磁异常</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="28" />
            <source>door break</source>
            <translation>强行闯入</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="29" />
            <source>door abnormal closed</source>
            <translation>门异常关闭</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="30" />
            <source>door normal closed</source>
            <translation>门正常关闭</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="31" />
            <source>door open</source>
            <translation>门打开</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="32" />
            <source>inspection timeout</source>
            <translation>巡检超时</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="33" />
            <source>door open overtime1</source>
            <translation>开门超时1</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="34" />
            <source>door open overtime2</source>
            <translation>开门超时2</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="35" />
            <source>door open overtime3</source>
            <translation>开门超时3</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="36" />
            <source>door open overtime4</source>
            <translation>开门超时4</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="37" />
            <source>door open overtime5</source>
            <translation>开门超时5</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="38" />
            <source>control alert</source>
            <translation>布控报警</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="39" />
            <source>fire alarm</source>
            <translation>火警</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="40" />
            <source>zone disabled</source>
            <translation>防区旁路</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="41" />
            <source>empty of battery</source>
            <translation>电池电量低</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="42" />
            <source>Power Off</source>
            <translation>断电</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="1" />
            <source>device fault</source>
            <translation>设备故障</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="43" />
            <source>cross line detection</source>
            <translation>越线检测</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="44" />
            <source>cross region detection</source>
            <translation>区域入侵</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="45" />
            <source>paste detection</source>
            <translation>贴条检测</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="46" />
            <source>left detection</source>
            <translation>物品遗留</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="47" />
            <source>stay detection</source>
            <translation>停留检测</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="48" />
            <source>wander detection</source>
            <translation>徘徊检测</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="49" />
            <source>preservation</source>
            <translation>物品保全</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="50" />
            <source>move detection</source>
            <translation>移动检测</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="51" />
            <source>rioter detection</source>
            <translation>聚众检测</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="52" />
            <source>fight detection</source>
            <translation>打架检测</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="53" />
            <source>video abnormal detection</source>
            <translation>视频异常</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="54" />
            <source>face detect</source>
            <translation>人脸检测</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="1" />
            <source>vehicle pass detection</source>
            <translation>车辆过车检测</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="55" />
            <source>abnormal run detection</source>
            <translation>异常奔跑</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="56" />
            <source>retrograde detection</source>
            <translation>逆行检测</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="57" />
            <source>taken away detection</source>
            <translation>物品搬移</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="58" />
            <source>parking detection</source>
            <translation>违章停车</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="1" />
            <source>face recognition</source>
            <translation>人脸识别</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="59" />
            <source>local alarm</source>
            <translation>本地报警</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="60" />
            <source>prison errise detection</source>
            <translation>起身检测</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="61" />
            <source>cross fence detection</source>
            <translation>翻越围栏</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="62" />
            <source>STR_ALARM_SCS_INFRARED</source>
            <translation>红外</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="63" />
            <source>STR_ALARM_SCS_SMOKE</source>
            <translation>烟感</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="64" />
            <source>STR_ALARM_SCS_WATER</source>
            <translation>水浸</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="65" />
            <source>STR_ALARM_SCS_COMPRESSOR</source>
            <translation>压缩机</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="66" />
            <source>STR_ALARM_SCS_OVERLOAD</source>
            <translation>过载</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="67" />
            <source>STR_ALARM_SCS_BUS_ANOMALY</source>
            <translation>总线异常</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="68" />
            <source>STR_ALARM_SCS_LIFE</source>
            <translation>寿命</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="69" />
            <source>STR_ALARM_SCS_SOUND</source>
            <translation>声音</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="70" />
            <source>STR_ALARM_SCS_TIME</source>
            <translation>时间</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="71" />
            <source>STR_ALARM_SCS_FLOW_LOSS</source>
            <translation>流量丢失</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="72" />
            <source>STR_ALARM_SCS_FUSING</source>
            <translation>熔断</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="73" />
            <source>STR_ALARM_SCS_BROWN_OUT</source>
            <translation>欠压</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="74" />
            <source>STR_ALARM_SCS_LEAKING</source>
            <translation>漏水</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="75" />
            <source>STR_ALARM_SCS_JAM_UP</source>
            <translation>堵塞</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="76" />
            <source>STR_ALARM_SCS_TIME_OUT</source>
            <translation>超时</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="77" />
            <source>STR_ALARM_SCS_REVERSE_ORDER</source>
            <translation>逆序</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="78" />
            <source>STR_ALARM_SCS_NETWROK_FAILURE</source>
            <translation>网络故障</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="79" />
            <source>STR_ALARM_SCS_UNIT_CODE_LOSE</source>
            <translation>单元编码丢失</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="80" />
            <source>STR_ALARM_SCS_UNIT_CODE_DISMATCH</source>
            <translation>单元编码不匹配</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="81" />
            <source>STR_ALARM_SCS_FAULT</source>
            <translation>故障</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="82" />
            <source>STR_ALARM_SCS_UNKNOWN</source>
            <translation>未知</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="83" />
            <source>STR_ALARM_SCS_CUSTOM</source>
            <translation>自定义</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="84" />
            <source>STR_ALARM_SCS_NOPERMISSION</source>
            <translation>无权限</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="85" />
            <source>STR_ALARM_SCS_INFRARED_DOUBLE</source>
            <translation>红外对射</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="86" />
            <source>STR_ALARM_SCS_ELECTRONIC_FENCE</source>
            <translation>电子围栏</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="87" />
            <source>STR_ALARM_SCS_UPS_MAINS</source>
            <translation>UPS市电</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="88" />
            <source>STR_ALARM_SCS_UPS_BATTERY</source>
            <translation>UPS电池</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="89" />
            <source>STR_ALARM_SCS_UPS_POWER_SUPPLY</source>
            <translation>UPS供电</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="90" />
            <source>STR_ALARM_SCS_UPS_RUN_STATE</source>
            <translation>UPS运行状态</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="91" />
            <source>STR_ALARM_SCS_UPS_LINE_STYLE</source>
            <translation>UPS线路方式</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="92" />
            <source>STR_ALARM_SCS_XC</source>
            <translation>XC</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="93" />
            <source>STR_ALARM_SCS_DRQ</source>
            <translation>DRQ</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="94" />
            <source>STR_ALARM_SCS_GLDZ</source>
            <translation>GLDZ</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="95" />
            <source>STR_ALARM_SCS_JDDZ</source>
            <translation>JDDZ</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="96" />
            <source>STR_ALARM_SCS_DOOR_SWITCH</source>
            <translation>门开关</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="97" />
            <source>STR_ALARM_SCS_UPS_SWITCH</source>
            <translation>UPS开关</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="98" />
            <source>STR_ALARM_SCS_DBCB_SWITCH</source>
            <translation>DBCB开关</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="99" />
            <source>STR_ALARM_SCS_ACDT_SWITCH</source>
            <translation>ACDT开关</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="100" />
            <source>STR_ALARM_SCS_DTPW_SWITCH</source>
            <translation>DTPW开关</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="101" />
            <source>STR_ALARM_SCS_LIGHT_SWITCH</source>
            <translation>灯光开关</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="102" />
            <source>STR_ALARM_SCS_FAN_SWITCH</source>
            <translation>风机开关</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="103" />
            <source>STR_ALARM_SCS_PUMP_SWITCH</source>
            <translation>水泵开关</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="104" />
            <source>STR_ALARM_SCS_BREAKER_SWITCH</source>
            <translation>断路器开关</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="105" />
            <source>STR_ALARM_SCS_RELAY_SWITCH</source>
            <translation>继电器开关</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="106" />
            <source>STR_ALARM_SCS_METER_SWITCH</source>
            <translation>电表开关</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="107" />
            <source>STR_ALARM_SCS_TRANSFORMER_SWITCH</source>
            <translation>变压器开关</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="108" />
            <source>STR_ALARM_SCS_SENSOR_SWITCH</source>
            <translation>传感器开关</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="109" />
            <source>STR_ALARM_SCS_RECTIFIER_SWITCH</source>
            <translation>整流器开关</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="110" />
            <source>STR_ALARM_SCS_INVERTER_SWITCH</source>
            <translation>逆变器开关</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="111" />
            <source>STR_ALARM_SCS_PRESSURE_SWITCH</source>
            <translation>压力开关</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="112" />
            <source>STR_ALARM_SCS_SHUTDOWN_SWITCH</source>
            <translation>关机开关</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="113" />
            <source>STR_ALARM_SCS_WHISTLE_SWITCH</source>
            <translation>警笛开关</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="114" />
            <source>STR_ALARM_SCS_TEMPERATURE</source>
            <translation>温度</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="115" />
            <source>STR_ALARM_SCS_HUMIDITY</source>
            <translation>湿度</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="116" />
            <source>STR_ALARM_SCS_CONCENTRATION</source>
            <translation>浓度</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="117" />
            <source>STR_ALARM_SCS_WIND</source>
            <translation>风速</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="118" />
            <source>STR_ALARM_SCS_VOLUME</source>
            <translation>体积</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="119" />
            <source>STR_ALARM_SCS_VOLTAGE</source>
            <translation>电压</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="120" />
            <source>STR_ALARM_SCS_ELECTRICITY</source>
            <translation>电量</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="121" />
            <source>STR_ALARM_SCS_CAPACITANCE</source>
            <translation>电容</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="122" />
            <source>STR_ALARM_SCS_RESISTANCE</source>
            <translation>电阻</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="123" />
            <source>STR_ALARM_SCS_CONDUCTANCE</source>
            <translation>电导</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="124" />
            <source>STR_ALARM_SCS_INDUCTANCE</source>
            <translation>电感</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="125" />
            <source>STR_ALARM_SCS_CHARGE</source>
            <translation>电荷</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="126" />
            <source>STR_ALARM_SCS_FREQUENCY</source>
            <translation>频率</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="127" />
            <source>STR_ALARM_SCS_LIGHT_INTENSITY</source>
            <translation>光照强度</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="128" />
            <source>STR_ALARM_SCS_PRESS</source>
            <translation>压强</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="129" />
            <source>STR_ALARM_SCS_PRESSURE</source>
            <translation>压力</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="130" />
            <source>STR_ALARM_SCS_HEAT_TRANSFER</source>
            <translation>传热</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="131" />
            <source>STR_ALARM_SCS_THERMAL_CONDUCTIVITY</source>
            <translation>导热系数</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="132" />
            <source>STR_ALARM_SCS_VOLUME_HEAT</source>
            <translation>体积热</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="133" />
            <source>STR_ALARM_SCS_HOT_WORK</source>
            <translation>热功</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="134" />
            <source>STR_ALARM_SCS_POWER</source>
            <translation>功率</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="135" />
            <source>STR_ALARM_SCS_PERMEABILITY</source>
            <translation>渗透率</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="136" />
            <source>STR_ALARM_SCS_PROPERTION</source>
            <translation>比例</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="137" />
            <source>STR_ALARM_SCS_ENERGY</source>
            <translation>能量</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="138" />
            <source>ALARM_VOICE_EXCEPTION</source>
            <translation>音频异常</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="143" />
            <source>RWSDK_RET_SERIALIZE_PDU_FAILED</source>
            <translation>协议数据单元序列化失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="144" />
            <source>RWSDK_RET_SENDDATA_FAILED</source>
            <translation>发送数据失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="145" />
            <source>RWSDK_RET_NET_CONNECT_FAILED</source>
            <translation>网络连接失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="146" />
            <source>RWSDK_RET_ALREADY_LOGIN</source>
            <translation>已登录</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="147" />
            <source>RWSDK_RET_ALREADY_LOGOUT</source>
            <translation>已注销</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="148" />
            <source>RWSDK_RET_SERIALIZE_XML_FAILED</source>
            <translation>XML序列化失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="149" />
            <source>RWSDK_RET_NODE_NO_RIGHT</source>
            <translation>无权限</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="150" />
            <source>RWSDK_RET_UNKNOW_DEVICE</source>
            <translation>未知设备</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="151" />
            <source>RWSDK_RET_UNKNOW_CHANNEL</source>
            <translation>未知通道</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="152" />
            <source>RWSDK_RET_DEVICE_OFFLINE</source>
            <translation>设备离线</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="153" />
            <source>RWSDK_RET_RTSP_CONNECT_FAILED</source>
            <translation>RTSP连接失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="154" />
            <source>RWSDK_RET_RTP_LISTEN_FAILED</source>
            <translation>RTP监听失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="155" />
            <source>RWSDK_RET_RTP_CONNECT_FAILED</source>
            <translation>RTP连接失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="156" />
            <source>RWSDK_RET_PARSE_TRANSPORT_FAILED</source>
            <translation>解析传输参数失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="157" />
            <source>RWSDK_RET_ALREADY_CANCELED</source>
            <translation>已取消</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="158" />
            <source>RWSDK_RET_UNKNOWN_SESSION</source>
            <translation>未知会话</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="159" />
            <source>RWSDK_RET_TALK_INNVALIDPARAM</source>
            <translation>对讲参数无效</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="160" />
            <source>RWSDK_RET_TALK_NOT_SUPPORT</source>
            <translation>不支持对讲</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="161" />
            <source>RWSDK_RET_DMSSESSION_NOT_FOUND</source>
            <translation>未找到DMS会话</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="162" />
            <source>RWSDK_RET_ADSSESSION_NOT_FOUND</source>
            <translation>未找到ADS会话</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="163" />
            <source>RWSDK_RET_ADSSESSION_NOT_LOGIN</source>
            <translation>ADS会话未登录</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="164" />
            <source>RWSDK_RET_DATABASE_NO_RECORD</source>
            <translation>数据库中无记录</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="165" />
            <source>RWSDK_RET_ALARMTYPE_NOT_MATCH</source>
            <translation>报警类型不匹配</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="166" />
            <source>RWSDK_RET_PLAYBACK_SESSION_NOT_FOUND</source>
            <translation>未找到回放会话</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="167" />
            <source>RWSDK_RET_PLAYBACK_UNKNOW_PLAYTYPE</source>
            <translation>未知的回放类型</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="168" />
            <source>RWSDK_RET_PLAYBACK_NETSDK_SEEK_FAIL</source>
            <translation>回放时网络SDK定位失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="169" />
            <source>RWSDK_RET_PLAYBACK_SEEK_SIZE_ERROR</source>
            <translation>回放按大小定位出错</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="170" />
            <source>RWSDK_RET_PLAYBACK_SEEK_TIME_ERROR</source>
            <translation>回放按时间定位出错</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="171" />
            <source>RWSDK_RET_PLAYBACK_DEVICE_NOT_FOUND</source>
            <translation>未找到回放设备</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="172" />
            <source>RWSDK_RET_PLAYBACK_PLAY_REPEAT</source>
            <translation>重复回放</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="173" />
            <source>RWSDK_RET_INVALID_CONFIGTYPE</source>
            <translation>配置类型无效</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="174" />
            <source>RWSDK_RET_UNSUPPORTED_STREAM</source>
            <translation>不支持的码流</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="175" />
            <source>RWSDK_RET_PLAYBACK_NOTFIND_DEV</source>
            <translation>回放时未找到设备</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="176" />
            <source>RWSDK_RET_PLAYBACK_PARAM</source>
            <translation>回放参数错误</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="177" />
            <source>RWSDK_RET_PLAYBACK_PARAM_CAMERA</source>
            <translation>回放摄像机参数错误</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="178" />
            <source>RWSDK_RET_FTPSERVER_NOT_FIND</source>
            <translation>未找到FTP服务器</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="179" />
            <source>RWSDK_RET_FTPCURL_ERROR</source>
            <translation>FTP传输出错</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="180" />
            <source>RWSDK_RET_FTPCURL_LOCALFILE_NOT_OPEN</source>
            <translation>FTP传输：无法打开本地文件</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="181" />
            <source>RWSDK_RET_FTPCURL_LOCALFILE_NOT_READ</source>
            <translation>FTP传输：无法读取本地文件</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="182" />
            <source>RWSDK_RET_FTPCURL_FTPFILE_ERROR</source>
            <translation>FTP传输：服务器文件出错</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="183" />
            <source>RWSDK_RET_FTPCURL_FREE_ERROR</source>
            <translation>FTP传输：释放资源出错</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="184" />
            <source>RWSDK_RET_PCS_ERROR</source>
            <translation>PCS错误</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="185" />
            <source>RWSDK_RET_PES_ERROR</source>
            <translation>PES错误</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="186" />
            <source>RWSDK_RET_PES_NOT_LOGIN</source>
            <translation>PES未登录</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="187" />
            <source>RWSDK_RET_PES_ENCODE_AHSOTCMD_FAILED</source>
            <translation>PES报警主机命令编码失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="188" />
            <source>RWSDK_RET_PES_ENCODE_DCTRL_FAILED</source>
            <translation>PES门禁控制命令编码失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="189" />
            <source>RWSDK_RET_PES_ENCODE_PGRID_FAILED</source>
            <translation>PES PGRID命令编码失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="190" />
            <source>RWSDK_RET_CHANNEL_EMPTY</source>
            <translation>通道为空</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="191" />
            <source>RWSDK_RET_MSG_EMPTY</source>
            <translation>消息为空</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="192" />
            <source>RWSDK_RET_MSG_INVALID_CMD</source>
            <translation>消息命令无效</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="193" />
            <source>RWSDK_RET_DECODE_PDU_FAILED</source>
            <translation>协议数据单元解码失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="194" />
            <source>RWSDK_RET_SENDDATA_EMPTY</source>
            <translation>发送数据为空</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="195" />
            <source>RWSDK_RET_PESSESSION_NOT_FOUND</source>
            <translation>未找到PES会话</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="196" />
            <source>RWSDK_RET_ALARMREPORT_NEW_FAILED</source>
            <translation>创建报警上报失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="197" />
            <source>RWSDK_RET_PCS_NOT_LOGIN</source>
            <translation>PCS未登录</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="198" />
            <source>RWSDK_RET_RTSPMDL_NOT_FIND</source>
            <translation>未找到RTSP模块</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="199" />
            <source>RWSDK_RET_RTSPMSG_INVALID_CMD</source>
            <translation>RTSP消息命令无效</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="200" />
            <source>RWSDK_RET_LOAD_XML</source>
            <translation>加载XML失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="201" />
            <source>RWSDK_RET_CONFIGEX_LOGIN_FAIL</source>
            <translation>扩展配置登录失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="202" />
            <source>RWSDK_RET_CONFIGEX_LOGINOUT_FAIL</source>
            <translation>扩展配置注销失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="203" />
            <source>RWSDK_RET_NETSDK_ERROR</source>
            <translation>网络SDK错误</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="204" />
            <source>RWSDK_RET_DEVCONFIG_STRUCT_UNABLE_OPERATOR</source>
            <translation>设备配置结构无法操作</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="205" />
            <source>RWSDK_RET_LOCAL_INVALID_USERNAME</source>
            <translation>本地用户名无效</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="206" />
            <source>RWSDK_RET_LOCAL_INVALID_PASSWORD</source>
            <translation>本地密码无效</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="207" />
            <source>RWSDK_RET_CMS_RET_ERROR</source>
            <translation>CMS返回错误</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="208" />
            <source>RWSDK_RET_DMS_RET_ERROR</source>
            <translation>DMS返回错误</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="209" />
            <source>RWSDK_RET_PCS_RET_ERROR</source>
            <translation>PCS返回错误</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="210" />
            <source>RWSDK_RET_RTSP_RET_ERROR</source>
            <translation>RTSP返回错误</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="211" />
            <source>RWSDK_RET_ADSCOMFIRM_FAIL</source>
            <translation>ADS确认失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="212" />
            <source>RWSDK_RET_CMS_ERR_NOT_FOUND</source>
            <translation>CMS未找到</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="213" />
            <source>RWSDK_RET_NO_FOUND_MGW</source>
            <translation>未找到媒体网关</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="214" />
            <source>RWSDK_RET_ALARM_TRANSFER_FAILED</source>
            <translation>报警转发失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="215" />
            <source>SERVER_RET_CMS_ERR_QUERY_PU_SUCCESS</source>
            <translation>CMS：查询前端设备成功</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="216" />
            <source>SERVER_RET_CMS_ERR_QUERY_CENTER_SUCCESS</source>
            <translation>CMS：查询中心成功</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="217" />
            <source>SERVER_RET_CMS_ERR_NO_USER_ID</source>
            <translation>CMS：用户ID不存在</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="218" />
            <source>SERVER_RET_CMS_ERR_NO_USER_NAME_TO_ID</source>
            <translation>CMS：用户名没有对应的ID</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="219" />
            <source>SERVER_RET_CMS_ERR_NO_USER_NAME</source>
            <translation>CMS：用户名不存在</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="220" />
            <source>SERVER_RET_CMS_ERR_PASSWORD_INVALID</source>
            <translation>密码错误</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="221" />
            <source>SERVER_RET_CMS_ERR_INVALID_USER_ID</source>
            <translation>CMS：用户ID无效</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="222" />
            <source>SERVER_RET_CMS_ERR_USER_LOCKED</source>
            <translation>用户已锁定</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="223" />
            <source>SERVER_RET_CMS_ERR_SESSION_EXIST</source>
            <translation>CMS：会话已存在</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="224" />
            <source>SERVER_RET_CMS_ERR_NO_SESSION</source>
            <translation>CMS：会话不存在</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="225" />
            <source>SERVER_RET_CMS_ERR_REACH_SESSION_LIMIT</source>
            <translation>CMS：会话数已达上限</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="226" />
            <source>SERVER_RET_CMS_ERR_SERVER_REGISTERED</source>
            <translation>CMS：服务器已注册</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="227" />
            <source>SERVER_RET_CMS_ERR_SERVER_NOT_REGISTER</source>
            <translation>CMS：服务器未注册</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="228" />
            <source>SERVER_RET_CMS_ERR_INVALID_CAMERA_ID</source>
            <translation>CMS：摄像机ID无效</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="229" />
            <source>SERVER_RET_CMS_ERR_NO_DEVICE</source>
            <translation>CMS：设备不存在</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="230" />
            <source>SERVER_RET_CMS_ERR_MEDIA_SESSION_EXIST</source>
            <translation>CMS：媒体会话已存在</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="231" />
            <source>SERVER_RET_CMS_ERR_GRANT_SESSION_EXIST</source>
            <translation>CMS：授权会话已存在</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="232" />
            <source>SERVER_RET_CMS_ERR_NO_CAMERA_ROW</source>
            <translation>CMS：无摄像机记录</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="233" />
            <source>SERVER_RET_CMS_ERR_UNKNOWN_TYPE</source>
            <translation>CMS：未知类型</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="234" />
            <source>SERVER_RET_CMS_ERR_TOO_MANY_GROUP_COUNT</source>
            <translation>CMS：分组数过多</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="235" />
            <source>SERVER_RET_CMS_ERR_TOO_MANY</source>
            <translation>CMS：数量过多</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="236" />
            <source>SERVER_RET_CMS_ERR_EXIST_HIGH_USER</source>
            <translation>CMS：存在更高级别的用户</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="237" />
            <source>SERVER_RET_CMS_ERR_USER_TIMEOUT</source>
            <translation>CMS：用户超时</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="238" />
            <source>SERVER_RET_CMS_ERR_INVALID_MAC_ADDR</source>
            <translation>CMS：MAC地址无效</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="239" />
            <source>SERVER_RET_CMS_ERR_UNAUTHORIZED</source>
            <translation>CMS：未授权</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="240" />
            <source>SERVER_RET_CMS_ERR_NO_CONNECTION</source>
            <translation>CMS：无连接</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="241" />
            <source>SERVER_RET_CMS_ERR_INVALID_SERVER</source>
            <translation>CMS：服务器无效</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="242" />
            <source>SERVER_RET_CMS_ERR_NO_DOMAIN</source>
            <translation>CMS：域不存在</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="243" />
            <source>SERVER_RET_CMS_ERR_NO_SERVER_BEAN</source>
            <translation>CMS：无服务器对象</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="244" />
            <source>SERVER_RET_CMS_ERR_NO_MTS_TO_USE</source>
            <translation>CMS：无可用的MTS</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="245" />
            <source>SERVER_RET_CMS_ERR_SESSION_DELETE</source>
            <translation>CMS：会话已删除</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="246" />
            <source>SERVER_RET_CMS_ERR_SERVER_RECONNECT</source>
            <translation>CMS：服务器重新连接</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="247" />
            <source>SERVER_RET_CMS_ERR_ADD_CAMERA_FAILED</source>
            <translation>CMS：添加摄像机失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="248" />
            <source>SERVER_RET_CMS_ERR_ADD_CLIENT_FAILED</source>
            <translation>CMS：添加客户端失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="249" />
            <source>SERVER_RET_CMS_ERR_DATABASE_ACCESS_FAILED</source>
            <translation>CMS：数据库访问失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="250" />
            <source>SERVER_RET_CMS_ERR_DATABASE_NO_RECORD</source>
            <translation>CMS：数据库中无记录</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="251" />
            <source>SERVER_RET_CMS_ERR_DATA_TOO_LONG</source>
            <translation>CMS：数据过长</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="252" />
            <source>SERVER_RET_CMS_ERR_NO_GROUPS_OF_USER</source>
            <translation>CMS：用户没有分组</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="253" />
            <source>SERVER_RET_CMS_ERR_QUERY_RECORD_FAILED</source>
            <translation>CMS：查询录像失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="254" />
            <source>SERVER_RET_CMS_ERR_OTHER_USER_PLAYBACK</source>
            <translation>CMS：其他用户正在回放</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="255" />
            <source>SERVER_RET_CMS_ERR_REACH_PU_PLAYBACK_LIMIT</source>
            <translation>CMS：前端设备回放路数已达上限</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="256" />
            <source>SERVER_RET_CMS_ERR_NO_DMS_TO_USE</source>
            <translation>CMS：无可用的DMS</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="257" />
            <source>SERVER_RET_CMS_ERR_DEV_GRANT_CHANGED</source>
            <translation>CMS：设备授权已变更</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="258" />
            <source>SERVER_RET_CMS_ERR_ADD_DVR_FAILED</source>
            <translation>CMS：添加DVR失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="259" />
            <source>SERVER_RET_CMS_ERR_GRANT_FAILED</source>
            <translation>CMS：授权失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="260" />
            <source>SERVER_RET_CMS_ERR_SS_PLAYBACK_FAILED</source>
            <translation>CMS：存储服务器回放失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="261" />
            <source>SERVER_RET_CMS_ERR_REACH_SYSTEM_LIMIT</source>
            <translation>CMS：已达系统上限</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="262" />
            <source>SERVER_RET_CMS_ERR_INVALID_DEVICE_PROVIDER</source>
            <translation>CMS：设备厂商无效</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="263" />
            <source>SERVER_RET_CMS_ERR_NO_URL</source>
            <translation>CMS：无URL</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="264" />
            <source>SERVER_RET_CMS_ERR_NO_SS_TO_USE</source>
            <translation>CMS：无可用的存储服务器</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="265" />
            <source>SERVER_RET_CMS_ERR_PU_QUERY_TIMEOUT</source>
            <translation>CMS：前端设备查询超时</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="266" />
            <source>SERVER_RET_CMS_ERR_PU_QUERY_RECORD_FAILED</source>
            <translation>CMS：前端设备查询录像失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="267" />
            <source>SERVER_RET_CMS_ERR_NO_MTS_FOR_DEVICE</source>
            <translation>CMS：设备没有可用的MTS</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="268" />
            <source>SERVER_RET_CMS_ERR_DEVICE_IN_TALKING</source>
            <translation>CMS：设备正在对讲</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="269" />
            <source>SERVER_RET_CMS_ERR_DEVICE_NOT_TALKING</source>
            <translation>CMS：设备未在对讲</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="270" />
            <source>SERVER_RET_CMS_ERR_ENCODE_PDU</source>
            <translation>CMS：协议数据单元编码失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="271" />
            <source>SERVER_RET_CMS_ERR_DECODE_PDU</source>
            <translation>CMS：协议数据单元解码失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="272" />
            <source>SERVER_RET_CMS_ERR_NOT_FOUND_LOWER_DOMAIN</source>
            <translation>CMS：未找到下级域</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="273" />
            <source>SERVER_RET_CMS_ERR_NOT_LOGIN_LOWER_DOMAIN</source>
            <translation>CMS：未登录下级域</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="274" />
            <source>SERVER_RET_CMS_ERR_NO_RIGHT</source>
            <translation>无权限</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="275" />
            <source>SERVER_RET_CMS_ERR_QUERY_ALARM_FAILED</source>
            <translation>CMS：查询报警失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="276" />
            <source>SERVER_RET_CMS_ERR_DEIVCE_OFFLINE</source>
            <translation>设备离线</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="277" />
            <source>SERVER_RET_CMS_ERR_LOWER_DOMAIN_EXCEPTION</source>
            <translation>CMS：下级域异常</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="278" />
            <source>SERVER_RET_CMS_ERR_ALARM_PRE_RECORD_OPENED</source>
            <translation>CMS：报警预录已开启</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="279" />
            <source>SERVER_RET_CMS_ERR_RECONNECT_DEVICE</source>
            <translation>CMS：正在重连设备</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="280" />
            <source>SERVER_RET_CMS_ERR_SEND_FUN_SVR_REQ_FAIL</source>
            <translation>CMS：向功能服务器发送请求失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="281" />
            <source>SERVER_RET_CMS_ERR_CU_START_RECORD_FAIL</source>
            <translation>CMS：客户端开始录像失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="282" />
            <source>SERVER_RET_CMS_ERR_CU_RECORING_NOW</source>
            <translation>CMS：客户端正在录像</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="283" />
            <source>SERVER_RET_CMS_ERR_CU_STOP_RECORD_FAIL</source>
            <translation>CMS：客户端停止录像失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="284" />
            <source>SERVER_RET_CMS_ERR_CU_OTHERUSER_RECORDING</source>
            <translation>CMS：其他用户正在录像</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="285" />
            <source>SERVER_RET_CMS_ERR_CU_START_RECORD_RUNNING</source>
            <translation>CMS：录像已在进行</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="286" />
            <source>SERVER_RET_CMS_ERR_CU_START_RECORD_LIMITE</source>
            <translation>CMS：录像路数已达上限</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="287" />
            <source>SERVER_RET_CMS_ERR_CU_START_RECORD_NO_SS</source>
            <translation>CMS：开始录像失败：无存储服务器</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="288" />
            <source>SERVER_RET_CMS_ERR_NO_PES_TO_USE</source>
            <translation>CMS：无可用的PES</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="289" />
            <source>SERVER_RET_CMS_ERR_UNKNOWN_PROTOCOL</source>
            <translation>CMS：未知协议</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="290" />
            <source>SERVER_RET_CMS_ERR_CONFIG_FILE_TIMEOUT</source>
            <translation>CMS：配置文件超时</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="291" />
            <source>SERVER_RET_CMS_ERR_NO_BOLCK</source>
            <translation>CMS：无数据块</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="292" />
            <source>SERVER_RET_DMS_ERR_NO_PRIVILEGE</source>
            <translation>DMS：无权限</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="293" />
            <source>SERVER_RET_DMS_ERR_PTZ_FAILED</source>
            <translation>DMS：云台控制失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="294" />
            <source>SERVER_RET_DMS_ERR_CONFIG_SET_FAILED</source>
            <translation>DMS：设置配置失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="295" />
            <source>SERVER_RET_DMS_ERR_CONFIG_GET_FAILED</source>
            <translation>DMS：获取配置失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="296" />
            <source>SERVER_RET_DMS_ERR_CAMERA_OCCUPY</source>
            <translation>DMS：摄像机被占用</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="297" />
            <source>SERVER_RET_DMS_ERR_PTZ_ACCESS_FAILED</source>
            <translation>DMS：云台访问失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="298" />
            <source>SERVER_RET_DMS_ERR_TCP_COMM_NO_CLIENT</source>
            <translation>DMS：TCP通信无客户端</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="299" />
            <source>SERVER_RET_DMS_ERR_CLIENT_UNIT_NOT_FOUND</source>
            <translation>DMS：未找到客户端单元</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="300" />
            <source>SERVER_RET_DMS_ERR_DEVICE_NOT_FOUND</source>
            <translation>DMS：未找到设备</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="301" />
            <source>SERVER_RET_DMS_ERR_PRIVILEGE_NOT_FOUND</source>
            <translation>DMS：未找到权限</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="302" />
            <source>SERVER_RET_DMS_ERR_UNKNOWN_COMMAND</source>
            <translation>DMS：未知命令</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="303" />
            <source>SERVER_RET_DMS_ERR_OCCUPY_BY_HIGHER_USER</source>
            <translation>DMS：被更高级别的用户占用</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="304" />
            <source>SERVER_RET_DMS_ERR_NORMAL_LOCK_FAILED</source>
            <translation>DMS：普通锁定失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="305" />
            <source>SERVER_RET_DMS_ERR_OCCUPY_BY_OTHER_USER</source>
            <translation>DMS：被其他用户占用</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="306" />
            <source>SERVER_RET_DMS_ERR_NORMAL_UNLOCK_FAILED</source>
            <translation>DMS：普通解锁失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="307" />
            <source>SERVER_RET_DMS_ERR_NO_DEVICE</source>
            <translation>DMS：设备不存在</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="308" />
            <source>SERVER_RET_DMS_ERR_NO_RIGHT</source>
            <translation>无权限</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="309" />
            <source>SERVER_RET_DMS_ERR_NOT_FOUND_LOWER_DOMAIN</source>
            <translation>DMS：未找到下级域</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="310" />
            <source>SERVER_RET_DMS_ERR_NOT_LOGIN_LOWER_DOMAIN</source>
            <translation>DMS：未登录下级域</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="311" />
            <source>SERVER_RET_DMS_ERR_QUERY_DIAGNOSIS_ID</source>
            <translation>DMS：查询诊断ID失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="312" />
            <source>SERVER_RET_DMS_ERR_QUERY_DIAGNOSIS_TYPE_COUNT</source>
            <translation>DMS：查询诊断类型数失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="313" />
            <source>SERVER_RET_DMS_ERR_QUERY_DIAGNOSIS_INFO</source>
            <translation>DMS：查询诊断信息失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="314" />
            <source>SERVER_RET_DMS_ERR_STOP_QUERY_DIAGNOSIS_INFO</source>
            <translation>DMS：停止查询诊断信息失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="315" />
            <source>SERVER_RET_DMS_ERR_START_QUERY_PERSON_COUNT</source>
            <translation>DMS：开始查询人数统计失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="316" />
            <source>SERVER_RET_DMS_ERR_QUERY_PERSON_COUNT</source>
            <translation>DMS：查询人数统计失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="317" />
            <source>SERVER_RET_DMS_ERR_STOP_QUERY_PERSON_COUNT</source>
            <translation>DMS：停止查询人数统计失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="318" />
            <source>SERVER_RET_VMS_ERR_ID_ALREADY_EXIST</source>
            <translation>VMS：ID已存在</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="319" />
            <source>SERVER_RET_VMS_ERR_INVALID_ID</source>
            <translation>VMS：ID无效</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="320" />
            <source>SERVER_RET_VMS_ERR_REACH_LIMIT</source>
            <translation>VMS：已达上限</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="321" />
            <source>SERVER_RET_VMS_ERR_DEVICE_NOT_SUPPORT</source>
            <translation>VMS：设备不支持</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="322" />
            <source>SERVER_RET_VMS_ERR_CONFIG_TVWALL_FAILED</source>
            <translation>VMS：配置电视墙失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="323" />
            <source>SERVER_RET_VMS_ERR_GET_VIRTUAL_CHANNEL_FAILED</source>
            <translation>VMS：获取虚拟通道失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="324" />
            <source>SERVER_RET_VMS_ERR_SCREEN_SPLIT_FAILED</source>
            <translation>VMS：屏幕分割失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="325" />
            <source>SERVER_RET_VMS_ERR_OPEN_WINDOW_FAILED</source>
            <translation>VMS：开窗失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="326" />
            <source>SERVER_RET_VMS_ERR_MOVE_WINDOW_FAILED</source>
            <translation>VMS：移动窗口失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="327" />
            <source>SERVER_RET_VMS_ERR_SET_WINDOW_TOP_FAILED</source>
            <translation>VMS：窗口置顶失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="328" />
            <source>SERVER_RET_VMS_ERR_CLOSE_WINDOW_FAILED</source>
            <translation>VMS：关闭窗口失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="329" />
            <source>SERVER_RET_VMS_ERR_SET_SOURCE_FAILED</source>
            <translation>VMS：设置信号源失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="330" />
            <source>SERVER_RET_VMS_ERR_CLOSE_SOURCE_FAILED</source>
            <translation>VMS：关闭信号源失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="331" />
            <source>SERVER_RET_VMS_ERR_GET_SCENE_FAILED</source>
            <translation>VMS：获取场景失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="332" />
            <source>SERVER_RET_VMS_ERR_SET_SCENE_FAILED</source>
            <translation>VMS：设置场景失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="333" />
            <source>SERVER_RET_VMS_ERR_NETSDK_PACKET_DATA_FAILED</source>
            <translation>VMS：网络SDK打包数据失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="334" />
            <source>SERVER_RET_VMS_ERR_ALARM_OUT_CONTROL_FAILED</source>
            <translation>VMS：报警输出控制失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="335" />
            <source>SERVER_RET_VMS_ERR_RESTART_FAILED</source>
            <translation>VMS：重启失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="336" />
            <source>SERVER_RET_VMS_ERR_QUERY_STATUS_FAILED</source>
            <translation>VMS：查询状态失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="337" />
            <source>SERVER_RET_VMS_ERR_QUERY_SYS_INFO_FAILED</source>
            <translation>VMS：查询系统信息失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="338" />
            <source>SERVER_RET_VMS_ERR_TVWALL_LOCKED</source>
            <translation>VMS：电视墙已锁定</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="339" />
            <source>SERVER_RET_VMS_ERR_LOCK_FAILED</source>
            <translation>VMS：锁定失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="340" />
            <source>SERVER_RET_RTSP_ERR_RECONNECT_DEVICE</source>
            <translation>RTSP：正在重连设备</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="341" />
            <source>SERVER_RET_ALARM_ERR_URL</source>
            <translation>ALARM：URL错误</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="342" />
            <source>SERVER_RET_ALARM_ERR_RES</source>
            <translation>ALARM：资源错误</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="343" />
            <source>SERVER_RET_ALARM_ERR_MDL_TYPE</source>
            <translation>ALARM：模块类型错误</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="344" />
            <source>SERVER_RET_ALARM_ERR_SCHEME_INDEX</source>
            <translation>ALARM：预案索引错误</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="345" />
            <source>SERVER_RET_ALARM_ERR_SCHEME_TYPE</source>
            <translation>ALARM：预案类型错误</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="346" />
            <source>SERVER_RET_ALARM_ERR_SCHEME_STRING</source>
            <translation>ALARM：预案字符串错误</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="347" />
            <source>SERVER_RET_ALARM_ERR_ALARM_NODE</source>
            <translation>ALARM：报警节点错误</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="348" />
            <source>SERVER_RET_ALARM_ERR_TRANSFER_LEADER_OFFLINE</source>
            <translation>ALARM：报警转发：上级用户离线</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="349" />
            <source>SERVER_RET_ALARM_ERR_TRANSFER_UNKNOW_TYPE</source>
            <translation>ALARM：报警转发：未知类型</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="350" />
            <source>SERVER_RET_ALARM_ERR_TRANSFER_NO_SESSION</source>
            <translation>ALARM：报警转发：无会话</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="351" />
            <source>SERVER_RET_MS_ERR_ALREADY_LOGIN</source>
            <translation>MS：已登录</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="352" />
            <source>SERVER_RET_MS_ERR_INVALID_SESSION_ID</source>
            <translation>MS：会话ID无效</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="353" />
            <source>SERVER_RET_MS_ERR_NOT_LOGIN</source>
            <translation>MS：未登录</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="354" />
            <source>SERVER_RET_MS_ERR_INVALID_CONNECTION</source>
            <translation>MS：连接无效</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="355" />
            <source>SERVER_RET_MS_ERR_INVALID_DEV_TYPE</source>
            <translation>MS：设备类型无效</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="356" />
            <source>SERVER_RET_MS_ERR_INVALID_CAMERA_ID</source>
            <translation>MS：摄像机ID无效</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="357" />
            <source>SERVER_RET_MS_ERR_CAMERA_SESSION_EXIST</source>
            <translation>MS：摄像机会话已存在</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="358" />
            <source>SERVER_RET_MS_ERR_NO_CAMERA_SESSION</source>
            <translation>MS：无摄像机会话</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="359" />
            <source>SERVER_RET_MS_ERR_FIND_SAME_TOKEN</source>
            <translation>MS：发现相同的令牌</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="360" />
            <source>SERVER_RET_MS_ERR_UNKNOWN_RECORD_TYPE</source>
            <translation>MS：未知的录像类型</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="361" />
            <source>SERVER_RET_MS_ERR_INVALID_FILE_NAME</source>
            <translation>MS：文件名无效</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="362" />
            <source>SERVER_RET_MS_ERR_INVALID_TIME_VALUE</source>
            <translation>MS：时间值无效</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="363" />
            <source>SERVER_RET_MS_ERR_NOT_FOUND_SESSION</source>
            <translation>MS：未找到会话</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="364" />
            <source>SERVER_RET_MS_ERR_INVALID_RTSP_URL</source>
            <translation>MS：RTSP地址无效</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="365" />
            <source>SERVER_RET_MS_ERR_PLAN_EXIST</source>
            <translation>MS：计划已存在</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="366" />
            <source>SERVER_RET_MS_ERR_DEV_NOT_LOGIN</source>
            <translation>MS：设备未登录</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="367" />
            <source>SERVER_RET_MS_ERR_SDK_OPERATE_FAILED</source>
            <translation>MS：SDK操作失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="368" />
            <source>SERVER_RET_MS_ERR_SESSION_USE_OUT</source>
            <translation>MS：会话已用尽</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="369" />
            <source>SERVER_RET_MS_ERR_RTSP_CONNECT_FAILED</source>
            <translation>MS：RTSP连接失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="370" />
            <source>SERVER_RET_MS_ERR_RTP_LISTEN_FAILED</source>
            <translation>MS：RTP监听失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="371" />
            <source>SERVER_RET_MS_ERR_RTSP_SETUP_FAILED</source>
            <translation>MS：RTSP建立会话失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="372" />
            <source>SERVER_RET_MS_ERR_RTSP_PLAY_FAILED</source>
            <translation>MS：RTSP播放失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="373" />
            <source>SERVER_RET_MS_ERR_ADD_RTP_SESSION_FAILED</source>
            <translation>MS：添加RTP会话失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="374" />
            <source>SERVER_RET_MS_ERR_DISK_SPACE_NOT_ENOUGH</source>
            <translation>MS：磁盘空间不足</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="375" />
            <source>SERVER_RET_MS_ERR_OPEN_FILE_FAILED</source>
            <translation>MS：打开文件失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="376" />
            <source>SERVER_RET_MS_ERR_NOT_FOUND_RTSP_CLIENT</source>
            <translation>MS：未找到RTSP客户端</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="377" />
            <source>SERVER_RET_MS_ERR_RTSP_DISCONNECTED</source>
            <translation>MS：RTSP连接已断开</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="378" />
            <source>SERVER_RET_MS_ERR_RECORD_QUERY_TIMEOUT</source>
            <translation>MS：录像查询超时</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="379" />
            <source>SERVER_RET_MS_ERR_SDK_CALLBACK_INVALID_DATA</source>
            <translation>MS：SDK回调数据无效</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="380" />
            <source>SERVER_RET_MS_ERR_SNAP_STORE_PATH_INVALID</source>
            <translation>MS：抓图存储路径无效</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="381" />
            <source>SERVER_RET_MS_ERR_SNAP_STORE_FILE_FAILED</source>
            <translation>MS：抓图文件存储失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="382" />
            <source>SERVER_RET_MS_ERR_SNAP_ENCODE_FAILED</source>
            <translation>MS：抓图编码失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="383" />
            <source>SERVER_RET_MS_ERR_IFRAME_2_BMP</source>
            <translation>MS：I帧转BMP失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="384" />
            <source>SERVER_RET_MS_ERR_DUPLICATE_PLAN_FOUND</source>
            <translation>MS：发现重复的计划</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="385" />
            <source>SERVER_RET_MS_ERR_SDK_CALLBACK_TIMEOUT</source>
            <translation>MS：SDK回调超时</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="386" />
            <source>SERVER_RET_MS_ERR_NOT_FOUND_SESSION_ID</source>
            <translation>MS：未找到会话ID</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="387" />
            <source>SERVER_RET_MS_ERR_INVALID_STREAM_TYPE</source>
            <translation>MS：码流类型无效</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="388" />
            <source>SERVER_RET_MS_ERR_ADD_LIVECHANNEL_FAILED</source>
            <translation>MS：添加实时通道失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="389" />
            <source>SERVER_RET_MS_ERR_GET_TALKDECODE_FAILED</source>
            <translation>MS：获取对讲解码器失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="390" />
            <source>SERVER_RET_MS_ERR_LOGIN_DEV_FAILED</source>
            <translation>MS：登录设备失败</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="391" />
            <source>SERVER_RET_MS_ERR_NOT_MATCH_AUDIO_TYPE</source>
            <translation>MS：音频类型不匹配</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="392" />
            <source>SERVER_RET_MS_ERR_NOT_FOUND_DISK</source>
            <translation>MS：未找到磁盘</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="393" />
            <source>SERVER_RET_MS_ERR_NOT_FOUND_RECORD_PLAN</source>
            <translation>MS：未找到录像计划</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="394" />
            <source>SERVER_RET_PCS_ERR_NOT_FOUND</source>
            <translation>PCS：未找到</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="395" />
            <source>SERVER_RET_PCS_ERR_NOT_ACCEPTABLE</source>
            <translation>PCS：不可接受</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="396" />
            <source>SERVER_RET_PCS_ERR_DEVICE_OFFLINE</source>
            <translation>设备离线</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="397" />
            <source>SERVER_RET_PCS_ERR_DOMIAN_OFFLINE</source>
            <translation>PCS：域离线</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="398" />
            <source>SERVER_RET_PCS_ERR_PTS_CANNOT_PING</source>
            <translation>PCS：无法ping通PTS</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="399" />
            <source>SERVER_RET_PCS_ERR_NO_ACK</source>
            <translation>PCS：无应答</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="400" />
            <source>SERVER_RET_CUTOCU_ERR_INVALID_CAMERA_USER_RELATION</source>
            <translation>CUTOCU：摄像机与用户的关联无效</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="401" />
            <source>SERVER_RET_CUTOCU_ERR_USER_NOT_ONLINE</source>
            <translation>CUTOCU：用户不在线</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="402" />
            <source>SERVER_RET_CUTOCU_ERR_GRADE_IS_LOWER</source>
            <translation>CUTOCU：级别较低</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="403" />
            <source>SERVER_RET_CUTOCU_ERR_TIMEOUT</source>
            <translation>CUTOCU：超时</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="404" />
            <source>RWSDK_RET_PSS_NOT_SUPPORT_DEV_VERSION</source>
            <translation>PSS不支持该设备版本</translation>
        </message>
        <message>
            <location filename="../QCommonNames.cpp" line="405" />
            <source>SERVER_RET_SCS_ERR_SIP_ERROR</source>
            <translation>SCS：SIP错误</translation>
        </message>
        <message>
            <location filename="../QNotifyDlg.cpp" line="49" />
            <source>Warning information</source>
            <translation>提示信息</translation>
        </message>
        <message>
            <location filename="../smartwnd/QCustomSplitDlg.cpp" line="59" />
            <source>Custom Layout</source>
            <translation>自定义布局</translation>
        </message>
        <message>
            <source>Ptz Delete Cruise</source>
            <translation>删除云台巡航</translation>
        </message>
        <message>
            <source>Ptz Set Cruise</source>
            <translation>设置云台巡航</translation>
        </message>
        <message>
            <source>Ptz Enable Cruise</source>
            <translation>启动云台巡航</translation>
        </message>
        <message>
            <source>Ptz Disabel Cruise</source>
            <translation>停止云台巡航</translation>
        </message>
        <message>
            <source>Are you sure to delete this cruise?</source>
            <translation>确定要删除此巡航吗？</translation>
        </message>
        <message>
            <source>open</source>
            <translation>启动</translation>
        </message>
        <message>
            <source>stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Ptz Set left Border</source>
            <translation>设置线扫左边界</translation>
        </message>
        <message>
            <source>Ptz Set Right Border</source>
            <translation>设置线扫右边界</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Ptz Start Scan</source>
            <translation>开始线扫</translation>
        </message>
        <message>
            <source>Ptz Stop Scan</source>
            <translation>停止线扫</translation>
        </message>
        <message>
            <source>Ptz Enable Track</source>
            <translation>开始巡迹</translation>
        </message>
        <message>
            <source>Ptz Disable Track</source>
            <translation>停止巡迹</translation>
        </message>
        <message>
            <source>Left Border</source>
            <translation>左边界</translation>
        </message>
        <message>
            <source>set leftline</source>
            <translation>设置左边界</translation>
        </message>
        <message>
            <source>Right Border</source>
            <translation>右边界</translation>
        </message>
        <message>
            <source>set rightline</source>
            <translation>设置右边界</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>开始</translation>
        </message>
        <message>
            <source>set</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>excute</source>
            <translation>执行</translation>
        </message>
        <message>
            <source>Start Note</source>
            <translation>开始记录</translation>
        </message>
        <message>
            <source>Stop Note</source>
            <translation>停止记录</translation>
        </message>
        <message>
            <source>Ptz Goto PrePoint,the name of prepoint is :</source>
            <translation>云台转到预置点，预置点名称：</translation>
        </message>
        <message>
            <source>Ptz Set PrePoint</source>
            <translation>设置云台预置点</translation>
        </message>
        <message>
            <source>Are you sure to delete this prepoint?</source>
            <translation>确定要删除此预置点吗？</translation>
        </message>
        <message>
            <source>Ptz Delete PrePoint</source>
            <translation>删除云台预置点</translation>
        </message>
        <message>
            <source>locate</source>
            <translation>转到</translation>
        </message>
        <message>
            <source>the number of the preset to set</source>
            <translation>要设置的预置点编号</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>中心</translation>
        </message>
        <message>
            <source>step</source>
            <translation>步长</translation>
        </message>
        <message>
            <source>more fun</source>
            <translation>更多功能</translation>
        </message>
        <message>
            <source>Ptz 3DSite</source>
            <translation>云台三维定位</translation>
        </message>
        <message>
            <source>CMS visit DB failed!</source>
            <translation>CMS访问数据库失败！</translation>
        </message>
        <message>
            <source>Can not find current cruise!</source>
            <translation>找不到当前巡航！</translation>
        </message>
        <message>
            <source>Can't find the prepoint!</source>
            <translation>找不到该预置点！</translation>
        </message>
        <message>
            <source>Cruise is running,can't add prepoint</source>
            <translation>巡航正在运行，不能添加预置点</translation>
        </message>
        <message>
            <source>Cruise is running,can't delete prepoint</source>
            <translation>巡航正在运行，不能删除预置点</translation>
        </message>
        <message>
            <source>Cruise is running,can't goto prepoint</source>
            <translation>巡航正在运行，不能转到预置点</translation>
        </message>
        <message>
            <source>Curise is running, can not delete curise!</source>
            <translation>巡航正在运行，不能删除巡航！</translation>
        </message>
        <message>
            <source>current no cruise</source>
            <translation>当前没有巡航</translation>
        </message>
        <message>
            <source>current no preset point</source>
            <translation>当前没有预置点</translation>
        </message>
        <message>
            <source>please choose one!</source>
            <translation>请选择一个！</translation>
        </message>
        <message>
            <source>please select one</source>
            <translation>请选择一个</translation>
        </message>
        <message>
            <source>please seclet one</source>
            <translation>请选择一个要修改的巡航</translation>
        </message>
        <message>
            <source>please select one item</source>
            <translation>请选择一项</translation>
        </message>
        <message>
            <source>ptz cruise is running!</source>
            <translation>云台巡航正在运行！</translation>
        </message>
        <message>
            <source>ptz line scan is running!</source>
            <translation>云台线扫正在运行！</translation>
        </message>
        <message>
            <source>ptz points is running!</source>
            <translation>云台轨迹正在运行！</translation>
        </message>
        <message>
            <source>the range of prepoint is 1-255!</source>
            <translation>预置点范围为1-255！</translation>
        </message>
        <message>
            <source>PTZ is locked by user: </source>
            <translation>云台已被以下用户锁定：</translation>
        </message>
        <message>
            <source>Locate PrePoint failed</source>
            <translation>转到预置点失败。</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>lock</source>
            <translation>锁定</translation>
        </message>
        <message>
            <location filename="../share/QUserOrgTree.cpp" line="1" />
            <source>  OnlineUser</source>
            <translation>  在线用户</translation>
        </message>
        <message>
            <location filename="../share/QUserOrgTree.cpp" line="1" />
            <source>The user list cannot be read (line %1: %2).</source>
            <translation>无法读取用户列表（第%1行：%2）。</translation>
        </message>
        <message>
            <location filename="../share/QUserOrgTree.cpp" line="1" />
            <source>The user list holds no organisation.</source>
            <translation>用户列表中没有组织。</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>please input Err_DevCtree_Err_LessThan %1 Points!</source>
            <translation>巡航最多%1个点。</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>please input Err_DevCtree_Err_AddMoreThanTwoPoint!</source>
            <translation>巡航至少需要两个点。</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>please input Err_DevCtree_Err_CruiseAlreadyExisted!</source>
            <translation>该编号的巡航已存在。</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>All Prepoint</source>
            <translation>全部预置点</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>CruiseName should be with in 10!</source>
            <translation>巡航名称最多10个字符。</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>CruiseSet</source>
            <translation>巡航设置</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>please input Err_PtzCtrl_Err_UncompleteNumAndName!</source>
            <translation>请输入巡航编号和名称。</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>Launch time</source>
            <translation>停留时间</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>Presetpos</source>
            <translation>预置点</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>SaveCruiseFailed,please check the cruise name and the prepoint length</source>
            <translation>巡航保存失败，请检查巡航名称和预置点。</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>Time shall be within 3-6000 second!</source>
            <translation>停留时间应在3至6000秒之间。</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>add prepoint</source>
            <translation>巡航点</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>please select one!</source>
            <translation>请选择一项。</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>the cruise no support of %&amp;\&lt;&gt;'"</source>
            <translation>巡航名称不能包含 % &amp; \ &lt; &gt; ' 或 "。</translation>
        </message>
        <message>
            <location filename="../ptz/QCruiseSetDlg.cpp" line="1" />
            <source>the range of cruise num is 1-8!</source>
            <translation>巡航编号范围为1-8。</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>please input complate num!</source>
            <translation>请输入预置点编号。</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>please input complate name!</source>
            <translation>请输入预置点名称。</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>prepoint name no support of %&amp;\&lt;&gt;'"</source>
            <translation>预置点名称不能包含 % &amp; \ &lt; &gt; ' 或 "。</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>PrepointName should be with in 10!</source>
            <translation>预置点名称最多10个字符。</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>Number exists,cover or not!</source>
            <translation>该编号已存在，是否覆盖？</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>Ptz Add PrePoint</source>
            <translation>云台添加预置点</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>Ptz Change PrePoint</source>
            <translation>云台修改预置点</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>add</source>
            <translation>添加</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>modify</source>
            <translation>修改</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>Cruise is running,can't modify prepoint</source>
            <translation>巡航正在运行，不能修改预置点。</translation>
        </message>
        <message>
            <location filename="../ptz/QPresetposTabwndDlg.cpp" line="1" />
            <source>please choose the prepoint which is need to be changed!</source>
            <translation>请选择需要修改的预置点！</translation>
        </message>
        <message>
            <location filename="../ptz/QPresetposTabwndDlg.cpp" line="1" />
            <source>Cruise is running,can't modify prepoint!</source>
            <translation>巡航正在运行，不能修改预置点！</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>PrePoint Set</source>
            <translation>预置点设置</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>num</source>
            <translation>编号</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>name</source>
            <translation>名称</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <location filename="../ptz/QPreSetPosDlg.cpp" line="1" />
            <source>close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>tooltip_ptzLock</source>
            <translation>为自己锁定云台</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>tooltip_ptzUnlock</source>
            <translation>解锁云台</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>PTZ lock succeed</source>
            <translation>云台锁定成功。</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>PTZ unlock succeed</source>
            <translation>云台解锁成功。</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>PTZ lock failed</source>
            <translation>云台锁定失败。</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>PTZ unlock failed</source>
            <translation>云台解锁失败。</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>Reason: DMS offline.</source>
            <translation>原因：设备管理服务器离线。</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>Reason: PTZ is locked by %1.</source>
            <translation>原因：云台已被%1锁定。</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>Reason: </source>
            <translation>原因：</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>channels:</source>
            <translation>通道</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>locked by user %1</source>
            <translation>已被用户%1锁定。</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>ptz</source>
            <translation>的云台</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>Ptz Lock</source>
            <translation>云台锁定</translation>
        </message>
        <message>
            <location filename="../ptz/QPtzCtrlLock.cpp" line="1" />
            <source>Ptz Unlock</source>
            <translation>云台解锁</translation>
        </message>
        <message>
            <source>Add PrePoint failed</source>
            <translation>添加预置点失败。</translation>
        </message>
        <message>
            <source>Delete PrePoint failed</source>
            <translation>删除预置点失败。</translation>
        </message>
        <message>
            <source>Add to Favourite</source>
            <translation>添加到收藏夹</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Please select a directory</source>
            <translation>请先选择一个收藏夹。</translation>
        </message>
        <message>
            <source>Favourite level limits 10</source>
            <translation>收藏夹最多 10 层。</translation>
        </message>
        <message>
            <source>this channel already exit in fold,add failed!</source>
            <translation>此通道已在该收藏夹中。</translation>
        </message>
        <message>
            <source>The favourites could not be changed</source>
            <translation>收藏夹无法修改。</translation>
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
            <source>leftup</source>
            <translation>左上</translation>
        </message>
        <message>
            <source>leftdown</source>
            <translation>左下</translation>
        </message>
        <message>
            <source>rightup</source>
            <translation>右上</translation>
        </message>
        <message>
            <source>rightdown</source>
            <translation>右下</translation>
        </message>
        <message>
            <source>add zoom</source>
            <translation>变倍加</translation>
        </message>
        <message>
            <source>delete zoom</source>
            <translation>变倍减</translation>
        </message>
        <message>
            <source>add focus</source>
            <translation>聚焦加</translation>
        </message>
        <message>
            <source>delete focus</source>
            <translation>聚焦减</translation>
        </message>
        <message>
            <source>add aperture</source>
            <translation>光圈加</translation>
        </message>
        <message>
            <source>delete aperture</source>
            <translation>光圈减</translation>
        </message>
        <message>
            <source>tooltip_up</source>
            <translation>上</translation>
        </message>
        <message>
            <source>tooltip_down</source>
            <translation>下</translation>
        </message>
        <message>
            <source>tooltip_left</source>
            <translation>左</translation>
        </message>
        <message>
            <source>tooltip_right</source>
            <translation>右</translation>
        </message>
        <message>
            <source>tooltip_topleft</source>
            <translation>左上</translation>
        </message>
        <message>
            <source>tooltip_topright</source>
            <translation>右上</translation>
        </message>
        <message>
            <source>tooltip_bottomleft</source>
            <translation>左下</translation>
        </message>
        <message>
            <source>tooltip_bottomright</source>
            <translation>右下</translation>
        </message>
        <message>
            <source>tooltip_scaleup</source>
            <translation>变倍加</translation>
        </message>
        <message>
            <source>tooltip_scaledown</source>
            <translation>变倍减</translation>
        </message>
        <message>
            <source>tooltip_focusup</source>
            <translation>聚焦加</translation>
        </message>
        <message>
            <source>tooltip_focusdown</source>
            <translation>聚焦减</translation>
        </message>
        <message>
            <source>tooltip_apertureup</source>
            <translation>光圈加</translation>
        </message>
        <message>
            <source>tooltip_aperturedown</source>
            <translation>光圈减</translation>
        </message>
        <message>
            <source>tooltip_fisheye_up</source>
            <translation>向上</translation>
        </message>
        <message>
            <source>tooltip_fisheye_down</source>
            <translation>向下</translation>
        </message>
        <message>
            <source>tooltip_fisheye_left</source>
            <translation>向左</translation>
        </message>
        <message>
            <source>tooltip_fisheye_right</source>
            <translation>向右</translation>
        </message>
        <message>
            <source>tooltip_fisheye_add</source>
            <translation>放大</translation>
        </message>
        <message>
            <source>tooltip_fisheye_des</source>
            <translation>缩小</translation>
        </message>
        <message>
            <source>tooltip_fisheye_s</source>
            <translation>顺时针旋转</translation>
        </message>
        <message>
            <source>tooltip_fisheye_n</source>
            <translation>逆时针旋转</translation>
        </message>
        <message>
            <source>prepoint</source>
            <translation>预置点</translation>
        </message>
        <message>
            <source>cruise</source>
            <translation>巡航</translation>
        </message>
        <message>
            <source>ptzMenu</source>
            <translation>云台菜单</translation>
        </message>
        <message>
            <source>Open Ptz Menu</source>
            <translation>打开云台菜单</translation>
        </message>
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
            <source>Enter</source>
            <translation>确认</translation>
        </message>
        <message>
            <source>light</source>
            <translation>灯光</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>灯光</translation>
        </message>
        <message>
            <source>rainBrush</source>
            <translation>雨刷</translation>
        </message>
        <message>
            <source>RainBrush</source>
            <translation>雨刷</translation>
        </message>
        <message>
            <source>AutoRotate</source>
            <translation>自动旋转</translation>
        </message>
        <message>
            <source>line scan</source>
            <translation>线扫</translation>
        </message>
        <message>
            <source>cruise trace</source>
            <translation>巡迹</translation>
        </message>
        <message>
            <source>Ptz Start Record Track</source>
            <translation>开始记录巡迹</translation>
        </message>
        <message>
            <source>Ptz Stop Record Track</source>
            <translation>停止记录巡迹</translation>
        </message>
        <message>
            <source>Please Select an Item!</source>
            <translation>请先选择一项。</translation>
        </message>
        <message>
            <source>Track is running,can't change Track!</source>
            <translation>巡迹正在运行，不能修改。</translation>
        </message>
        <message>
            <source>Track id is between 1 and 5!</source>
            <translation>巡迹编号须在 1 到 5 之间。</translation>
        </message>
        <message>
            <source>Track is running!</source>
            <translation>巡迹正在运行。</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Show Title</source>
            <translation>显示名称</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Show Ip</source>
            <translation>显示IP</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Sort Up</source>
            <translation>升序</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Sort Down</source>
            <translation>降序</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Sort Default</source>
            <translation>默认排序</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Show Device</source>
            <translation>显示设备</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Hide Device</source>
            <translation>隐藏设备</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>New</source>
            <translation>新建</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Rename</source>
            <translation>重命名</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Exchange Stream</source>
            <translation>切换码流</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Main Stream</source>
            <translation>主码流</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Assist Stream</source>
            <translation>辅码流</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Third Stream</source>
            <translation>三码流</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Multi video preview</source>
            <translation>多画面预览</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Open</source>
            <translation>打开</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>More...</source>
            <translation>更多...</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>No Alarm output chanel</source>
            <translation>无报警输出通道</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Force Unlock</source>
            <translation>强制解锁</translation>
        </message>
        <message>
            <source>AssistOne</source>
            <translation>辅助点</translation>
        </message>
        <message>
            <source>AssistTwo</source>
            <translation>线扫与轨迹</translation>
        </message>
        <message>
            <source>Infrared</source>
            <translation>红外</translation>
        </message>
        <message>
            <source>menu</source>
            <translation>云台菜单</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>openmenu</source>
            <translation>打开云台菜单</translation>
        </message>
        <message>
            <source>Close Ptz Menu</source>
            <translation>关闭云台菜单</translation>
        </message>
        <message>
            <source>Ptz Move Menu Up</source>
            <translation>云台菜单：光标上移</translation>
        </message>
        <message>
            <source>Ptz Move Menu Down</source>
            <translation>云台菜单：光标下移</translation>
        </message>
        <message>
            <source>Ptz Move Menu Left</source>
            <translation>云台菜单：光标左移</translation>
        </message>
        <message>
            <source>Ptz Move Menu Right</source>
            <translation>云台菜单：光标右移</translation>
        </message>
        <message>
            <source>Ptz Open Menu Item</source>
            <translation>云台菜单：确认菜单项</translation>
        </message>
        <message>
            <source>Ptz Open Menu</source>
            <translation>打开云台菜单</translation>
        </message>
        <message>
            <source>Ptz Close Menu</source>
            <translation>关闭云台菜单</translation>
        </message>
        <message>
            <source>assistant control</source>
            <translation>辅助点控制</translation>
        </message>
        <message>
            <source>Assistant cmd：</source>
            <translation>辅助点：</translation>
        </message>
        <message>
            <source>open assitantpoint</source>
            <translation>打开辅助点</translation>
        </message>
        <message>
            <source>Close Assist Point</source>
            <translation>关闭辅助点</translation>
        </message>
        <message>
            <source>Open Assist Point</source>
            <translation>打开辅助点</translation>
        </message>
        <message>
            <source>Ptz Open Assistant Point</source>
            <translation>打开辅助点</translation>
        </message>
        <message>
            <source>Ptz Close Assistant Point</source>
            <translation>关闭辅助点</translation>
        </message>
        <message>
            <source>Ptz Enable Light</source>
            <translation>打开灯光</translation>
        </message>
        <message>
            <source>Ptz Disable Light</source>
            <translation>关闭灯光</translation>
        </message>
        <message>
            <source>Ptz Enable Rain Brush</source>
            <translation>打开雨刷</translation>
        </message>
        <message>
            <source>Ptz Disable Rain Brush</source>
            <translation>关闭雨刷</translation>
        </message>
        <message>
            <source>Ptz Enable Enable Auto Rotate</source>
            <translation>开始自动旋转</translation>
        </message>
        <message>
            <source>Ptz Enable Disable Auto Rotate</source>
            <translation>停止自动旋转</translation>
        </message>
        <message>
            <source>Ptz Enable Enable Infrared</source>
            <translation>打开红外</translation>
        </message>
        <message>
            <source>Ptz Enable Disable Infrared</source>
            <translation>关闭红外</translation>
        </message>
        <message>
            <source>Please Choose One Onlineuser</source>
            <translation>请至少选择一个在线用户。</translation>
        </message>
        <message>
            <source>Remark's is empty,are you sure send!</source>
            <translation>备注为空，确定发送吗？</translation>
        </message>
        <message>
            <source>RealVedio</source>
            <translation>实时视频</translation>
        </message>
        <message>
            <source>DevicePlayBackVideo</source>
            <translation>设备录像</translation>
        </message>
        <message>
            <source>CenterPlayBackVideo</source>
            <translation>中心录像</translation>
        </message>
        <message>
            <source>ANPRPic</source>
            <translation>车牌图片</translation>
        </message>
        <message>
            <source>Please select one channel!</source>
            <translation>请至少选择一个通道！</translation>
        </message>
        <message>
            <source>Playback only select one channel!</source>
            <translation>回放只能选择一个通道！</translation>
        </message>
        <message>
            <source>mouse</source>
            <translation>鼠标</translation>
        </message>
        <message>
            <source>tooltip_mousesimu</source>
            <translation>在视频上用鼠标控制云台</translation>
        </message>
        <message>
            <source>Ptz MouseSimulate</source>
            <translation>切换鼠标模拟云台</translation>
        </message>
        <message>
            <source>Ptz Set Step</source>
            <translation>设置云台步长</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeWndActions.cpp" />
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeWndActions.cpp" />
            <source>Import</source>
            <translation>导入</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeWndActions.cpp" />
            <source>Export to Excel</source>
            <translation>导出到 Excel</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeWndActions.cpp" />
            <source>Spreadsheet (*.xls)</source>
            <translation>电子表格 (*.xls)</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeWndActions.cpp" />
            <source>Favourites (*.xml)</source>
            <translation>收藏夹 (*.xml)</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeWndActions.cpp" />
            <source>The favourites could not be imported.</source>
            <translation>收藏夹导入失败。</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeWndActions.cpp" />
            <source>The favourites could not be exported.</source>
            <translation>收藏夹导出失败。</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Channel Info</source>
            <translation>通道信息</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Device Info</source>
            <translation>设备信息</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Device Status</source>
            <translation>设备状态</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Reboot Device</source>
            <translation>重启设备</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Start Manual Recording</source>
            <translation>开始手动录像</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Stop Manual Recording</source>
            <translation>停止手动录像</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Device Recovery</source>
            <translation>设备恢复</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Stop Recovery</source>
            <translation>停止恢复</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Alarm Reset</source>
            <translation>报警复位</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Device Configuration</source>
            <translation>设备配置</translation>
        </message>
        <message>
            <location filename="../devicetree/QDevTreeMenu.cpp" />
            <source>Alarm Output</source>
            <translation>报警输出</translation>
        </message>
        <message>
            <source>SaveCapPic Succeed</source>
            <translation>抓图成功</translation>
        </message>
        <message>
            <source>SaveCapPic failed</source>
            <translation>抓图保存失败</translation>
        </message>
        <message>
            <source>UploadPic failed</source>
            <translation>图片未保存，未能上传</translation>
        </message>
        <message>
            <source>Upload Pic Failed</source>
            <translation>图片上传失败</translation>
        </message>
        <message>
            <source>FtpPath is not useful</source>
            <translation>FTP路径不可用，请检查设置中的FTP路径</translation>
        </message>
        <message>
            <source>Upload Pic Success</source>
            <translation>图片已上传</translation>
        </message>
        <message>
            <source>Continue Capture Pic Succeed</source>
            <translation>连续抓图成功</translation>
        </message>
        <message>
            <source>Continue Capture Pic failed</source>
            <translation>连续抓图中有图片未能抓取</translation>
        </message>
        <message>
            <source>All Record</source>
            <translation>全部录像</translation>
        </message>
        <message>
            <source>Device Record</source>
            <translation>设备录像</translation>
        </message>
        <message>
            <source>Centre Record</source>
            <translation>中心录像</translation>
        </message>
        <message>
            <source>Camera link info is delete.</source>
            <translation>摄像机联动信息已删除。</translation>
        </message>
        <message>
            <source>Camera link info has changed.</source>
            <translation>摄像机联动信息已更改。</translation>
        </message>
        <message>
            <location filename="../AlarmStateTexts.cpp" />
            <source>Pending</source>
            <translation>待处理</translation>
        </message>
        <message>
            <location filename="../AlarmStateTexts.cpp" />
            <source>Reslove</source>
            <translation>已解决</translation>
        </message>
        <message>
            <location filename="../AlarmStateTexts.cpp" />
            <source>Suggestted</source>
            <translation>已建议</translation>
        </message>
        <message>
            <location filename="../AlarmStateTexts.cpp" />
            <source>Ignored</source>
            <translation>已忽略</translation>
        </message>
        <message>
            <location filename="../AlarmStateTexts.cpp" />
            <source>UnProcessed</source>
            <translation>未处理</translation>
        </message>
        <message>
            <location filename="../AlarmStateTexts.cpp" />
            <source>Unknow</source>
            <translation>未知</translation>
        </message>
        <message>
            <location filename="../AlarmStateTexts.cpp" />
            <source>Channel</source>
            <translation>通道</translation>
        </message>
        <message>
            <location filename="../AlarmStateTexts.cpp" />
            <source>happen</source>
            <translation>发生</translation>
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
            <source>Time Record</source>
            <translation>定时录像</translation>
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
            <source>Other Record</source>
            <translation>其他录像</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>序号</translation>
        </message>
        <message>
            <source>Cruise</source>
            <translation>巡航</translation>
        </message>
        <message>
            <location filename=""/>
            <source>IVS Cover</source>
            <translation>智能区域</translation>
        </message>
        <message>
            <location filename=""/>
            <source>IVS Rule</source>
            <translation>智能规则</translation>
        </message>
        <message>
            <location filename=""/>
            <source>IVS Object</source>
            <translation>智能目标</translation>
        </message>
        <message>
            <location filename=""/>
            <source>Ptz Direction Operation:</source>
            <translation>云台方向操作：</translation>
        </message>
        <message>
            <location filename=""/>
            <source>stop </source>
            <translation>停止</translation>
        </message>
        <message>
            <location filename=""/>
            <source>start </source>
            <translation>开始</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QTimeInputDlg.cpp"/>
            <source>time set error, begin time can not over end time!</source>
            <translation>时间设置错误，开始时间不能晚于结束时间！</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QTimeInputDlg.cpp"/>
            <source>time set error, time sections can not repeat!</source>
            <translation>时间设置错误，时间段不能重叠！</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QTimeInputDlg.cpp"/>
            <source>task set error, every sections must select task!</source>
            <translation>任务设置错误，每个时间段都必须选择任务！</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QTimeInputDlg.cpp"/>
            <source>Are you sure to delete?</source>
            <translation>确定要删除吗？</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QTimeInputDlg.cpp"/>
            <source>last row ,can not delete!</source>
            <translation>最后一行不能删除！</translation>
        </message>
        <message>
            <source>Can't fill in "</source>
            <translation>关键字不能包含 "、&lt; 或 &gt;</translation>
        </message>
    </context>
    <context>
        <name>QThumbContainer</name>
        <message>
            <location filename="../QCommonCtrl/QThumbContainer.cpp" line="17" />
            <source>QThumbContainer</source>
            <translation>缩略图</translation>
        </message>
    </context>
    <context>
        <name>qtimeinputdlg</name>
        <message>
            <location filename="../QCommonCtrl/QTimeInputDlg.cpp" line="33" />
            <source>QTimeInputDlg</source>
            <translation>输入时间</translation>
        </message>
    </context>
    <context>
        <name>GXM::QEmapTVMatrixWnd</name>
        <message>
            <location filename="../QCommonCtrl/QEmapTVMatrixWnd.cpp" line="33" />
            <source>QEmapTVMatrixWnd</source>
            <translation>电视墙窗口</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QEmapTVMatrixWnd.cpp" line="39" />
            <source>TVMatrix</source>
            <translation>电视墙</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QEmapTVMatrixWnd.cpp" line="47" />
            <source>Max</source>
            <translation>最大化</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QEmapTVMatrixWnd.cpp" line="51" />
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QEmapTVMatrixWnd.cpp" line="164" />
            <source>Normal</source>
            <translation>还原</translation>
        </message>
    </context>
    <context>
        <name>GXM::QIvsPicRuleDrawer</name>
        <message>
            <location filename="../QCommonCtrl/QIvsPicRuleDrawer.cpp" line="400" />
            <source>Detect Event</source>
            <translation>检测事件</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QIvsPicRuleDrawer.cpp" line="471" />
            <source>In Region</source>
            <translation>区域内</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QIvsPicRuleDrawer.cpp" line="473" />
            <source>Enter Region</source>
            <translation>进入区域</translation>
        </message>
        <message>
            <location filename="../QCommonCtrl/QIvsPicRuleDrawer.cpp" line="475" />
            <source>Leave Region</source>
            <translation>离开区域</translation>
        </message>
    </context>
    <context>
        <name>GXM::QSnapPic</name>
        <message>
            <source>Snapshot saved to %1</source>
            <translation>抓图已保存到 %1</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written. Check the folder and its permissions.</source>
            <translation>无法写入文件夹 %1。请检查该文件夹及其权限。</translation>
        </message>
        <message>
            <source>The picture is in %1, but the local resources cannot list it: their database cannot be written.</source>
            <translation>图片已保存在 %1，但本地资源无法列出它：其数据库无法写入。</translation>
        </message>
        <message>
            <location filename="../videogrid/QSnapPic.cpp" line="120" />
            <source>Be multisnaping ,please wait!</source>
            <translation>正在连续抓图，请稍候！</translation>
        </message>
        <message>
            <source>SingleCapPic Failed</source>
            <translation>抓图失败</translation>
        </message>
    </context>
    <context>
        <name>GXM::QPlaybackMenu</name>
        <message>
            <source>CloseWnd</source>
            <translation>关闭窗口</translation>
        </message>
        <message>
            <source>CloseAllWnd</source>
            <translation>关闭全部窗口</translation>
        </message>
        <message>
            <source>VideoAdjust</source>
            <translation>视频调节</translation>
        </message>
        <message>
            <source>StopMatrix</source>
            <translation>停止上墙回放</translation>
        </message>
        <message>
            <source>PlaybackMatrix</source>
            <translation>上墙回放</translation>
        </message>
        <message>
            <source>IVS Cover</source>
            <translation>智能叠加</translation>
        </message>
        <message>
            <source>IVS Rule</source>
            <translation>智能规则</translation>
        </message>
        <message>
            <source>IVS Object</source>
            <translation>智能目标</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>全屏</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>退出全屏</translation>
        </message>
    </context>
    <context>
        <name>GXM::QVideoColorAdjustCtrl</name>
        <message>
            <source>QVideoColorAdjustCtrl</source>
            <translation>视频调节</translation>
        </message>
        <message>
            <source>Video Adjust</source>
            <translation>视频调节</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>亮度</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>对比度</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>饱和度</translation>
        </message>
        <message>
            <source>Tonality</source>
            <translation>色调</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>默认</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>GXM::QTimePlayBackWnd</name>
        <message>
            <source>QTimePlayBackWnd</source>
            <translation>录像回放</translation>
        </message>
        <message>
            <source>Do you want to close all video?</source>
            <translation>确定要关闭全部视频吗？</translation>
        </message>
        <message>
            <source>No right to playback</source>
            <translation>您没有此通道的回放权限。</translation>
        </message>
        <message>
            <source>PlayBack Preview in Center</source>
            <translation>中心录像回放预览</translation>
        </message>
        <message>
            <source>PlayBack Preview in Device</source>
            <translation>设备录像回放预览</translation>
        </message>
        <message>
            <source>requesting video</source>
            <translation>正在请求视频</translation>
        </message>
        <message>
            <source>PlayBack Center Record</source>
            <translation>回放中心录像</translation>
        </message>
        <message>
            <source>PlayBack Device Record</source>
            <translation>回放设备录像</translation>
        </message>
    </context>
    <context>
        <name>GXM::QLocalPlayBackWnd</name>
        <message>
            <source>QLocalPlayBackWnd</source>
            <translation>本地回放</translation>
        </message>
    </context>
    <context>
        <name>GXM::QTimePlayBackWndBtnMgr</name>
        <message>
            <source>Back</source>
            <translation>倒放</translation>
        </message>
        <message>
            <source>TagMgr</source>
            <translation>标签管理</translation>
        </message>
        <message>
            <source>Tag</source>
            <translation>添加标签</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>下载</translation>
        </message>
        <message>
            <source>Pic</source>
            <translation>抓图</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Pause Back</source>
            <translation>暂停倒放</translation>
        </message>
    </context>
    <context>
        <name>GXM::QFishEyeCtrl</name>
        <message>
            <source>Step</source>
            <translation>步长</translation>
        </message>
    </context>
    <context>
        <name>GXM::QFocusControlCtrl</name>
        <message>
            <source>AutoFoucs</source>
            <translation>自动聚焦</translation>
        </message>
        <message>
            <source>Rest</source>
            <translation>复位</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRealPlayWnd</name>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>GXM::QRecTypeComboBox</name>
        <message>
            <location filename="../QCommonCtrl/QRecTypeComboBox.cpp" line="+0" />
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>None</source>
            <translation>无</translation>
        </message>
        <message>
            <source>;</source>
            <translation>；</translation>
        </message>
    </context>
    <context>
        <name>GXM::QQueryAlarmCtrl</name>
        <message>
            <location filename="../query/QQueryAlarmCtrl.cpp" line="+0" />
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Video lost</source>
            <translation>视频丢失</translation>
        </message>
        <message>
            <location line="+0" />
            <source>External alarm</source>
            <translation>外部报警</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Motion detection</source>
            <translation>动态检测</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Alarm type</source>
            <translation>报警类型</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Unprocessed</source>
            <translation>未处理</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Resolved</source>
            <translation>已解决</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Pending</source>
            <translation>挂起</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Suggested</source>
            <translation>已建议</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Ignored</source>
            <translation>已忽略</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Handling</source>
            <translation>处理状态</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Begin time</source>
            <translation>开始时间</translation>
        </message>
        <message>
            <location line="+0" />
            <source>End time</source>
            <translation>结束时间</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Search</source>
            <translation>查询</translation>
        </message>
        <message>
            <location line="+0" />
            <source>endtime must bigger than begintime!</source>
            <translation>结束时间必须大于开始时间！</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Querying...</source>
            <translation>正在查询...</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The alarm query could not be sent (%1)</source>
            <translation>报警查询无法发送（%1）</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The alarm query failed (%1)</source>
            <translation>报警查询失败（%1）</translation>
        </message>
        <message>
            <location line="+0" />
            <source>No alarm records in this period</source>
            <translation>该时间段内没有报警记录</translation>
        </message>
        <message>
            <location line="+0" />
            <source>%1 alarm records</source>
            <translation>%1条报警记录</translation>
        </message>
        <message>
            <location line="+0" />
            <source>%1 alarm records so far</source>
            <translation>已找到%1条报警记录</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The alarm server did not answer in time</source>
            <translation>报警服务器未及时应答</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Alarm type %1</source>
            <translation>报警类型%1</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Opening the alarm output failed</source>
            <translation>打开报警输出失败</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Closing the alarm output failed</source>
            <translation>关闭报警输出失败</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The alarm output was asked to open</source>
            <translation>已请求打开报警输出</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The alarm output was asked to close</source>
            <translation>已请求关闭报警输出</translation>
        </message>
        <message>
            <location line="+0" />
            <source>QQueryAlarmCtrl</source>
            <translation>报警查询</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Show the search conditions</source>
            <translation>显示查询条件</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Hide the search conditions</source>
            <translation>隐藏查询条件</translation>
        </message>
    </context>
    <context>
        <name>GXM::QQueryLocalResCtrl</name>
        <message>
            <source>please select picture or record!</source>
            <translation>请选择图片或录像！</translation>
        </message>
        <message>
            <location filename="../query/QQueryLocalResCtrl.cpp" line="+0" />
            <source>Begin date</source>
            <translation>开始日期</translation>
        </message>
        <message>
            <location line="+0" />
            <source>End date</source>
            <translation>结束日期</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Picture</source>
            <translation>图片</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Record</source>
            <translation>录像</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Advanced query</source>
            <translation>高级查询</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Capture reason</source>
            <translation>抓图原因</translation>
        </message>
        <message>
            <location line="+0" />
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Daily maintenance</source>
            <translation>日常维护</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Alarm</source>
            <translation>报警</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Other</source>
            <translation>其他</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Remark</source>
            <translation>备注</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Search</source>
            <translation>查询</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Please choose pictures, records or both</source>
            <translation>请选择图片、录像或两者</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Please select one channel at least!</source>
            <translation>请至少选择一个通道！</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The end date must not be before the begin date!</source>
            <translation>结束日期不能早于开始日期！</translation>
        </message>
        <message>
            <location line="+0" />
            <source>The local database could not be read</source>
            <translation>无法读取本地数据库</translation>
        </message>
        <message>
            <location line="+0" />
            <source>%1 pictures, %2 records</source>
            <translation>%1张图片，%2条录像</translation>
        </message>
        <message>
            <location line="+0" />
            <source>QQueryLocalResCtrl</source>
            <translation>本地资源查询</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Show the search conditions</source>
            <translation>显示查询条件</translation>
        </message>
        <message>
            <location line="+0" />
            <source>Hide the search conditions</source>
            <translation>隐藏查询条件</translation>
        </message>
    </context>
    <context>
        <name>GXM::QAlarmHandleDlg</name>
        <message>
            <source>Alarm handling</source>
            <translation>报警处理</translation>
        </message>
        <message>
            <source>Remark</source>
            <translation>处理意见</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>QRealMonitorUserNotify</name>
        <message>
            <source>QRealMonitorUserNotify</source>
            <translation>共享视频</translation>
        </message>
        <message>
            <source>Share video</source>
            <translation>共享视频</translation>
        </message>
        <message>
            <source>SendInfo</source>
            <translation>共享信息</translation>
        </message>
        <message>
            <source>DeviceInfo</source>
            <translation>设备</translation>
        </message>
        <message>
            <source>ChannelInfo</source>
            <translation>通道</translation>
        </message>
        <message>
            <source>AlarmDiscribe</source>
            <translation>备注</translation>
        </message>
        <message>
            <source>Max length is 80</source>
            <translation>最多80个字符</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>发送</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Remark's max length is 80</source>
            <translation>备注最多80个字符。</translation>
        </message>
    </context>
    <context>
        <name>CFLSendAlarmListDlg</name>
        <message>
            <source>CFLSendAlarmListDlg</source>
            <translation>收到的共享</translation>
        </message>
        <message>
            <source>Remind</source>
            <translation>收到的共享</translation>
        </message>
        <message>
            <source>SendALarmInfo</source>
            <translation>其他用户共享给您的视频</translation>
        </message>
        <message>
            <source>Serial</source>
            <translation>序号</translation>
        </message>
        <message>
            <source>MonitorID</source>
            <translation>通道编号</translation>
        </message>
        <message>
            <source>PlayType</source>
            <translation>类型</translation>
        </message>
        <message>
            <source>time</source>
            <translation>时间</translation>
        </message>
        <message>
            <source>ChannelName</source>
            <translation>通道名称</translation>
        </message>
        <message>
            <source>SendUser</source>
            <translation>发送人</translation>
        </message>
        <message>
            <source>Alarm Describe</source>
            <translation>备注</translation>
        </message>
        <message>
            <source>play</source>
            <translation>播放</translation>
        </message>
        <message>
            <source>wait</source>
            <translation>稍后</translation>
        </message>
    </context>
    <context>
        <name>GXM::QAlarmSendCtrl</name>
        <message>
            <source>Failed to share the video</source>
            <translation>视频共享失败，请检查与平台的连接。</translation>
        </message>
    </context>
    <context>
        <name>GXM::QTalkMediaTranDlg</name>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>8K</source>
            <translation>8 kHz</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>16K</source>
            <translation>16 kHz</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>48K</source>
            <translation>48 kHz</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>8192</source>
            <translation>8192 Hz</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>8bits</source>
            <translation>8位</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>16bits</source>
            <translation>16位</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>PCM</source>
            <translation>PCM（线性）</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>G711a</source>
            <translation>G.711 A律</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>G711u</source>
            <translation>G.711 µ律</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>AMR</source>
            <translation>AMR编码</translation>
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
            <translation>默认</translation>
        </message>
    </context>
    <context>
        <name>QTalkMediaTranDlg</name>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>QTalkMediaTranDlg</source>
            <translation>音频参数</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>sampling fre</source>
            <translation>采样频率</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>sampling bite</source>
            <translation>采样位数</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>Audio Type</source>
            <translation>音频类型</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>Broadcast Setting</source>
            <translation>广播设置</translation>
        </message>
        <message>
            <location filename="../QTalkMediaTranDlg.cpp" />
            <source>SoundTalk Setting</source>
            <translation>对讲设置</translation>
        </message>
    </context>
    <context>
        <name>GXM::QQueryCalendarWnd</name>
        <message>
            <source>start time</source>
            <translation>开始</translation>
        </message>
        <message>
            <source>end time</source>
            <translation>结束</translation>
        </message>
        <message>
            <source>Pick the start date</source>
            <translation>选择开始日期</translation>
        </message>
        <message>
            <source>Pick the end date</source>
            <translation>选择结束日期</translation>
        </message>
    </context>
    <context>
        <name>GXM::QQueryTagCondWnd</name>
        <message>
            <source>TagName</source>
            <translation>标签名称</translation>
        </message>
    </context>
    <context>
        <name>GXM::QQueryLockRecCondWnd</name>
        <message>
            <source>Source</source>
            <translation>来源</translation>
        </message>
        <message>
            <source>Reason</source>
            <translation>原因</translation>
        </message>
    </context>
    <context>
        <name>GXM::QQueryRecordCondWnd</name>
        <message>
            <source>DeviceRec</source>
            <translation>设备录像</translation>
        </message>
        <message>
            <source>CenterRec</source>
            <translation>中心录像</translation>
        </message>
    </context>
    <context>
        <name>GXM::QQueryLockRecImp</name>
        <message>
            <source>Query record lock timeout,are you sure to continue!</source>
            <translation>查询录像锁定超时，是否继续等待？</translation>
        </message>
    </context>
    <context>
        <name>GXM::QCalendarTimeRange</name>
        <message>
            <source>QCalendarTimeRange</source>
            <translation>时间范围</translation>
        </message>
    </context>
    <context>
        <name>GXM::QLinkVideoPopup</name>
        <message>
            <source>Link Video List</source>
            <translation>联动视频列表</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Linked cameras</source>
            <translation>联动摄像机</translation>
        </message>
        <message>
            <source>Unnamed camera</source>
            <translation>未命名摄像机</translation>
        </message>
    </context>
    <context>
        <name>GXM::QAlarmManageAlarmOutListDlg</name>
        <message>
            <location filename="../QAlarmManageAlarmOutListDlg.cpp" line="1" />
            <source>QAlarmManageAlarmOutListDlg</source>
            <translation>报警输出控制</translation>
        </message>
        <message>
            <location filename="../QAlarmManageAlarmOutListDlg.cpp" line="1" />
            <source>Alarm out control</source>
            <translation>报警输出控制</translation>
        </message>
        <message>
            <location line="+1" />
            <source>AlarmoutChnId</source>
            <translation>输出编号</translation>
        </message>
        <message>
            <location line="+1" />
            <source>AlarmoutChnName</source>
            <translation>报警输出</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Operation</source>
            <translation>操作</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Open</source>
            <translation>打开</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <location line="+1" />
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <location line="+1" />
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
<context>
    <name>GXM::QAlarmSound</name>
    <message>
        <source>QAlarmSound</source>
        <translation>报警语音</translation>
    </message>
</context>
<context>
    <name>QQueryBaseCtrl</name>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Please select one channel at least!</source>
        <translation>请至少选择一个通道！</translation>
    </message>
    <message>
        <source>Please select 10 channels at most!</source>
        <translation>最多只能选择10个通道！</translation>
    </message>
    <message>
        <source>Please select 36 channels at most!</source>
        <translation>最多只能选择36个通道！</translation>
    </message>
    <message>
        <source>Please check the time!</source>
        <translation>请检查时间！</translation>
    </message>
    <message>
        <source>offline</source>
        <translation> 离线</translation>
    </message>
    <message>
        <source>DevName</source>
        <translation>设备：</translation>
    </message>
    <message>
        <source>ChannelName</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>Query Record in Device</source>
        <translation>查询设备录像</translation>
    </message>
    <message>
        <source>Query Record in Center</source>
        <translation>查询中心录像</translation>
    </message>
    <message>
        <source>Query Record in All</source>
        <translation>查询全部录像</translation>
    </message>
</context>
    <context>
        <name>GXM::QQueryLocResCondWnd</name>
        <message>
            <source>Picture</source>
            <translation>图片</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>录像</translation>
        </message>
        <message>
            <source>AdvanceQuery</source>
            <translation>高级查询</translation>
        </message>
        <message>
            <source>CaptureReason</source>
            <translation>抓拍原因</translation>
        </message>
        <message>
            <source>Remark</source>
            <translation>备注</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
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
            <source>KeyName</source>
            <translation>关键字</translation>
        </message>
        <message>
            <source>please select picture or record!</source>
            <translation>请选择图片或录像！</translation>
        </message>
    </context>
    <context>
        <name>GXM::QQueryLocalResImp</name>
        <message>
            <source>query local picture failed!</source>
            <translation>查询本地图片失败！</translation>
        </message>
        <message>
            <source>query local record failed!</source>
            <translation>查询本地录像失败！</translation>
        </message>
    </context>
    <context>
        <name>GXM::QQueryAlarmImp</name>
        <message>
            <source>Querying now, please reTry for a minute!</source>
            <translation>正在查询，请稍后再试！</translation>
        </message>
        <message>
            <source>Query alarm timeout,are you sure to continue!</source>
            <translation>查询报警超时，是否继续等待？</translation>
        </message>
    </context>
    <context>
        <name>GXM::qqueryalarmcondwnd</name>
        <message>
            <source>AlarmType</source>
            <translation>报警类型</translation>
        </message>
        <message>
            <source>DealWith</source>
            <translation>处理状态</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>unprocessed</source>
            <translation>未处理</translation>
        </message>
        <message>
            <source>resolve</source>
            <translation>已解决</translation>
        </message>
        <message>
            <source>pending</source>
            <translation>挂起</translation>
        </message>
        <message>
            <source>suggestted</source>
            <translation>建议</translation>
        </message>
        <message>
            <source>ingored</source>
            <translation>已忽略</translation>
        </message>
    </context>
    <context>
        <name>QPtzMenuDlg</name>
        <message>
            <source>QPtzMenuDlg</source>
            <translation>云台菜单</translation>
        </message>
    </context>
    <context>
        <name>QAssistantCmdDlg</name>
        <message>
            <source>QAssistantCmdDlg</source>
            <translation>辅助命令</translation>
        </message>
    </context>
    <context>
        <name>QCruiseSetDlg</name>
        <message>
            <source>QCruiseSetDlg</source>
            <translation>巡航设置</translation>
        </message>
    </context>
    <context>
        <name>QPreSetPosDlg</name>
        <message>
            <source>预置点设置</source>
            <translation>预置点设置</translation>
        </message>
    </context>
    <context>
        <name>QFocusControlCtrl</name>
        <message>
            <source>QFocusControlCtrl</source>
            <translation>聚焦控制</translation>
        </message>
    </context>
    <context>
        <name>QFishEyeCtrl</name>
        <message>
            <source>QFishEyeCtrl</source>
            <translation>鱼眼控制</translation>
        </message>
    </context>
    <context>
        <name>GXM::QWebHost</name>
        <message>
            <source>This page cannot be shown: the web view component of the program is not installed.</source>
            <translation>无法显示此页面：程序的网页视图组件未安装。</translation>
        </message>
    </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GXM::QAlarmSuspendCtrl</name>
    <message>
        <location filename="../QAlarmSuspendCtrl.cpp" line="1"/>
        <source>Alarm </source>
        <translation>实时报警</translation>
    </message>
    <message>
        <location filename="../QAlarmSuspendCtrl.cpp" line="1"/>
        <source>Event </source>
        <translation>系统事件</translation>
    </message>
    <message>
        <location filename="../QAlarmSuspendCtrl.cpp" line="1"/>
        <source>State </source>
        <translation>状态事件</translation>
    </message>
    <message>
        <location filename="../QAlarmSuspendCtrl.cpp" line="51"/>
        <source>Close the alarm sound</source>
        <translation>关闭报警声音</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>处理器</translation>
    </message>
    <message>
        <source>NET</source>
        <translation>网络</translation>
    </message>
    <message>
        <location filename="../QAlarmSuspendCtrl.cpp" line="1"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../QAlarmSuspendCtrl.cpp" line="1"/>
        <source>Dialog</source>
        <translation>报警计数</translation>
    </message>
</context>
<context>
    <name>GXM::QContainManager</name>
    <message>
        <location filename="../QContainManager.cpp" line="199"/>
        <source>fav changed, to save?</source>
        <translation>收藏夹已修改，是否保存？</translation>
    </message>
    <message>
        <location filename="../QContainManager.cpp" line="203"/>
        <source>it has record downloading, are you sure to exit application?</source>
        <translation>有录像正在下载，确定要退出程序吗？</translation>
    </message>
    <message>
        <location filename="../QContainManager.cpp" line="206"/>
        <source>are you sure to exit application?</source>
        <translation>确定要退出程序吗？</translation>
    </message>
</context>
<context>
    <name>GXM::QHomeLoginInfo</name>
    <message>
        <location filename="../QHomeLoginInfo.cpp" line="71"/>
        <source>ChanUser</source>
        <translation>切换用户</translation>
    </message>
    <message>
        <location filename="../QHomeLoginInfo.cpp" line="73"/>
        <source>ModifPas</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <location filename="../QHomeLoginInfo.cpp" line="86"/>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <location filename="../QHomeLoginInfo.cpp" line="88"/>
        <source>Server IP:</source>
        <translation>服务器IP：</translation>
    </message>
    <message>
        <location filename="../QHomeLoginInfo.cpp" line="90"/>
        <source>Login Time:</source>
        <translation>登录时间：</translation>
    </message>
</context>
<context>
    <name>GXM::QInputNewPasswdDlg</name>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="47"/>
        <source>Change password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="56"/>
        <source>Old Passw</source>
        <translation>旧密码</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="56"/>
        <source>New Passw</source>
        <translation>新密码</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="57"/>
        <source>Confirm New Passw</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="76"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="79"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="125"/>
        <source>Please input Old Password</source>
        <translation>请输入旧密码</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="127"/>
        <source>Please input New Password</source>
        <translation>请输入新密码</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="127"/>
        <source>,New Password</source>
        <translation>，新密码</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="129"/>
        <source>Please input Confirm</source>
        <translation>请输入确认密码</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="129"/>
        <source>,Confirm</source>
        <translation>，确认密码</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="136"/>
        <source>New Password length less than 50-digit!</source>
        <translation>新密码长度须少于50位！</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="141"/>
        <source> Invalid old password  </source>
        <translation>旧密码错误</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="147"/>
        <source>Can only contain letter, number  -_.;()（）</source>
        <translation>只能包含字母、数字及 -_.;()（）</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="151"/>
        <source>The two passwords you input are not the same!</source>
        <translation>两次输入的密码不一致！</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="163"/>
        <location filename="../QInputNewPasswdDlg.cpp" line="181"/>
        <source>Change password with error reason: %1</source>
        <translation>修改密码失败，原因：%1</translation>
    </message>
</context>
<context>
    <name>GXM::QKVAClientApp</name>
    <message>
        <source>User right has been changed</source>
        <translation>用户权限已变更。</translation>
    </message>
    <message>
        <source>CMS is offline</source>
        <translation>与中心服务器的连接已断开，程序正在重新登录。</translation>
    </message>
    <message>
        <source>The password was changed. Log in with the new password.</source>
        <translation>密码已修改，请用新密码登录。</translation>
    </message>
    <message>
        <location filename="../QKVAClientApp.cpp" line="395"/>
        <source>Home Page</source>
        <translation>首页</translation>
    </message>
    <message>
        <location filename="../QKVAClientApp.cpp" line="509"/>
        <source>%1 is already open as many times as it can be. Close one of its tabs, then try again.</source>
        <translation>%1 已打开到允许的最多数量。请先关闭它的一个标签页，再重试。</translation>
    </message>
    <message>
        <location filename="../QKVAClientApp.cpp" line="600"/>
        <source>password changed, app will restart</source>
        <translation>密码已修改，程序将重新启动</translation>
    </message>
    <message>
        <location filename="../QKVAClientApp.cpp" line="671"/>
        <source>User is deleted or locked!</source>
        <translation>用户已被删除或锁定！</translation>
    </message>
</context>
<context>
    <name>GXM::QKVAToolBar</name>
    <message>
        <location filename="../QKVAToolBar.cpp" line="115"/>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <location filename="../QKVAToolBar.cpp" line="117"/>
        <source>Min</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location filename="../QKVAToolBar.cpp" line="120"/>
        <source>Back2home</source>
        <translation>返回主窗口</translation>
    </message>
    <message>
        <location filename="../QKVAToolBar.cpp" line="123"/>
        <location filename="../QKVAToolBar.cpp" line="715"/>
        <source>Max</source>
        <translation>最大化</translation>
    </message>
    <message>
        <location filename="../QKVAToolBar.cpp" line="125"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../QKVAToolBar.cpp" line="127"/>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <location filename="../QKVAToolBar.cpp" line="718"/>
        <source>Normal</source>
        <translation>还原</translation>
    </message>
    <message>
        <location filename="../QKVAToolBar.cpp" line="767"/>
        <source>Are you sure to exit the system and exchange user?</source>
        <translation>确定要退出系统并切换用户吗？</translation>
    </message>
    <message>
        <location filename="../QKVAToolBar.cpp" line="804"/>
        <source>The help file %1 is missing.</source>
        <translation>帮助文件 %1 不存在。</translation>
    </message>
    <message>
        <location filename="../QKVAToolBar.cpp" line="809"/>
        <source>The help %1 could not be opened: no program for PDF files is installed.</source>
        <translation>无法打开帮助 %1：没有安装打开 PDF 文件的程序。</translation>
    </message>
</context>
<context>
    <name>GXM::QUnlockDlg</name>
    <message>
        <location filename="../QUnlockDlg.cpp" line="28"/>
        <source>Input Unlock Password:</source>
        <translation>请输入解锁密码：</translation>
    </message>
    <message>
        <location filename="../QUnlockDlg.cpp" line="59"/>
        <source>Invalid Password</source>
        <translation>密码错误</translation>
    </message>
</context>
<context>
    <name>QClientInitCtrl</name>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="41"/>
        <source>Client Init OK</source>
        <translation>客户端初始化成功</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="42"/>
        <source>Login OK</source>
        <translation>登录成功</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="43"/>
        <source>Initing DeviceInfo</source>
        <translation>正在初始化设备信息</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="44"/>
        <source>Init DeviceInfo OK</source>
        <translation>设备信息初始化成功</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="45"/>
        <source>Init DeviceInfo Fail - Unknow</source>
        <translation>无法从服务器加载组织结构，请重新登录。</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="46"/>
        <source>Get Fav XML OK</source>
        <translation>获取收藏夹成功</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="47"/>
        <source>Get Fav XML Fail - Unknow</source>
        <translation>获取收藏夹失败 - 未知错误</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="48"/>
        <source>Init AlarmCtrl OK</source>
        <translation>报警控制初始化成功</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="49"/>
        <source>Init AlarmCtrl Fail - Unknow</source>
        <translation>报警控制初始化失败 - 未知错误</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="50"/>
        <source>Login Fail - Unknow</source>
        <translation>登录失败 - 未知错误</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="51"/>
        <source>Login Fail - Net Close</source>
        <translation>登录失败 - 网络断开</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="52"/>
        <source>Login Fail - Invalid Username</source>
        <translation>登录失败 - 用户名错误</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="53"/>
        <source>Login Fail - Invalid Password</source>
        <translation>登录失败 - 密码错误</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="54"/>
        <source>Login Fail - User Locked</source>
        <translation>登录失败 - 用户已锁定</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="55"/>
        <source>Login Fail - User Exist</source>
        <translation>登录失败 - 用户已登录</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="56"/>
        <source>Login Fail - Update Client Version</source>
        <translation>登录失败 - 请升级客户端版本</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="57"/>
        <source>Login Fail - Not within validity</source>
        <translation>登录失败 - 不在有效期内</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="58"/>
        <source>Login Fail - Invalid MAC address</source>
        <translation>登录失败 - MAC地址无效</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="59"/>
        <source>ReLogin</source>
        <translation>重新登录</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="60"/>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="120"/>
        <source>username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="126"/>
        <source>pwd:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="134"/>
        <source>remember pwd</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="136"/>
        <source>AutoLogin</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="146"/>
        <location filename="../QClientInitCtrl.cpp" line="335"/>
        <location filename="../QClientInitCtrl.cpp" line="401"/>
        <location filename="../QClientInitCtrl.cpp" line="412"/>
        <source>login</source>
        <translation>登录</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="150"/>
        <source>exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="165"/>
        <location filename="../QClientInitCtrl.cpp" line="168"/>
        <source>stretch</source>
        <translation>展开</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="179"/>
        <source>serverIp:</source>
        <translation>服务器地址：</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="185"/>
        <source>Please input IP/DNS</source>
        <translation>请输入IP/域名</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="187"/>
        <source>port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="243"/>
        <source>No secret service runs: passwords will not be remembered.</source>
        <translation>没有运行密钥服务：密码将不会被记住。</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="350"/>
        <location filename="../QClientInitCtrl.cpp" line="375"/>
        <source>login failed,Login info is empty</source>
        <translation>登录失败，登录信息为空</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="357"/>
        <source>server IP/DNS is not right!</source>
        <translation>服务器IP/域名不正确！</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="368"/>
        <source>DNS resolve is not right!</source>
        <translation>域名解析失败！</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="379"/>
        <location filename="../QClientInitCtrl.cpp" line="383"/>
        <source>login failed,error call Login func.</source>
        <translation>登录失败，调用登录函数出错。</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="385"/>
        <source>login...</source>
        <translation>正在登录...</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="386"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="423"/>
        <source>have quit loginning</source>
        <translation>已取消登录</translation>
    </message>
    <message>
        <source>NULL</source>
        <translation>无状态</translation>
    </message>
    <message>
        <source>Init PrePoint OK</source>
        <translation>预置点加载成功</translation>
    </message>
    <message>
        <source>Init PrePoint Fail - Unknow</source>
        <translation>预置点加载失败</translation>
    </message>
    <message>
        <source>tip info</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>server port is not right!</source>
        <translation>端口须为 1 到 65535 之间的数字！</translation>
    </message>
</context>
<context>
    <name>QHomeBasic</name>
    <message>
        <location filename="../QHomeTileRow.cpp" line="15"/>
        <location filename="../QHomeTileRow.cpp" line="17"/>
        <source>RealPlay</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="16"/>
        <source>RealPlay Detail</source>
        <translation>实时查看各通道视频</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="18"/>
        <source>Showing real monitor...</source>
        <translation>正在打开实时预览...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="19"/>
        <location filename="../QHomeTileRow.cpp" line="21"/>
        <source>PlayBack</source>
        <translation>录像回放</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="20"/>
        <source>PlayBack Detail</source>
        <translation>按时间回放录像</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="22"/>
        <source>Showing playback...</source>
        <translation>正在打开录像回放...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="23"/>
        <location filename="../QHomeTileRow.cpp" line="24"/>
        <source>Emap</source>
        <translation>电子地图</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="23"/>
        <source>Emap detail</source>
        <translation>在地图上查看设备与报警</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="25"/>
        <source>Showing emap...</source>
        <translation>正在打开电子地图...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="26"/>
        <location filename="../QHomeTileRow.cpp" line="28"/>
        <source>AlarmManage</source>
        <translation>报警中心</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="27"/>
        <source>Alarm manage Detail</source>
        <translation>查看与处理报警</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="29"/>
        <location filename="../QHomeTileRow.cpp" line="31"/>
        <source>TVWall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="30"/>
        <source>TVWall Detail</source>
        <translation>将视频输出到电视墙</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="32"/>
        <source>Showing tvwall...</source>
        <translation>正在打开电视墙...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="33"/>
        <location filename="../QHomeTileRow.cpp" line="35"/>
        <source>TalkMonitor</source>
        <translation>对讲</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="34"/>
        <source>TalkMonitor Detail</source>
        <translation>与设备语音对讲与广播</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="36"/>
        <source>Showing talk monitor...</source>
        <translation>正在打开对讲...</translation>
    </message>
    <message>
        <location filename="../QKVAHomePage.cpp" line="23"/>
        <source>Basic</source>
        <translation>基础功能</translation>
    </message>
    <message>
        <source>Please waiting...</source>
        <translation>请稍候...</translation>
    </message>
</context>
<context>
    <name>QHomeExtended</name>
    <message>
        <location filename="../QHomeTileRow.cpp" line="40"/>
        <location filename="../QHomeTileRow.cpp" line="42"/>
        <source>AnprMonitor</source>
        <translation>车牌识别</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="41"/>
        <source>AnprMonitor Detail</source>
        <translation>实时查看过车与车牌</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="43"/>
        <source>Showing AnprMonitor...</source>
        <translation>正在打开车牌识别...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="44"/>
        <location filename="../QHomeTileRow.cpp" line="46"/>
        <source>AnprCarQuery</source>
        <translation>过车查询</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="45"/>
        <source>AnprCarQuery Detail</source>
        <translation>查询过车记录</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="47"/>
        <source>Showing AnprCarQueryCtrl...</source>
        <translation>正在打开过车查询...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="48"/>
        <location filename="../QHomeTileRow.cpp" line="50"/>
        <source>AlarmHost</source>
        <translation>报警主机</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="49"/>
        <source>AlarmHost Detail</source>
        <translation>报警主机布防与撤防</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="51"/>
        <location filename="../QHomeTileRow.cpp" line="53"/>
        <source>Door</source>
        <translation>门禁</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="52"/>
        <source>Door Detail</source>
        <translation>门禁控制与记录</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="54"/>
        <source>Showing DoorCtrl...</source>
        <translation>正在打开门禁...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="55"/>
        <location filename="../QHomeTileRow.cpp" line="57"/>
        <source>IVSB</source>
        <translation>行为分析</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="56"/>
        <source>IVSB Detail</source>
        <translation>智能行为分析</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="58"/>
        <source>Showing IVSB...</source>
        <translation>正在打开行为分析...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="59"/>
        <location filename="../QHomeTileRow.cpp" line="61"/>
        <source>IVSF</source>
        <translation>人脸识别</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="60"/>
        <source>IVSF Detail</source>
        <translation>智能人脸识别</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="62"/>
        <source>Showing IVSF...</source>
        <translation>正在打开人脸识别...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="63"/>
        <location filename="../QHomeTileRow.cpp" line="65"/>
        <source>IVSD</source>
        <translation>智能检测</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="64"/>
        <source>IVSD Detail</source>
        <translation>智能场景检测</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="66"/>
        <source>Showing IVSD...</source>
        <translation>正在打开智能检测...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="67"/>
        <location filename="../QHomeTileRow.cpp" line="69"/>
        <source>IVSPC</source>
        <translation>人数统计</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="68"/>
        <source>IVSPC Detail</source>
        <translation>客流人数统计</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="70"/>
        <source>Showing IVSPC...</source>
        <translation>正在打开人数统计...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="71"/>
        <location filename="../QHomeTileRow.cpp" line="73"/>
        <source>IVSM</source>
        <translation>智能监控</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="72"/>
        <source>IVSMC Detail</source>
        <translation>智能综合监控</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="74"/>
        <source>Showing IVSM...</source>
        <translation>正在打开智能监控...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="75"/>
        <location filename="../QHomeTileRow.cpp" line="77"/>
        <source>VideoDiagnose</source>
        <translation>视频诊断</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="76"/>
        <source>VideoDiagnose Detail</source>
        <translation>视频质量诊断</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="78"/>
        <source>Showing VideoDiagnose...</source>
        <translation>正在打开视频诊断...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="79"/>
        <source>QueryTag</source>
        <translation>录像标签</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="80"/>
        <source>QueryTag Detail</source>
        <translation>查询录像标签</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="81"/>
        <source>QueryTagCtrl</source>
        <translation>录像标签</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="82"/>
        <source>Showing QueryTag...</source>
        <translation>正在打开录像标签...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="83"/>
        <location filename="../QHomeTileRow.cpp" line="85"/>
        <source>RecordLock</source>
        <translation>录像锁定</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="84"/>
        <source>RecordLock Detail</source>
        <translation>锁定与解锁录像</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="86"/>
        <source>Showing RecordLock...</source>
        <translation>正在打开录像锁定...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="87"/>
        <source>Environment</source>
        <translation>动环监控</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="88"/>
        <source>Environment Detail</source>
        <translation>动力环境监控</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="89"/>
        <source>DynamicEnv</source>
        <translation>动环监控</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="90"/>
        <source>Showing DynamicEnv...</source>
        <translation>正在打开动环监控...</translation>
    </message>
    <message>
        <location filename="../QKVAHomePage.cpp" line="24"/>
        <source>Extend</source>
        <translation>扩展功能</translation>
    </message>
    <message>
        <source>QueryRecord</source>
        <translation>录像查询</translation>
    </message>
    <message>
        <source>QueryRecord Detail</source>
        <translation>按来源和类型查找所选通道的录像文件</translation>
    </message>
    <message>
        <source>Showing QueryRecord...</source>
        <translation>正在打开录像查询...</translation>
    </message>
    <message>
        <source>Please waiting...</source>
        <translation>请稍候...</translation>
    </message>
</context>
<context>
    <name>QHomeSetting</name>
    <message>
        <location filename="../QHomeTileRow.cpp" line="94"/>
        <location filename="../QHomeTileRow.cpp" line="96"/>
        <source>LocalConfig</source>
        <translation>本地配置</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="95"/>
        <source>LocalConfig Detail</source>
        <translation>客户端本地参数设置</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="98"/>
        <location filename="../QHomeTileRow.cpp" line="100"/>
        <source>AlarmScheme</source>
        <translation>报警预案</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="99"/>
        <source>Alarm scheme Detail</source>
        <translation>配置报警联动预案</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="101"/>
        <source>Showing AlarmScheme...</source>
        <translation>正在打开报警预案...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="102"/>
        <location filename="../QHomeTileRow.cpp" line="103"/>
        <source>Task</source>
        <translation>轮巡任务</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="102"/>
        <source>Task Detail</source>
        <translation>配置视频轮巡任务</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="104"/>
        <source>Showing task...</source>
        <translation>正在打开轮巡任务...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="105"/>
        <location filename="../QHomeTileRow.cpp" line="107"/>
        <source>LocalResMgr</source>
        <translation>本地资源</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="106"/>
        <source>LocalResMgr Detail</source>
        <translation>管理本地录像与图片</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="108"/>
        <source>Showing locresmgr...</source>
        <translation>正在打开本地资源...</translation>
    </message>
    <message>
        <location filename="../QKVAHomePage.cpp" line="26"/>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Please waiting...</source>
        <translation>请稍候...</translation>
    </message>
</context>
<context>
    <name>QHomeTileRow</name>
    <message>
        <location filename="../QHomeTileRow.cpp" line="192"/>
        <source>This module is not available in this version.</source>
        <translation>此版本不提供该模块。</translation>
    </message>
</context>
<context>
    <name>QKVAClientApp</name>
    <message>
        <location filename="../QKVAClientApp.cpp" line="294"/>
        <source>Get data</source>
        <translation>正在获取数据</translation>
    </message>
    <message>
        <location filename="../QKVAClientApp.cpp" line="301"/>
        <source>loading finish!</source>
        <translation>加载完成！</translation>
    </message>
    <message>
        <location filename="../QKVAClientApp.cpp" line="339"/>
        <source>Initialize the business...</source>
        <translation>正在初始化业务...</translation>
    </message>
    <message>
        <location filename="../QKVAClientApp.cpp" line="346"/>
        <source>Loading </source>
        <translation>正在加载</translation>
    </message>
    <message>
        <location filename="../QKVAClientApp.cpp" line="355"/>
        <source>Loading</source>
        <translation>加载</translation>
    </message>
    <message>
        <location filename="../QKVAClientApp.cpp" line="356"/>
        <source>error!</source>
        <translation>出错！</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="11"/>
        <source>RealMonitorCtrl</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="12"/>
        <source>TimePlayBackCtrl</source>
        <translation>录像回放</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="13"/>
        <source>QueryRecordCtrl</source>
        <translation>录像查询</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="14"/>
        <source>TVMatrixTaskCtrl</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="15"/>
        <source>AlarmSchemeMainDlg</source>
        <translation>报警预案</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="16"/>
        <source>AlarmLinkCtrl</source>
        <translation>报警联动</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="17"/>
        <source>AlarmManageCtrl</source>
        <translation>报警中心</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="18"/>
        <source>EmapCtrl</source>
        <translation>电子地图</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="19"/>
        <source>TaskCtrlManager</source>
        <translation>轮巡任务</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="20"/>
        <source>LocalResMgrCtrl</source>
        <translation>本地资源</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="21"/>
        <source>QueryTagCtrl</source>
        <translation>录像标签</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="22"/>
        <source>RecordLock</source>
        <translation>录像锁定</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="23"/>
        <source>TalkMonitorCtrl</source>
        <translation>对讲</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="24"/>
        <source>RealMonitorIVSF</source>
        <translation>人脸识别</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="25"/>
        <source>RealMonitorIVSB</source>
        <translation>行为分析</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="26"/>
        <source>RealMonitorISD</source>
        <translation>智能检测</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="27"/>
        <source>RealMonitorIVSPC</source>
        <translation>人数统计</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="28"/>
        <source>RealMonitorIVSM</source>
        <translation>智能监控</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="29"/>
        <source>AlarmHostCtrl</source>
        <translation>报警主机</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="30"/>
        <source>DoorCtrl</source>
        <translation>门禁</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="31"/>
        <source>AnprMonitor</source>
        <translation>车牌识别</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="32"/>
        <source>AnprCarQuery</source>
        <translation>过车查询</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="33"/>
        <source>LocalConfigCtrl</source>
        <translation>本地配置</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="34"/>
        <source>VideoDiagnoseCtrl</source>
        <translation>视频诊断</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="35"/>
        <source>DynamicEnvironment</source>
        <translation>动环监控</translation>
    </message>
    <message>
        <source>people in</source>
        <translation>进入人数</translation>
    </message>
    <message>
        <source>people out</source>
        <translation>离开人数</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../QUnlockDlg.cpp" line="25"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../main.cpp" line="189"/>
        <source>Application had runned!</source>
        <translation>程序已经在运行！</translation>
    </message>
</context>
<context>
    <name>QLoadProgressPane</name>
    <message>
        <source>loading....</source>
        <translation>正在加载...</translation>
    </message>
</context>
</TS>

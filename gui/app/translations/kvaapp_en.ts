<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>GXM::QAlarmSuspendCtrl</name>
    <message>
        <location filename="../QAlarmSuspendCtrl.cpp" line="1"/>
        <source>Alarm </source>
        <translation>Real-time alarms</translation>
    </message>
    <message>
        <location filename="../QAlarmSuspendCtrl.cpp" line="1"/>
        <source>Event </source>
        <translation>System events</translation>
    </message>
    <message>
        <location filename="../QAlarmSuspendCtrl.cpp" line="1"/>
        <source>State </source>
        <translation>State events</translation>
    </message>
    <message>
        <location filename="../QAlarmSuspendCtrl.cpp" line="51"/>
        <source>Close the alarm sound</source>
        <translation>Close the alarm sound</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>NET</source>
        <translation>NET</translation>
    </message>
    <message>
        <location filename="../QAlarmSuspendCtrl.cpp" line="1"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../QAlarmSuspendCtrl.cpp" line="1"/>
        <source>Dialog</source>
        <translation>Alarm counts</translation>
    </message>
</context>
<context>
    <name>GXM::QContainManager</name>
    <message>
        <location filename="../QContainManager.cpp" line="199"/>
        <source>fav changed, to save?</source>
        <translation>The favourites changed. Save them?</translation>
    </message>
    <message>
        <location filename="../QContainManager.cpp" line="203"/>
        <source>it has record downloading, are you sure to exit application?</source>
        <translation>Recordings are still downloading. Exit the program anyway?</translation>
    </message>
    <message>
        <location filename="../QContainManager.cpp" line="206"/>
        <source>are you sure to exit application?</source>
        <translation>Exit the program?</translation>
    </message>
</context>
<context>
    <name>GXM::QHomeLoginInfo</name>
    <message>
        <location filename="../QHomeLoginInfo.cpp" line="71"/>
        <source>ChanUser</source>
        <translation>Switch user</translation>
    </message>
    <message>
        <location filename="../QHomeLoginInfo.cpp" line="73"/>
        <source>ModifPas</source>
        <translation>Change password</translation>
    </message>
    <message>
        <location filename="../QHomeLoginInfo.cpp" line="86"/>
        <source>User Name:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <location filename="../QHomeLoginInfo.cpp" line="88"/>
        <source>Server IP:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <location filename="../QHomeLoginInfo.cpp" line="90"/>
        <source>Login Time:</source>
        <translation>Logged in:</translation>
    </message>
</context>
<context>
    <name>GXM::QInputNewPasswdDlg</name>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="47"/>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="56"/>
        <source>Old Passw</source>
        <translation>Old password</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="56"/>
        <source>New Passw</source>
        <translation>New password</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="57"/>
        <source>Confirm New Passw</source>
        <translation>Confirm the new password</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="76"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="79"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="125"/>
        <source>Please input Old Password</source>
        <translation>Please enter the old password</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="127"/>
        <source>Please input New Password</source>
        <translation>Please enter the new password</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="127"/>
        <source>,New Password</source>
        <translation>, new password</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="129"/>
        <source>Please input Confirm</source>
        <translation>Please confirm the new password</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="129"/>
        <source>,Confirm</source>
        <translation>, confirmation</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="136"/>
        <source>New Password length less than 50-digit!</source>
        <translation>The new password must be shorter than 50 characters!</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="141"/>
        <source> Invalid old password  </source>
        <translation>Wrong old password</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="147"/>
        <source>Can only contain letter, number  -_.;()（）</source>
        <translation>Only letters, digits and -_.;()（） are allowed</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="151"/>
        <source>The two passwords you input are not the same!</source>
        <translation>The two passwords differ!</translation>
    </message>
    <message>
        <location filename="../QInputNewPasswdDlg.cpp" line="163"/>
        <location filename="../QInputNewPasswdDlg.cpp" line="181"/>
        <source>Change password with error reason: %1</source>
        <translation>The password was not changed: %1</translation>
    </message>
</context>
<context>
    <name>GXM::QKVAClientApp</name>
    <message>
        <source>User right has been changed</source>
        <translation>Your rights have been changed.</translation>
    </message>
    <message>
        <source>CMS is offline</source>
        <translation>The connection to the central server is lost. The program keeps trying to log in again.</translation>
    </message>
    <message>
        <source>The password was changed. Log in with the new password.</source>
        <translation>The password was changed. Log in with the new password.</translation>
    </message>
    <message>
        <location filename="../QKVAClientApp.cpp" line="395"/>
        <source>Home Page</source>
        <translation>Home Page</translation>
    </message>
    <message>
        <location filename="../QKVAClientApp.cpp" line="509"/>
        <source>%1 is already open as many times as it can be. Close one of its tabs, then try again.</source>
        <translation>%1 is already open as many times as it can be. Close one of its tabs, then try again.</translation>
    </message>
    <message>
        <location filename="../QKVAClientApp.cpp" line="600"/>
        <source>password changed, app will restart</source>
        <translation>The password changed; the program will restart</translation>
    </message>
    <message>
        <location filename="../QKVAClientApp.cpp" line="671"/>
        <source>User is deleted or locked!</source>
        <translation>The user was deleted or locked!</translation>
    </message>
</context>
<context>
    <name>GXM::QKVAToolBar</name>
    <message>
        <location filename="../QKVAToolBar.cpp" line="115"/>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <location filename="../QKVAToolBar.cpp" line="117"/>
        <source>Min</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <location filename="../QKVAToolBar.cpp" line="120"/>
        <source>Back2home</source>
        <translation>Back to the main window</translation>
    </message>
    <message>
        <location filename="../QKVAToolBar.cpp" line="123"/>
        <location filename="../QKVAToolBar.cpp" line="715"/>
        <source>Max</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <location filename="../QKVAToolBar.cpp" line="125"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../QKVAToolBar.cpp" line="127"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../QKVAToolBar.cpp" line="718"/>
        <source>Normal</source>
        <translation>Restore</translation>
    </message>
    <message>
        <location filename="../QKVAToolBar.cpp" line="767"/>
        <source>Are you sure to exit the system and exchange user?</source>
        <translation>Log out and change the user?</translation>
    </message>
    <message>
        <location filename="../QKVAToolBar.cpp" line="804"/>
        <source>The help file %1 is missing.</source>
        <translation>The help file %1 is missing.</translation>
    </message>
    <message>
        <location filename="../QKVAToolBar.cpp" line="809"/>
        <source>The help %1 could not be opened: no program for PDF files is installed.</source>
        <translation>The help %1 could not be opened: no program for PDF files is installed.</translation>
    </message>
</context>
<context>
    <name>GXM::QUnlockDlg</name>
    <message>
        <location filename="../QUnlockDlg.cpp" line="28"/>
        <source>Input Unlock Password:</source>
        <translation>Unlock password:</translation>
    </message>
    <message>
        <location filename="../QUnlockDlg.cpp" line="59"/>
        <source>Invalid Password</source>
        <translation>Wrong password</translation>
    </message>
</context>
<context>
    <name>QClientInitCtrl</name>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="41"/>
        <source>Client Init OK</source>
        <translation>Client ready</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="42"/>
        <source>Login OK</source>
        <translation>Logged in</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="43"/>
        <source>Initing DeviceInfo</source>
        <translation>Loading the device information</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="44"/>
        <source>Init DeviceInfo OK</source>
        <translation>Device information loaded</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="45"/>
        <source>Init DeviceInfo Fail - Unknow</source>
        <translation>The organisation could not be loaded from the server. Please log in again.</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="46"/>
        <source>Get Fav XML OK</source>
        <translation>Favourites loaded</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="47"/>
        <source>Get Fav XML Fail - Unknow</source>
        <translation>Favourites failed - unknown error</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="48"/>
        <source>Init AlarmCtrl OK</source>
        <translation>Alarm schemes loaded</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="49"/>
        <source>Init AlarmCtrl Fail - Unknow</source>
        <translation>Alarm schemes failed - unknown error</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="50"/>
        <source>Login Fail - Unknow</source>
        <translation>Log-in failed - unknown error</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="51"/>
        <source>Login Fail - Net Close</source>
        <translation>Log-in failed - the connection closed</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="52"/>
        <source>Login Fail - Invalid Username</source>
        <translation>Log-in failed - unknown user</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="53"/>
        <source>Login Fail - Invalid Password</source>
        <translation>Log-in failed - wrong password</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="54"/>
        <source>Login Fail - User Locked</source>
        <translation>Log-in failed - the user is locked</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="55"/>
        <source>Login Fail - User Exist</source>
        <translation>Log-in failed - the user is logged in elsewhere</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="56"/>
        <source>Login Fail - Update Client Version</source>
        <translation>Log-in failed - please update the client</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="57"/>
        <source>Login Fail - Not within validity</source>
        <translation>Log-in failed - the account is outside its validity</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="58"/>
        <source>Login Fail - Invalid MAC address</source>
        <translation>Log-in failed - this computer is not allowed</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="59"/>
        <source>ReLogin</source>
        <translation>Logging in again</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="60"/>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="120"/>
        <source>username:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="126"/>
        <source>pwd:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="134"/>
        <source>remember pwd</source>
        <translation>Remember password</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="136"/>
        <source>AutoLogin</source>
        <translation>Log in automatically</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="146"/>
        <location filename="../QClientInitCtrl.cpp" line="335"/>
        <location filename="../QClientInitCtrl.cpp" line="401"/>
        <location filename="../QClientInitCtrl.cpp" line="412"/>
        <source>login</source>
        <translation>Log in</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="150"/>
        <source>exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="165"/>
        <location filename="../QClientInitCtrl.cpp" line="168"/>
        <source>stretch</source>
        <translation>More</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="179"/>
        <source>serverIp:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="185"/>
        <source>Please input IP/DNS</source>
        <translation>IP address or host name</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="187"/>
        <source>port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="243"/>
        <source>No secret service runs: passwords will not be remembered.</source>
        <translation>No secret service runs: passwords will not be remembered.</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="350"/>
        <location filename="../QClientInitCtrl.cpp" line="375"/>
        <source>login failed,Login info is empty</source>
        <translation>Log-in failed: the log-in information is empty</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="357"/>
        <source>server IP/DNS is not right!</source>
        <translation>The server address is not valid!</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="368"/>
        <source>DNS resolve is not right!</source>
        <translation>The host name could not be resolved!</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="379"/>
        <location filename="../QClientInitCtrl.cpp" line="383"/>
        <source>login failed,error call Login func.</source>
        <translation>Log-in failed: the log-in could not be started.</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="385"/>
        <source>login...</source>
        <translation>Logging in...</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="386"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../QClientInitCtrl.cpp" line="423"/>
        <source>have quit loginning</source>
        <translation>The log-in was cancelled</translation>
    </message>
    <message>
        <source>NULL</source>
        <translation>No status</translation>
    </message>
    <message>
        <source>Init PrePoint OK</source>
        <translation>Preset points loaded</translation>
    </message>
    <message>
        <source>Init PrePoint Fail - Unknow</source>
        <translation>Preset points could not be loaded</translation>
    </message>
    <message>
        <source>tip info</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>server port is not right!</source>
        <translation>The port must be a number from 1 to 65535!</translation>
    </message>
</context>
<context>
    <name>QHomeBasic</name>
    <message>
        <location filename="../QHomeTileRow.cpp" line="15"/>
        <location filename="../QHomeTileRow.cpp" line="17"/>
        <source>RealPlay</source>
        <translation>Live view</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="16"/>
        <source>RealPlay Detail</source>
        <translation>Watch the cameras live</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="18"/>
        <source>Showing real monitor...</source>
        <translation>Opening the live view...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="19"/>
        <location filename="../QHomeTileRow.cpp" line="21"/>
        <source>PlayBack</source>
        <translation>Playback</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="20"/>
        <source>PlayBack Detail</source>
        <translation>Play recordings back by time</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="22"/>
        <source>Showing playback...</source>
        <translation>Opening playback...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="23"/>
        <location filename="../QHomeTileRow.cpp" line="24"/>
        <source>Emap</source>
        <translation>E-map</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="23"/>
        <source>Emap detail</source>
        <translation>Devices and alarms on the map</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="25"/>
        <source>Showing emap...</source>
        <translation>Opening the e-map...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="26"/>
        <location filename="../QHomeTileRow.cpp" line="28"/>
        <source>AlarmManage</source>
        <translation>Alarm centre</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="27"/>
        <source>Alarm manage Detail</source>
        <translation>See and handle the alarms</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="29"/>
        <location filename="../QHomeTileRow.cpp" line="31"/>
        <source>TVWall</source>
        <translation>TV wall</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="30"/>
        <source>TVWall Detail</source>
        <translation>Send video to the TV wall</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="32"/>
        <source>Showing tvwall...</source>
        <translation>Opening the TV wall...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="33"/>
        <location filename="../QHomeTileRow.cpp" line="35"/>
        <source>TalkMonitor</source>
        <translation>Talk</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="34"/>
        <source>TalkMonitor Detail</source>
        <translation>Talk to devices and broadcast</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="36"/>
        <source>Showing talk monitor...</source>
        <translation>Opening talk...</translation>
    </message>
    <message>
        <location filename="../QKVAHomePage.cpp" line="23"/>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Please waiting...</source>
        <translation>Please wait...</translation>
    </message>
</context>
<context>
    <name>QHomeExtended</name>
    <message>
        <location filename="../QHomeTileRow.cpp" line="40"/>
        <location filename="../QHomeTileRow.cpp" line="42"/>
        <source>AnprMonitor</source>
        <translation>ANPR</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="41"/>
        <source>AnprMonitor Detail</source>
        <translation>Passing vehicles and their plates live</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="43"/>
        <source>Showing AnprMonitor...</source>
        <translation>Opening ANPR...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="44"/>
        <location filename="../QHomeTileRow.cpp" line="46"/>
        <source>AnprCarQuery</source>
        <translation>Vehicle query</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="45"/>
        <source>AnprCarQuery Detail</source>
        <translation>Search the vehicle records</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="47"/>
        <source>Showing AnprCarQueryCtrl...</source>
        <translation>Opening the vehicle query...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="48"/>
        <location filename="../QHomeTileRow.cpp" line="50"/>
        <source>AlarmHost</source>
        <translation>Alarm host</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="49"/>
        <source>AlarmHost Detail</source>
        <translation>Arm and disarm the alarm hosts</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="51"/>
        <location filename="../QHomeTileRow.cpp" line="53"/>
        <source>Door</source>
        <translation>Doors</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="52"/>
        <source>Door Detail</source>
        <translation>Door control and records</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="54"/>
        <source>Showing DoorCtrl...</source>
        <translation>Opening the doors...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="55"/>
        <location filename="../QHomeTileRow.cpp" line="57"/>
        <source>IVSB</source>
        <translation>Behaviour</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="56"/>
        <source>IVSB Detail</source>
        <translation>Intelligent behaviour analysis</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="58"/>
        <source>Showing IVSB...</source>
        <translation>Opening behaviour analysis...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="59"/>
        <location filename="../QHomeTileRow.cpp" line="61"/>
        <source>IVSF</source>
        <translation>Faces</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="60"/>
        <source>IVSF Detail</source>
        <translation>Intelligent face recognition</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="62"/>
        <source>Showing IVSF...</source>
        <translation>Opening face recognition...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="63"/>
        <location filename="../QHomeTileRow.cpp" line="65"/>
        <source>IVSD</source>
        <translation>Detection</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="64"/>
        <source>IVSD Detail</source>
        <translation>Intelligent scene detection</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="66"/>
        <source>Showing IVSD...</source>
        <translation>Opening scene detection...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="67"/>
        <location filename="../QHomeTileRow.cpp" line="69"/>
        <source>IVSPC</source>
        <translation>People count</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="68"/>
        <source>IVSPC Detail</source>
        <translation>People counting statistics</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="70"/>
        <source>Showing IVSPC...</source>
        <translation>Opening people counting...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="71"/>
        <location filename="../QHomeTileRow.cpp" line="73"/>
        <source>IVSM</source>
        <translation>Intelligent view</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="72"/>
        <source>IVSMC Detail</source>
        <translation>Intelligent monitoring</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="74"/>
        <source>Showing IVSM...</source>
        <translation>Opening intelligent monitoring...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="75"/>
        <location filename="../QHomeTileRow.cpp" line="77"/>
        <source>VideoDiagnose</source>
        <translation>Video quality</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="76"/>
        <source>VideoDiagnose Detail</source>
        <translation>Video quality diagnosis</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="78"/>
        <source>Showing VideoDiagnose...</source>
        <translation>Opening video diagnosis...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="79"/>
        <source>QueryTag</source>
        <translation>Record tags</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="80"/>
        <source>QueryTag Detail</source>
        <translation>Search the recording tags</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="81"/>
        <source>QueryTagCtrl</source>
        <translation>Record tags</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="82"/>
        <source>Showing QueryTag...</source>
        <translation>Opening the record tags...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="83"/>
        <location filename="../QHomeTileRow.cpp" line="85"/>
        <source>RecordLock</source>
        <translation>Record lock</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="84"/>
        <source>RecordLock Detail</source>
        <translation>Lock and unlock recordings</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="86"/>
        <source>Showing RecordLock...</source>
        <translation>Opening the record lock...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="87"/>
        <source>Environment</source>
        <translation>Environment</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="88"/>
        <source>Environment Detail</source>
        <translation>Power and environment monitoring</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="89"/>
        <source>DynamicEnv</source>
        <translation>Environment</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="90"/>
        <source>Showing DynamicEnv...</source>
        <translation>Opening environment monitoring...</translation>
    </message>
    <message>
        <location filename="../QKVAHomePage.cpp" line="24"/>
        <source>Extend</source>
        <translation>Extended</translation>
    </message>
    <message>
        <source>QueryRecord</source>
        <translation>Record query</translation>
    </message>
    <message>
        <source>QueryRecord Detail</source>
        <translation>Find the record files of the picked channels by source and type</translation>
    </message>
    <message>
        <source>Showing QueryRecord...</source>
        <translation>Opening the record query...</translation>
    </message>
    <message>
        <source>Please waiting...</source>
        <translation>Please wait...</translation>
    </message>
</context>
<context>
    <name>QHomeSetting</name>
    <message>
        <location filename="../QHomeTileRow.cpp" line="94"/>
        <location filename="../QHomeTileRow.cpp" line="96"/>
        <source>LocalConfig</source>
        <translation>Local settings</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="95"/>
        <source>LocalConfig Detail</source>
        <translation>The client&apos;s own settings</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="98"/>
        <location filename="../QHomeTileRow.cpp" line="100"/>
        <source>AlarmScheme</source>
        <translation>Alarm schemes</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="99"/>
        <source>Alarm scheme Detail</source>
        <translation>Alarm linkage schemes</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="101"/>
        <source>Showing AlarmScheme...</source>
        <translation>Opening the alarm schemes...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="102"/>
        <location filename="../QHomeTileRow.cpp" line="103"/>
        <source>Task</source>
        <translation>Tours</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="102"/>
        <source>Task Detail</source>
        <translation>Video tour tasks</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="104"/>
        <source>Showing task...</source>
        <translation>Opening the tours...</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="105"/>
        <location filename="../QHomeTileRow.cpp" line="107"/>
        <source>LocalResMgr</source>
        <translation>Local files</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="106"/>
        <source>LocalResMgr Detail</source>
        <translation>Local recordings and pictures</translation>
    </message>
    <message>
        <location filename="../QHomeTileRow.cpp" line="108"/>
        <source>Showing locresmgr...</source>
        <translation>Opening the local files...</translation>
    </message>
    <message>
        <location filename="../QKVAHomePage.cpp" line="26"/>
        <source>Config</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Please waiting...</source>
        <translation>Please wait...</translation>
    </message>
</context>
<context>
    <name>QHomeTileRow</name>
    <message>
        <location filename="../QHomeTileRow.cpp" line="192"/>
        <source>This module is not available in this version.</source>
        <translation>This module is not available in this version.</translation>
    </message>
</context>
<context>
    <name>QKVAClientApp</name>
    <message>
        <location filename="../QKVAClientApp.cpp" line="294"/>
        <source>Get data</source>
        <translation>Getting data</translation>
    </message>
    <message>
        <location filename="../QKVAClientApp.cpp" line="301"/>
        <source>loading finish!</source>
        <translation>Loaded!</translation>
    </message>
    <message>
        <location filename="../QKVAClientApp.cpp" line="339"/>
        <source>Initialize the business...</source>
        <translation>Starting the services...</translation>
    </message>
    <message>
        <location filename="../QKVAClientApp.cpp" line="346"/>
        <source>Loading </source>
        <translation>Loading </translation>
    </message>
    <message>
        <location filename="../QKVAClientApp.cpp" line="355"/>
        <source>Loading</source>
        <translation>Loading </translation>
    </message>
    <message>
        <location filename="../QKVAClientApp.cpp" line="356"/>
        <source>error!</source>
        <translation> failed!</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="11"/>
        <source>RealMonitorCtrl</source>
        <translation>live view</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="12"/>
        <source>TimePlayBackCtrl</source>
        <translation>playback</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="13"/>
        <source>QueryRecordCtrl</source>
        <translation>record query</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="14"/>
        <source>TVMatrixTaskCtrl</source>
        <translation>TV wall</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="15"/>
        <source>AlarmSchemeMainDlg</source>
        <translation>alarm schemes</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="16"/>
        <source>AlarmLinkCtrl</source>
        <translation>alarm linkage</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="17"/>
        <source>AlarmManageCtrl</source>
        <translation>alarm centre</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="18"/>
        <source>EmapCtrl</source>
        <translation>e-map</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="19"/>
        <source>TaskCtrlManager</source>
        <translation>tours</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="20"/>
        <source>LocalResMgrCtrl</source>
        <translation>local files</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="21"/>
        <source>QueryTagCtrl</source>
        <translation>Record tags</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="22"/>
        <source>RecordLock</source>
        <translation>Record lock</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="23"/>
        <source>TalkMonitorCtrl</source>
        <translation>talk</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="24"/>
        <source>RealMonitorIVSF</source>
        <translation>face recognition</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="25"/>
        <source>RealMonitorIVSB</source>
        <translation>behaviour analysis</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="26"/>
        <source>RealMonitorISD</source>
        <translation>scene detection</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="27"/>
        <source>RealMonitorIVSPC</source>
        <translation>people counting</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="28"/>
        <source>RealMonitorIVSM</source>
        <translation>intelligent monitoring</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="29"/>
        <source>AlarmHostCtrl</source>
        <translation>alarm host</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="30"/>
        <source>DoorCtrl</source>
        <translation>doors</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="31"/>
        <source>AnprMonitor</source>
        <translation>ANPR</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="32"/>
        <source>AnprCarQuery</source>
        <translation>vehicle query</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="33"/>
        <source>LocalConfigCtrl</source>
        <translation>local settings</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="34"/>
        <source>VideoDiagnoseCtrl</source>
        <translation>video diagnosis</translation>
    </message>
    <message>
        <location filename="../QModuleTable.cpp" line="35"/>
        <source>DynamicEnvironment</source>
        <translation>environment monitoring</translation>
    </message>
    <message>
        <source>people in</source>
        <translation>people in</translation>
    </message>
    <message>
        <source>people out</source>
        <translation>people out</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../QUnlockDlg.cpp" line="25"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../main.cpp" line="189"/>
        <source>Application had runned!</source>
        <translation>The program is already running!</translation>
    </message>
</context>
<context>
    <name>QLoadProgressPane</name>
    <message>
        <source>loading....</source>
        <translation>Loading...</translation>
    </message>
</context>
</TS>

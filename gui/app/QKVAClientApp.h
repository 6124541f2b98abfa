#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QReadWriteLock>
#include <QRect>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>

#include "gui/app/QAnprPopups.h"
#include "gui/app/QMenuRights.h"
#include "gui/app/QSettingsCache.h"
#include "wbl/file/DInstanceLock.h"

class QEventLoop;
class QSharedMemory;
class QTimer;
class QWidget;

namespace RWSdk {
class IRWSDKGeneral;
class RWSDKCBMessage;
class RWSDKEntityImpl;
}  // namespace RWSdk

namespace GXM {

// The NetTimeAdjust setting under BaseSettingInfo of the settings file: its number is not 0.
// False without the file, the section or the key (a key only beginning so does not count).
bool ReadNetTimeAdjust(const QString& strConfigFile);

class IModuleComponent;
class QAlarmSuspendCtrl;
class QProgramPageServices;
class QClientInitCtrl;
class QKVAClientAppComponents;
class QContainManager;
class QDeviceInfoListener;
class IDeviceInfoComponent;
class QKVAHomePage;
class QLoadProgressPane;
class QNKBCommunicate;
class QSdkLogin;
class QTaskListener;
class QSingleMainDlg;
struct HomeTile;

// Values of a direct log-in from the command line.
struct LoginArgs {
    QString strServer;
    QString strPort;
    QString strUser;
    QString strPassword;
    bool bRemember = false;
    bool bAutoLogin = false;
    // "-w -": the password is read as one line from standard input.
    bool bPasswordFromStdin = false;
};

// The one application object: the SDK entity, the log-in, the main window
// with its home page and module tabs, the notices to the modules, lock,
// exit and restart.
class QKVAClientApp : public QObject {
    Q_OBJECT
public:
    QKVAClientApp();
    ~QKVAClientApp() override;
    static QKVAClientApp* Get();

    // true when another instance of this user and settings folder runs
    // (QZrApplication::InstanceScope).
    bool CheckSingleInstance();
    // The name of that guard's key file, in the user's private runtime folder.
    static QString GuardKey();
    void ReleaseSharedMemory();

    // The start-up: components, log-in, modules, the main window; false when
    // the program should end at once.
    bool InitInstance();
    int ExitInstance();
    // A stop asked from outside (SIGTERM and the like): every window and
    // dialog closes without a question, nothing restarts.
    void OnTerminate(int nSignal);
    bool IsTerminating() const { return m_bTerminating; }

    // The direct log-in values among the arguments (without the program name).
    static bool ParseLoginArgs(const QStringList& args, LoginArgs* pOut);
    // Overwrites the value after every "-w" in place, so the process list never shows it.
    static void WipePasswordArgs(int argc, char** argv);
    void SetArguments(const QStringList& args) { m_args = args; }
    // A text the log-in dialog shows when this session starts (why the last one ended).
    void SetLoginNotice(const QString& strText) { m_strLoginNotice = strText; }
    // What the next session's log-in dialog is to say; empty for nothing.
    QString NextLoginNotice() const { return m_strNextLoginNotice; }

    bool Login();
    bool IsRestartRequested() const { return m_bRestart.load(); }
    void RequestRestart() { m_bRestart.store(true); }

    QSingleMainDlg* MainWindow() const;
    QContainManager* Container() const { return m_pContainer; }
    QKVAHomePage* HomePage() const;
    QClientInitCtrl* LoginDialog() const { return m_pLoginDlg; }
    QSdkLogin* LoginComponent() const { return m_pLogin; }
    RWSdk::IRWSDKGeneral* General() const { return m_pGeneral; }
    RWSdk::RWSDKEntityImpl* Entity() const { return m_entity.get(); }
    // The business components every module shares; null before the chain ran.
    QKVAClientAppComponents* Components() const { return m_components.get(); }
    // The serial network keyboard, made by the last step of the component set-up.
    QNKBCommunicate* NetKeyboard() const { return m_pNetKeyboard; }
    // The open module of a class, or null.
    QWidget* Module(const QString& strClassName) const { return m_modules.value(strClassName); }
    // Opens (creating when needed) the module of a tile; -1 when it is absent.
    int OpenModule(const HomeTile* pTile);
    // The tab object name and translated display name of a module number
    // (1 to 25), filled when the start-up loads the modules.
    QString ModuleTabObjectName(int nNumber) const;
    QString ModuleDisplayName(int nNumber) const;
    // The start-up waits for the organisation tree before it loads the modules.
    bool IsWaitingForGroup() const { return m_pGroupWait != nullptr; }
    bool IsCmsOffline() const { return m_bCmsOffline; }
    int ReloginAttempts() const { return m_nRelogins; }

    // The tour module takes the task component's notices over from the shell.
    void DetachTaskNotices();
    // At exit: the notices reach the modules no more, and the module list is emptied.
    void DetachModules();

    // The user-state notice of the platform: 10 deleted, 12 locked, 27 password changed.
    int OnUserStateNotice(int nCode);
    void RequestExchangeUser(bool bValue);
    void ShowUserRemovedAndExit();
    bool IsLocked() const { return m_bLocked; }
    // Start with the desktop session (an XDG autostart entry); the real result.
    static bool SetAutoStart(bool bOn);
    static QString AutoStartFile();

    // The General facade's messages, on the SDK's callback thread: menu rights
    // (16), the organisation tree (7), log-in answers (4, 5); -1 for others.
    static int OnSDKCallback(int nReserved, RWSdk::RWSDKCBMessage* pMsg, void* pUser);
    int HandlePlatFormSDKBack(const RWSdk::RWSDKCBMessage* pMsg);
    // Enables the home tiles by the current rights and lays the rows out.
    void UpdateMenuRights();
    QMenuRights& MenuRights() { return m_menuRights; }
    bool IsMenuRightUpdatePending() const { return m_nMenuRightTimerId != 0; }

    // Where the alarm pop-up goes when it is shown: false when it stays where
    // it is (an old pop-up still on the screen, unless bLocation asks to place it).
    static bool PlaceSuspendDlg(const QRect& area, const QRect& mainWnd, const QRect& popup, bool bNew,
                                bool bLocation, QPoint* pTopLeft);
    QAlarmSuspendCtrl* SuspendDlg() const;
    // 1: new alarms show the pop-up (the local setting); system alarms always do.
    void SetAlarmPopAtStart(int nValue) { m_nAlarmPopAtStart = nValue; }
    // The ANPR popups the e-map opens; notices reach them with the modules'.
    QAnprPopups& AnprPopups() { return m_anprPopups; }
    // The listener through which the device information's notices reach the modules.
    QDeviceInfoListener* DeviceInfoListener() const { return m_pInfoListener; }

    // The services every page of the session is handed: questions, the one
    // notice window, file dialogs, settings.
    QProgramPageServices& PageServices() const { return *m_pServices; }
    std::shared_ptr<QProgramPageServices> SharedPageServices() const { return m_pServices; }

    // The last applied local settings, for modules made later.
    const QSettingsCache& SettingsCache() const { return m_settings; }
    // The live-view modules, in their order.
    QList<QObject*> LiveViews() const;
    // The live view the sharing service shares from: -1 without live views,
    // -2 when the widget is none of them.
    int SetAlarmSendSource(QWidget* pWidget);
    // Hands the server-time adjustment switch to the SDK; false without one.
    bool ApplyNetTimeAdjust(bool bOn);
    // What the shell does with a module it just made: the local settings
    // module loads and sweeps every setting, a live view takes the cache.
    void OnModuleCreated(const QString& strClass, QWidget* pModule);
    // A module's tab was closed or its window went: what runs in it stops (tours, streams,
    // talk, the map page's session, the bays); a class without such work does nothing.
    void OnModuleClosed(const QString& strClass, QWidget* pModule);

signals:
    // Every step of the start-up's progress window.
    void sgnLoadProgress(int nPercent, const QString& strText);
    void sgnUpdateMenuRights();
    void sgnGetGroup();
    // The platform's notices, emitted on the SDK's and the components' threads; each reaches
    // its slot on the GUI thread.
    void sgDisconnectCms();
    void sgReconnectCms();
    void sgLoginFailed();
    void sgStatusChange(const QString& strId, int nNodeType, int nStatus);
    void sgStatusChangeFromPCS(const QString& strId, int nNodeType, int nStatus);
    void sgGroupChange(int nType, const QString& strText);
    void sgDeviceChange(int nType, const QString& strDepCode, const QString& strDeviceId,
                        const QString& strDeviceName, const QString& strChannels);
    void sgDeviceDeleteBatch(const QString& strDevices);
    void sgGrantChange();
    void sgBayBatDevStatusNotify();
    void sgnPopShowMsg(const QString& strMsg, int nCmd);
    void sgnExitClientapp();
    void sgnUserDeleteLock();
    // A change of the tour task document (add, change, delete, import), for the shell's fallback.
    void sgnOnTaskNotify(int nTaskId, int nCode, const QString& strText);

public slots:
    void OnInitStatus(int nCode, const QString& strText);
    void OnLoginFailed();
    void OnRelogin();
    void OnDisconnected();
    void OnReloggedIn();
    void OnExitRequested();
    void OnLock();
    void OnPopShowMsg(const QString& strMsg, int nCmd);
    void OnExitClientAppByServer();
    void OnExchangePwdFinish();
    void OnUserDeleteLock();
    void OnLockDlg(bool bLock);
    void OnExitTimeout();
    void OnUpdateMenuRights();
    void OnMenuRightTimeout();
    // The organisation tree arrived: the start-up may load the modules.
    void OnGetGroup();
    // The start timer's tick while the start-up waits for the organisation tree.
    void OnTimeout();
    void OnShowSuspendDlg(bool bShowSuspendDlg, bool bLocation = false);
    void OnChangeAlarmCount(int nAlarmCount);
    void OnChangeSystemAlarmCount(int nAlarmCount);
    // A module asks for its tab to come to the front: 1 the live view (the page or its module),
    // 16 the ANPR monitoring.
    void OnSwitchShowCtrl(int nModule, QWidget* pWidget);
    void OnShowAlarmManage();
    // Without the tour module the shell stores a changed task document on the platform.
    void OnVideoTaskNotify(int nTaskId, int nCode, const QString& strText);
    void OnShowSystemAlarmManage();
    void OnShowStateAlarmManage();
    void OnEmapVisible(bool bVisible);
    // A changed local setting (1 to 49) applied to every module that uses it.
    void OnConfigChange(int n);
    // The tour a live view ran last, kept as setting 49 for the next start.
    void OnSaveLastTaskId(int nTaskId);
    void OnSetInitConfigInfo(int n);
    // The central server went away / came back: the toast, and the modules in their order.
    void OnDisconnectCms();
    void OnReconnectCms();
    // The device information's notices, each to its modules in its order.
    void OnSgStatusChange(const QString& strId, int nNodeType, int nStatus);
    void OnSgStatusChangeFromPCS(const QString& strId, int nNodeType, int nStatus);
    // A department change: to every module of the module list, in registration order.
    void OnSgGroupChange(int nType, const QString& strText);
    void OnSgDeviceChange(int nType, const QString& strDepCode, const QString& strDeviceId,
                          const QString& strDeviceName, const QString& strChannels);
    void OnSgDeviceDeleteBatch(const QString& strDevices);
    void OnSgGrantChange();
    // The platform reported the bay devices' states again: the bays shown before an outage come back.
    void OnSgBayBatDevStatusNotify();

private:
    bool CreateComponents();
    bool InitNetKeyboard();
    void ReleaseComponents();
    // The start-up modules with their progress; false ends the start.
    bool LoadModules();
    void CreateMainWindow();
    void ShowMainWindow();
    void SetProgress(int nPercent, const QString& strText);
    // Waits, a tick a second, until the organisation tree arrived; false when
    // the program is to end first.
    bool WaitForGroup();
    void ReleaseModules();
    // The talk page's own end of a running talk or broadcast, when the page exists.
    void StopTalkOnExit();
    // The start-up's step for rights that arrived with the log-in, before the show.
    void ApplyEarlyMenuRights();
    // The e-map's tile loads the map page again when the e-map is not in view (its tab was
    // closed, which logged the page out, or another tab is in front).
    void ReloadHiddenEmap(const QString& strClass, QWidget* pModule);
    void StartComponentsBehindDialog();
    void ConnectSuspendDlg();
    // The password changed: the session ends to a log-in dialog that asks for the new one.
    void EndSessionForNewPassword();
    // Opens the alarm centre's tab on a page; false without the alarm centre.
    bool ShowAlarmManagePage(int nPage, bool bCheckSwitch);
    void ApplySetting(int nTarget, const char* pszMethod, const QVariant& value);
    void ApplyCachedSettings(QObject* pModule);
    // The e-map page's commands to the alarm-host and door pages.
    void LinkEmapCommands();
    void RunStartupPreview(int nLastTaskId);
    // The shell hears the log-in's device information from the log-in on,
    // until the components are released.
    void AttachDeviceInfoNotices();
    void DetachDeviceInfoNotices();
    // The notice signals to their slots (made by the start-up).
    void ConnectNotices();
    // A module made by the shell joins the module list (those the list leaves out do not).
    void AddToModuleList(const QString& strClass, QWidget* pModule);
    // What the shell keeps of a module it made: the first of each class by its class, every live
    // view in the live-view list (and the tour manager), the module list; then OnModuleCreated.
    void RegisterModule(const QString& strClass, QWidget* pModule);
    static bool IsLiveViewClass(const QString& strClass);
    // The live view the live-view tile opens: the entry of the instance number the container
    // gives next, when that live view has no tab, else one without a tab; null: a new one.
    QWidget* FreeLiveView() const;
    bool HasTab(QWidget* pModule) const;
    // Every module the shell made, each once: those of m_modules, then the further live views.
    QList<QWidget*> AllModules() const;
    // Tells the modules of a notice's list, in its order; the list's markers stand for the live
    // views and the ANPR popups.
    void TellInOrder(const char* const* ppOrder, size_t nCount,
                     const std::function<void(IModuleComponent*)>& tell,
                     const std::function<void()>& tellPopups);
    // The toast, unless the text is empty.
    void ShowNotifyText(const QString& strText);

    QSharedMemory* m_pGuard = nullptr;
    // What decides whether another instance runs: a lock on the key's own file. The segment's
    // System V key is a short hash of that file, which another folder's file may share.
    std::unique_ptr<wbl::DInstanceLock> m_pInstanceLock;
    std::shared_ptr<QProgramPageServices> m_pServices;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    RWSdk::IRWSDKGeneral* m_pGeneral = nullptr;
    QSdkLogin* m_pLogin = nullptr;
    std::unique_ptr<QKVAClientAppComponents> m_components;
    // A child of the application object, deleted with it; the release step only forgets it.
    QNKBCommunicate* m_pNetKeyboard = nullptr;
    QClientInitCtrl* m_pLoginDlg = nullptr;
    QLoadProgressPane* m_pProgress = nullptr;
    QPointer<QSingleMainDlg> m_pMainWnd;
    QContainManager* m_pContainer = nullptr;
    bool m_bModulesReleased = false;
    bool m_bTerminating = false;
    bool m_bComponentsFailed = false;
    QPointer<QKVAHomePage> m_pHomePage;  // goes with the main window
    QMap<QString, QPointer<QWidget>> m_modules;
    // The module list: the modules registered, in registration order.
    QList<QPointer<QWidget>> m_moduleList;
    // The plain live views, in the order they were made.
    QList<QPointer<QWidget>> m_liveViews;
    QReadWriteLock m_moduleListLock;
    QString m_tabObjectNames[26];
    QString m_displayNames[26];
    QList<int> m_reloginMarks;
    QTimer* m_pReloginTimer = nullptr;
    QStringList m_args;
    QString m_strLoginNotice;
    QString m_strNextLoginNotice;
    std::atomic<bool> m_bRestart{false};
    bool m_bCmsOffline = false;
    bool m_bLocked = false;
    bool m_bRemovedWhileLocked = false;
    QTimer* m_pExitTimer = nullptr;
    bool m_bStarted = false;
    bool m_bGotGroup = false;
    QTimer* m_pStartTimer = nullptr;
    QEventLoop* m_pGroupWait = nullptr;
    int m_nRelogins = 0;
    QMenuRights m_menuRights;
    QTimer* m_pMenuRightTimer = nullptr;
    int m_nMenuRightTimerId = 0;
    bool m_bModulesCreated = false;
    QPointer<QAlarmSuspendCtrl> m_pSuspendDlg;
    // Whether the pop-up was ever shown and placed.
    bool m_bSuspendPlaced = false;
    int m_nAlarmPopAtStart = 0;
    QAnprPopups m_anprPopups;
    QSettingsCache m_settings;
    // A child of the application object: it outlives the device information
    // that calls it on its own thread.
    QDeviceInfoListener* m_pInfoListener = nullptr;
    // The shell's own listener of the task component, a child of the application object.
    QTaskListener* m_pTaskListener = nullptr;
    IDeviceInfoComponent* m_pNoticeInfo = nullptr;
};

}  // namespace GXM

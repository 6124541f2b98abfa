#include "gui/app/QKVAClientApp.h"
#include "gui/common/share/QAlarmSendCtrl.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSharedMemory>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <iostream>
#include <string>

#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GeneralRightMsg.h"
#include "Src/msg/LoginMsg.h"
#include "client/components/ITaskComponent.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/data/Login/IClientInitComponent.h"
#include "gui/app/HomeTile.h"
#include "gui/app/QAlarmSuspendCtrl.h"
#include "gui/app/QAnprCarQueryModules.h"
#include "gui/app/QAnprModules.h"
#include "gui/app/QClientInitCtrl.h"
#include "gui/app/QContainManager.h"
#include "gui/app/QHomeLoginInfo.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QKVAToolBar.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/app/QLoadProgressPane.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QModuleTable.h"
#include "gui/app/QSdkLogin.h"
#include "gui/app/QSecretStore.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/app/QZrApplication.h"
#include "gui/common/IModuleComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/PixmapButtonEx.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QMetaCall.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/QTextRoom.h"
#include "gui/common/listeners/QTaskListener.h"
#include "gui/modules/liveview/QNKBCommunicate.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/playback/QTimePlayBackCtrl.h"
#include "progresspane/ProgressPane.h"
#include "tts/Speaker.h"
#include "wbl/file/DWholeFile.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {
QKVAClientApp* g_pApp = nullptr;
const int kReloginMs = 10000;
const char kGuardKey[] = "KVA3.0";
const char kTalkModuleClass[] = "GXM::QTalkMonitorCtrl";
}  // namespace

QKVAClientApp::QKVAClientApp()
{
    g_pApp = this;
    m_pServices = std::make_shared<QProgramPageServices>();
    // Windows of no page ask and notify in the same queue as the pages.
    SetApplicationPageServices(m_pServices);
    m_pGuard = new QSharedMemory;
    m_pMenuRightTimer = new QTimer(this);
    connect(m_pMenuRightTimer, &QTimer::timeout, this, &QKVAClientApp::OnMenuRightTimeout);
    connect(this, &QKVAClientApp::sgnUpdateMenuRights, this, &QKVAClientApp::OnUpdateMenuRights);
    InstallAnprPopups(this);
}

QKVAClientApp::~QKVAClientApp()
{
    ReleaseComponents();
    ReleaseSharedMemory();
    if (g_pApp == this) {
        g_pApp = nullptr;
        SetApplicationPageServices(nullptr);
    }
}

QSingleMainDlg* QKVAClientApp::MainWindow() const
{
    return m_pMainWnd.data();
}

QKVAHomePage* QKVAClientApp::HomePage() const
{
    return m_pHomePage.data();
}

QKVAClientApp* QKVAClientApp::Get()
{
    return g_pApp;
}

QString QKVAClientApp::GuardKey()
{
    return QString::fromLatin1(kGuardKey) + "-" + QZrApplication::InstanceScope();
}

bool QKVAClientApp::CheckSingleInstance()
{
    if (!m_pGuard)
        return false;
    // Taken here, not at construction: the settings folder is known by now.
    // The segment's key file lies in a folder only this user may write into,
    // so no other user can hold the key first.
    const QString strFolder = QZrApplication::PrivateFolder();
    if (strFolder.isEmpty()) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR,
                "no private folder for the single-instance key: started without it");
        return false;
    }
    // Another run of this user with these settings holds the lock on the key's file.
    if (!m_pInstanceLock)
        m_pInstanceLock = std::make_unique<wbl::DInstanceLock>();
    const wbl::DInstanceLock::Result lock =
        m_pInstanceLock->Take(QFile::encodeName(strFolder).toStdString(), GuardKey().toStdString() + ".lock");
    if (lock == wbl::DInstanceLock::kHeldByAnother)
        return true;
    if (lock == wbl::DInstanceLock::kFailed)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "the single-instance lock cannot be taken");
    m_pGuard->setNativeKey(strFolder + "/" + GuardKey());
    // A segment left by an instance that crashed goes with the last detach.
    for (int i = 0; i < 2; ++i)
        if (m_pGuard->attach())
            m_pGuard->detach();
    if (m_pGuard->create(1))
        return false;
    if (m_pGuard->error() == QSharedMemory::AlreadyExists) {
        if (lock != wbl::DInstanceLock::kTaken)
            return true;
        // Ours is the lock, so the segment is another folder's whose file hashes to the same key:
        // an unrelated run, never a reason to refuse this one.
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO,
                "the single-instance segment's key is taken by another folder's: started without it");
        return false;
    }
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR,
            "the single-instance key cannot be taken (%s): started without it",
            m_pGuard->errorString().toUtf8().constData());
    return false;
}

void QKVAClientApp::ReleaseSharedMemory()
{
    if (m_pInstanceLock)
        m_pInstanceLock->Release();
    if (!m_pGuard)
        return;
    if (m_pGuard->isAttached())
        m_pGuard->detach();
    delete m_pGuard;
    m_pGuard = nullptr;
}

bool QKVAClientApp::ParseLoginArgs(const QStringList& args, LoginArgs* pOut)
{
    LoginArgs values;
    bool bResult = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        QString* pTarget = nullptr;
        if (arg.contains("-i"))
            pTarget = &values.strServer;
        else if (arg.contains("-p"))
            pTarget = &values.strPort;
        else if (arg.contains("-u"))
            pTarget = &values.strUser;
        else if (arg.contains("-w"))
            pTarget = &values.strPassword;
        else if (arg.contains("-r")) {
            values.bRemember = true;
            continue;
        } else if (arg.contains("-a")) {
            values.bAutoLogin = true;
            continue;
        } else {
            return false;
        }
        if (i + 1 >= args.size())
            break;  // a value option without its value ends the walk
        *pTarget = args[++i];
        if (pTarget == &values.strPassword)
            values.bPasswordFromStdin = (*pTarget == QLatin1String("-"));
        bResult = true;
    }
    if (bResult && pOut)
        *pOut = values;
    return bResult;
}

void QKVAClientApp::WipePasswordArgs(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strstr(argv[i], "-i") || std::strstr(argv[i], "-p") || std::strstr(argv[i], "-u")) {
            ++i;
            continue;
        }
        if (std::strstr(argv[i], "-w")) {
            char* pValue = argv[i + 1];
            if (std::strcmp(pValue, "-") != 0)
                std::memset(pValue, 'x', std::strlen(pValue));
            ++i;
        }
    }
}

bool QKVAClientApp::CreateComponents()
{
    if (m_entity)
        return m_pGeneral != nullptr;
    m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
    if (m_entity->Init() != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "the SDK entity did not start");
        return false;
    }
    QIniSettings ini(QAppPaths::SettingsFile());
    m_entity->SetOptions(1, 0, 0, 0);
    // The device information comes compressed unless the settings say otherwise.
    m_entity->SetDevInfoCompress(ini.ReadBool("DevinfoCompress", "compress", true) ? 1 : 0);
    // The fixed key of the alarm re-deal time request; one the entity
    // refuses leaves its default.
    const QString strKey =
        ini.ReadString("AlarmReDealTime", "key", QLatin1String(RWSdk::kDefaultReDealTimeKey)).trimmed();
    if (m_entity->SetReDealTimeKey(strKey.toLatin1().constData()) != 0)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "the re-deal time key of the settings is refused");
    m_pGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    if (!m_pGeneral)
        return false;
    // The server-time switch holds from the log-in on; the settings sweep hands it on again.
    ApplyNetTimeAdjust(ReadNetTimeAdjust(QAppPaths::ConfigFile("Config.xml")));
    m_pGeneral->DelCallbackInfo(&QKVAClientApp::OnSDKCallback, this);
    if (m_pGeneral->AddCallbackInfo(&QKVAClientApp::OnSDKCallback, this) != 0)
        return false;
    m_pLogin = new QSdkLogin(m_entity.get(), this);
    if (auto* pLogin = dynamic_cast<CLoginOperation*>(m_pLogin->Component()))
        pLogin->SetClientVersion(ini.ReadInt("Version", "Major", 3), ini.ReadInt("Version", "Minor", 11),
                                 ini.ReadInt("Version", "Revision", 0));
    connect(m_pLogin, &QSdkLogin::sgnDisconnected, this, &QKVAClientApp::OnDisconnected);
    connect(m_pLogin, &QSdkLogin::sgnLoggedIn, this, &QKVAClientApp::OnReloggedIn);
    connect(m_pLogin, &QSdkLogin::sgnFailed, this, [this](const QString&) {
        if (m_bStarted)
            emit sgLoginFailed();
    });
    m_pReloginTimer = new QTimer(this);
    m_pReloginTimer->setSingleShot(true);
    connect(m_pReloginTimer, &QTimer::timeout, this, &QKVAClientApp::OnRelogin);
    m_components.reset(new QKVAClientAppComponents);
    if (!m_components->Create(m_entity.get(), dynamic_cast<CLoginOperation*>(m_pLogin->Component())))
        return false;
    if (ITaskComponent* pTask = m_components->Task()) {
        if (!m_pTaskListener) {
            m_pTaskListener = new QTaskListener(this);
            // Notices of no grid are the document's own changes.
            connect(m_pTaskListener, QOverload<int, int, void*, QString>::of(&QTaskListener::sgnOnTaskNotify),
                    this, [this](int nTaskId, int nCode, void* pWho, const QString& strText) {
                        if (pWho == nullptr)
                            emit sgnOnTaskNotify(nTaskId, nCode, strText);
                    });
        }
        pTask->SetListener(m_pTaskListener);
        connect(this, &QKVAClientApp::sgnOnTaskNotify, this, &QKVAClientApp::OnVideoTaskNotify,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    }
    return InitNetKeyboard();
}

bool QKVAClientApp::InitNetKeyboard()
{
    if (m_pNetKeyboard)
        return true;
    m_pNetKeyboard = new QNKBCommunicate(this);
    m_pNetKeyboard->EnableNKB(m_settings.bNkbEnable);
    m_pNetKeyboard->SetCOMPort(m_settings.nNkbPort);
    return true;
}

void QKVAClientApp::StopTalkOnExit()
{
    if (QWidget* pTalk = m_modules.value(QLatin1String(kTalkModuleClass)).data())
        CallByName(pTalk, "StopTalkOnExit", {});
}

void QKVAClientApp::ReleaseModules()
{
    if (m_bModulesReleased)
        return;
    m_bModulesReleased = true;
    // A talk or broadcast still running ends first, its page drawn as free.
    StopTalkOnExit();
    for (QWidget* pModule : AllModules())
        if (auto* pComponent = dynamic_cast<IModuleComponent*>(pModule))
            pComponent->Release();
}

void QKVAClientApp::ReleaseComponents()
{
    DetachDeviceInfoNotices();
    ReleaseModules();
    // The sharing service listens to the entity and reads the log-in's device information.
    delete findChild<QAlarmSendCtrl*>(QString(), Qt::FindDirectChildrenOnly);
    // Modules outside every window (made at start, never opened) are ours.
    for (QWidget* pModule : AllModules())
        if (!pModule->parentWidget())
            delete pModule;
    m_modules.clear();
    m_liveViews.clear();
    if (m_pLoginDlg)
        m_pLoginDlg->DetachClientInit();
    delete m_pMainWnd.data();  // with it the detached windows and the modules in them
    m_pMainWnd = nullptr;
    delete m_pContainer;
    m_pContainer = nullptr;
    m_pHomePage = nullptr;
    delete m_pProgress;
    m_pProgress = nullptr;
    delete m_pLoginDlg;
    m_pLoginDlg = nullptr;
    DetachTaskNotices();
    // The components stop before the log-in that knows them goes, and are
    // freed after it, while the entity they registered with still exists.
    if (m_components)
        m_components->Stop();
    if (m_pLogin)
        m_pLogin->Logout();
    delete m_pLogin;  // unregisters its SDK callback before the entity goes
    m_pLogin = nullptr;
    m_components.reset();
    m_pNetKeyboard = nullptr;
    if (m_pGeneral)
        m_pGeneral->DelCallbackInfo(&QKVAClientApp::OnSDKCallback, this);
    if (m_entity) {
        m_entity->UnInit();
        m_entity.reset();
    }
    m_pGeneral = nullptr;
}

bool QKVAClientApp::Login()
{
    if (!m_pLoginDlg) {
        m_pLoginDlg = new QClientInitCtrl;
        AttachPageServices(m_pLoginDlg, m_pServices);
        connect(m_pLoginDlg, &QClientInitCtrl::sgnInitStatus, this, &QKVAClientApp::OnInitStatus);
    }
    m_pLoginDlg->InitDialog();
    if (!m_strLoginNotice.isEmpty())
        m_pLoginDlg->ShowTip(m_strLoginNotice);
    LoginArgs args;
    int nResult = 0;
    if (ParseLoginArgs(m_args, &args)) {
        if (!CreateComponents() || m_pLoginDlg->Init(m_pLogin) < 0)
            return false;
        if (args.bPasswordFromStdin) {
            std::string line;
            std::getline(std::cin, line);
            args.strPassword = QString::fromStdString(line);
            std::fill(line.begin(), line.end(), '\0');
        }
        nResult = m_pLoginDlg->LoginDirect(args.strServer, args.strPort, args.strUser, args.strPassword,
                                           args.bRemember, args.bAutoLogin);
        args.strPassword.fill(QChar('\0'));
    } else if (m_entity || m_pLoginDlg->IsAutoLoginChecked()) {
        // An automatic log-in runs with the dialog hidden: the SDK must be there before it.
        if (!CreateComponents() || m_pLoginDlg->Init(m_pLogin) < 0)
            return false;
        nResult = m_pLoginDlg->ExecLogin();
    } else {
        // The dialog is on screen first; the SDK starts behind it, before
        // the operator can ask for a log-in.
        m_bComponentsFailed = false;
        connect(m_pLoginDlg, &QClientInitCtrl::sgnShown, this, &QKVAClientApp::StartComponentsBehindDialog,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        nResult = m_pLoginDlg->ExecLogin();
        disconnect(m_pLoginDlg, &QClientInitCtrl::sgnShown, this,
                   &QKVAClientApp::StartComponentsBehindDialog);
        if (m_bComponentsFailed || !m_entity)
            return false;
    }
    return nResult != 0;
}

void QKVAClientApp::StartComponentsBehindDialog()
{
    if (m_entity || !m_pLoginDlg)
        return;
    if (!CreateComponents() || m_pLoginDlg->Init(m_pLogin) < 0) {
        m_bComponentsFailed = true;
        m_pLoginDlg->reject();
    }
}

namespace {
QString AppText(const char* pszText)
{
    return QCoreApplication::translate("QKVAClientApp", pszText);
}
}  // namespace

bool QKVAClientApp::InitInstance()
{
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "QKVAClientApp::InitInstance:start");
    // Every window shown gives its texts the room the operator's language needs.
    if (findChild<QTextRoomWatcher*>() == nullptr)
        qApp->installEventFilter(new QTextRoomWatcher(this));
    // Before the log-in: a user notice that arrives while the modules load
    // is still shown.
    connect(this, &QKVAClientApp::sgnPopShowMsg, this, &QKVAClientApp::OnPopShowMsg,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    connect(this, &QKVAClientApp::sgnExitClientapp, this, &QKVAClientApp::OnExitClientAppByServer,
            Qt::UniqueConnection);
    connect(this, &QKVAClientApp::sgnUserDeleteLock, this, &QKVAClientApp::OnUserDeleteLock,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    // The SDK's thread tells when the organisation tree arrived.
    connect(this, &QKVAClientApp::sgnGetGroup, this, &QKVAClientApp::OnGetGroup,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    ConnectNotices();
    if (!Login())
        return false;
    if (m_pGeneral)
        m_pGeneral->GetMenuRight();
    if (!m_pProgress)
        m_pProgress = new QLoadProgressPane;
    m_pProgress->show();
    CreateMainWindow();
    SetProgress(1, AppText(QT_TRANSLATE_NOOP("QKVAClientApp", "Get data")) + QStringLiteral("..."));
    ApplyEarlyMenuRights();
    // The modules are made over the organisation tree: they wait for it, as long as it takes. The
    // wait runs here, so the start-up still ends with the main window shown or with false.
    if (!WaitForGroup())
        return false;
    if (!LoadModules()) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "the start-up modules did not load");
        return false;
    }
    m_bModulesCreated = true;
    ShowMainWindow();
    SetProgress(100, AppText(QT_TRANSLATE_NOOP("QKVAClientApp", "loading finish!")));
    m_pProgress->close();
    delete m_pProgress;
    m_pProgress = nullptr;
    m_bStarted = true;
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "QKVAClientApp::InitInstance:end");
    return true;
}

bool QKVAClientApp::WaitForGroup()
{
    if (!m_bGotGroup && !m_bTerminating) {
        QEventLoop wait;
        m_pGroupWait = &wait;
        m_pStartTimer = new QTimer(this);
        connect(m_pStartTimer, &QTimer::timeout, this, &QKVAClientApp::OnTimeout);
        m_pStartTimer->start(1000);
        wait.exec();
        m_pGroupWait = nullptr;
        delete m_pStartTimer;
        m_pStartTimer = nullptr;
    }
    return m_bGotGroup && !m_bTerminating && !IsRestartRequested();
}

void QKVAClientApp::OnGetGroup()
{
    m_bGotGroup = true;
    if (m_pGroupWait)
        m_pGroupWait->quit();
}

void QKVAClientApp::OnTimeout()
{
    if (!m_bGotGroup) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "QKVAClientApp::get group fail!");
        return;
    }
    if (m_pGroupWait)
        m_pGroupWait->quit();
}

void QKVAClientApp::SetProgress(int nPercent, const QString& strText)
{
    if (m_pProgress)
        m_pProgress->SetProgress(nPercent, strText);
    emit sgnLoadProgress(nPercent, strText);
}

QString QKVAClientApp::ModuleTabObjectName(int nNumber) const
{
    return (nNumber >= 1 && nNumber <= QModuleTable::kCount) ? m_tabObjectNames[nNumber] : QString();
}

QString QKVAClientApp::ModuleDisplayName(int nNumber) const
{
    return (nNumber >= 1 && nNumber <= QModuleTable::kCount) ? m_displayNames[nNumber] : QString();
}

bool QKVAClientApp::LoadModules()
{
    for (int n = 1; n <= QModuleTable::kCount; ++n) {
        const ModuleEntry* pEntry = QModuleTable::ByNumber(n);
        m_tabObjectNames[n] = QString::fromLatin1(pEntry->pszTabObjectName);
        m_displayNames[n] = AppText(pEntry->pszDisplayName);
    }
    // The session's toast stays over the main window and goes with it.
    if (QNotifyDlg* pToast = m_pServices->EnsureNoticeWindow(); m_pMainWnd && !pToast->parentWidget())
        pToast->setParent(m_pMainWnd, pToast->windowFlags());
    SetProgress(QModuleTable::Percent(QModuleTable::kBusinessPosition),
                AppText(QT_TRANSLATE_NOOP("QKVAClientApp", "Initialize the business...")));
    // The one alarm-send service every module's shares go through, listening before any module.
    // The snapshot service the playback pages share is the components'; a module with a render of
    // its own takes its pictures through a snapshot service on that render.
    QLiveViewModule::SharingService(this);
    const QModuleCreators& creators = QModuleCreators::Instance();
    for (int n = 1; n <= QModuleTable::kCount && !IsRestartRequested(); ++n) {
        const ModuleEntry* pEntry = QModuleTable::ByNumber(n);
        if (!pEntry->bAtStart)
            continue;
        SetProgress(QModuleTable::Percent(pEntry->fPosition),
                    AppText(QT_TRANSLATE_NOOP("QKVAClientApp", "Loading ")) + m_displayNames[n] +
                        QStringLiteral("..."));
        const QString strClass = QString::fromLatin1(pEntry->pszClass);
        // A module this version does not have is skipped; one that fails ends the start.
        if (!creators.Has(strClass) || m_modules.value(strClass))
            continue;
        QWidget* pModule = creators.Create(strClass, this, m_pMainWnd);
        if (!pModule) {
            m_pServices->Tell(nullptr, AppText(QT_TRANSLATE_NOOP("QKVAClientApp", "Loading")) +
                                           m_displayNames[n] +
                                           AppText(QT_TRANSLATE_NOOP("QKVAClientApp", "error!")));
            m_pProgress->hide();
            return false;
        }
        pModule->setGeometry(0, 0, 1024, 768);
        pModule->hide();
        RegisterModule(strClass, pModule);
    }
    if (IsRestartRequested()) {
        m_pProgress->hide();
        return false;
    }
    return true;
}

void QKVAClientApp::CreateMainWindow()
{
    if (m_pMainWnd)
        return;
    if (!m_pContainer) {
        m_pContainer = new QContainManager(this);
        QContainManager::Hooks hooks;
        hooks.isRestartRequested = [this] { return IsRestartRequested(); };
        hooks.releaseModules = [this] { ReleaseModules(); };
        hooks.detachModules = [this] { DetachModules(); };
        // Favourites edited on a live view are saved at exit only when the operator says so.
        hooks.isFavoriteChanged = [this] {
            for (QWidget* pWidget : AllModules())
                if (auto* pModule = qobject_cast<QLiveViewModule*>(pWidget))
                    if (pModule->Page() && pModule->Page()->IsFavModified())
                        return true;
            return false;
        };
        hooks.saveFavorites = [this] {
            for (QWidget* pWidget : AllModules())
                if (auto* pModule = qobject_cast<QLiveViewModule*>(pWidget))
                    if (pModule->Page() && pModule->Page()->IsFavModified())
                        pModule->Page()->SaveFavorites();
        };
        // A record download still running or paused makes the exit question say so.
        hooks.isDownloading = [this] {
            for (const QPointer<QWidget>& pWidget : m_modules)
                if (auto* pPage = qobject_cast<QTimePlayBackCtrl*>(pWidget.data()))
                    if (pPage->IsDownloading())
                        return true;
            return false;
        };
        hooks.moduleClosed = [this](const QString& strClass, QWidget* pModule) {
            WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "module %s closed",
                    strClass.toUtf8().constData());
            OnModuleClosed(strClass, pModule);
        };
        hooks.mainWindowClosed = [this] {
            if (m_pLoginDlg)
                m_pLoginDlg->DetachClientInit();
            // The session ends here, whatever other window is still up (a player,
            // a popup): the main loop does not wait for the last one to close.
            QCoreApplication::exit(0);
        };
        m_pContainer->SetHooks(hooks);
    }
    m_pHomePage = new QKVAHomePage;
    AttachPageServices(m_pHomePage, m_pServices);
    connect(m_pHomePage, &QKVAHomePage::sgnOpenModule, this, &QKVAClientApp::OpenModule);
    connect(m_pHomePage, &QKVAHomePage::sgnExchangePwdFinish, this, &QKVAClientApp::OnExchangePwdFinish);
    auto* pHomeTab = new PixmapButtonEx(tr("Home Page"), nullptr);
    pHomeTab->setObjectName("BTN_TOOLBAR_HOMEPAGE");
    m_pMainWnd = m_pContainer->AddModule(pHomeTab, m_pHomePage);
    // Modules are made inside the main window: what they make on the way finds the services there.
    AttachPageServices(m_pMainWnd, m_pServices);
    m_pMainWnd->hide();
    connect(m_pMainWnd->GetToolBar(), &QKVAToolBar::sgnLockDlg, this, &QKVAClientApp::OnLockDlg);
}

void QKVAClientApp::ShowMainWindow()
{
    if (m_pLogin) {
        const LoginInfo& info = m_pLogin->Info();
        m_pHomePage->LoginInfo()->SetLoginInfo(info.strUser, info.strServer, info.strWebUrl);
        m_pHomePage->LoginInfo()->SetClientInit(m_pLogin->Component());
        m_pMainWnd->GetToolBar()->SetClientInit(m_pLogin->Component());
    }
    m_pHomePage->RefreshTiles();
    UpdateMenuRights();
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "QKVAClientApp::UpdateMenuRightBeforeShow");
    if (m_nMenuRightTimerId != 0) {
        m_pMenuRightTimer->stop();
        m_nMenuRightTimerId = 0;
    }
    m_menuRights.ClearReceived();
    if (QScreen* pScreen = QGuiApplication::primaryScreen())
        m_pMainWnd->setGeometry(pScreen->availableGeometry());
    m_pMainWnd->show();
    m_pMainWnd->raise();
    m_pMainWnd->activateWindow();
    OnShowSuspendDlg(m_nAlarmPopAtStart != 0, true);
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "main window shown");
}

int QKVAClientApp::OpenModule(const HomeTile* pTile)
{
    if (!pTile || !m_pMainWnd || !m_pContainer)
        return -1;
    const QString strClass = QString::fromLatin1(pTile->pszModuleClass);
    // The tile's texts are translated in the context of its row.
    QHomeTileRow* pRow = nullptr;
    int nIndex = -1;
    const bool bHaveRow = m_pHomePage && m_pHomePage->FindTile(strClass, &pRow, &nIndex);
    const char* pszContext = bHaveRow ? pRow->Context() : "QHomeBasic";
    ReopenAnprCarQuery(m_modules.value(strClass));
    // Open as often as it may be: its tab comes to the front.
    const int nFull = m_pContainer->IsModuleFull(strClass);
    if (nFull == 1)
        return m_pContainer->ActivateModule(strClass);
    if (nFull < 0)
        return -1;
    // A live view whose tab was closed is opened again, else a new one is made.
    QWidget* pModule = IsLiveViewClass(strClass) ? FreeLiveView() : m_modules.value(strClass).data();
    ReloadHiddenEmap(strClass, pModule);
    if (pModule && m_pContainer->ShowModuleByWidget(pModule) == 0)
        return 0;
    const QString strName = QCoreApplication::translate(pszContext, pTile->pszTabText);
    auto* pTab = new PixmapButtonEx(strName, nullptr);
    pTab->setObjectName(QString::fromLatin1(pTile->pszTabObjectName));
    if (!pModule && QModuleCreators::Instance().Has(strClass)) {
        const bool bProgress = pTile->pszCaption != nullptr;
        if (bProgress) {
            progresspane::InitProgress();
            progresspane::StartWork(
                QCoreApplication::translate(pszContext, pTile->pszCaption).toUtf8().constData());
            progresspane::SetText(QHomeTileRow::WaitingText(pszContext).toUtf8().constData());
        }
        pModule = QModuleCreators::Instance().Create(strClass, this, m_pMainWnd);
        if (bProgress)
            progresspane::UnInitProgress();
        if (pModule)
            RegisterModule(strClass, pModule);
    }
    // The tour manager prefers this live view again for the tasks it starts.
    if (auto* pLive = IsLiveViewClass(strClass) ? qobject_cast<QLiveViewModule*>(pModule) : nullptr)
        if (pLive->Page())
            pLive->Page()->SetHelperFlag(false);
    // Without a module the tab is not added: its button goes, the module stays the application's.
    if (!pModule || m_pContainer->AddTab(m_pMainWnd, pTab, pModule, 0) != 0) {
        delete pTab;
        if (pModule && m_pContainer->IsModuleFull(QContainManager::ClassOf(pModule)) == 1) {
            PageServicesOf(m_pMainWnd)
                .Tell(m_pMainWnd, tr("%1 is already open as many times as it can be. Close one of its tabs, "
                                     "then try again.")
                                      .arg(strName));
        }
        return -1;
    }
    return 0;
}

void QKVAClientApp::OnSwitchShowCtrl(int nModule, QWidget* pWidget)
{
    if (!m_pHomePage || !m_pContainer)
        return;
    if (nModule == 16) {
        m_pHomePage->Extended()->ClickTile(0);
        return;
    }
    if (nModule != 1)
        return;
    const QList<QObject*> views = LiveViews();
    if (views.isEmpty())
        return;
    // The page asks with itself; its tab holds the module around it.
    QWidget* pModule = pWidget;
    for (QObject* pView : views)
        if (auto* pLive = qobject_cast<QLiveViewModule*>(pView))
            if (pLive == pWidget || pLive->Page() == pWidget)
                pModule = pLive;
    if (m_pContainer->ShowModuleByWidget(pModule) != 0)
        m_pHomePage->Basic()->ClickTile(0);
}

void QKVAClientApp::OnInitStatus(int nCode, const QString& strText)
{
    (void)strText;
    if (nCode != 100)
        return;
    if (m_components && m_pLogin)
        m_components->OnLoggedIn(m_entity.get(), dynamic_cast<CLoginOperation*>(m_pLogin->Component()),
                                 m_pLogin->Info().strServer);
    AttachDeviceInfoNotices();
    if (m_pLoginDlg && m_modules.contains("GXM::QLocalConfigCtrl"))
        emit m_pLoginDlg->setAutoLogin(m_pLoginDlg->IsAutoLoginChecked());
}

void QKVAClientApp::DetachTaskNotices()
{
    if (m_components && m_components->Task() && m_pTaskListener)
        m_components->Task()->DeleteListener(m_pTaskListener);
    disconnect(this, &QKVAClientApp::sgnOnTaskNotify, this, &QKVAClientApp::OnVideoTaskNotify);
}

void QKVAClientApp::OnVideoTaskNotify(int nTaskId, int nCode, const QString&)
{
    ITaskComponent* pTask = m_components ? m_components->Task() : nullptr;
    if (!pTask || m_modules.value(QStringLiteral("GXM::QTaskCtrlManager")))
        return;
    // Added, changed, deleted, imported (id 0): what the tour module would store; never the
    // answers of the store itself.
    if (nCode == 0 || nCode == 1 || nCode == 2 || (nCode == 3 && nTaskId == 0))
        pTask->SaveTaskToServer();
}

void QKVAClientApp::OnDisconnected()
{
    // The modules hear of it; the log-in again follows the log-in's own failure reports.
    emit sgDisconnectCms();
}

void QKVAClientApp::OnReloggedIn()
{
    if (!m_bStarted)
        return;
    m_pReloginTimer->stop();
    m_reloginMarks.clear();
    emit sgReconnectCms();
}

void QKVAClientApp::OnLoginFailed()
{
    // A session that is ending logs in no more: the old password would be tried while the
    // operator reads why it ends.
    if (IsRestartRequested())
        return;
    m_reloginMarks.append(1);
    if (!m_pReloginTimer->isActive())
        m_pReloginTimer->start(kReloginMs);
}

void QKVAClientApp::OnRelogin()
{
    if (m_reloginMarks.isEmpty() || !m_pLogin || IsRestartRequested())
        return;
    m_reloginMarks.clear();
    ++m_nRelogins;
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "logging in again (attempt %d)", m_nRelogins);
    if (m_pLogin->Relogin() != 0)
        OnLoginFailed();
}

void QKVAClientApp::OnExitRequested()
{
    if (m_pContainer && m_pMainWnd)
        m_pContainer->OnCloseWindow(m_pMainWnd);
}

void QKVAClientApp::OnLock()
{
    // The main window's lock button: the tool bar runs the lock and reports it.
    if (!m_bLocked && m_pMainWnd)
        m_pMainWnd->GetToolBar()->OnBtnLock();
}

int QKVAClientApp::OnUserStateNotice(int nCode)
{
    switch (nCode) {
        case 10:
        case 12:
            emit sgnUserDeleteLock();
            break;
        case 27:
            RequestRestart();
            if (m_pLogin)
                m_pLogin->Component()->ForceLogout();
            emit sgnPopShowMsg(tr("password changed, app will restart"), 27);
            break;
        default:
            break;
    }
    return 0;
}

void QKVAClientApp::OnPopShowMsg(const QString& strMsg, int nCmd)
{
    if (strMsg.isEmpty())
        return;
    PageServicesOf(m_pMainWnd).Tell(m_pMainWnd, strMsg);
    if (nCmd == 27) {
        RequestRestart();
        EndSessionForNewPassword();
        emit sgnExitClientapp();
    }
}

void QKVAClientApp::EndSessionForNewPassword()
{
    if (m_pReloginTimer)
        m_pReloginTimer->stop();
    m_reloginMarks.clear();
    // A remembered password is the old one now: the next session neither fills it in nor logs in
    // with it by itself, and its dialog says why a password is asked for.
    if (m_pLogin) {
        const LoginInfo& info = m_pLogin->Info();
        if (!info.strServer.isEmpty() && !info.strUser.isEmpty())
            QSecretStore::Remove(info.strServer, info.strUser);
    }
    if (m_pLoginDlg)
        m_pLoginDlg->SaveAutoLogin(false);
    m_strNextLoginNotice = tr("The password was changed. Log in with the new password.");
}

void QKVAClientApp::OnExitClientAppByServer()
{
    if (!m_pMainWnd)
        return;
    RequestRestart();
    if (m_pContainer)
        m_pContainer->ExitContainManage(m_pMainWnd);
}

void QKVAClientApp::OnExchangePwdFinish()
{
    OnUserStateNotice(27);
}

void QKVAClientApp::RequestExchangeUser(bool bValue)
{
    m_bRestart.store(bValue);
    if (m_pLoginDlg)
        m_pLoginDlg->SaveAutoLogin(false);
}

void QKVAClientApp::OnUserDeleteLock()
{
    if (!m_bLocked)
        ShowUserRemovedAndExit();
    else
        m_bRemovedWhileLocked = true;
}

void QKVAClientApp::OnLockDlg(bool bLock)
{
    m_bLocked = bLock;
    if (!bLock && m_bRemovedWhileLocked) {
        if (!m_pExitTimer) {
            m_pExitTimer = new QTimer(this);
            connect(m_pExitTimer, &QTimer::timeout, this, &QKVAClientApp::OnExitTimeout);
        }
        m_pExitTimer->start(100);
    }
}

void QKVAClientApp::OnExitTimeout()
{
    if (m_pExitTimer)
        m_pExitTimer->stop();
    ShowUserRemovedAndExit();
}

void QKVAClientApp::ShowUserRemovedAndExit()
{
    PageServicesOf(m_pMainWnd).Tell(m_pMainWnd, tr("User is deleted or locked!"));
    RequestRestart();
    emit sgnExitClientapp();
}

QString QKVAClientApp::AutoStartFile()
{
    QString strConfig = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    if (strConfig.isEmpty())
        strConfig = QDir::homePath() + "/.config";
    return strConfig + "/autostart/" + QCoreApplication::applicationName() + ".desktop";
}

bool QKVAClientApp::SetAutoStart(bool bOn)
{
    const QString strFile = AutoStartFile();
    if (!bOn)
        return !QFile::exists(strFile) || QFile::remove(strFile);
    if (QFile::exists(strFile))
        return true;  // written only when absent
    if (!QDir().mkpath(QFileInfo(strFile).path()))
        return false;
    // Exec quoting of the desktop-entry specification.
    QString strExec = QCoreApplication::applicationFilePath();
    strExec.replace("\\", "\\\\").replace("\"", "\\\"").replace("`", "\\`").replace("$", "\\$");
    const QByteArray entry =
        ("[Desktop Entry]\nType=Application\nName=" + QCoreApplication::applicationName() + "\nExec=\"" +
         strExec + "\"\nX-GNOME-Autostart-enabled=true\n")
            .toUtf8();
    return wbl::DWholeFile::Write(QFile::encodeName(strFile).toStdString(), entry.constData(),
                                  size_t(entry.size()), 0644) == 0;
}

void QKVAClientApp::OnTerminate(int nSignal)
{
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "stopped by signal %d", nSignal);
    m_bTerminating = true;
    m_bRestart.store(false);
    if (m_pReloginTimer)
        m_pReloginTimer->stop();
    if (m_pLoginDlg && m_pLoginDlg->isVisible())
        m_pLoginDlg->reject();
    if (m_pContainer && m_pMainWnd)
        m_pContainer->ExitContainManage(m_pMainWnd);
    if (m_pProgress)
        m_pProgress->hide();
    // Ends the main loop and any modal one (a message box, the log-in wait).
    QCoreApplication::exit(0);
}

int QKVAClientApp::ExitInstance()
{
    ReleaseComponents();
    // The alarm voice's thread ends with the session, not in the exit's static teardown.
    ztts::SetSpeaker(nullptr);
    return 0;
}

}  // namespace GXM

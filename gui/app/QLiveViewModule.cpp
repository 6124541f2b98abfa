/*
 * Hosts a live-view page together with the stream, render and snapshot objects it plays through,
 * and registers the creators of the built-in modules by name. A creator ends in CreateWith, which
 * has a page factory build the widget, starts the render and then the stream, hands the page its
 * components, loads its trees and connects it to the sharing service. The destructor takes this
 * apart in reverse, page first. The remaining methods pass module events and settings on to the
 * page or to the snapshot service.
 */
#include "gui/app/QLiveViewModule.h"

#include <QVBoxLayout>

#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "client/components/IAlarmAnalyse.h"
#include "client/components/ITaskComponent.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/data/TreeData/CTreeDataManager.h"
#include "client/media/CRealStream.h"
#include "gui/app/QAlarmHostModules.h"
#include "gui/app/QAlarmModules.h"
#include "gui/app/QAlarmSchemeModules.h"
#include "gui/app/QAnprCarQueryModules.h"
#include "gui/app/QAnprModules.h"
#include "gui/app/QDiagnosisModules.h"
#include "gui/app/QDoorModules.h"
#include "gui/app/QDynEnvModules.h"
#include "gui/app/QEmapModules.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QLocalModules.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QPeopleCountModules.h"
#include "gui/app/QPlaybackModules.h"
#include "gui/app/QSdkLogin.h"
#include "gui/app/QTVWallModules.h"
#include "gui/app/QTalkModules.h"
#include "gui/app/QTourModules.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/share/QAlarmSendCtrl.h"
#include "gui/modules/liveview/QIvsPcCtrl.h"
#include "gui/modules/liveview/QNKBCommunicate.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorISD.h"
#include "gui/modules/liveview/QRealMonitorIVSB.h"
#include "gui/modules/liveview/QRealMonitorIVSF.h"
#include "gui/modules/liveview/QRealMonitorIVSM.h"
#include "gui/modules/liveview/QRealMonitorIVSPC.h"
#include "gui/modules/liveview/QRealMonitorTrees.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

// The factory returns the widget to lay out and also stores the live-view page in m_pPage. Both
// are one object for a plain page, but two for the people-counting page, which holds its live view
// inside.
QLiveViewModule::QLiveViewModule(QWidget* pParent, const PageFactory& factory) : QWidget(pParent)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pTop = factory(this, &m_pPage);
    // Both interfaces are looked up on the top widget, not on m_pPage. Either cast may give null,
    // and the forwarding methods then answer with 0 or -1 instead of calling the page.
    m_pModule = dynamic_cast<IModuleComponent*>(m_pTop);
    m_pSettings = dynamic_cast<IRealMonitorCtrl*>(m_pTop);
    pLayout->addWidget(m_pTop);
}

namespace {

// Makes the factory for a page class that is itself a QRealMonitorCtrl, so the returned widget and
// the stored page are the same object.
template <class Page>
QLiveViewModule::PageFactory PageOf()
{
    return [](QWidget* pParent, QRealMonitorCtrl** ppPage) {
        auto* pPage = new Page(pParent);
        *ppPage = pPage;
        return static_cast<QWidget*>(pPage);
    };
}

}  // namespace

// Creator of the plain live view: CreateWith plus the tour tasks and the network keyboard. Returns
// null whenever CreateWith does.
QWidget* QLiveViewModule::Create(QKVAClientApp* pApp, QWidget* pParent)
{
    // Every new live view has the tour tasks read again from the platform.
    QKVAClientAppComponents* pShared = pApp ? pApp->Components() : nullptr;
    // pShared is non-null only when pApp is, so pApp needs no further test here. This runs ahead
    // of CreateWith, which gives the same task component to the page.
    if (pShared && pShared->Task() && pApp->LoginComponent())
        pShared->Task()->Init(pApp->LoginComponent()->Component(), pShared->Ptz(), pApp->Entity());
    QWidget* pWidget = CreateWith(pApp, pParent, PageOf<QRealMonitorCtrl>());
    // The network keyboard steers the plain live view only.
    auto* pModule = static_cast<QLiveViewModule*>(pWidget);
    // The static_cast above holds because CreateWith returns either null or a QLiveViewModule. A
    // module also proves that pApp is not null.
    if (pModule && pApp->NetKeyboard()) {
        // Queued, so the page acts on a key from its event loop and not inside the keyboard's
        // emit.
        QObject::connect(pApp->NetKeyboard(), &QNKBCommunicate::sgnMsgSplitOrSelWnd, pModule->Page(),
                         &QRealMonitorCtrl::OnSplitOrSelWnd, Qt::QueuedConnection);
        QObject::connect(pApp->NetKeyboard(), &QNKBCommunicate::sgnMsgPtzOpr, pModule->Page(),
                         &QRealMonitorCtrl::OnNKBPtzOpr, Qt::QueuedConnection);
    }
    return pWidget;
}

// Builds and wires any live-view page. Returns null without an application, entity, log-in, device
// information or channel tree, and also when the stream or the page fails to start; the caller
// must expect that.
QWidget* QLiveViewModule::CreateWith(QKVAClientApp* pApp, QWidget* pParent, const PageFactory& factory)
{
    if (!pApp || !pApp->Entity() || !pApp->LoginComponent())
        return nullptr;
    auto* pLogin = dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component());
    IDeviceInfoComponent* pInfo = pLogin ? pLogin->OwnDeviceInfo() : nullptr;
    auto* pTree = pLogin ? dynamic_cast<CTreeDataManager*>(pLogin->OwnTreeData()) : nullptr;
    if (!pInfo || !pTree) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "live view: no device information or channel tree");
        return nullptr;
    }
    // The channel list is built from the organisation the log-in loaded.
    if (RWSdk::IRWSDKGeneral* pGeneral = pApp->General())
        pTree->SetGroupParser(pGeneral->GetGroupParser());
    auto* pModule = new QLiveViewModule(pParent, factory);
    // The stream is tried only once the render is up. The two flags record how far the start got,
    // so that the destructor undoes just the parts that succeeded.
    pModule->m_bRendering = pModule->m_render.Init();
    pModule->m_bStreaming = pModule->m_bRendering && pModule->m_stream.Init(pApp->Entity()) == 0;
    {
        // How long a playing camera may send nothing before its cell counts it as lost and reopens it.
        QIniSettings ini(QAppPaths::SettingsFile());
        const int nSeconds =
            ini.ReadInt("RealStream", "NoMediaSeconds", CRealStream::kDefaultNoMediaMs / 1000);
        // Accepts 1 to 86400 seconds and otherwise keeps the stream's own default. A setting of 30
        // becomes 30000 ms, while 0 or 90000 is ignored. The upper bound also keeps the product,
        // at most 86400000, within an int.
        if (nSeconds > 0 && nSeconds <= 86400)
            pModule->m_stream.SetNoMediaTimeOut(nSeconds * 1000);
    }
    QRealMonitorCtrl* pPage = pModule->m_pPage;
    QKVAClientAppComponents* pShared = pApp->Components();
    IOprLogHandleComponent* pOprLog = pShared ? pShared->OprLog() : nullptr;
    // The tests stop at the first failure, so the page gets no component before its Init has
    // succeeded, and no stream that did not start.
    if (!pModule->m_bStreaming || pPage->Init() != 0 ||
        pPage->SetRealStreamComponent(&pModule->m_stream, &pModule->m_render, pOprLog) != 0 ||
        pPage->SetIDeviceInfoComponent(pInfo) != 0 || pPage->SetTreeDataManager(pTree) != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "live view: the page did not start");
        // The destructor copes with a half-started module: it deletes the page and shuts down only
        // what the flags say is running.
        delete pModule;
        return nullptr;
    }
    // The history list is the logged-in user's own.
    pPage->SetTreeData(pLogin);
    // The shared components; a missing one leaves only its own functions out.
    pPage->SetRWSDKEntity(pApp->Entity());
    // The components are handed over before the trees load and before the page is returned to the
    // caller.
    if (pShared) {
        pPage->SetIvsDrawComponent(pShared->IvsDraw());
        pPage->SetTalkComponent(pShared->Talk());
        pPage->SetTaskComponent(pShared->Task());
        ConnectSaveAsTask(pPage);
        pPage->SetAlarmComponent(pShared->AlarmAnalyse());
        pPage->SetRecordComponent(pShared->RecordAccess());
        pPage->SetPtzComponent(pShared->Ptz(), pOprLog);
        pPage->UpdateBarTask();
    }
    // The snapshots are listed in the local resources, whose database is named after the server.
    pModule->m_snap.SetRender(&pModule->m_render, pApp->LoginComponent()->Info().strServer);
    pModule->SetContinuousCount(pApp->SettingsCache().nSnapSpanMs, pApp->SettingsCache().nSnapCount);
    // A single snapshot asks for its reason and remark before it is saved.
    pModule->SetSilentCapture(pApp->SettingsCache().bSnapSilence);
    pModule->SetPictureFormat(pApp->SettingsCache().nPictureFormat);
    pModule->m_snap.SetOperator(pApp->LoginComponent()->Info().strUser);
    pModule->SetPicturePath(pApp->SettingsCache().strPicturePath);
    pPage->SetSnapPicture(&pModule->m_snap);
    // The TV wall is the plain live view's alone.
    const bool bPlain = dynamic_cast<QRealMonitorVariant*>(pPage) == nullptr &&
                        dynamic_cast<QIvsPcCtrl*>(pModule->m_pTop) == nullptr;
    // The second cast looks at the top widget because the people-counting page is not itself the
    // QRealMonitorCtrl; a test of pPage alone would not recognise it.
    if (pShared && bPlain) {
        pPage->SetTvWallComponent(pShared->TVMatrixTask());
        // The TV-wall window of the tool bar plays through the page's own components.
        void* const cores[9] = {pShared->TVMatrixTask(),
                                pApp->LoginComponent()->Component(),
                                static_cast<IDeviceInfoComponent*>(pInfo),
                                static_cast<RWSdk::IRWSDKEntity*>(pApp->Entity()),
                                static_cast<IRealStreamComponent*>(&pModule->m_stream),
                                static_cast<IRenderComponent*>(&pModule->m_render),
                                pOprLog,
                                pShared->TreeWorker(),
                                pShared->Ptz()};
        pPage->SetTVWallComponents(cores, 0);
    }
    // The intelligent pages narrow their device list; the people-counting page adds its statistics.
    if (auto* pVariant = dynamic_cast<QRealMonitorVariant*>(pPage))
        pVariant->SetupVariant();
    auto* pCounting = dynamic_cast<QIvsPcCtrl*>(pModule->m_pTop);
    if (pCounting)
        pCounting->InitStatistics(pInfo, pApp->Entity(), pShared ? pShared->TreeWorker() : nullptr);
    // Every tree of the page listens to the shell's one worker.
    if (pShared && pPage->Trees())
        pPage->Trees()->SetTreeMsgTransfer(pShared->TreeWorker());
    // The people-counting page loads its statistics tree beside its live view's.
    if (pCounting)
        pCounting->LoadTrees();
    else
        pPage->LoadTrees();
    ConnectSharing(pApp, pModule);
    return pModule;
}

// Returns the application's one sharing service, creating it on first use. It is found again by
// its type among the direct children of pApp, so it needs no field of its own and lives as long as
// the application object.
QAlarmSendCtrl* QLiveViewModule::SharingService(QKVAClientApp* pApp)
{
    auto* pShare = pApp->findChild<QAlarmSendCtrl*>(QString(), Qt::FindDirectChildrenOnly);
    if (pShare)
        return pShare;
    pShare = new QAlarmSendCtrl(pApp);
    pShare->InitDialogs();
    pShare->RegisterCallBack(pApp->Entity());
    auto* pLogin = pApp->LoginComponent()
                       ? dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component())
                       : nullptr;
    // Reached only when the service is created; later calls have already returned above.
    if (pLogin != nullptr)
        pShare->SetDeviceInfoComponent(pLogin->OwnDeviceInfo());
    return pShare;
}

// Connects as much as the kind of page supports. The people-counting page and the intelligent
// pages get the user notification alone, while the plain live view also gets alarm sending, shared
// videos, the last tour and coming to the front.
void QLiveViewModule::ConnectSharing(QKVAClientApp* pApp, QLiveViewModule* pModule)
{
    // One sharing service for the shell; the pages' shares reach the central server through it.
    QAlarmSendCtrl* pShare = SharingService(pApp);
    QRealMonitorCtrl* pPage = pModule->m_pPage;
    pShare->SetCurRealMonitorCtrl(pPage);
    // The people-counting page has a signal of its own for this, so its inner live view's signal
    // is left unconnected.
    if (auto* pCounting = qobject_cast<QIvsPcCtrl*>(pModule->m_pTop)) {
        // Queued, so the dialog opens after the emitting handler has returned and not in the
        // middle of it.
        connect(pCounting, &QIvsPcCtrl::sgnOpenUserNotifyDlg, pShare, &QAlarmSendCtrl::OnOpenUserNotifyDlg,
                Qt::QueuedConnection);
        return;
    }
    connect(pPage, &QRealMonitorCtrl::sgnOpenUserNotifyDlg, pShare, &QAlarmSendCtrl::OnOpenUserNotifyDlg,
            Qt::QueuedConnection);
    if (dynamic_cast<QRealMonitorVariant*>(pPage) != nullptr)
        return;
    connect(pPage, &QRealMonitorCtrl::sgnShowAlarmSendDlg, pShare, &QAlarmSendCtrl::OnShowAlarmSendDlg);
    // This one runs from the service to the page. Each plain live view connects here, so a shared
    // video is announced to all of them that are open.
    connect(pShare, &QAlarmSendCtrl::sngOpenShareVideo, pPage,
            &QRealMonitorCtrl::OnOpenShareVideoByChannelID);
    // The tour it ran last is started again at the next start.
    connect(pPage, &QRealMonitorCtrl::sgnSaveLastTaskId, pApp, &QKVAClientApp::OnSaveLastTaskId);
    // Videos shared with us open here: the page comes to the front to show them.
    connect(pPage, &QRealMonitorCtrl::sgnRealSwitchShowCtrl, pApp, &QKVAClientApp::OnSwitchShowCtrl);
}

// The order matters: page, snapshots, stream, render. Each step ends a user of what the later
// steps shut down.
QLiveViewModule::~QLiveViewModule()
{
    // The page goes before the components it plays through.
    if (m_pTop) {
        if (m_pModule)
            m_pModule->Release();
        // Deleted by hand, although it is a child widget. QWidget's destructor would delete it
        // only after this class's members, the stream and render among them, were already gone.
        delete m_pTop;
        m_pTop = nullptr;
        m_pPage = nullptr;
    }
    // The snapshots' picture component lets go of the render before it ends.
    m_snap.Release();
    // The flags skip a part that never started, as when CreateWith gives up halfway. The stream
    // can be up only if the render is, so it is detached first.
    if (m_bStreaming)
        m_stream.DetachComponent();
    if (m_bRendering)
        m_render.UnInit();
}

// Like the other module calls below, it answers 0 when the page has no IModuleComponent. The
// destructor calls the page's Release as well, so a page released here receives it a second time.
int QLiveViewModule::Release()
{
    return m_pModule ? m_pModule->Release() : 0;
}

int QLiveViewModule::Disable()
{
    return m_pModule ? m_pModule->Disable() : 0;
}

int QLiveViewModule::Enable()
{
    return m_pModule ? m_pModule->Enable() : 0;
}

int QLiveViewModule::OnGrantChange()
{
    return m_pModule ? m_pModule->OnGrantChange() : 0;
}

int QLiveViewModule::OnDeviceChange(const char* pszId, int nValue)
{
    return m_pModule ? m_pModule->OnDeviceChange(pszId, nValue) : 0;
}

int QLiveViewModule::OnStatusChange(const char* pszId, int nValue1, int nValue2)
{
    return m_pModule ? m_pModule->OnStatusChange(pszId, nValue1, nValue2) : 0;
}

int QLiveViewModule::OnGroupChange(int nType, const QString& strText)
{
    return m_pModule ? m_pModule->OnGroupChange(nType, strText) : 0;
}

int QLiveViewModule::HandleText(const QString& strText)
{
    return m_pModule ? m_pModule->HandleText(strText) : 0;
}

// This and the setters down to SetMultiCast need IRealMonitorCtrl on the top widget. They return
// -1 without it, unlike the module calls above, so a caller can tell that the setting was not
// taken.
int QLiveViewModule::SetSplitNum(int nSplit)
{
    return m_pSettings ? m_pSettings->SetSplitNum(nSplit) : -1;
}

int QLiveViewModule::SetAutoAdapt(bool bAuto)
{
    return m_pSettings ? m_pSettings->SetAutoAdapt(bAuto) : -1;
}

int QLiveViewModule::SetStreamType(int nType)
{
    return m_pSettings ? m_pSettings->SetStreamType(nType) : -1;
}

int QLiveViewModule::SetPlayMode(int nMode)
{
    return m_pSettings ? m_pSettings->SetPlayMode(nMode) : -1;
}

int QLiveViewModule::SetConnectType(int nType)
{
    return m_pSettings ? m_pSettings->SetConnectType(nType) : -1;
}

int QLiveViewModule::SetDelayTime(int nDelay)
{
    return m_pSettings ? m_pSettings->SetDelayTime(nDelay) : -1;
}

int QLiveViewModule::SetPtzBtnShow(bool bShow)
{
    return m_pSettings ? m_pSettings->SetPtzBtnShow(bShow) : -1;
}

int QLiveViewModule::SetShowFPS(bool bShow)
{
    return m_pSettings ? m_pSettings->SetShowFPS(bShow) : -1;
}

int QLiveViewModule::SetShowErrorInfo(bool bShow)
{
    return m_pSettings ? m_pSettings->SetShowErrorInfo(bShow) : -1;
}

int QLiveViewModule::SetRecordMaxTime(int nSeconds)
{
    return m_pSettings ? m_pSettings->SetRecordMaxTime(nSeconds) : -1;
}

int QLiveViewModule::SetRecordPath(const QString& strFolder)
{
    return m_pSettings ? m_pSettings->SetRecordPath(strFolder) : -1;
}

int QLiveViewModule::SetMultiCast(bool bMultiCast)
{
    return m_pSettings ? m_pSettings->SetMultiCast(bMultiCast) : -1;
}

// From here to SetShowLastFrame the calls go to m_pPage and not through the settings interface, so
// they also reach the live view inside the people-counting page.
int QLiveViewModule::SetInstantPlayback(bool bOn)
{
    return m_pPage ? m_pPage->SetInstantPlayback(bOn) : -1;
}

int QLiveViewModule::SetInstantPlaybackTime(int nSeconds)
{
    return m_pPage ? m_pPage->SetPlaybackTime(nSeconds) : -1;
}

int QLiveViewModule::SetDblClickMainStream(bool bOn)
{
    return m_pPage ? m_pPage->SetDblClickMainStream(bOn) : -1;
}

int QLiveViewModule::SetShowLastFrame(bool bOn)
{
    return m_pPage ? m_pPage->SetTaskLastFrameMode(bOn) : -1;
}

// An empty folder is refused with -1 and the path set before stays in use. CreateWith ignores the
// result, so an empty setting there leaves the snapshot service's own path.
int QLiveViewModule::SetPicturePath(const QString& strFolder)
{
    if (strFolder.isEmpty())
        return -1;
    m_snap.SetUploadPath(strFolder);
    return 0;
}

int QLiveViewModule::SetPictureFormat(int nFormat)
{
    return m_snap.SetPicFormat(nFormat);
}

int QLiveViewModule::SetContinuousCount(int nSpanMs, int nCount)
{
    return m_snap.SetContinuousCount(nSpanMs, nCount);
}

// The flag is turned round: silent capture means no dialog, so true here becomes
// SetShowDialog(false).
int QLiveViewModule::SetSilentCapture(bool bSilent)
{
    m_snap.SetShowDialog(!bSilent);
    return 0;
}

// Fills the creator registry. The names are the keys under which modules are looked up, so they
// must match what the callers ask for, letter for letter.
void RegisterBuiltInModules()
{
    QModuleCreators& creators = QModuleCreators::Instance();
    // Registered directly and not through add, because Create does the extra work with tour tasks
    // and keyboard that the other pages go without.
    creators.Register(QStringLiteral("GXM::QRealMonitorCtrl"), &QLiveViewModule::Create);
    auto add = [&creators](const char* pszName, const QLiveViewModule::PageFactory& factory) {
        // The factory is captured by value: the stored creator is called long after add has
        // returned, when a reference to its argument would be dangling.
        creators.Register(QString::fromLatin1(pszName), [factory](QKVAClientApp* pApp, QWidget* pParent) {
            return QLiveViewModule::CreateWith(pApp, pParent, factory);
        });
    };
    add("GXM::QRealMonitorIVSF", PageOf<QRealMonitorIVSF>());
    add("GXM::QRealMonitorIVSB", PageOf<QRealMonitorIVSB>());
    add("GXM::QRealMonitorISD", PageOf<QRealMonitorISD>());
    add("GXM::QRealMonitorIVSM", PageOf<QRealMonitorIVSM>());
    // PageOf does not fit here, as the widget and its live view are two objects: the outer one is
    // returned for the layout, the inner one stored as the page.
    add("GXM::QIvsPcCtrl", [](QWidget* pParent, QRealMonitorCtrl** ppPage) {
        auto* pCounting = new QIvsPcCtrl(pParent);
        *ppPage = pCounting->RealMonitor();
        return static_cast<QWidget*>(pCounting);
    });
    RegisterPlaybackModules();
    RegisterLocalModules();
    RegisterEmapModules();
    RegisterTalkModules();
    RegisterAlarmModules();
    RegisterAlarmSchemeModules();
    RegisterTourModules();
    RegisterDiagnosisModules();
    RegisterAlarmHostModules();
    RegisterDynEnvModules();
    RegisterAnprModules();
    RegisterDoorModules();
    RegisterPeopleCountModules();
    RegisterAnprCarQueryModules();
    RegisterTVWallModules();
}

}  // namespace GXM

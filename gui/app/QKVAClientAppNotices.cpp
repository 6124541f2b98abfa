// The application object's platform notices: from the log-in and the device information to the modules,
// each notice to its own list of modules in its own order.
#include "gui/app/QKVAClientApp.h"

#include <QReadLocker>
#include <QReadWriteLock>
#include <QWriteLocker>

#include <iterator>

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/app/QSdkLogin.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/common/IModuleComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QMetaCall.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/listeners/QDeviceInfoListener.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

// Markers in the lists: every live view, and the small ANPR monitors the e-map opens.
const char kLiveViews[] = "live views";
const char kAnprPopups[] = "ANPR popups";

// These names are the keys under which TellInOrder looks a module up in m_modules. A name without
// an entry gives null and is passed over without a log line, so a wrong spelling shows only as a
// module that hears nothing.
const char kIvsb[] = "GXM::QRealMonitorIVSB";
const char kIsd[] = "GXM::QRealMonitorISD";
const char kPeopleCount[] = "GXM::QIvsPcCtrl";
const char kIvsm[] = "GXM::QRealMonitorIVSM";
const char kAlarmLink[] = "GXM::QAlarmLinkCtrl";
const char kAlarmScheme[] = "GXM::QAlarmSchemeMainDlg";
const char kAlarmCentre[] = "GXM::QAlarmManageCtrl";
const char kPlayback[] = "GXM::QTimePlayBackCtrl";
const char kTalk[] = "GXM::QTalkMonitorCtrl";
const char kTour[] = "GXM::QTaskCtrlManager";
const char kTvWall[] = "GXM::QTVMatrixTaskCtrl";
const char kLocalConfig[] = "GXM::QLocalConfigCtrl";
const char kLocalRes[] = "GXM::QLocalResMgrCtrl";
const char kAlarmHost[] = "GXM::QAlarmHostCtrl";
const char kDoor[] = "GXM::QDoorCtrl";
const char kEmap[] = "GXM::QEmapCtrl";
const char kDiagnosis[] = "GXM::QVideoDiagnoseCtrl";
const char kAnpr[] = "GXM::QANPRMonitorCtrl";
const char kDynEnv[] = "GXM::QDynamicEnvironmentCtrl";
const char kRecordLock[] = "GXM::QReocrdLockCtrl";

// The car query page's steps for these notices do nothing: it is in no list.
const char* const kDisconnectOrder[] = {
    kLiveViews, kIvsb,      kIsd,  kPeopleCount, kIvsm,        kAlarmLink, kAlarmScheme, kAlarmCentre,
    kPlayback,  kTalk,      kTour, kTvWall,      kLocalConfig, kLocalRes,  kAlarmHost,   kDoor,
    kEmap,      kDiagnosis, kAnpr, kAnprPopups,  kDynEnv,      kRecordLock};
// The ANPR popups are not told of the server's return.
const char* const kReconnectOrder[] = {
    kLiveViews,   kIvsb,     kIsd,  kPeopleCount, kIvsm,      kAlarmLink,   kAlarmScheme,
    kAlarmCentre, kPlayback, kTalk, kTour,        kTvWall,    kLocalConfig, kLocalRes,
    kAlarmHost,   kDoor,     kAnpr, kEmap,        kDiagnosis, kDynEnv,      kRecordLock};
// Left out, compared with kDisconnectOrder: the alarm scheme, e-map, local configuration, local
// resource, alarm host, door and record lock modules.
const char* const kGrantOrder[] = {kLiveViews, kIvsb,   kIsd,       kPeopleCount, kIvsm,
                                   kPlayback,  kTalk,   kAlarmLink, kTour,        kAlarmCentre,
                                   kTvWall,    kDynEnv, kAnpr,      kAnprPopups,  kDiagnosis};
// The grant list without the TV wall, and with diagnosis told before ANPR instead of last.
const char* const kStatusOrder[] = {kLiveViews, kIvsb,      kIsd,       kPeopleCount, kIvsm,
                                    kPlayback,  kTalk,      kAlarmLink, kTour,        kAlarmCentre,
                                    kDynEnv,    kDiagnosis, kAnpr,      kAnprPopups};
// Holds the same entries as kGrantOrder in the same sequence, but is a table of its own: a change
// to one does not reach the other.
const char* const kDeviceOrder[] = {kLiveViews, kIvsb,   kIsd,       kPeopleCount, kIvsm,
                                    kPlayback,  kTalk,   kAlarmLink, kTour,        kAlarmCentre,
                                    kTvWall,    kDynEnv, kAnpr,      kAnprPopups,  kDiagnosis};
// Modules made by the shell that are not in its module list.
const char* const kNotListed[] = {"GXM::QQueryRecordCtrl", "GXM::QAnprCarQueryCtrl"};

// A cross-cast from QObject to the interface, which is no QObject base, hence dynamic_cast. Null,
// or a module without the interface, gives null, and the callers test for it.
IModuleComponent* ComponentOf(QObject* pModule)
{
    return dynamic_cast<IModuleComponent*>(pModule);
}

}  // namespace

// Walks one of the order tables and calls tell for each module found, on the calling thread and
// one after the other. An entry is either a marker, which stands for a group, or a class name,
// which stands for at most one module.
void QKVAClientApp::TellInOrder(const char* const* ppOrder, size_t nCount,
                                const std::function<void(IModuleComponent*)>& tell,
                                const std::function<void()>& tellPopups)
{
    for (size_t i = 0; i < nCount; ++i) {
        const char* pszWho = ppOrder[i];
        // Markers are recognised by address, not by text: a table must hold kLiveViews itself, as
        // an equal string from elsewhere would be taken for a class name.
        if (pszWho == kLiveViews) {
            for (QObject* pView : LiveViews())
                if (IModuleComponent* pComponent = ComponentOf(pView))
                    tell(pComponent);
        } else if (pszWho == kAnprPopups) {
            // An empty function is allowed for notices the popups do not get; calling it untested
            // would throw std::bad_function_call.
            if (tellPopups)
                tellPopups();
        } else if (IModuleComponent* pComponent =
                       ComponentOf(m_modules.value(QLatin1String(pszWho)).data())) {
            tell(pComponent);
        }
    }
}

// Signals and slots both belong to this object. The unique flag makes a second call add nothing,
// so a slot does not run twice for one notice.
void QKVAClientApp::ConnectNotices()
{
    // The listener's signals are emitted on the component's thread; these reach the slots
    // on the GUI thread (an automatic connection from another thread is queued as well).
    const auto unique = Qt::UniqueConnection;
    // Combining two enum values gives an int, so the cast back is needed. With the queued flag a
    // slot waits for the event loop even when the signal comes from the GUI thread itself.
    const auto queued = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    connect(this, &QKVAClientApp::sgDisconnectCms, this, &QKVAClientApp::OnDisconnectCms, unique);
    connect(this, &QKVAClientApp::sgReconnectCms, this, &QKVAClientApp::OnReconnectCms, unique);
    connect(this, &QKVAClientApp::sgLoginFailed, this, &QKVAClientApp::OnLoginFailed, unique);
    connect(this, &QKVAClientApp::sgStatusChange, this, &QKVAClientApp::OnSgStatusChange, queued);
    connect(this, &QKVAClientApp::sgStatusChangeFromPCS, this, &QKVAClientApp::OnSgStatusChangeFromPCS,
            queued);
    connect(this, &QKVAClientApp::sgGroupChange, this, &QKVAClientApp::OnSgGroupChange, queued);
    connect(this, &QKVAClientApp::sgDeviceChange, this, &QKVAClientApp::OnSgDeviceChange, queued);
    connect(this, &QKVAClientApp::sgDeviceDeleteBatch, this, &QKVAClientApp::OnSgDeviceDeleteBatch, unique);
    connect(this, &QKVAClientApp::sgGrantChange, this, &QKVAClientApp::OnSgGrantChange, queued);
    connect(this, &QKVAClientApp::sgBayBatDevStatusNotify, this, &QKVAClientApp::OnSgBayBatDevStatusNotify,
            queued);
}

// Undoes the ten connections of ConnectNotices one by one; a connection added there needs its line
// here. A queued call posted earlier can still arrive, which is one reason why the notice slots
// below test m_bModulesReleased themselves.
void QKVAClientApp::DetachModules()
{
    // No notice reaches the modules from here on.
    disconnect(this, &QKVAClientApp::sgDisconnectCms, this, &QKVAClientApp::OnDisconnectCms);
    disconnect(this, &QKVAClientApp::sgReconnectCms, this, &QKVAClientApp::OnReconnectCms);
    disconnect(this, &QKVAClientApp::sgLoginFailed, this, &QKVAClientApp::OnLoginFailed);
    disconnect(this, &QKVAClientApp::sgStatusChange, this, &QKVAClientApp::OnSgStatusChange);
    disconnect(this, &QKVAClientApp::sgStatusChangeFromPCS, this, &QKVAClientApp::OnSgStatusChangeFromPCS);
    disconnect(this, &QKVAClientApp::sgBayBatDevStatusNotify, this,
               &QKVAClientApp::OnSgBayBatDevStatusNotify);
    disconnect(this, &QKVAClientApp::sgGroupChange, this, &QKVAClientApp::OnSgGroupChange);
    disconnect(this, &QKVAClientApp::sgDeviceChange, this, &QKVAClientApp::OnSgDeviceChange);
    disconnect(this, &QKVAClientApp::sgDeviceDeleteBatch, this, &QKVAClientApp::OnSgDeviceDeleteBatch);
    disconnect(this, &QKVAClientApp::sgGrantChange, this, &QKVAClientApp::OnSgGrantChange);
    m_liveViews.clear();
    // The lock covers m_moduleList alone; m_liveViews is cleared before it is taken.
    QWriteLocker lock(&m_moduleListLock);
    m_moduleList.clear();
}

// The order of calls here becomes the order in which OnSgGroupChange tells the modules. Duplicates
// are not filtered: a module added twice would be told twice.
void QKVAClientApp::AddToModuleList(const QString& strClass, QWidget* pModule)
{
    for (const char* pszClass : kNotListed)
        if (strClass == QLatin1String(pszClass))
            return;
    QWriteLocker lock(&m_moduleListLock);
    m_moduleList.append(pModule);
}

// Moves the one listener to the device information of the current log-in. It can be called
// repeatedly: without a log-in or component, or with the component already listened to, it changes
// nothing.
void QKVAClientApp::AttachDeviceInfoNotices()
{
    auto* pLogin = m_pLogin ? dynamic_cast<CLoginOperation*>(m_pLogin->Component()) : nullptr;
    IDeviceInfoComponent* pInfo = pLogin ? pLogin->OwnDeviceInfo() : nullptr;
    if (!pInfo || pInfo == m_pNoticeInfo)
        return;
    // The listener is made once and outlives a change of component. Its connections below carry no
    // unique flag, so making them again on each call would multiply the notices.
    if (!m_pInfoListener) {
        m_pInfoListener = new QDeviceInfoListener(this);
        // The listener's notices become the application's own, on the component's thread.
        const auto direct = Qt::DirectConnection;
        // Signal to signal, so a status change takes two hops: SgnDevStatusChange emits
        // sgStatusChange directly on the component's thread, and the queued connection from
        // ConnectNotices then runs OnSgStatusChange on the GUI thread.
        connect(m_pInfoListener, &QDeviceInfoListener::SgnDevStatusChange, this,
                &QKVAClientApp::sgStatusChange, direct);
        connect(m_pInfoListener, &QDeviceInfoListener::sgnStatusChangeFromPCS, this,
                &QKVAClientApp::sgStatusChangeFromPCS, direct);
        connect(m_pInfoListener, &QDeviceInfoListener::SgnGroupChange, this, &QKVAClientApp::sgGroupChange,
                direct);
        connect(m_pInfoListener, &QDeviceInfoListener::SgnDeviceChange, this, &QKVAClientApp::sgDeviceChange,
                direct);
        connect(m_pInfoListener, &QDeviceInfoListener::SgnDeviceDeleteBatch, this,
                &QKVAClientApp::sgDeviceDeleteBatch, direct);
        connect(m_pInfoListener, &QDeviceInfoListener::SgnGrantChange, this, &QKVAClientApp::sgGrantChange,
                direct);
        connect(m_pInfoListener, &QDeviceInfoListener::sgnBayBatDevStatusNotify, this,
                &QKVAClientApp::sgBayBatDevStatusNotify, direct);
        // Handled on the component's thread: it only sets the restart flag,
        // tells the log-in and emits signals that reach us queued.
        connect(m_pInfoListener, &QDeviceInfoListener::sgnUserDelete, this, &QKVAClientApp::OnUserStateNotice,
                direct);
    }
    // The old component is left before the new one is joined, so the listener does not report for
    // two at once.
    DetachDeviceInfoNotices();
    // After a refusal m_pNoticeInfo is still null from the detach above, so the next call tries
    // again instead of returning early.
    if (pInfo->AddListener(m_pInfoListener) != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "the device information takes no listener");
        return;
    }
    m_pNoticeInfo = pInfo;
}

// Calls into the component remembered by the last attach, so it must run while that component
// still exists. The listener object is kept for the next attach; a second call does nothing.
void QKVAClientApp::DetachDeviceInfoNotices()
{
    if (m_pNoticeInfo && m_pInfoListener)
        m_pNoticeInfo->RemoveListener(m_pInfoListener);
    m_pNoticeInfo = nullptr;
}

void QKVAClientApp::ShowNotifyText(const QString& strText)
{
    if (!strText.isEmpty() && m_pServices)
        m_pServices->Notify(strText);
}

void QKVAClientApp::OnDisconnectCms()
{
    if (!m_pMainWnd || m_bModulesReleased)
        return;
    // In a requested restart the user gets no message, but the modules are disabled all the same.
    if (!IsRestartRequested())
        ShowNotifyText(tr("CMS is offline"));
    // Remembered for OnReconnectCms, which acts only after an outage handled here.
    m_bCmsOffline = true;
    TellInOrder(
        kDisconnectOrder, std::size(kDisconnectOrder), [](IModuleComponent* p) { p->Disable(); },
        [this] { m_anprPopups.ForwardDisconnect(); });
}

void QKVAClientApp::OnReconnectCms()
{
    // A return of the server without a handled outage is ignored, so the modules get no Enable
    // without an earlier Disable.
    if (!m_bCmsOffline || !m_pMainWnd || m_bModulesReleased)
        return;
    m_bCmsOffline = false;
    // The null callback becomes an empty function; this table has no popup marker that would ask
    // for it.
    TellInOrder(
        kReconnectOrder, std::size(kReconnectOrder), [](IModuleComponent* p) { p->Enable(); }, nullptr);
}

void QKVAClientApp::OnSgGrantChange()
{
    if (!m_pMainWnd || m_bModulesReleased)
        return;
    TellInOrder(
        kGrantOrder, std::size(kGrantOrder), [](IModuleComponent* p) { p->OnGrantChange(); },
        [this] { m_anprPopups.ForwardGrantChange(); });
    // Shown after the loop, when the modules have already been told of the new rights.
    ShowNotifyText(tr("User right has been changed"));
}

void QKVAClientApp::OnSgStatusChange(const QString& strId, int nNodeType, int nStatus)
{
    if (!m_pMainWnd || m_bModulesReleased)
        return;
    // Kept in a local because the modules get a bare pointer into it: the bytes must live until
    // the whole list is told, and are gone once this slot returns.
    const QByteArray id = strId.toUtf8();
    TellInOrder(
        kStatusOrder, std::size(kStatusOrder),
        [&](IModuleComponent* p) { p->OnStatusChange(id.constData(), nNodeType, nStatus); },
        [&] { m_anprPopups.ForwardStatus(strId, nNodeType, nStatus); });
}

// Status from this source goes to the ANPR module and its popups alone, not through kStatusOrder,
// and does not depend on the main window.
void QKVAClientApp::OnSgStatusChangeFromPCS(const QString& strId, int nNodeType, int nStatus)
{
    if (m_bModulesReleased)
        return;
    const QByteArray id = strId.toUtf8();
    if (IModuleComponent* pAnpr = ComponentOf(m_modules.value(QLatin1String(kAnpr)).data()))
        pAnpr->OnStatusChange(id.constData(), nNodeType, nStatus);
    m_anprPopups.ForwardStatus(strId, nNodeType, nStatus);
}

// ReopenBays is reached by its name as text, so the compiler does not notice when the method is
// renamed; the string must follow.
void QKVAClientApp::OnSgBayBatDevStatusNotify()
{
    if (m_bModulesReleased)
        return;
    // The bays shown before an outage come back.
    if (QObject* pAnpr = m_modules.value(QLatin1String(kAnpr)).data())
        CallByName(pAnpr, "ReopenBays", {});
    m_anprPopups.ForwardReopen();
}

// Of the five values the modules get just the type and the device id; the unnamed ones are dropped
// here.
void QKVAClientApp::OnSgDeviceChange(int nType, const QString&, const QString& strDeviceId, const QString&,
                                     const QString&)
{
    if (!m_pMainWnd || m_bModulesReleased)
        return;
    const QByteArray id = strDeviceId.toUtf8();
    TellInOrder(
        kDeviceOrder, std::size(kDeviceOrder),
        [&](IModuleComponent* p) { p->OnDeviceChange(id.constData(), nType); },
        [&] { m_anprPopups.ForwardDeviceChange(strDeviceId, nType); });
}

// Goes past IModuleComponent straight to the monitor pages, as DeleteDevice is a method of the
// page. Each page gets the whole text of the batch, which is not split here.
void QKVAClientApp::OnSgDeviceDeleteBatch(const QString& strDevices)
{
    if (!m_pMainWnd || m_bModulesReleased)
        return;
    const QByteArray names = strDevices.toUtf8();
    QList<QObject*> views = LiveViews();
    // A class without a module appends null, which the qobject_cast below turns into a skip, as it
    // does with any object that is no QLiveViewModule.
    for (const char* pszClass : {kIvsb, kIsd, kPeopleCount, kIvsm})
        views.append(m_modules.value(QLatin1String(pszClass)).data());
    for (QObject* pView : views)
        if (auto* pModule = qobject_cast<QLiveViewModule*>(pView))
            if (QRealMonitorCtrl* pPage = pModule->Page())
                pPage->DeleteDevice(names.constData());
}

// The one notice here that follows m_moduleList instead of an order table, so a module is reached
// by having been registered, without a name in a list.
void QKVAClientApp::OnSgGroupChange(int nType, const QString& strText)
{
    if (m_bModulesReleased)
        return;
    // Creators may append to the list meanwhile: a copy is walked, in registration order.
    QList<QPointer<QWidget>> modules;
    {
        // The lock ends with this block, before a module is called: a handler that adds a module
        // takes the write lock on the same object and would wait for ever if the read lock were
        // still held.
        QReadLocker lock(&m_moduleListLock);
        modules = m_moduleList;
    }
    // The copy holds QPointers, so a module destroyed by an earlier handler reads as null here and
    // is skipped.
    for (const QPointer<QWidget>& pModule : modules)
        if (IModuleComponent* pComponent = ComponentOf(pModule.data()))
            pComponent->OnGroupChange(nType, strText);
}

}  // namespace GXM

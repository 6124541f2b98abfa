/*
 * Runs the alarm-host page: it builds a record for the hosts selected in the tree, keeps their
 * states current from the device component, and passes operator commands on. Init stores the
 * components and registers the page as their listener, and Release takes it off again. m_hosts
 * owns the records while the board refers into them, so rows are cleared before records go. A
 * status change reads the states anew, then updates counters and board. Menu commands and, after
 * extra checks, map commands meet in HandleOperateAlarmHostCtrl, and results return through a
 * queued signal as a notice.
 */
#include "gui/modules/alarmhost/QAlarmHostCtrl.h"
#include "gui/common/QSideSplitter.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "client/components/IAlarmAnalyse.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAlarmFeed.h"
#include "gui/common/QBoardPanels.h"
#include "gui/common/QCommon.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailInfoDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailPlayDlg.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/popupvideo/LinkedCameras.h"
#include "gui/common/popupvideo/QLinkVideoPopup.h"
#include "gui/modules/alarmhost/QAlarmHostShowWnd.h"
#include "gui/modules/alarmhost/QAlarmHostTitleControlWnd.h"
#include "gui/modules/alarmhost/QAlarmInfoWnd.h"
#include "gui/modules/alarmhost/QDefenceDetailWnd.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

// The alarm-host kinds whose status notices the page takes, the hosts whose
// changes it follows, the zone alarms; a device change must name its text.
const BoardKinds kAlarmHostKinds{600, 602, 601, 81, 89, true, false};

}  // namespace

// Creates and wires the widgets; the components come later with Init.
QAlarmHostCtrl::QAlarmHostCtrl(QWidget* pParent) : QBoardPage(kAlarmHostKinds, pParent)
{
    setObjectName("QAlarmHostCtrl");
    setWindowTitle(tr("QAlarmHostCtrl"));
    resize(813, 677);
    m_pAHostTitleControlWnd = new QAlarmHostTitleControlWnd(this);
    m_pAHostTitleControlWnd->setMinimumHeight(30);
    m_pAHostShowWnd = new QAlarmHostShowWnd(this);
    m_pAHostShowWnd->setObjectName("m_pAHostShowWnd");
    m_pAHostContrWnd = new QAlarmHostControlWnd(this);
    m_pAHostAlarmWnd = new QAlarmInfoWnd(this);
    SetAlarmPane(m_pAHostAlarmWnd);
    m_pAHostAlarmWnd->setObjectName("m_pAHostAlarmWnd");
    m_pAHostAlarmWnd->setMinimumHeight(200);
    m_pAHostTreeWnd = new QAlarmHostTreeWnd(this);
    m_pAHostTreeWnd->setObjectName("m_pAHostTreeWnd");

    auto* pTitleRow = new QHBoxLayout;
    pTitleRow->addStretch(1);
    pTitleRow->addWidget(m_pAHostTitleControlWnd);
    pTitleRow->addStretch(1);
    // The bar spans its row; its own spacers keep the commands centred and the list button right.
    auto* pControlRow = new QHBoxLayout;
    pControlRow->addWidget(m_pAHostContrWnd, 1);
    LayOutBoard(pTitleRow, 0, m_pAHostShowWnd, pControlRow, m_pAHostTreeWnd);

    // Queued slots run from the event loop once the emitting code has returned, and on the page's
    // own thread whichever thread emitted.
    const auto queued = Qt::QueuedConnection;
    connect(m_pAHostTreeWnd, &QAlarmHostTreeWnd::SgnItemClickedChanged, this,
            &QAlarmHostCtrl::OnSelectTreeItemChanged);
    connect(m_pAHostTitleControlWnd, &QAlarmHostTitleControlWnd::ChangeShowListType, this,
            &QAlarmHostCtrl::ShowAlarmHostListType);
    connect(m_pAHostContrWnd, &QAlarmHostControlWnd::SgnOperAlarmHost, this,
            &QAlarmHostCtrl::OnAlarmHostOperate);
    connect(m_pAHostShowWnd, &QAlarmHostShowWnd::sgnSetItemSelectByID, this,
            &QAlarmHostCtrl::OnSetItemSelectedByID);
    connect(m_pAHostShowWnd, &QAlarmHostShowWnd::sgnRefresh, this, &QAlarmHostCtrl::OnRefreshCurrentShowView,
            queued);
    connect(m_pAHostShowWnd, &QAlarmHostShowWnd::sgnEnableBtn, this, &QAlarmHostCtrl::OnEnableBtn);
    connect(m_pAHostShowWnd, &QAlarmHostShowWnd::sgnShowNotifyMsg, this,
            &QAlarmHostCtrl::HandleShowNotifyMsg);
    // A queued signal has to copy its argument, which Qt can do for a registered type; without
    // this the results would be dropped.
    qRegisterMetaType<QSharedPointer<FModuleResult>>("QSharedPointer<FModuleResult>");
    connect(this, &QAlarmHostCtrl::sgnWSDKbackMsg, this, &QAlarmHostCtrl::DealWithWSDkMsg, queued);
    connect(m_pAHostShowWnd, &QAlarmHostShowWnd::sgnAHostControl, this, &QAlarmHostCtrl::OnOperateByRMenuCtrl,
            queued);
    connect(m_pAHostTreeWnd, &QAlarmHostTreeWnd::SgnRMenuControl, this,
            &QAlarmHostCtrl::OnOperateByRMenuCtrl);
    connect(m_pAHostShowWnd, &QAlarmHostShowWnd::sgnOpenVideo, this, &QAlarmHostCtrl::OnOpenVideoRequest);
    // Behind the form, the base panel lowest.
    new QBoardPanels(this, m_pAHostTreeWnd);
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmHostCtrl"), QStringLiteral("QAlarmHostCtrl"));
}

// The map page is known here as a plain QObject, so the connection goes by signature text, which
// is checked at run time and not when compiled: the signal, the slot and both strings must change
// together. A null page gives -1.
int QAlarmHostCtrl::SetEmapCtrl(QObject* pEmap)
{
    if (!pEmap)
        return -1;
    // A second call makes no second connection, so a command is never sent twice.
    connect(pEmap, SIGNAL(sgnAlarmHostOperate(QString, int, int, qint64, qint64)), this,
            SLOT(OnEmapAlarmHostOperate(QString, int, int, qint64, qint64)),
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    return 0;
}

void QAlarmHostCtrl::OnEmapAlarmHostOperate(QString strId, int nType, int nOperation, qint64 nFirst,
                                            qint64 nSecond)
{
    HandleEmapOperate(strId, nType, nOperation, nFirst, nSecond);
}

// The zone is remembered when its cameras did open, so HandleCameraLinkInfoChanged later follows
// the zone the popup really shows.
void QAlarmHostCtrl::OnOpenVideoRequest(QString& strZoneId)
{
    if (m_pLinkVideo && OpenLinkedCameras(*m_pLinkVideo, m_pDoor, m_pDeviceInfo, strZoneId) == 0)
        m_strLinkSource = strZoneId;
}

QAlarmHostCtrl::~QAlarmHostCtrl()
{
    // The listeners go first, so no callback meets a half-destroyed page. After an earlier Release
    // the pointers are null and nothing is unregistered twice.
    Release();
    // The board holds references into the records: it is emptied first.
    m_pAHostShowWnd->ClearAllRows();
    m_hosts.clear();
    // The tree goes while the worker it names is alive.
    delete m_pAHostTreeWnd;
    // Deleting the tree by hand also takes it off its Qt parent's child list, so the parent does
    // not delete it again.
    m_pAHostTreeWnd = nullptr;
}

// Device information, entity, alarm analysis and map page are required. Returns -1 when one is
// missing or the page has already started, 0 otherwise.
int QAlarmHostCtrl::Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity,
                         IAlarmAnalyse* pAlarm, FModuleComponent* pDoor, IRealStreamComponent* pStream,
                         IRenderComponent* pRender, IPlaybackComponent* pPlayback, IPtzComponent* pPtz,
                         IRecordAccessComponent* pRecord, IClientInitComponent* pLogin,
                         IPicAccessComponent* pPicAccess, ITalkStreamComponent* pTalk,
                         IIvsDrawComponent* pIvsDraw, QObject* pEmap, QSnapPic* pSnap, CQueryImp* pQuery,
                         IOprLogHandleComponent* pOprLog, CTreeMsgTransfer* pTreeWorker)
{
    if (!pDeviceInfo || !pEntity || !pAlarm || !pEmap) {
        WBL_LOG("AlarmHostCtrl", wbl::DPrintLog::LEVEL_ERROR,
                "not started: device information, entity, alarm analysis or map page missing");
        return -1;
    }
    // The stored pointer doubles as the started mark; Release clears it, so the page can be
    // started again after that.
    if (m_pDeviceInfo)
        return -1;  // started already: a second start would listen twice
    m_pDeviceInfo = pDeviceInfo;
    m_pEntity = pEntity;
    m_pDeviceInfo->AddListener(this);
    m_pAlarm = pAlarm;
    // A refusal is logged and the start goes on.
    if (m_pAlarm->AddListener(this) != 0)
        WBL_LOG("AlarmHostCtrl", wbl::DPrintLog::LEVEL_ERROR,
                "the alarm analysis does not take the listener");
    m_pDoor = pDoor;
    // The door component is optional: without it HandleOperateAlarmHostCtrl returns before sending
    // a command.
    if (m_pDoor) {
        m_pDoor->AddListener(this);
        // The zones' linked cameras; a second page's ask sends nothing.
        m_pDoor->RequestLinkResource();
    }
    m_pTreeWorker = TreeWorkerFor(pTreeWorker, pEntity);
    if (!m_pTreeWorker)
        WBL_LOG("AlarmHostCtrl", wbl::DPrintLog::LEVEL_ERROR, "the tree's transfer did not start");
    // The tree gets its components and the transfer before it is filled.
    m_pAHostTreeWnd->Init(pDeviceInfo, pEntity, m_pTreeWorker);
    m_pAHostTreeWnd->InitTree();
    // The log-in loaded the organisation before a transfer of the page's own listened: it is asked again.
    if (m_pOwnWorker && !AskOrganisation(pEntity))
        WBL_LOG("AlarmHostCtrl", wbl::DPrintLog::LEVEL_ERROR, "the organisation could not be asked for");
    StartPanes({pDeviceInfo, pEntity, pAlarm, pDoor, pStream, pRender, pPlayback, pPtz, pRecord, pLogin,
                pPicAccess, pTalk, pIvsDraw, pEmap, pSnap, pQuery, pOprLog, pTreeWorker});
    m_pAHostShowWnd->SetModuleComponent(m_pDoor);
    SetEmapCtrl(pEmap);
    return 0;
}

// Callbacks are stopped before the pointers they use are cleared. The pointers are then null, so
// slots still waiting in the event queue find nothing to work on and return.
int QAlarmHostCtrl::Release()
{
    // The popup is closed first, while the components are still in place.
    if (m_pLinkVideo) {
        m_pLinkVideo->CloseAll();
        m_pLinkVideo->hide();
    }
    // Link and rights changes no longer reach the window.
    m_pLinkVideo = nullptr;
    // Returns once no call of the analysis to this page runs.
    if (m_pAlarm)
        m_pAlarm->RemoveListener(this);
    // The pane is released after the analysis has stopped calling this page.
    m_pAHostAlarmWnd->Release();
    // Returns once no call of the component to this page runs.
    if (m_pDoor)
        m_pDoor->DelListener(this);
    m_pDoor = nullptr;
    m_pAHostShowWnd->SetModuleComponent(nullptr);
    if (m_pDeviceInfo)
        m_pDeviceInfo->RemoveListener(this);
    m_pDeviceInfo = nullptr;
    m_pAlarm = nullptr;
    // Shuts down the page's own transfer; one handed to Init is left running for its owner.
    if (m_pOwnWorker && m_pTreeWorker == m_pOwnWorker.get())
        m_pOwnWorker->UnInit();
    m_pEntity = nullptr;
    return 0;
}

// Empties and greys the page while the server is away. Unlike Release it keeps the components and
// listeners, so Enable can bring the page back without a new Init.
int QAlarmHostCtrl::Disable()
{
    m_pAHostShowWnd->DetailWnd()->hide();
    m_pAHostAlarmWnd->ClearAlarms();
    emit m_pAHostAlarmWnd->sgnCloseChildWnd();
    // The board refers into the records, so its rows go before ClearHosts destroys them.
    m_pAHostShowWnd->ClearAllRows();
    ClearHosts();
    // Counting the emptied map sets the title bar's figures to zero.
    UpdateAllChannelNumInfo(&m_hosts);
    m_pAHostTreeWnd->ClearTree();
    m_pAHostContrWnd->EnableOperateButtons(false);
    m_pAHostTitleControlWnd->EnableFilterButtons(false);
    // The linked cells keep their cameras and recordings until the server is back.
    if (m_pLinkVideo)
        m_pLinkVideo->CloseVideos();
    return 0;
}

// Undoes Disable, but builds no host record itself: records return through OnSelectTreeItemChanged
// or a device change.
int QAlarmHostCtrl::Enable()
{
    m_pAHostTreeWnd->InitTree();
    m_pAHostTreeWnd->OnEnable();
    m_pAHostContrWnd->EnableOperateButtons(true);
    m_pAHostTitleControlWnd->EnableFilterButtons(true);
    if (m_pLinkVideo)
        m_pLinkVideo->ReopenVideos();
    return 0;
}

// Prefers the channel's own status bits; when they cannot be read, the zone is shown on line or
// off line with its device, without arm, bypass or alarm state.
void QAlarmHostCtrl::ZoneStates(AHostDefenceInfo& zone)
{
    int nBits = 0;
    const std::string strId = zone.strChnId.toStdString();
    const bool bKnown = m_pDeviceInfo->GetChannelState(strId.c_str(), nBits) == 0;
    bool bDeviceOnline = false;
    if (!bKnown) {
        std::string strDevId;
        int nStatus = 0;
        // The chain stops at the first failed lookup and leaves false, so a zone whose device
        // cannot be found shows off line. Here status 1 alone counts as on line.
        bDeviceOnline = m_pDeviceInfo->GetDevIdByChnlId(strId, strDevId) == 0 &&
                        m_pDeviceInfo->GetDeviceState(strDevId.c_str(), nStatus) == 0 && nStatus == 1;
    }
    ZoneStatesFromBits(bKnown, nBits, bDeviceOnline, zone);
}

// The host's state is settled first, because it decides how the zones are read: under an offline
// host their own bits are not asked for.
void QAlarmHostCtrl::ApplyHostStates(AHostInfo& host)
{
    int nStatus = 0;
    const bool bRead = m_pDeviceInfo->GetDeviceState(host.strDevId.toStdString().c_str(), nStatus) == 0;
    // A failed read counts as on line, so the zones below are still asked one by one.
    HostStatesFromStatus(bRead, nStatus, host.nOnline, host.nArm);
    for (AHostDefenceInfo* pZone : host.vecDefence) {
        if (host.nOnline == AHOST_STATE_OFFLINE)
            SetZoneOffline(*pZone);
        else
            ZoneStates(*pZone);
    }
}

// Builds a complete record with its zones and states, owned by the caller. Returns null before
// Init, after Release, or when the device cannot be read.
std::unique_ptr<AHostInfo> QAlarmHostCtrl::CreateHost(const std::string& strDevId)
{
    DeviceInfo device;
    if (!m_pDeviceInfo || m_pDeviceInfo->GetDeviceInfo(strDevId.c_str(), device) != 0)
        return nullptr;
    std::unique_ptr<AHostInfo> pHost(new AHostInfo);
    pHost->strDevId = QString::fromStdString(strDevId);
    pHost->strName = QString::fromStdString(device.m_strName);
    pHost->strIp = QString::fromStdString(device.m_strAddress);
    pHost->strDevType = QString::number(device.m_nDevType);
    // One zone per alarm input of unit 0, as the organisation has them now; a zone
    // whose record cannot be read keeps empty texts and shows off line.
    const int nZones = m_pDeviceInfo->GetUnitChannelCount(strDevId.c_str(), 3, 0);
    // A count of 0 or below gives a host without zones.
    for (int i = 0; i < nZones; ++i) {
        auto* pZone = new AHostDefenceInfo;
        ChannelInfo channel;
        if (m_pDeviceInfo->GetChannelBaseInfoByUnit(strDevId.c_str(), 3, 0, i, channel) == 0) {
            pZone->strDevId = pHost->strDevId;
            pZone->strChnId = QString::fromStdString(channel.m_strId);
            pZone->strName = QString::fromStdString(channel.m_strName);
            pZone->nChnIndex = channel.m_nChannelIndex;
        }
        // The host owns the zone from here and deletes it in its destructor. A zone that could not
        // be read is added too, so its position in the list stays equal to i.
        pHost->vecDefence.push_back(pZone);
    }
    // Comes last, because the states are looked up by the ids filled in above.
    ApplyHostStates(*pHost);
    return pHost;
}

// Destroys the records and their zones, so the board must have been emptied by then.
void QAlarmHostCtrl::ClearHosts()
{
    m_hosts.clear();
}

void QAlarmHostCtrl::UpdateAllChannelNumInfo(QMapAHostInfo* pHosts)
{
    // A null map gives zeros. The result is kept in a member because the title bar is handed its
    // address, which must not be that of a local.
    m_count = pHosts ? CountHosts(*pHosts) : AHostCountInfo();
    m_pAHostTitleControlWnd->SetCountInfo(&m_count);
}

// Replaces the whole board with the hosts of the newly selected node; earlier records are dropped
// even if a host is in both selections.
void QAlarmHostCtrl::OnSelectTreeItemChanged(QVector<std::string> hostIds, QString strNodeId)
{
    // The board refers into the records: it is emptied before they go.
    m_pAHostShowWnd->ClearAllRows();
    ClearHosts();
    // Back to the full list, matching the list type 0 with which the rows are added below.
    m_pAHostTitleControlWnd->ResetShowType();
    m_strSelectedNode = strNodeId;
    // The first function makes a record from an id, the second puts the record on the board.
    BuildSelection(
        m_hosts, hostIds, [this](const std::string& strDevId) { return CreateHost(strDevId); },
        [this](AHostInfo* pHost) { m_pAHostShowWnd->AddAlarmHost(pHost, 0); });
    // Counted once after the last host, not per host.
    UpdateAllChannelNumInfo(&m_hosts);
}

// Fills the board again from the records at hand under another list type. No state is read from
// the components, and the counters stay, since they cover hidden hosts too.
void QAlarmHostCtrl::ShowAlarmHostListType(int nListType)
{
    m_pAHostShowWnd->ClearAllRows();
    for (auto& entry : m_hosts)
        m_pAHostShowWnd->AddAlarmHost(entry.second.get(), nListType);
}

// The status passed along is ignored and read afresh. Hosts outside the current selection have no
// record and are skipped.
void QAlarmHostCtrl::HandleDevStatusChange(QString strId, int)
{
    if (!m_pDeviceInfo)
        return;
    auto it = m_hosts.find(strId);
    if (it == m_hosts.end())
        return;
    // Only tests whether the status can be read: ApplyHostStates would take a failed read for an
    // online host, so on failure the record is left as it was.
    int nStatus = 0;
    if (m_pDeviceInfo->GetDeviceState(strId.toStdString().c_str(), nStatus) != 0)
        return;
    ApplyHostStates(*it->second);
    UpdateAllChannelNumInfo(&m_hosts);
    // The change concerns the whole host, so no zone index is given.
    m_pAHostShowWnd->UpdateAlarmHost(it->second.get(), -1);
}

void QAlarmHostCtrl::HandleChnStatusChange(QString strId, int)
{
    // The zone's host is found from the channel id; one that is not on the page is ignored.
    auto it = m_hosts.find(DeviceOfChannel(strId));
    if (it == m_hosts.end())
        return;
    AHostInfo& host = *it->second;
    // Ends as the position of the matching zone, or stays -1 when the host's record has no such
    // channel.
    int nLast = -1;
    for (int i = 0; i < host.vecDefence.size(); ++i) {
        AHostDefenceInfo& zone = *host.vecDefence[i];
        if (zone.strChnId != strId)
            continue;
        // A zone's bits under a host that is off line are old news (a log-in's zone query may
        // answer after the host went): it stays off line with its host.
        if (host.nOnline == AHOST_STATE_OFFLINE)
            SetZoneOffline(zone);
        else
            ZoneStates(zone);
        nLast = i;
    }
    m_pAHostShowWnd->UpdateAlarmHost(&host, nLast);
    // A zone's change can move it from one counter to another, so the figures are taken again.
    UpdateAllChannelNumInfo(&m_hosts);
}

// The records may no longer fit the changed organisation, so the page is emptied and waits for the
// next selection.
void QAlarmHostCtrl::HandleGroupChange(int, QString)
{
    m_pAHostShowWnd->ClearAllRows();
    ClearHosts();
    m_pAHostTitleControlWnd->ResetShowType();
    UpdateAllChannelNumInfo(&m_hosts);
}

void QAlarmHostCtrl::HandleDeviceChange(int nKind, QString, QString strDevId)
{
    // The helper changes m_hosts and is lent two functions, one to take a host's row off the board
    // and one to build a record.
    const DeviceChange change = ApplyDeviceChange(
        m_hosts, nKind, strDevId, [this](const QString& strId) { m_pAHostShowWnd->RemoveAlarmHost(strId); },
        [this](const std::string& strId) { return CreateHost(strId); });
    if (change == DeviceChange::None)
        return;
    // A rebuilt record needs new rows; they are drawn under the list type in use, so the
    // operator's filter stays.
    if (change == DeviceChange::Rebuilt)
        ShowAlarmHostListType(m_pAHostShowWnd->ListType());
    // Counters follow every removal, so they never show a host that is gone.
    UpdateAllChannelNumInfo(&m_hosts);
}

// 1 to 3 go to the ticked hosts, 4 shows or hides the alarm pane, and other numbers do nothing.
void QAlarmHostCtrl::OnAlarmHostOperate(int nOperation)
{
    if (nOperation >= 1 && nOperation <= 3)
        m_pAHostShowWnd->OperateCheckedHosts(nOperation);
    else if (nOperation == 4)
        OnBtnClickStretch();
}

void QAlarmHostCtrl::OnBtnClickStretch()
{
    m_pAHostAlarmWnd->setVisible(!m_pAHostAlarmWnd->isVisible());
}

void QAlarmHostCtrl::OnRefreshCurrentShowView() {}

void QAlarmHostCtrl::OnSetItemSelectedByID(QString strId)
{
    m_pAHostTreeWnd->SelectItemById(strId);
}

// The bypass command in the zone window follows the operate buttons, so both are offered or
// withheld together.
void QAlarmHostCtrl::OnEnableBtn(bool bEnable)
{
    m_pAHostContrWnd->EnableOperateButtons(bEnable);
    m_pAHostShowWnd->SetDetailBypassVisible(bEnable);
}

// The component's callback: it touches no widget and just passes the result on. Results of another
// kind, or null, are ignored, and the return is 0 either way.
int QAlarmHostCtrl::OnModuleResult(const FModuleResult* result)
{
    if (!result || result->kind != 1)
        return 0;
    // The result is copied, because the queued slot runs after this call has returned and the
    // caller's object may be gone.
    emit sgnWSDKbackMsg(QSharedPointer<FModuleResult>::create(*result));
    return 0;
}

// Menu commands carry no extra values, hence the two zeros.
void QAlarmHostCtrl::OnOperateByRMenuCtrl(QString strId, int nType, int nOperation)
{
    HandleOperateAlarmHostCtrl(strId, nType, nOperation, 0, 0);
}

// The common end of menu and map commands. Type 2 is a zone and needs the operator's right, type 1
// is a host and must be reachable; other types are dropped, as is everything before Init or after
// Release.
void QAlarmHostCtrl::HandleOperateAlarmHostCtrl(QString strId, int nType, int nOperation, int64_t nFirst,
                                                int64_t nSecond)
{
    if (!m_pDoor || !m_pDeviceInfo)
        return;
    const std::string strUtf8 = strId.toStdString();
    if (nType == 2) {
        // The names are read before the right is checked, because the refusal names the zone; an
        // unknown zone ends here without a notice.
        std::string strChannel, strDevice;
        if (m_pDeviceInfo->GetChannelAndDeviceName(strUtf8.c_str(), strChannel, strDevice) != 0)
            return;
        if (!m_pDeviceInfo->IsRight(strUtf8.c_str(), 64, 3)) {
            HandleShowNotifyMsg(
                QObject::tr("no right to bypass or not %1").arg(QString::fromStdString(strChannel)));
            return;
        }
    } else if (nType == 1) {
        int nStatus = 0;
        // 0 is off line as much as 2: a command to such a host would only time out.
        if (m_pDeviceInfo->GetDeviceState(strUtf8.c_str(), nStatus) != 0 || nStatus == 0 || nStatus == 2)
            return;
    } else {
        return;
    }
    // The component takes the two 64-bit values as their low and high halves.
    auto low = [](int64_t n) { return static_cast<int>(static_cast<uint32_t>(n & 0xffffffff)); };
    // 0x100000002 is sent as low 2 and high 1. The cast to unsigned before the shift fills with
    // zeros, so a negative value keeps its bit pattern in the two halves.
    auto high = [](int64_t n) {
        return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(n) >> 32));
    };
    // Sends the command without waiting for its outcome, which comes back through OnModuleResult.
    m_pDoor->SetAHostCmd(strUtf8.c_str(), nType, nOperation, low(nFirst), high(nFirst), low(nSecond),
                         high(nSecond));
}

// Filters a command from the map in three steps: its kind, whether the tree holds the target, and
// whether the host is already in the wanted state. What is left takes the same path as a menu
// command, with its checks of rights and reachability.
void QAlarmHostCtrl::HandleEmapOperate(QString strId, int nType, int nOperation, int64_t nFirst,
                                       int64_t nSecond)
{
    // The page is outside content: only a host's arm, disarm and clear, or a zone's bypass.
    const bool bHost = nType == 1 && (nOperation == 1 || nOperation == 2 || nOperation == 6);
    // Operation 3 counts for a zone and not for a host, so the type has to be tested along with
    // it.
    const bool bZone = nType == 2 && nOperation == 3;
    if (!bHost && !bZone) {
        WBL_LOG("AlarmHostCtrl", wbl::DPrintLog::LEVEL_ERROR, "map command dropped: type %d, operation %d",
                nType, nOperation);
        return;
    }
    // Nor a host or zone the operator's tree does not hold.
    if (!(bHost ? m_pAHostTreeWnd->HoldsHost(strId) : m_pAHostTreeWnd->HoldsZone(strId))) {
        WBL_LOG("AlarmHostCtrl", wbl::DPrintLog::LEVEL_ERROR, "map command dropped: %s is no known %s",
                strId.toUtf8().constData(), bHost ? "alarm host" : "zone");
        return;
    }
    // Zones skip this step.
    if (nType == 1 && m_pDeviceInfo) {
        const std::string strUtf8 = strId.toStdString();
        int nStatus = 0;
        DeviceInfo device;
        // If either read fails, no notice can be given and the command goes on to the common path.
        if (m_pDeviceInfo->GetDeviceState(strUtf8.c_str(), nStatus) == 0 &&
            m_pDeviceInfo->GetDeviceInfo(strUtf8.c_str(), device) == 0) {
            const QString strName = QString::fromStdString(device.m_strName);
            // Status 8 is armed and 16 disarmed, so arming at 8 or disarming at 16 ends in a
            // notice. Arming at 16 goes through, and operation 6 is not held back by either.
            if (nStatus == 8 && nOperation == 1) {
                HandleShowNotifyMsg(strName + QObject::tr(" already Arm!"));
                return;
            }
            if (nStatus == 16 && nOperation == 2) {
                HandleShowNotifyMsg(strName + QObject::tr(" already DisArm!"));
                return;
            }
        }
    }
    HandleOperateAlarmHostCtrl(strId, nType, nOperation, nFirst, nSecond);
}

// Runs from the event loop and turns a command's result into a notice naming the target, the
// operation and the outcome.
void QAlarmHostCtrl::DealWithWSDkMsg(QSharedPointer<FModuleResult> result)
{
    // The result may have been queued before Release cleared the component.
    if (!result || !m_pDeviceInfo)
        return;
    // strnlen stops at the array's size, so an id that fills the array without a closing zero is
    // not read past its end.
    const std::string strId(result->channelId, strnlen(result->channelId, sizeof result->channelId));
    QString strKind;
    QString strName;
    // A '$' in the id marks a channel; without one the id is taken for a device. If the name
    // cannot be read, no notice is shown.
    if (strId.find('$') != std::string::npos) {
        std::string strChannel, strDevice;
        if (m_pDeviceInfo->GetChannelAndDeviceName(strId.c_str(), strChannel, strDevice) != 0)
            return;
        strKind = QObject::tr("channel");
        strName = QString::fromStdString(strChannel);
    } else {
        DeviceInfo device;
        if (m_pDeviceInfo->GetDeviceInfo(strId.c_str(), device) != 0)
            return;
        strKind = QObject::tr("device");
        strName = QString::fromStdString(device.m_strName);
    }
    // 0 is success; another number is put into words and follows "failed".
    const QString strResult = result->result == 0 ? QObject::tr("sucess")
                                                  : QCoreApplication::translate("QAlarmHostCtrl", "failed") +
                                                        QCommon::CovertErrorNameByType(result->result);
    QString strOperation;
    // The same operation numbers as in HandleEmapOperate: 1 arms, 2 disarms, 6 clears.
    switch (result->command) {
        case 1:
            strOperation = QObject::tr("Ahost enable");
            break;
        case 2:
            strOperation = QObject::tr("Ahost disable");
            break;
        case 6:
            strOperation = QObject::tr("Ahost cancelalarm");
            break;
        default:
            break;
    }
    // Passing the four texts in one arg call fills the places in a single step, so a "%1" inside a
    // device's name stays as it is.
    HandleShowNotifyMsg(QObject::tr("operate %1: %2, %3 %4").arg(strKind, strName, strOperation, strResult));
}

void QAlarmHostCtrl::HandleCameraLinkInfoChanged(QString strId)
{
    // An open zone window whose zone's links changed (or all links, for an empty id) is filled again.
    QString strShown;
    // A different zone's change leaves the open window alone: with zone A shown, an id of A or an
    // empty id refills it, and an id of B does not.
    if (m_pAHostShowWnd->GetDetailDefenceId(strShown) == 0 && (strId.isEmpty() || strId == strShown)) {
        for (const auto& entry : m_hosts) {
            const AHostInfo& host = *entry.second;
            for (const AHostDefenceInfo* pZone : host.vecDefence)
                if (pZone->strChnId == strShown) {
                    m_pAHostShowWnd->RefreshDetailWnd(pZone, host.strIp, host.strDevType);
                    break;
                }
        }
    }
    // The popup is followed whether or not a zone window is open, by the zone stored in
    // OnOpenVideoRequest.
    if (m_pLinkVideo)
        HandleShowNotifyMsg(FollowLinkChange(*m_pLinkVideo, m_pDoor, m_pDeviceInfo, m_strLinkSource, strId));
}

}  // namespace GXM

/*
 * Keeps the records of the controllers selected in the tree and shows their doors on a board with
 * counters and filters. A selection empties the board, drops the old records and builds new ones;
 * later state notices update those records in place, then the board and the counters. The board
 * holds plain pointers into m_devices, so its rows have to go before the records do. Commands from
 * the tree, the board's door window and the e-map meet in HandleOperateDoorCtrl. Their answers
 * arrive in OnModuleResult on the component's worker and return to the page through queued
 * signals.
 */
#include "gui/modules/door/QDoorCtrl.h"
#include "gui/common/QSideSplitter.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <cstring>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/msg/AlarmQueryMsg.h"
#include "Src/msg/AlarmReportMsg.h"
#include "client/components/IAlarmAnalyse.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAlarmFeed.h"
#include "gui/common/QBoardPanels.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailInfoDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailPlayDlg.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/popupvideo/LinkedCameras.h"
#include "gui/common/popupvideo/QLinkVideoPopup.h"
#include "gui/modules/door/QDoorChannelDetailWnd.h"
#include "gui/modules/door/QDoorFilterControlWnd.h"
#include "gui/modules/door/QDoorStatusShowWnd.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {
// The door control right and the door unit type the right check names.
constexpr int32_t kDoorRight = 256;
constexpr int kDoorUnitType = 7;

// The door-controller kinds whose status notices the page takes, the controllers
// whose changes it follows, the door alarms; the record settings reach the alarm pane.
const BoardKinds kDoorKinds{700, 702, 701, 40, 70, false, true};
}  // namespace

QDoorCtrl::QDoorCtrl(QWidget* pParent) : QBoardPage(kDoorKinds, pParent)
{
    // A queued signal keeps a copy of its arguments in an event, which Qt can do only for a type
    // its meta-type system knows.
    qRegisterMetaType<DoorCmdResult>("GXM::DoorCmdResult");
    setObjectName("QDoorCtrl");
    setWindowTitle(tr("QDoorCtrl"));
    resize(1021, 728);
    m_pFilterWnd = new QDoorFilterControlWnd(this);
    m_pFilterWnd->setObjectName("m_doorCtrlTitleWnd");
    m_pFilterWnd->setMinimumHeight(30);
    m_pShowWnd = new QDoorStatusShowWnd(this);
    m_pShowWnd->setObjectName("m_doorCtrlShowWnd");
    m_btnShowAlarmList = new QPushButton(tr("showList"), this);
    m_btnShowAlarmList->setObjectName("m_btnShowAlarmList");
    m_btnShowAlarmList->hide();
    m_pAlarmWnd = new QDoorAlarmInfoWnd(this);
    SetAlarmPane(m_pAlarmWnd);
    m_pAlarmWnd->setObjectName("m_doorCtrlAlarmWnd");
    m_pAlarmWnd->setMinimumHeight(200);
    m_pTreeWnd = new QDoorTreeWnd(this);
    m_pTreeWnd->setObjectName("m_doorCtrlTreeWnd");

    auto* pTitleRow = new QHBoxLayout;
    pTitleRow->addSpacing(13);
    pTitleRow->addWidget(m_pFilterWnd, 1);
    pTitleRow->addSpacing(13);
    auto* pButtonRow = new QHBoxLayout;
    pButtonRow->addStretch(1);
    pButtonRow->addWidget(m_btnShowAlarmList);
    LayOutBoard(pTitleRow, 7, m_pShowWnd, pButtonRow, m_pTreeWnd);

    // Command and card answers are emitted on the door component's worker. Queued delivery runs
    // their slots in the thread of the receiving widget; a direct connection would touch widgets
    // from the worker.
    const auto queued = Qt::QueuedConnection;
    connect(this, &QDoorCtrl::sgnWSDKbackMsg, this, &QDoorCtrl::DealWithWSDkMsg, queued);
    connect(m_pFilterWnd, &QDoorFilterControlWnd::SgnClickFilterBtn, this, &QDoorCtrl::OnFilterDoorState);
    connect(m_pTreeWnd, &QDoorTreeWnd::SgnItemClickedChanged, this, &QDoorCtrl::OnTreeItemClickChange);
    connect(m_pTreeWnd, &QDoorTreeWnd::SgnOprRMenuOpenDoor, this, &QDoorCtrl::HandleOperateDoorCtrl);
    connect(m_pTreeWnd, &QDoorTreeWnd::sgnShowNotice, this, &QDoorCtrl::HandleShowNotifyMsg);
    connect(m_pShowWnd, &QDoorStatusShowWnd::sgnSetDoorCmdMsg, this, &QDoorCtrl::HandleOperateDoorCtrl);
    connect(m_btnShowAlarmList, &QPushButton::clicked, this, &QDoorCtrl::OnBtnClickStretch);
    connect(m_pAlarmWnd, &QDoorAlarmInfoWnd::SgnClicedShowDoorAlarmInfo, this, &QDoorCtrl::OnBtnClickStretch);
    connect(m_pAlarmWnd, &QDoorAlarmInfoWnd::SgnQueryCardInfo, this, &QDoorCtrl::OnHandleQueryCardInfo);
    connect(this, &QDoorCtrl::sgnQueryCardResult, m_pAlarmWnd, &QDoorAlarmInfoWnd::HandleQueryCardResult,
            queued);
    connect(m_pShowWnd, &QDoorStatusShowWnd::sgnOpenVideo, this, &QDoorCtrl::OnOpenVideoRequest);
    setObjectName("QCoorCtrl");
    // Behind the form, the base panel lowest.
    m_pPanels = new QBoardPanels(this, m_pTreeWnd);
    connect(m_pShowWnd, &QDoorStatusShowWnd::sgnRefresh, this, &QDoorCtrl::OnRefreshCurrentShowView, queued);
    LoadModuleStyleSheet(this, QStringLiteral("QDoorCtrl"), QStringLiteral("QDoorCtrl"));
    m_btnShowAlarmList->hide();
}

void QDoorCtrl::OnBtnClickOpenLock()
{
    m_pShowWnd->OpenCheckedDoors(3);
}

void QDoorCtrl::OnRefreshCurrentShowView() {}

// Returns -1 while there is no linked-video window. The device information handed on is the one
// Init stored, so the call belongs after Init.
int QDoorCtrl::SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender)
{
    return m_pLinkVideo ? m_pLinkVideo->SetVideoComponents(pStream, pRender, m_pDeviceInfo) : -1;
}

// The e-map is known here only as a QObject, so its signal and the slot are found by their text at
// run time. The compiler does not notice a renamed slot or a changed parameter type; the two
// signatures have to be kept equal by hand. UniqueConnection works with this form because the slot
// is a named member.
int QDoorCtrl::SetEmapCtrl(QObject* pEmap)
{
    if (!pEmap)
        return -1;
    // A second call makes no second connection, so a command is never sent twice.
    connect(pEmap, SIGNAL(sgnDoorOperate(QString, int, qint64, qint64)), this,
            SLOT(OnEmapDoorOperate(QString, int, qint64, qint64)),
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    return 0;
}

// A command that passes still goes through the on-line and right checks of HandleOperateDoorCtrl.
// So 5 goes on to those checks, while 6 is logged and ends here.
void QDoorCtrl::OnEmapDoorOperate(QString strId, int nCmd, qint64 nStart, qint64 nEnd)
{
    // The page is outside content: it may open a door, nothing else.
    if (nCmd != 5) {
        WBL_LOG("DoorCtrl", wbl::DPrintLog::LEVEL_ERROR, "map door command dropped: %d", nCmd);
        return;
    }
    HandleOperateDoorCtrl(strId, nCmd, nStart, nEnd);
}

void QDoorCtrl::OnGetAllUnHandleAlarmInfo(QString strChannelId, std::vector<DoorAlarmInfo>* pAlarms)
{
    m_pAlarmWnd->GetAllUnHandleAlarmInfo(strChannelId, pAlarms);
}

void QDoorCtrl::OnOpenVideoRequest(QString& strChannelId)
{
    if (m_pLinkVideo)
        OpenLinkedCameras(*m_pLinkVideo, m_pDoor, m_pDeviceInfo, strChannelId);
}

QDoorCtrl::~QDoorCtrl()
{
    // Taking the page off its components comes first, so none of them calls into it while the
    // board, the records and the tree are taken apart below.
    Release();
    // The board holds references into the records: it is emptied first.
    m_pShowWnd->ClearAllRows();
    ClearDoorDevices();
    // The tree goes while the worker it names is alive.
    delete m_pTreeWnd;
    m_pTreeWnd = nullptr;
}

int QDoorCtrl::Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity, IAlarmAnalyse* pAlarm,
                    FModuleComponent* pDoor, IRealStreamComponent* pStream, IRenderComponent* pRender,
                    IPlaybackComponent* pPlayback, IPtzComponent* pPtz, IRecordAccessComponent* pRecord,
                    IClientInitComponent* pLogin, IPicAccessComponent* pPicAccess,
                    ITalkStreamComponent* pTalk, IIvsDrawComponent* pIvsDraw, QObject* pEmap, QSnapPic* pSnap,
                    CQueryImp* pQuery, IOprLogHandleComponent* pOprLog, CTreeMsgTransfer* pTreeWorker, int)
{
    if (!pDeviceInfo || !pEntity || !pAlarm)
        return -1;
    // The tree needs a worker over the entity: without one nothing is registered.
    m_pTreeWorker = TreeWorkerFor(pTreeWorker, pEntity);
    // This test stands ahead of the first AddListener and the first stored component, so a failed
    // Init leaves no registration behind to undo.
    if (!m_pTreeWorker)
        return -1;
    m_pDeviceInfo = pDeviceInfo;
    m_pEntity = pEntity;
    // State notices may come from here on. They find no record in m_devices and change nothing
    // until a selection has been built.
    m_pDeviceInfo->AddListener(this);
    m_pAlarm = pAlarm;
    m_pAlarm->AddListener(this);
    m_pTreeWnd->Init(pDeviceInfo, pEntity, m_pTreeWorker);
    m_pTreeWnd->InitTree();
    m_pDoor = pDoor;
    if (m_pDoor) {
        // Removed before it is added, so that a repeated Init with the same component does not
        // leave the page registered twice.
        m_pDoor->DelListener(this);
        m_pDoor->AddListener(this);
        // The doors' linked cameras; a second page's ask sends nothing.
        m_pDoor->RequestLinkResource();
    }
    // The panes receive the caller's tree worker as it was given, which may be null, and not the
    // one chosen above for the tree.
    StartPanes({pDeviceInfo, pEntity, pAlarm, pDoor, pStream, pRender, pPlayback, pPtz, pRecord, pLogin,
                pPicAccess, pTalk, pIvsDraw, pEmap, pSnap, pQuery, pOprLog, pTreeWorker});
    m_pShowWnd->SetDoorComponent(m_pDoor);
    if (pEmap)
        SetEmapCtrl(pEmap);
    // The log-in loaded the organisation before a worker of the page's own listened: it is asked again.
    if (m_pOwnWorker)
        AskOrganisation(pEntity);
    return 0;
}

// Runs again from the destructor, possibly after an earlier call. Each component pointer is
// tested, used and then set to null, so a second pass removes no listener twice. The linked videos
// are closed first, while the components are still in place.
int QDoorCtrl::Release()
{
    if (m_pLinkVideo) {
        m_pLinkVideo->CloseAll();
        m_pLinkVideo->hide();
    }
    // Each removal returns once no call of that component to this page runs.
    if (m_pAlarm)
        m_pAlarm->RemoveListener(this);
    m_pAlarm = nullptr;
    m_pAlarmWnd->Release();
    // Each removal returns once no call of that component to this page runs.
    if (m_pDoor)
        m_pDoor->DelListener(this);
    m_pDoor = nullptr;
    // The board passes the null on to its door window, which was given the component by the same
    // route in Init.
    m_pShowWnd->SetDoorComponent(nullptr);
    if (m_pDeviceInfo)
        m_pDeviceInfo->RemoveListener(this);
    m_pDeviceInfo = nullptr;
    if (m_pEntity) {
        // The tree is shut down before the page's own worker, because the tree was started with
        // that worker. A worker supplied by the caller is left running; it is not the page's to
        // stop.
        m_pTreeWnd->UnInitTree();
        if (m_pOwnWorker)
            m_pOwnWorker->UnInit();
    }
    m_pEntity = nullptr;
    return 0;
}

// Empties and locks the page but leaves the listeners and component pointers as they are, so
// Enable can resume without a new Init. The rows go before the records they point to.
int QDoorCtrl::Disable()
{
    m_pShowWnd->ClearAllRows();
    m_pShowWnd->HideDetailWnd();
    ClearDoorDevices();
    m_pFilterWnd->ResetShowType();
    // The map is already empty here, so this sets the counters to those of no controllers.
    m_pFilterWnd->UpdateCountInfo(m_devices);
    m_pFilterWnd->EnableFilterButtons(false);
    m_pAlarmWnd->ClearAlarms();
    m_pAlarmWnd->EnableAlarmList(false);
    m_pTreeWnd->ClearTree();
    m_btnShowAlarmList->setEnabled(false);
    // The linked cells keep their cameras and recordings until the server is back.
    m_pLinkVideo->CloseVideos();
    return 0;
}

// Starts the tree again and unlocks the controls. Nothing is put on the board here: Disable
// dropped the records, and they come back when the tree reports a selection.
int QDoorCtrl::Enable()
{
    m_pTreeWnd->InitTree();
    m_pAlarmWnd->EnableAlarmList(true);
    m_btnShowAlarmList->setEnabled(true);
    m_pFilterWnd->EnableFilterButtons(true);
    m_pLinkVideo->ReopenVideos();
    return 0;
}

// Reads the door's state bits now instead of taking them from a record, so it also works for a
// door that is not on the board. Without device information, or when the read fails, bRead is
// false and DoorStatesFromBits settles the three results from that.
void QDoorCtrl::GetDoorState(const QString& strChnId, int& nOnline, int& nDoor, int& nAlarm)
{
    int nBits = 0;
    const bool bRead =
        m_pDeviceInfo && m_pDeviceInfo->GetChannelState(strChnId.toStdString().c_str(), nBits) == 0;
    DoorStatesFromBits(bRead, nBits, nOnline, nDoor, nAlarm);
}

// Writes into the existing record instead of replacing it, so the pointers the board holds to the
// controller and its doors stay valid.
bool QDoorCtrl::ApplyDeviceStates(DoorDevInfo& device)
{
    int nStatus = 0;
    if (!m_pDeviceInfo || m_pDeviceInfo->GetDeviceState(device.strDevId.toStdString().c_str(), nStatus) != 0)
        return false;
    // 0 is off line as much as 2.
    device.nOnline = nStatus != 0 && nStatus != 2 ? DOOR_ONLINE : DOOR_OFFLINE;
    for (DoorChnInfo* pDoor : device.vecDoors) {
        if (device.nOnline == DOOR_ONLINE) {
            GetDoorState(pDoor->strChnId, pDoor->nOnline, pDoor->nDoor, pDoor->nAlarm);
        } else {
            // The doors of an off-line controller are not read. They are set to closed without
            // alarm, so an earlier open or alarm state does not stay in the record and its
            // counters.
            pDoor->nOnline = DOOR_OFFLINE;
            pDoor->nDoor = DOOR_CLOSED;
            pDoor->nAlarm = 0;
        }
    }
    return true;
}

// Reads a controller and its doors into a new record owned by the caller, or returns null when the
// controller itself cannot be read. It does not touch the board or m_devices; the callers'
// callbacks hand it to the code that stores it.
std::unique_ptr<DoorDevInfo> QDoorCtrl::CreateDoorDevInfo(const std::string& strDevId)
{
    DeviceInfo record;
    if (!m_pDeviceInfo || m_pDeviceInfo->GetDeviceInfo(strDevId.c_str(), record) != 0)
        return nullptr;
    std::unique_ptr<DoorDevInfo> pDevice(new DoorDevInfo);
    pDevice->strDevId = QString::fromStdString(strDevId);
    pDevice->strName = QString::fromStdString(record.m_strName);
    pDevice->strIp = QString::fromStdString(record.m_strAddress);
    int nStatus = 0;
    // Only a controller that reads as on line is: one whose status cannot be read is not.
    pDevice->nOnline = m_pDeviceInfo->GetDeviceState(strDevId.c_str(), nStatus) == 0 && nStatus == 1
                           ? DOOR_ONLINE
                           : DOOR_OFFLINE;
    // The doors of unit 0 as the organisation has them now; one that cannot be read is left out.
    const int nDoors = m_pDeviceInfo->GetUnitChannelCount(strDevId.c_str(), kDoorUnitType, 0);
    // Here i is the position within the unit, while nChnIndex comes from the channel's own data. A
    // skipped door moves the later ones up: with 4 doors and i = 1 unreadable, vecDoors holds 3,
    // and its position 1 is the door read at i = 2. The position in vecDoors must therefore not be
    // used as the door's number.
    for (int i = 0; i < nDoors; ++i) {
        ChannelInfo channel;
        if (m_pDeviceInfo->GetChannelBaseInfoByUnit(strDevId.c_str(), kDoorUnitType, 0, i, channel) != 0)
            continue;
        auto* pDoor = new DoorChnInfo;
        pDoor->strChnId = QString::fromStdString(channel.m_strId);
        // The board uses this id to get from a door back to its controller.
        pDoor->strDevId = pDevice->strDevId;
        pDoor->strName = QString::fromStdString(channel.m_strName);
        pDoor->nChnIndex = channel.m_nChannelIndex;
        pDoor->nOnline = DOOR_OFFLINE;
        // This value stays when the controller is off line, as GetDoorState is then not called.
        pDoor->nDoor = DOOR_NOT_READ;
        if (pDevice->nOnline == DOOR_ONLINE)
            GetDoorState(pDoor->strChnId, pDoor->nOnline, pDoor->nDoor, pDoor->nAlarm);
        pDevice->vecDoors.push_back(pDoor);
    }
    return pDevice;
}

// Destroys the records, so the board must have been emptied before. The callers in this class do
// that with ClearAllRows; otherwise its rows would keep pointers to freed controllers.
void QDoorCtrl::ClearDoorDevices()
{
    m_devices.clear();
    m_strSelectedNode.clear();
}

// Puts the present records on the board anew without reading any state. The filter travels with
// each AddDoorDevice call, and a controller that IsDoorDeviceShown rejects for it gets no rows.
void QDoorCtrl::RebuildBoard(int nFilter)
{
    m_pShowWnd->ClearAllRows();
    for (auto& entry : m_devices)
        m_pShowWnd->AddDoorDevice(entry.second.get(), nFilter);
}

void QDoorCtrl::OnTreeItemClickChange(QVector<std::string> deviceIds, QString strNodeId)
{
    // The board refers into the records: it is emptied before they go.
    m_pShowWnd->ClearAllRows();
    ClearDoorDevices();
    m_strSelectedNode = strNodeId;
    // An empty selection also puts the filter back and clears the counters. A selection with
    // controllers keeps the filter the board has, as the callback below passes on FilterType.
    if (deviceIds.isEmpty()) {
        m_pFilterWnd->ResetShowType();
        m_pFilterWnd->SetCountInfo(DoorCountInfo());
        return;
    }
    // The first callback reads a controller's record, the second places a finished one on the
    // board. The counters are set once afterwards, from the whole map.
    BuildSelection(
        m_devices, deviceIds, [this](const std::string& strDevId) { return CreateDoorDevInfo(strDevId); },
        [this](DoorDevInfo* pDevice) { m_pShowWnd->AddDoorDevice(pDevice, m_pShowWnd->FilterType()); });
    m_pFilterWnd->UpdateCountInfo(m_devices);
}

// Only the rows change. The records and the counters stay, as the counters cover the whole
// selection and not just what the filter shows.
void QDoorCtrl::OnFilterDoorState(int nFilter)
{
    RebuildBoard(nFilter);
}

// The status carried by the notice is ignored and the state is read again, so a late or repeated
// notice still ends at the controller's present state. A controller outside the selection is
// passed over.
void QDoorCtrl::HandleDevStatusChange(QString strId, int)
{
    auto it = m_devices.find(strId);
    // A status that cannot be read changes nothing.
    if (it == m_devices.end() || !ApplyDeviceStates(*it->second))
        return;
    m_pFilterWnd->UpdateCountInfo(m_devices);
    m_pShowWnd->UpdateDoorDevice(it->second.get());
}

// The id names a door, so its controller's id is derived from it first to find the record. Only
// the matching door is read again. Unlike in HandleDevStatusChange, a failed read is not skipped:
// the door takes the values DoorStatesFromBits gives for an unread state.
void QDoorCtrl::HandleChnStatusChange(QString strId, int)
{
    auto it = m_devices.find(DeviceOfChannel(strId));
    if (it == m_devices.end())
        return;
    for (DoorChnInfo* pDoor : it->second->vecDoors)
        if (pDoor->strChnId == strId)
            GetDoorState(strId, pDoor->nOnline, pDoor->nDoor, pDoor->nAlarm);
    m_pShowWnd->UpdateDoorDevice(it->second.get());
    m_pFilterWnd->UpdateCountInfo(m_devices);
}

// Drops the whole selection whatever the kind of change. The door window is hidden as well, since
// the record of the door it shows is deleted here.
void QDoorCtrl::HandleGroupChange(int, QString)
{
    m_pShowWnd->ClearAllRows();
    m_pShowWnd->HideDetailWnd();
    ClearDoorDevices();
    m_pFilterWnd->ResetShowType();
    m_pFilterWnd->SetCountInfo(DoorCountInfo());
}

// ApplyDeviceChange updates the map and reports what it did. None leaves board and counters alone,
// Rebuilt fills the board again so that its rows point to the present records, and another result
// needs only new counters.
void QDoorCtrl::HandleDeviceChange(int nKind, QString, QString strDevId)
{
    const DeviceChange change = ApplyDeviceChange(
        m_devices, nKind, strDevId, [this](const QString& strId) { m_pShowWnd->RemoveDoorDevice(strId); },
        [this](const std::string& strId) { return CreateDoorDevInfo(strId); });
    if (change == DeviceChange::None)
        return;
    if (change == DeviceChange::Rebuilt)
        RebuildBoard(m_pShowWnd->FilterType());
    // The counters follow every removal, so they never count a controller that is gone.
    m_pFilterWnd->UpdateCountInfo(m_devices);
}

// The checks run from cheap to final: components present, door on line, operator's right, command
// sent. Without the components it returns silently; the other refusals show a notice. A command
// that was sent shows nothing yet, because its answer comes later through OnModuleResult.
void QDoorCtrl::HandleOperateDoorCtrl(QString strId, int nCmd, int64_t nStart, int64_t nEnd)
{
    if (!m_pDoor || !m_pDeviceInfo)
        return;
    int nOnline = 0, nDoor = 0, nAlarm = 0;
    // The state is read afresh because the command may come from the map for a door that has no
    // record in m_devices.
    GetDoorState(strId, nOnline, nDoor, nAlarm);
    if (nOnline != DOOR_ONLINE) {
        HandleShowNotifyMsg(QObject::tr("Channel offline."));
        return;
    }
    const std::string strUtf8 = strId.toStdString();
    if (!m_pDeviceInfo->IsRight(strUtf8.c_str(), kDoorRight, kDoorUnitType)) {
        std::string strChannel, strDevice;
        // The result is not checked: if the name cannot be read, the notice still appears, only
        // without a proper name.
        m_pDeviceInfo->GetChannelAndDeviceName(strUtf8.c_str(), strChannel, strDevice);
        HandleShowNotifyMsg(QObject::tr("No right control%1").arg(QString::fromStdString(strChannel)));
        return;
    }
    // A command the component could not send is told, not dropped, by the door's name: the
    // operator would otherwise wait for an answer that never comes.
    if (m_pDoor->SetDoorCmd(strUtf8.c_str(), nCmd, nStart, nEnd, this) < 0) {
        std::string strChannel, strDevice;
        m_pDeviceInfo->GetChannelAndDeviceName(strUtf8.c_str(), strChannel, strDevice);
        HandleShowNotifyMsg(QObject::tr("operate door: %1, %2")
                                .arg(QString::fromStdString(strChannel),
                                     QObject::tr("failed") + tr(": the door server is not connected.")));
    }
}

// Runs on the component's worker, so it touches no widget and no record. It copies what it needs
// out of the result and emits it; the slots run later, when the result may no longer exist. Kind 3
// is a card answer and kind 0 a command answer; a null result or another kind is ignored with 0.
int QDoorCtrl::OnModuleResult(const FModuleResult* result)
{
    if (result && result->kind == 3) {
        // The fields are fixed-size arrays. strnlen stops at the array's end, so a field filled to
        // its last byte without a terminating zero is not read past its size.
        auto field = [](const char* pszText, size_t nSize) {
            return QString::fromUtf8(pszText, static_cast<int>(strnlen(pszText, nSize)));
        };
        DoorCardResult card;
        card.nResult = result->result;
        card.strCardId = field(result->queriedId, sizeof result->queriedId);
        card.strName = field(result->holderName, sizeof result->holderName);
        card.strMobile = field(result->mobile, sizeof result->mobile);
        card.strPhone = field(result->phone, sizeof result->phone);
        emit sgnQueryCardResult(card);
        return 0;
    }
    if (!result || result->kind != 0)
        return 0;
    DoorCmdResult copy;
    copy.nResult = result->result;
    copy.strChannelId = QString::fromUtf8(
        result->channelId, static_cast<int>(strnlen(result->channelId, sizeof result->channelId)));
    emit sgnWSDKbackMsg(copy);
    return 0;
}

void QDoorCtrl::DealWithWSDkMsg(DoorCmdResult result)
{
    // An answer still queued when Release ran arrives after the device information was set to
    // null. It is dropped here.
    if (!m_pDeviceInfo)
        return;
    std::string strChannel, strDevice;
    if (m_pDeviceInfo->GetChannelAndDeviceName(result.strChannelId.toStdString().c_str(), strChannel,
                                               strDevice) != 0)
        return;
    // A refusal carries its reason after "failed", as the alarm-host page's results do.
    const QString strResult = result.nResult == 0
                                  ? QObject::tr("sucess")
                                  : QObject::tr("failed") + QCommon::CovertErrorNameByType(result.nResult);
    const QString strText =
        QObject::tr("operate door: %1, %2").arg(QString::fromStdString(strChannel), strResult);
    WBL_LOG("DoorCtrl", wbl::DPrintLog::LEVEL_INFO, "[UI-F] show operate door info:%s",
            strText.toUtf8().constData());
    HandleShowNotifyMsg(strText);
}

// An empty card number is not sent. The answer comes back as kind 3 in OnModuleResult and goes on
// to the alarm pane. The UTF-8 buffer lives only until the call returns.
void QDoorCtrl::OnHandleQueryCardInfo(QString strCardId)
{
    if (m_pDoor && !strCardId.isEmpty())
        m_pDoor->QueryCardInfo(strCardId.toUtf8().constData(), this);
}

void QDoorCtrl::HandleCameraLinkInfoChanged(QString strId)
{
    // An open door window whose door's links changed (or all links, for an empty id) is filled again.
    QString strShown;
    // With door "A" in the window, a change for "B" ends here, while "A" or an empty id goes on. A
    // hidden window gives -1, so nothing is filled then.
    if (m_pShowWnd->GetDetailDoorId(strShown) != 0 || (!strId.isEmpty() && strId != strShown))
        return;
    // The window keeps only the door's id, so the present record is looked up by it. If the door
    // is no longer in the selection, the window stays as it is.
    for (const auto& entry : m_devices)
        for (const DoorChnInfo* pDoor : entry.second->vecDoors)
            if (pDoor->strChnId == strShown) {
                m_pShowWnd->RefreshDetailWnd(pDoor);
                return;
            }
}

// Both the button and the alarm pane's own signal lead here. The button takes the opposite state
// of the pane, so after a click one of them is there to bring the other back.
void QDoorCtrl::OnBtnClickStretch()
{
    const bool bShown = m_pAlarmWnd->isVisible();
    m_pAlarmWnd->setVisible(!bShown);
    m_btnShowAlarmList->setVisible(bShown);
}

}  // namespace GXM

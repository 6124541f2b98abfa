#include "gui/modules/alarmcentre/QAlarmManageCtrl.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>
#include <map>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/msg/AlarmQueryMsg.h"
#include "Src/msg/AlarmReportMsg.h"
#include "client/components/AlarmLinkInfo.h"
#include "client/components/IAlarmAnalyse.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/alarmdetail/AlarmDetailVideoPanes.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailPlayDlg.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/query/QQueryAlarmCtrl.h"
#include "gui/modules/alarmcentre/QAlarmIntake.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmQueryDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageBayPicShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageBtnControlDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageDetailInfoDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageSystemEventDlg.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/str/DStr.h"

namespace GXM {

namespace {
// The state of a received code; -1 for a code that no state sends.
int StateOfMask(int64_t nMask)
{
    return nMask >= 1 && nMask < (int64_t(1) << (Alarm_DealWith_UnProcessed + 1))
               ? CodeToDealWithState(int(nMask))
               : -1;
}

// The intelligent-video alarms that come with a picture.
bool HasIvsPicture(int nType)
{
    return (nType >= 300 && nType <= 320) || nType == 326 || (nType >= 574 && nType <= 579) ||
           (nType >= 584 && nType <= 588);
}

// A part of a file name made of outside text: no folders, no hidden or parent names.
QString FileNamePart(const std::string& strText)
{
    QString strPart = QString::fromStdString(strText);
    strPart.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]")), QStringLiteral("_"));
    while (strPart.startsWith(QLatin1Char('.')))
        strPart.remove(0, 1);
    return strPart.left(64);
}

bool IsServerEvent(int nType)
{
    return nType >= 1201 && nType <= 1299;
}

std::string Field(const char* p, size_t n)
{
    return std::string(p, strnlen(p, n));
}

// A history record as the table shows it: the queried channel is its source;
// the record's level field is its handling mask. History records carry no level.
AlarmInfoPtr FromRecord(const RWSdk::AlarmInfo& r, const std::string& strChannelId)
{
    auto a = std::make_shared<Alarm_Info>();
    a->m_nAlarmType = r.nAlarmType;
    a->m_nAlarmStatus = r.nStatus == 2 ? 2 : 1;
    a->m_strAlarmId = Field(r.szText1, sizeof r.szText1);
    a->m_alarmTime = QNoDstDateTime::fromTime_t(static_cast<uint32_t>(r.nAlarmTime));
    a->m_strAlarmDesc = Field(r.szMessage, sizeof r.szMessage);
    a->m_strChnId = strChannelId;
    a->m_nAlarmLevel = 0;
    const int nState = StateOfMask(r.nAlarmLevel);
    a->m_nDealState = nState < 0 ? -1 : nState;
    a->m_strDealText = Field(r.szText2, sizeof r.szText2);
    return a;
}

// A history record of a device alarm (types 201 to 299): it names its device
// but not its channel; the queried channel stays its source.
AlarmInfoPtr FromDeviceRecord(const RWSdk::AlarmInfoEx& r, const std::string& strChannelId)
{
    auto a = std::make_shared<Alarm_Info>();
    a->m_nAlarmType = r.nAlarmType;
    a->m_nAlarmStatus = r.nStatus == 2 ? 2 : 1;
    a->m_strAlarmId = Field(r.szText1, sizeof r.szText1);
    a->m_alarmTime = QNoDstDateTime::fromTime_t(static_cast<uint32_t>(r.nAlarmTime));
    a->m_strChnId = strChannelId;
    a->m_strDevName = Field(r.szDeviceName, sizeof r.szDeviceName);
    a->m_nAlarmLevel = 0;
    const int nState = StateOfMask(r.nAlarmLevel);
    a->m_nDealState = nState < 0 ? -1 : nState;
    a->m_strDealText = Field(r.szText2, sizeof r.szText2);
    return a;
}
}  // namespace

QAlarmManageCtrl::QAlarmManageCtrl(QWidget* pParent) : QWidget(pParent)
{
    qRegisterMetaType<AlarmInfoPtr>("GXM::AlarmInfoPtr");
    qRegisterMetaType<std::vector<AlarmInfoPtr>>("std::vector<GXM::AlarmInfoPtr>");
    setObjectName(QStringLiteral("QAlarmManageCtrl"));
    setWindowTitle(tr("QAlarmManageCtrl"));
    resize(562, 352);
    // The bar and the stack sit straight in this widget, which the shell searches for the stack
    // among its direct children: its frame of 1 and the top's margins of 10, 8, 10, 3 make one set
    // of margins, and this widget wears the top's colour and least height. The pages keep the
    // palette's panel under their texts, in the rounded frame the colour shows around. A module
    // skin, when there is one, replaces this sheet.
    setAttribute(Qt::WA_StyledBackground, true);
    setMinimumHeight(100);
    setStyleSheet(QSkinPalette::Fill(
        QStringLiteral("#QAlarmManageCtrl { background-color: #5C6576; }"
                       "#stkAmMg { background: transparent; }"
                       "#pgAmListShow, #pgAmQuery, #pgAMSystemEvent, #pgAmState { background-color: @panel;"
                       " border-top-right-radius: 13px; border-bottom-right-radius: 13px; "
                       "border-bottom-left-radius: 13px; }")));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(11, 8, 11, 3);
    pLayout->setSpacing(0);
    m_pBar = new QAlarmManageBtnControlDlg(this);
    m_pBar->setObjectName(QStringLiteral("m_pAlarmManageBtnControlDlg"));
    m_pBar->setFixedHeight(26);
    pLayout->addWidget(m_pBar);
    // The shell finds the page switch as this direct child.
    m_pStack = new QStackedWidget(this);
    m_pStack->setObjectName(QStringLiteral("stkAmMg"));
    m_pShow = new QAlarmManageAlarmShowDlg(m_pStack);
    m_pQuery = new QAlarmManageAlarmQueryDlg(m_pStack);
    {
        QIniSettings settings(QAppPaths::SettingsFile());
        m_pSystem = new QAlarmManageSystemEventDlg(
            settings.ReadInt(QStringLiteral("SystemEvent"), QStringLiteral("maxcount"),
                             QAlarmManageSystemEventDlg::kDefaultMaxCount),
            m_pStack,
            settings.ReadString(QStringLiteral("Language"), QStringLiteral("type"), QStringLiteral("1"))
                .toInt());
    }
    m_pState = new QAlarmManageStateDlg(m_pStack);
    // Each page in a page of the stack, under the names a skin addresses.
    const struct {
        QWidget* pPage;
        const char* pszPage;
        const char* pszName;
    } pages[] = {{m_pShow, "pgAmListShow", "m_pAlarmManageAlarmShowDlg"},
                 {m_pQuery, "pgAmQuery", "m_pAlarmManageAlarmQueryDlg"},
                 {m_pSystem, "pgAMSystemEvent", "m_pAlarmManageSystemEventDlg"},
                 {m_pState, "pgAmState", "m_pAlarmManageStateDlg"}};
    for (const auto& page : pages) {
        auto* pHolder = new QWidget(m_pStack);
        pHolder->setObjectName(QLatin1String(page.pszPage));
        pHolder->setAttribute(Qt::WA_StyledBackground, true);
        auto* pRow = new QHBoxLayout(pHolder);
        pRow->setContentsMargins(0, 0, 0, 0);
        page.pPage->setParent(pHolder);
        page.pPage->setObjectName(QLatin1String(page.pszName));
        pRow->addWidget(page.pPage);
        m_pStack->addWidget(pHolder);
    }
    pLayout->addWidget(m_pStack, 1);
    m_pDetail = new QAlarmManageDetailInfoDlg(this);
    m_pDetail->PlayPane()->SetLiveWndFlag(m_bMultiCast);
    connect(this, &QAlarmManageCtrl::sgnCloseVideo, m_pDetail->PlayPane(),
            &QFAlarmManageDetailPlayDlg::OnCloseVideo);
    m_pBayPic.reset(new QAlarmManageBayPicShowDlg);

    m_pAlarmIntake = new QAlarmIntake(this);
    m_pDrainTimer = new QTimer(this);
    m_pDrainTimer->setSingleShot(true);
    connect(m_pDrainTimer, &QTimer::timeout, this, &QAlarmManageCtrl::OnAlarmsWaiting);
    m_pSystemIntake = new QAlarmIntake(this, 1000);
    connect(m_pAlarmIntake, &QAlarmIntake::sgnAlarmsWaiting, this, &QAlarmManageCtrl::OnAlarmsWaiting,
            Qt::QueuedConnection);
    connect(m_pSystemIntake, &QAlarmIntake::sgnAlarmsWaiting, this, &QAlarmManageCtrl::OnSystemWaiting,
            Qt::QueuedConnection);
    connect(m_pBar, &QAlarmManageBtnControlDlg::sgnBtnAlarmListClicked, this, [this] { ShowPage(0); });
    connect(m_pBar, &QAlarmManageBtnControlDlg::sgnBtnQueryListClicked, this, [this] { ShowPage(1); });
    connect(m_pBar, &QAlarmManageBtnControlDlg::sgnBtnSystemEventListClicked, this, [this] { ShowPage(2); });
    connect(m_pBar, &QAlarmManageBtnControlDlg::sgnBtnStateEventListClicked, this,
            &QAlarmManageCtrl::OnBtnStateEventListClicked);
    connect(m_pBar, &QAlarmManageBtnControlDlg::sgnRefreshChanged, this, &QAlarmManageCtrl::OnRefreshChanged);
    connect(m_pShow, &QAlarmManageAlarmShowDlg::sgnUpdatePauseCount, m_pBar,
            &QAlarmManageBtnControlDlg::OnUpdatePauseCount);
    connect(m_pShow, &QAlarmManageAlarmShowDlg::sgnAlarmCountChanged, this,
            &QAlarmManageCtrl::sgnSendAlarmCount);
    connect(m_pShow, &QAlarmManageAlarmShowDlg::sgnDealWith, this, &QAlarmManageCtrl::OnDealWithText);
    connect(m_pQuery, &QAlarmManageAlarmQueryDlg::sgnDealWith, this, &QAlarmManageCtrl::OnDealWithText);
    connect(m_pShow, &QAlarmManageAlarmShowDlg::sgnDbClickedAlarmInfo, this,
            [this](const AlarmInfoPtr& info) {
                // The history then searches the alarm's channel.
                m_pQuery->SetChannel(QString::fromStdString(info->m_strChnId));
                OnDbClicked(info);
            });
    // A history row opens in the detail window; the history keeps its ticked channels.
    connect(m_pQuery, &QAlarmManageAlarmQueryDlg::sgnDbClickedAlarmInfo, this,
            &QAlarmManageCtrl::OnDbClicked);
    connect(m_pDetail, &QAlarmManageDetailInfoDlg::sgnDealWith, this, &QAlarmManageCtrl::OnDealWithText);
    connect(m_pSystem, &QAlarmManageSystemEventDlg::sgnSystemAlarmCount, this,
            &QAlarmManageCtrl::sgnSendSystemAlarmCount);
    connect(m_pSystem, &QAlarmManageSystemEventDlg::sgnSystemEventSoundOpen, this,
            &QAlarmManageCtrl::sgnSendSystemAlarmSoundOpen);
    connect(m_pState, &QAlarmManageSystemEventDlg::sgnSystemAlarmCount, this,
            &QAlarmManageCtrl::sgnSendStateAlarmCount);
    connect(m_pQuery->Panel(), &QQueryAlarmCtrl::sgnAlarmsFound, this,
            [this](const QString& strChannel, const std::vector<RWSdk::AlarmInfo>& found) {
                m_pQuery->OnQueryResult(0, HistoryRecords(strChannel, found));
            });
    connect(m_pQuery->Panel(), &QQueryAlarmCtrl::sgnDeviceAlarmsFound, this,
            [this](const QString& strChannel, const std::vector<RWSdk::AlarmInfoEx>& found) {
                m_pQuery->OnQueryResult(0, HistoryRecords(strChannel, found));
            });
    // The tab follows the page, however it was chosen.
    connect(m_pStack, &QStackedWidget::currentChanged, this, &QAlarmManageCtrl::ShowPage);
    ShowPage(0);
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
}

QAlarmManageCtrl::~QAlarmManageCtrl()
{
    Release();
}

int QAlarmManageCtrl::Init(IAlarmAnalyse* pAlarm)
{
    if (!pAlarm)
        return -1;
    m_pAlarm = pAlarm;
    m_bListening = true;
    return m_pAlarm->AddListener(this);
}

int QAlarmManageCtrl::InitHistory(RWSdk::IRWSDKEntity* pEntity, CTreeMsgTransfer* pTreeWorker)
{
    if (!pEntity || !m_pAlarm)
        return -1;
    std::unique_ptr<CTreeMsgTransfer> pOwn;
    if (!pTreeWorker) {
        pOwn = std::make_unique<CTreeMsgTransfer>();
        if (pOwn->SetRWSDKEntity(pEntity) != 0)
            return -1;
        pTreeWorker = pOwn.get();
    }
    if (m_pQuery->Panel()->InitAlarmQuery(m_pAlarm, pTreeWorker) != 0) {
        if (pOwn)
            pOwn->UnInit();
        return -1;
    }
    m_pTreeWorker = std::move(pOwn);
    m_pEntity = pEntity;
    m_pQuery->SetOutputContext(m_pEntity, m_pDeviceInfo.load());
    if (!m_pTreeWorker)
        return 0;
    // The log-in loaded the organisation before the page's own worker listened: it is asked again.
    auto* pGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    return pGeneral && pGeneral->GetGroup("001", 0, -1) > 0 ? 0 : -1;
}

void QAlarmManageCtrl::SetHistoryDeviceInfo(IDeviceInfoComponent* pDeviceInfo)
{
    // The real-time table takes alarms from now on too.
    m_pShow->SetIDeviceInfoComponent(pDeviceInfo);
    m_pQuery->Panel()->SetDeviceInfo(pDeviceInfo);
    m_pDeviceInfo = pDeviceInfo;
    m_pQuery->SetOutputContext(m_pEntity, pDeviceInfo);
}

namespace {
// The names of the channels and devices of one history page, each looked up once.
class HistoryNames {
public:
    explicit HistoryNames(IDeviceInfoComponent* pDeviceInfo) : m_pDeviceInfo(pDeviceInfo) {}

    void NameChannel(Alarm_Info& a)
    {
        if (!m_pDeviceInfo || a.m_strChnId.empty())
            return;
        auto it = m_channels.find(a.m_strChnId);
        if (it == m_channels.end()) {
            Names names;
            std::string strDevice;
            if (m_pDeviceInfo->GetDevIdByChnlId(a.m_strChnId, strDevice) == 0) {
                names.strDevId = strDevice;
                DeviceInfo device;
                if (m_pDeviceInfo->GetDeviceInfo(strDevice.c_str(), device) == 0)
                    names.strDevName = device.m_strName.substr(0, kMaxText);
            }
            ChannelInfo channel;
            if (m_pDeviceInfo->GetChannelBaseInfo(a.m_strChnId.c_str(), channel) == 0)
                names.strChnName = channel.m_strName.substr(0, kMaxText);
            it = m_channels.emplace(a.m_strChnId, names).first;
        }
        a.m_strDevId = it->second.strDevId;
        a.m_strDevName = it->second.strDevName;
        a.m_strChnName = it->second.strChnName;
    }

private:
    struct Names {
        std::string strDevId;
        std::string strDevName;
        std::string strChnName;
    };
    IDeviceInfoComponent* m_pDeviceInfo;
    std::map<std::string, Names> m_channels;
};
}  // namespace

std::vector<AlarmInfoPtr> QAlarmManageCtrl::HistoryRecords(const QString& strChannelId,
                                                           const std::vector<RWSdk::AlarmInfo>& found)
{
    const std::string strChannel = strChannelId.toStdString();
    HistoryNames names(m_pDeviceInfo.load());
    std::vector<AlarmInfoPtr> records;
    records.reserve(found.size());
    for (const RWSdk::AlarmInfo& r : found) {
        records.push_back(FromRecord(r, strChannel));
        names.NameChannel(*records.back());
    }
    return records;
}

std::vector<AlarmInfoPtr> QAlarmManageCtrl::HistoryRecords(const QString& strChannelId,
                                                           const std::vector<RWSdk::AlarmInfoEx>& found)
{
    // These records name their device themselves; the channel stays unnamed.
    const std::string strChannel = strChannelId.toStdString();
    std::vector<AlarmInfoPtr> records;
    records.reserve(found.size());
    for (const RWSdk::AlarmInfoEx& r : found)
        records.push_back(FromDeviceRecord(r, strChannel));
    return records;
}

int QAlarmManageCtrl::Release()
{
    // The component calls no listener once removal returns, so what is queued is all that is left.
    m_bListening = false;
    m_pShow->ResetIDeviceInfoComponent();
    m_pQuery->Panel()->UnInit();
    m_pDetail->Release();
    if (m_pTreeWorker) {
        m_pTreeWorker->UnInit();
        m_pTreeWorker.reset();
    }
    if (m_pAlarm) {
        m_pAlarm->RemoveListener(this);
        m_pAlarm = nullptr;
    }
    // Only now: no alarm callback reads it any more.
    m_pDeviceInfo = nullptr;
    return 0;
}

int QAlarmManageCtrl::Disable()
{
    if (m_bDisabled)
        return 0;
    m_bDisabled = true;
    m_pShow->EnableOperate(false);
    m_pQuery->SetQueryEnabled(false);
    m_pSystem->SetTableEnabled(false);
    m_pDetail->hide();
    m_pBayPic->hide();
    return 0;
}

int QAlarmManageCtrl::Enable()
{
    if (!m_bDisabled)
        return 0;
    m_bDisabled = false;
    m_pShow->EnableOperate(true);
    m_pQuery->SetQueryEnabled(true);
    m_pSystem->SetTableEnabled(true);
    return 0;
}

int QAlarmManageCtrl::OnDeviceChange(const char* pszId, int nValue)
{
    if (!pszId)
        return -1;
    m_pDetail->OnChangeDevice(pszId, nValue);
    if (nValue == 1)
        emit sgnCloseVideo(pszId, m_pDeviceInfo.load());
    return 0;
}

int QAlarmManageCtrl::OnGrantChange()
{
    m_pDetail->PlayPane()->RealVideoPane()->ChangeGrant();
    return 0;
}

int QAlarmManageCtrl::OnStatusChange(const char* pszId, int nNodeType, int)
{
    if (!pszId)
        return -1;
    if (nNodeType == 1)
        m_pDetail->PlayPane()->RealVideoPane()->OnStatusChange(pszId);
    return 0;
}

int QAlarmManageCtrl::SetDetailComponents(IRealStreamComponent* pStream, IRenderComponent* pRender,
                                          IDeviceInfoComponent* pDeviceInfo, IPlaybackComponent* pPlayback,
                                          ITalkStreamComponent* pTalk, IRecordAccessComponent* pRecord,
                                          IPtzComponent* pPtz, QSnapPic* pSnap, CQueryImp* pQuery,
                                          IOprLogHandleComponent* pOprLog)
{
    return m_pDetail->Init(pStream, pRender, pDeviceInfo, pPlayback, pTalk, pRecord, pPtz, pSnap, pQuery,
                           pOprLog);
}

int QAlarmManageCtrl::SetDetailIvsDraw(IIvsDrawComponent* pIvsDraw)
{
    // The live pane draws the overlays of an analysis camera too.
    m_pDetail->PlayPane()->RealVideoPane()->SetIvsDrawComponent(pIvsDraw);
    return m_pDetail->PlayPane()->PlaybackPane()->SetIvsDrawComponent(pIvsDraw);
}

int QAlarmManageCtrl::OnAlarmNotify(AlarmLinkInfo* info)
{
    if (!info || !m_bListening)
        return 0;
    // Server events need no device data.
    if (IsServerEvent(info->alarmType)) {
        m_pSystemIntake->Post(MakeAlarmInfo(*info));
        return 0;
    }
    IDeviceInfoComponent* pDeviceInfo = m_pDeviceInfo.load();
    if (!pDeviceInfo) {
        WBL_LOG("GXM::QAlarmManageCtrl::OnAlarmNotify", wbl::DPrintLog::LEVEL_ERROR,
                "Device module is null, alarm notify is ignored!");
        return -1;
    }
    Alarm_Info alarm = MakeAlarmInfo(*info);
    if (!ResolveAlarmSource(alarm, *pDeviceInfo)) {
        ++m_nRejected;
        return -1;
    }
    m_pAlarmIntake->Post(std::move(alarm));
    return 0;
}

int QAlarmManageCtrl::OnServerAlarmNotify(AlarmLinkInfo* info)
{
    if (info && m_bListening)
        m_pSystemIntake->Post(MakeAlarmInfo(*info));
    return 0;
}

int QAlarmManageCtrl::OnConfirmAlarm(RWSdk::ConfirmAlarmMsg* msg)
{
    if (!msg || !m_bListening)
        return 0;
    const RWSdk::AlarmConfirmInfo& info = msg->m_info;
    const QString strId = QString::fromStdString(Field(info.szAlarmId, sizeof info.szAlarmId));
    const QString strText = QString::fromStdString(Field(info.szMessage, sizeof info.szMessage));
    const qint64 nMask = info.nAlarmLevel;
    const int nResult = msg->m_nResult;
    QMetaObject::invokeMethod(
        this, [=] { OnConfirmResult(strId, nMask, nResult, strText); }, Qt::QueuedConnection);
    return 0;
}

qint64 QAlarmManageCtrl::Dropped() const
{
    return m_pAlarmIntake->Dropped() + m_pSystemIntake->Dropped() + m_nRejected.load();
}

void QAlarmManageCtrl::OnAlarmsWaiting()
{
    // Alarms are taken at most every kDrainMs: a steady stream then costs the
    // tables a few passes a second, each alarm still on screen well within a second.
    const qint64 nSince = m_drained.isValid() ? m_drained.elapsed() : kDrainMs;
    if (nSince < kDrainMs) {
        if (!m_pDrainTimer->isActive())
            m_pDrainTimer->start(static_cast<int>(kDrainMs - nSince));
        return;
    }
    m_drained.start();
    const std::vector<AlarmInfoPtr> alarms = m_pAlarmIntake->Take();
    m_pShow->AddAlarms(alarms);
    for (const AlarmInfoPtr& a : alarms)
        if (a->m_bShowBayPic)
            m_pBayPic->AddBayAlarm(*a);
    m_pShow->SetDroppedCount(Dropped());
}

void QAlarmManageCtrl::OnSystemWaiting()
{
    std::vector<AlarmInfoPtr> events = m_pSystemIntake->Take();
    m_pSystem->AddEvents(events);
}

void QAlarmManageCtrl::OnDealWithText(int, int nState, const std::vector<AlarmInfoPtr>& alarms,
                                      const QString& strText)
{
    if (alarms.empty()) {
        PageServicesOf(this).Tell(this, PleaseSelectOneAlarm());
        return;
    }
    // The remark in UTF-8, cut where a whole character ends.
    QByteArray text = strText.toUtf8();
    if (text.size() >= static_cast<int>(sizeof(RWSdk::AlarmConfirmInfo::szMessage))) {
        text.truncate(sizeof(RWSdk::AlarmConfirmInfo::szMessage) - 1);
        while (!text.isEmpty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
            text.chop(1);
        if (!text.isEmpty() && (static_cast<unsigned char>(text.back()) & 0x80))
            text.chop(1);
    }
    // Sending needs the alarm server: without it the operator is told rather than left waiting.
    if (!m_pAlarm || m_bDisabled) {
        Toast(tr("The alarm server is not connected; try again later."));
        return;
    }
    int nFailed = 0;
    for (const AlarmInfoPtr& a : alarms) {
        RWSdk::AlarmConfirmInfo info;
        wbl::DStr::strcpy_x(info.szChannelId, sizeof info.szChannelId, a->m_strChnId.c_str());
        wbl::DStr::strcpy_x(info.szAlarmId, sizeof info.szAlarmId, a->m_strAlarmId.c_str());
        info.nAlarmTime = a->m_alarmTime.toTime_t();
        info.nConfirmTime = QNoDstDateTime::currentDateTime().toTime_t();
        info.nAlarmLevel = DealWithStateToCode(nState);
        info.nAlarmType = a->m_nAlarmType;
        info.nStatus = a->m_nAlarmStatus;
        wbl::DStr::strcpy_x(info.szMessage, sizeof info.szMessage, text.constData());
        if (m_pAlarm->ConfirmAlarm(&info) < 0)
            ++nFailed;
    }
    // A handling that never left would otherwise be waited for in vain.
    if (nFailed)
        Toast(tr("%1 alarms could not be sent for handling.").arg(nFailed));
}

void QAlarmManageCtrl::OnConfirmResult(const QString& strAlarmId, qint64 nMask, int nResult,
                                       const QString& strText)
{
    const int nState = StateOfMask(nMask);
    // The pages take the answer's state and remark whatever its result; an unknown mask
    // leaves the alarm as it was.
    if (nState >= 0) {
        m_pShow->SetAlarmState(strAlarmId.toStdString(), nState, strText);
        m_pQuery->UpdateDealWithState(strAlarmId.toStdString(), nState, strText);
    } else {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "alarm centre: unknown handling mask %lld",
                static_cast<long long>(nMask));
    }
    if (nResult == 0 && nState >= 0 && m_pDetail->isVisible())
        m_pDetail->SetDealState(strAlarmId.toStdString(), nState, strText);
    if (nResult == 0)
        Toast(tr("Alarm process successfully!"));
    else
        // Its rows show the state asked for: a refusal is told, never left to look like success.
        Toast(tr("Alarm process failed (error %1).").arg(nResult));
}

void QAlarmManageCtrl::OnDbClicked(const AlarmInfoPtr& info)
{
    if (!info || !m_pAlarm)
        return;
    PlaceDetail();
    // The channels the alarm's scheme links to it now, for history rows as for new ones.
    Alarm_Info alarm = *info;
    alarm.m_vecLinkRes.clear();
    m_pAlarm->GetLinkVideoChannels(alarm.m_strChnId.c_str(), alarm.m_nAlarmType, alarm.m_alarmTime.toTime_t(),
                                   alarm.m_vecLinkRes);
    m_pDetail->SetAlarm(alarm);
    RequestIvsPicture(alarm);
}

void QAlarmManageCtrl::PlaceDetail()
{
    // The window's fixed size wins over the width and height asked for.
    m_pDetail->setGeometry(100, 200, width() - 400, height() - 200);
}

void QAlarmManageCtrl::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    PlaceDetail();
}

void QAlarmManageCtrl::RequestIvsPicture(const Alarm_Info& info)
{
    m_nIvsPicSeq = -1;
    if (!m_pAlarm || !HasIvsPicture(info.m_nAlarmType))
        return;
    // Asked all the same when the folder cannot be made, or the alarm names no picture: the
    // download's failure reaches the picture page, which says so.
    QDir folder(QAppPaths::PictureFolder() + QStringLiteral("IVSPicture"));
    folder.mkpath(QStringLiteral("."));
    const QString strName =
        QStringLiteral("%1_%2_%3_%4.jpg")
            .arg(FileNamePart(info.m_strDevName), FileNamePart(info.m_strChnName),
                 FileNamePart(QCommon::CovertAlarmNameByType(info.m_nAlarmType).toStdString()),
                 info.m_alarmTime.toString(QStringLiteral("yyyyMMddhhmmss")));
    const QByteArray local = QFile::encodeName(folder.filePath(strName));
    const std::string strRemote = "/" + info.m_strAlarmDesc;
    m_nIvsPicSeq =
        m_pAlarm->QueryIvsbAlarmPic(1, info.m_strChnId.c_str(), strRemote.c_str(), local.constData());
}

int QAlarmManageCtrl::OnQueryIvsbPicData(RWSdk::QueryIvsbAlarmPicMsg* msg)
{
    if (!msg || !m_bListening)
        return -1;
    const int nSequence = msg->m_nSequence;
    const int nResult = msg->m_nResult;
    const QString strLocal = QFile::decodeName(
        QByteArray(msg->m_szLocalPath, int(strnlen(msg->m_szLocalPath, sizeof msg->m_szLocalPath))));
    QMetaObject::invokeMethod(
        this, [=] { OnIvsPicture(nSequence, nResult, strLocal); }, Qt::QueuedConnection);
    return 0;
}

void QAlarmManageCtrl::OnIvsPicture(int nSequence, int nResult, const QString& strLocalPath)
{
    if (nSequence <= 0 || nSequence != m_nIvsPicSeq)
        return;
    m_nIvsPicSeq = -1;
    m_pDetail->PlayPane()->PicturePane()->QueryPicDataResultNotify(nResult, strLocalPath);
}

int QAlarmManageCtrl::SetMultiCast(bool bMultiCast)
{
    m_bMultiCast = bMultiCast;
    return m_pDetail->PlayPane()->SetLiveWndFlag(bMultiCast);
}

int QAlarmManageCtrl::SetShowNum(int nCount)
{
    return m_pShow->SetMaxCount(nCount);
}

int QAlarmManageCtrl::SetStateOffSound(bool, int)
{
    return 0;
}

void QAlarmManageCtrl::ShowAlarmList()
{
    m_pBar->SelectAlarmListTab();
}

void QAlarmManageCtrl::ShowSystemEventList()
{
    m_pBar->SelectSystemEventTab();
}

void QAlarmManageCtrl::Toast(const QString& strText)
{
    PageServicesOf(this).Notify(strText);
}

void QAlarmManageCtrl::ShowPage(int nPage)
{
    m_pStack->setCurrentIndex(nPage);
    // The device-state page has no tab: the bar keeps the one it shows.
    if (nPage == 0)
        m_pBar->SelectAlarmListTab();
    else if (nPage == 1)
        m_pBar->SelectQueryListTab();
    else if (nPage == 2)
        m_pBar->SelectSystemEventTab();
    else
        m_pBar->SelectStateEventTab();
}

void QAlarmManageCtrl::OnBtnAlarmListClicked()
{
    ShowPage(0);
}

void QAlarmManageCtrl::OnBtnQueryListClicked()
{
    ShowPage(1);
}

void QAlarmManageCtrl::OnBtnSystemEventListClicked()
{
    ShowPage(2);
}

void QAlarmManageCtrl::OnBtnStateEventListClicked()
{
    ShowPage(3);
}

void QAlarmManageCtrl::OnRefreshChanged(bool bPause)
{
    m_pBar->PauseBox()->setChecked(bPause);
    m_pShow->SetPauseRefresh(bPause);
}

void QAlarmManageCtrl::CloseSound()
{
    m_pSystem->StopSound();
    m_pState->StopSound();
}

}  // namespace GXM

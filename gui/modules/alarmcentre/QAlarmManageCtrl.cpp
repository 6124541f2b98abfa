#include "gui/modules/alarmcentre/QAlarmManageCtrl.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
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
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QIniSettings.h"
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

// A history record as the table shows it; the record's level field is its handling mask.
AlarmInfoPtr FromRecord(const RWSdk::AlarmInfo& r)
{
    auto a = std::make_shared<Alarm_Info>();
    a->m_nAlarmType = r.nAlarmType;
    a->m_nAlarmStatus = r.nStatus == 2 ? 2 : 1;
    a->m_strAlarmId = Field(r.szText1, sizeof r.szText1);
    a->m_alarmTime = QDateTime::fromSecsSinceEpoch(r.nAlarmTime);
    a->m_strAlarmDesc = Field(r.szMessage, sizeof r.szMessage);
    a->m_strChnId = Field(r.szChannelId, sizeof r.szChannelId);
    a->m_strChnName = Field(r.szText3, sizeof r.szText3);
    if (a->m_strChnName.empty())
        a->m_strChnName = a->m_strChnId;
    // A channel id reads "device$unit$..": its device is the first field.
    a->m_strDevId = a->m_strChnId.substr(0, a->m_strChnId.find('$'));
    a->m_nAlarmLevel = r.nValue5 >= 1 && r.nValue5 <= 5 ? r.nValue5 : 1;
    const int nState = StateOfMask(r.nAlarmLevel);
    a->m_nDealState = nState < 0 ? -1 : nState;
    a->m_strDealText = Field(r.szText2, sizeof r.szText2);
    return a;
}

// A history record of a device alarm (types 201 to 299): it names its device
// but not its channel, so the row shows the device; the queried channel stays its source.
AlarmInfoPtr FromDeviceRecord(const RWSdk::AlarmInfoEx& r, const std::string& strChannelId)
{
    auto a = std::make_shared<Alarm_Info>();
    a->m_nAlarmType = r.nAlarmType;
    a->m_nAlarmStatus = r.nStatus == 2 ? 2 : 1;
    a->m_strAlarmId = Field(r.szText1, sizeof r.szText1);
    a->m_alarmTime = QDateTime::fromSecsSinceEpoch(static_cast<uint32_t>(r.nAlarmTime));
    a->m_strAlarmDesc = Field(r.szMessage, sizeof r.szMessage);
    a->m_strChnId = strChannelId;
    a->m_strDevName = Field(r.szDeviceName, sizeof r.szDeviceName);
    const std::string strChannel = Field(r.szChannelId, sizeof r.szChannelId);
    const size_t cut = strChannel.find('$');
    a->m_strDevId = strChannel.substr(0, cut);
    a->m_nAlarmLevel = 1;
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
    auto* pLayout = new QVBoxLayout(this);
    auto* pBar = new QHBoxLayout;
    m_pBar = new QAlarmManageBtnControlDlg(this);
    pBar->addWidget(m_pBar, 1);
    m_pToast = new QLabel(this);
    m_pToast->setObjectName(QStringLiteral("AlarmToast"));
    m_pToast->setTextFormat(Qt::PlainText);
    pBar->addWidget(m_pToast);
    pLayout->addLayout(pBar);
    // The shell finds the page switch as this direct child.
    m_pStack = new QStackedWidget(this);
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
    m_pStack->addWidget(m_pShow);
    m_pStack->addWidget(m_pQuery);
    m_pStack->addWidget(m_pSystem);
    m_pStack->addWidget(m_pState);
    pLayout->addWidget(m_pStack, 1);
    m_pDetail = new QAlarmManageDetailInfoDlg(this);
    m_pDetail->PlayPane()->SetLiveWndFlag(m_bMultiCast);
    m_pBayPic.reset(new QAlarmManageBayPicShowDlg);
    m_pToastTimer = new QTimer(this);
    m_pToastTimer->setSingleShot(true);
    connect(m_pToastTimer, &QTimer::timeout, m_pToast, &QLabel::clear);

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
    connect(m_pBar, &QAlarmManageBtnControlDlg::sgnRefreshChanged, this, &QAlarmManageCtrl::OnRefreshChanged);
    connect(m_pShow, &QAlarmManageAlarmShowDlg::sgnUpdatePauseCount, m_pBar,
            &QAlarmManageBtnControlDlg::OnUpdatePauseCount);
    connect(m_pShow, &QAlarmManageAlarmShowDlg::sgnAlarmCountChanged, this,
            &QAlarmManageCtrl::sgnSendAlarmCount);
    connect(m_pShow, &QAlarmManageAlarmShowDlg::sgnDealWith, this, &QAlarmManageCtrl::OnDealWithText);
    connect(m_pQuery, &QAlarmManageAlarmQueryDlg::sgnDealWith, this, &QAlarmManageCtrl::OnDealWithText);
    connect(m_pShow, &QAlarmManageAlarmShowDlg::sgnDbClickedAlarmInfo, this, &QAlarmManageCtrl::OnDbClicked);
    // A history row opens in the detail window; the history keeps its ticked channels.
    connect(m_pQuery, &QAlarmManageAlarmQueryDlg::sgnDbClickedAlarmInfo, this,
            [this](const AlarmInfoPtr& info) {
                m_pDetail->SetAlarm(*info);
                RequestIvsPicture(*info);
            });
    connect(m_pDetail, &QAlarmManageDetailInfoDlg::sgnDealWith, this, &QAlarmManageCtrl::OnDealWithText);
    connect(m_pSystem, &QAlarmManageSystemEventDlg::sgnSystemAlarmCount, this,
            &QAlarmManageCtrl::sgnSendSystemAlarmCount);
    connect(m_pSystem, &QAlarmManageSystemEventDlg::sgnSystemEventSoundOpen, this,
            &QAlarmManageCtrl::sgnSendSystemAlarmSoundOpen);
    connect(m_pState, &QAlarmManageSystemEventDlg::sgnSystemAlarmCount, this,
            &QAlarmManageCtrl::sgnSendStateAlarmCount);
    connect(m_pQuery->Panel(), &QQueryAlarmCtrl::sgnAlarmsFound, this,
            [this](const QString&, const std::vector<RWSdk::AlarmInfo>& found) {
                std::vector<AlarmInfoPtr> records;
                records.reserve(found.size());
                for (const RWSdk::AlarmInfo& r : found)
                    records.push_back(FromRecord(r));
                NameDevices(records);
                m_pQuery->OnQueryResult(0, records);
            });
    connect(m_pQuery->Panel(), &QQueryAlarmCtrl::sgnDeviceAlarmsFound, this,
            [this](const QString& strChannel, const std::vector<RWSdk::AlarmInfoEx>& found) {
                std::vector<AlarmInfoPtr> records;
                records.reserve(found.size());
                for (const RWSdk::AlarmInfoEx& r : found)
                    records.push_back(FromDeviceRecord(r, strChannel.toStdString()));
                NameDevices(records);
                m_pQuery->OnQueryResult(0, records);
            });
    ShowPage(0);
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

int QAlarmManageCtrl::InitHistory(RWSdk::IRWSDKEntity* pEntity)
{
    if (!pEntity || !m_pAlarm)
        return -1;
    auto pWorker = std::make_unique<CTreeMsgTransfer>();
    if (pWorker->SetRWSDKEntity(pEntity) != 0 ||
        m_pQuery->Panel()->InitAlarmQuery(m_pAlarm, pWorker.get()) != 0)
        return -1;
    m_pTreeWorker = std::move(pWorker);
    m_pEntity = pEntity;
    m_pQuery->SetOutputContext(m_pEntity, m_pDeviceInfo);
    // The log-in loaded the organisation before this worker listened: it is asked again.
    auto* pGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    return pGeneral && pGeneral->GetGroup("001", 0, -1) > 0 ? 0 : -1;
}

void QAlarmManageCtrl::SetHistoryDeviceInfo(IDeviceInfoComponent* pDeviceInfo)
{
    // The real-time table takes alarms from now on too.
    m_pShow->SetIDeviceInfoComponent(pDeviceInfo);
    m_pQuery->Panel()->SetDeviceInfo(pDeviceInfo);
    m_pDeviceInfo = pDeviceInfo;
    m_pQuery->SetOutputContext(m_pEntity, m_pDeviceInfo);
}

void QAlarmManageCtrl::NameDevices(const std::vector<AlarmInfoPtr>& alarms)
{
    if (!m_pDeviceInfo)
        return;
    std::map<std::string, std::string> names;
    for (const AlarmInfoPtr& a : alarms) {
        // A record that names its channel by the id gets the organisation's name.
        std::string strChannel;
        std::string strDevice;
        if (!a->m_strChnId.empty() && a->m_strChnName == a->m_strChnId &&
            m_pDeviceInfo->GetChannelAndDeviceName(a->m_strChnId.c_str(), strChannel, strDevice) == 0 &&
            !strChannel.empty())
            a->m_strChnName = strChannel.substr(0, kMaxText);
        if (!a->m_strDevName.empty() || a->m_strDevId.empty())
            continue;
        auto it = names.find(a->m_strDevId);
        if (it == names.end()) {
            DeviceInfo device;
            const bool bKnown = m_pDeviceInfo->GetDeviceInfo(a->m_strDevId.c_str(), device) == 0;
            it = names.emplace(a->m_strDevId, bKnown ? device.m_strName.substr(0, kMaxText) : std::string())
                     .first;
        }
        a->m_strDevName = it->second;
    }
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
    return m_pDetail->PlayPane()->PlaybackPane()->SetIvsDrawComponent(pIvsDraw);
}

int QAlarmManageCtrl::OnAlarmNotify(AlarmLinkInfo* info)
{
    if (!info || !m_bListening)
        return 0;
    if (info->sourceId.empty()) {
        if (m_nRejected.fetch_add(1) == 0)
            WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO,
                    "alarm centre: alarms without a source are dropped");
        return 0;
    }
    if (IsServerEvent(info->alarmType))
        m_pSystemIntake->Post(MakeAlarmInfo(*info));
    else
        m_pAlarmIntake->Post(MakeAlarmInfo(*info));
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
    const bool bOwn = msg->m_nKind != RWSdk::RWSDK_MSG_KIND_NOTIFY;
    QMetaObject::invokeMethod(
        this, [=] { OnConfirmResult(strId, nMask, nResult, strText, bOwn); }, Qt::QueuedConnection);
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
    NameDevices(alarms);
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

void QAlarmManageCtrl::OnDealWith(int nSender, int nState, const std::vector<AlarmInfoPtr>& alarms)
{
    OnDealWithText(nSender, nState, alarms, QString());
}

void QAlarmManageCtrl::OnDealWithText(int, int nState, const std::vector<AlarmInfoPtr>& alarms,
                                      const QString& strText)
{
    // The remark in UTF-8, cut where a whole character ends.
    QByteArray text = strText.toUtf8();
    if (text.size() >= static_cast<int>(sizeof(RWSdk::AlarmConfirmInfo::szMessage))) {
        text.truncate(sizeof(RWSdk::AlarmConfirmInfo::szMessage) - 1);
        while (!text.isEmpty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
            text.chop(1);
        if (!text.isEmpty() && (static_cast<unsigned char>(text.back()) & 0x80))
            text.chop(1);
    }
    if (!m_pAlarm || m_bDisabled) {
        Toast(tr("The alarm server is not connected; try again later."));
        return;
    }
    int nFailed = 0;
    // A new handling starts a new account, unless the last one is still being answered.
    if (m_nDealPending == 0)
        m_nDealSent = m_nDealFailed = m_nDealError = 0;
    for (const AlarmInfoPtr& a : alarms) {
        RWSdk::AlarmConfirmInfo info;
        wbl::DStr::strcpy_x(info.szChannelId, sizeof info.szChannelId, a->m_strChnId.c_str());
        wbl::DStr::strcpy_x(info.szAlarmId, sizeof info.szAlarmId, a->m_strAlarmId.c_str());
        info.nAlarmTime = a->m_alarmTime.toSecsSinceEpoch();
        info.nConfirmTime = QDateTime::currentSecsSinceEpoch();
        info.nAlarmLevel = DealWithStateToCode(nState);
        info.nAlarmType = a->m_nAlarmType;
        info.nStatus = a->m_nAlarmStatus;
        wbl::DStr::strcpy_x(info.szMessage, sizeof info.szMessage, text.constData());
        if (m_pAlarm->ConfirmAlarm(&info) < 0) {
            ++nFailed;
            continue;
        }
        ++m_nDealPending;
        ++m_nDealSent;
    }
    if (nFailed)
        Toast(tr("%1 alarms could not be sent for handling.").arg(nFailed));
}

void QAlarmManageCtrl::OnConfirmResult(const QString& strAlarmId, qint64 nMask, int nResult,
                                       const QString& strText, bool bOwn)
{
    const bool bCounted = bOwn && m_nDealPending > 0;
    if (bCounted) {
        --m_nDealPending;
        if (nResult != 0) {
            ++m_nDealFailed;
            m_nDealError = nResult;
        }
    }
    // The outcome of our handling once its last answer is in; a notice of a handling made
    // elsewhere tells nothing while ours are being answered.
    const auto tell = [&] {
        if (!bCounted) {
            if (m_nDealPending == 0)
                Toast(nResult != 0 ? tr("Alarm process failed (error %1).").arg(nResult)
                                   : tr("Alarm process successfully!"));
            return;
        }
        if (m_nDealPending > 0)
            return;
        if (m_nDealFailed == 0)
            Toast(tr("Alarm process successfully!"));
        else if (m_nDealSent == 1)
            Toast(tr("Alarm process failed (error %1).").arg(m_nDealError));
        else
            Toast(tr("%1 of %2 alarms could not be processed (error %3).")
                      .arg(m_nDealFailed)
                      .arg(m_nDealSent)
                      .arg(m_nDealError));
    };
    if (nResult != 0) {
        tell();
        return;
    }
    const int nState = StateOfMask(nMask);
    if (nState < 0) {
        // An unknown mask leaves the alarm as it was.
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "alarm centre: unknown handling mask %lld",
                static_cast<long long>(nMask));
        tell();
        return;
    }
    m_pShow->SetAlarmState(strAlarmId.toStdString(), nState, strText);
    m_pQuery->UpdateDealWithState(strAlarmId.toStdString(), nState, strText);
    m_pDetail->SetDealState(strAlarmId.toStdString(), nState, strText);
    tell();
}

void QAlarmManageCtrl::OnDbClicked(const AlarmInfoPtr& info)
{
    m_pQuery->SetChannel(QString::fromStdString(info->m_strChnId));
    m_pDetail->SetAlarm(*info);
    RequestIvsPicture(*info);
}

void QAlarmManageCtrl::RequestIvsPicture(const Alarm_Info& info)
{
    m_nIvsPicSeq = -1;
    if (!m_pAlarm || !HasIvsPicture(info.m_nAlarmType) || info.m_strAlarmDesc.empty())
        return;
    QDir folder(QAppPaths::PictureFolder() + QStringLiteral("IVSPicture"));
    if (!folder.mkpath(QStringLiteral(".")))
        return;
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

void QAlarmManageCtrl::Toast(const QString& strText)
{
    m_pToast->setText(strText);
    m_pToastTimer->start(5000);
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

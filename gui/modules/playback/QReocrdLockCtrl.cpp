#include "gui/modules/playback/QReocrdLockCtrl.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IQuerySubsscriber.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/playwnd/QPlayBackListener.h"
#include "gui/common/videogrid/QChannelListWnd.h"
#include "gui/modules/playback/QRecordLockListDlg.h"
#include "wbl/log/DPrintLog.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>

namespace GXM {

namespace {
const char* const kLockPageLog = "QReocrdLockCtrl";
const char* const kLockPageTimeFormat = "yyyy-MM-dd hh:mm:ss";

QString LockPageTr(const char* pszText)
{
    return QCoreApplication::translate("QObject", pszText);
}
}  // namespace

class QReocrdLockCtrl::Subscriber : public IQuerySubsscriber {
public:
    explicit Subscriber(QReocrdLockCtrl* pPage) : m_pPage(pPage) {}
    void OnQueryRecordLockNotify(const QueryRecLockSet_t* pSet) override
    {
        if (pSet == nullptr)
            return;
        auto set = std::make_shared<QueryRecLockSet_t>(*pSet);
        QReocrdLockCtrl* pPage = m_pPage;
        QMetaObject::invokeMethod(
            pPage, [pPage, set] { pPage->OnQueryRecordLockNotify(set); }, Qt::QueuedConnection);
    }

private:
    QReocrdLockCtrl* m_pPage;
};

QReocrdLockCtrl::QReocrdLockCtrl(QWidget* pParent)
    : QWidget(pParent), m_pSubscriber(std::make_unique<Subscriber>(this))
{
    qRegisterMetaType<PlaybackSegment>("GXM::PlaybackSegment");
    resize(764, 547);
    setWindowTitle(tr("QReocrdLockCtrl"));
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(2);
    pLayout->setContentsMargins(2, 2, 2, 2);
    auto* pLeft = new QWidget(this);
    pLeft->setObjectName(QStringLiteral("RecordLockListMgr"));
    auto* pLeftLayout = new QVBoxLayout(pLeft);
    pLeftLayout->setContentsMargins(11, 0, 0, 0);
    m_pLockListDlg = new QRecordLockListDlg(pLeft);
    m_pLockListDlg->InitTable();
    connect(m_pLockListDlg, &QRecordLockListDlg::sgnLockRecordPlay, this, &QReocrdLockCtrl::OnLockRecordPlay);
    connect(this, &QReocrdLockCtrl::sgnForceUnlockChnl, m_pLockListDlg,
            &QRecordLockListDlg::OnForceUnlockChnlNotify);
    pLeftLayout->addWidget(m_pLockListDlg);
    pLayout->addWidget(pLeft, 1);

    auto* pQuery = new QWidget(this);
    pQuery->setObjectName(QStringLiteral("m_pQueryRecordLockCtrl"));
    pQuery->setFixedWidth(190);
    auto* pQueryLayout = new QVBoxLayout(pQuery);
    pQueryLayout->setContentsMargins(0, 0, 0, 0);
    m_pChannels = new QChannelListWnd(pQuery);
    m_pChannels->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pQueryLayout->addWidget(m_pChannels, 1);
    const QDateTime today(QDate::currentDate(), QTime(0, 0));
    m_pBegin = new QDateTimeEdit(today, pQuery);
    m_pEnd = new QDateTimeEdit(today.addSecs(86399), pQuery);
    for (QDateTimeEdit* pEdit : {m_pBegin, m_pEnd}) {
        pEdit->setDisplayFormat(QLatin1String(kLockPageTimeFormat));
        pEdit->setCalendarPopup(true);
    }
    pQueryLayout->addWidget(
        new QLabel(QCoreApplication::translate("GXM::QRecordTagCtrl", "Begin time"), pQuery));
    pQueryLayout->addWidget(m_pBegin);
    pQueryLayout->addWidget(
        new QLabel(QCoreApplication::translate("GXM::QRecordTagCtrl", "End time"), pQuery));
    pQueryLayout->addWidget(m_pEnd);
    m_pSearch = new QPushButton(QCoreApplication::translate("GXM::QRecordTagCtrl", "Search"), pQuery);
    m_pSearch->setObjectName(QStringLiteral("btnSearch"));
    pQueryLayout->addWidget(m_pSearch);
    m_pForce = new QPushButton(tr("ForceUnLock"), pQuery);
    m_pForce->setObjectName(QStringLiteral("btnUnlockForce"));
    pQueryLayout->addWidget(m_pForce);
    connect(m_pSearch, &QPushButton::clicked, this, [this] { QueryLocks(); });
    connect(m_pForce, &QPushButton::clicked, this, &QReocrdLockCtrl::OnUnLockRecordForce);
    pLayout->addWidget(pQuery);

    setObjectName(QStringLiteral("QReocrdLockCtrl"));
    QString strSheet;
    if (ReadFileToString(QStringLiteral("skin/theme/QPlayBackCtrl/QReocrdLockCtrl.qss"), strSheet))
        setStyleSheet(strSheet);
    connect(this, &QReocrdLockCtrl::sgnShowNotifyDlg, this, &QReocrdLockCtrl::ShowNotifyDlg);
    m_pNotifyDlg = new QNotifyDlg(this);
    m_pNotifyDlg->hide();
    m_pLockTimer = new QTimer(this);
    connect(m_pLockTimer, &QTimer::timeout, this, &QReocrdLockCtrl::OnLockRecTimeOut);
}

QReocrdLockCtrl::~QReocrdLockCtrl()
{
    Release();
}

int QReocrdLockCtrl::InitComponents(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo,
                                    IClientInitComponent* pClientInit, IOprLogHandleComponent* pOprLog,
                                    CTreeDataManager* pTree)
{
    if (pEntity == nullptr || pDeviceInfo == nullptr || pClientInit == nullptr || pOprLog == nullptr ||
        pTree == nullptr)
        return -1;
    if (m_bStarted)
        return 0;
    if (m_playback.Init(pEntity, nullptr, 0) != 0) {
        WBL_LOG(kLockPageLog, wbl::DPrintLog::LEVEL_ERROR,
                "InitComponents: the playback component did not start");
        return -7001;
    }
    m_query.SetWSdkPlayBack(pEntity);
    m_bStarted = true;
    m_pEntity = pEntity;
    m_pDeviceInfo = pDeviceInfo;
    m_pClientInit = pClientInit;
    m_pOprLog = pOprLog;
    m_pPlaybackListener = new QPlayBackListener(this);
    m_playback.AddListen(m_pPlaybackListener, false);
    connect(m_pPlaybackListener, &QPlayBackListener::SgnGeneralJsonNotify, this,
            &QReocrdLockCtrl::OnGeneralJsonTransNotify, Qt::QueuedConnection);
    m_pChannels->SetTreeDataManager(pTree);
    m_pChannels->Reload();
    m_pLockListDlg->SetComponents(&m_playback, pDeviceInfo, pClientInit, pOprLog);
    return 0;
}

int QReocrdLockCtrl::Release()
{
    m_pending.Clear();
    m_pLockTimer->stop();
    if (m_bStarted) {
        m_query.CanncelQueryRequest();
        m_query.DetachComponent();
        m_playback.DeleteListen(m_pPlaybackListener);
        m_pLockListDlg->ReleaseComponents();
        m_playback.DetachComponent();
        delete m_pPlaybackListener;
        m_pPlaybackListener = nullptr;
        m_bStarted = false;
    }
    m_pEntity = nullptr;
    m_pDeviceInfo = nullptr;
    m_pClientInit = nullptr;
    m_pOprLog = nullptr;
    return 0;
}

int QReocrdLockCtrl::Disable()
{
    m_pLockListDlg->SetButtonsEnabled(false);
    m_pSearch->setEnabled(false);
    m_pForce->setEnabled(false);
    return 0;
}

int QReocrdLockCtrl::Enable()
{
    m_pLockListDlg->SetButtonsEnabled(true);
    m_pSearch->setEnabled(true);
    m_pForce->setEnabled(true);
    return 0;
}

int QReocrdLockCtrl::QueryLocks()
{
    if (!m_bStarted)
        return -1;
    RecordLockRequest request;
    for (QTreeWidgetItem* pItem : m_pChannels->selectedItems()) {
        const QString strChannel = QChannelListWnd::ChannelOf(pItem);
        if (!strChannel.isEmpty() && !QChannelListWnd::IsDeviceItem(pItem))
            request.channelIds.push_back(strChannel.toStdString());
    }
    if (request.channelIds.empty()) {
        ShowMessageBoxEx(this, tr("Please select one channel at least!"), 1);
        return -1;
    }
    if (request.channelIds.size() > size_t(kMaxForceChannels)) {
        ShowMessageBoxEx(this, tr("Please select 10 channels at most!"), 1);
        return -1;
    }
    if (m_pEnd->dateTime() <= m_pBegin->dateTime()) {
        ShowMessageBoxEx(
            this, QCoreApplication::translate("GXM::QRecordTagCtrl", "endtime must bigger than begintime!"),
            1);
        return -1;
    }
    request.strBeginTime = m_pBegin->dateTime().toString(QLatin1String(kLockPageTimeFormat)).toStdString();
    request.strEndTime = m_pEnd->dateTime().toString(QLatin1String(kLockPageTimeFormat)).toStdString();
    request.nRecordSource = kCenterSource;
    request.pSubscriber = m_pSubscriber.get();
    const int nResult = m_query.QueryRecordLock(&request);
    if (nResult == RecordQueryResult::kLockQueryBusy)
        ShowNotifyDlg(tr("A lock query is still running, please wait."));
    return nResult;
}

void QReocrdLockCtrl::OnQueryRecordLockNotify(std::shared_ptr<QueryRecLockSet_t> set)
{
    if (!set || !m_bStarted)
        return;
    m_pLockListDlg->ClearTable();
    std::vector<RecordLockItem> locks;
    for (const QueryChannelResult& channel : set->channels) {
        if (QTreeWidgetItem* pItem = m_pChannels->ItemOfChannel(QString::fromStdString(channel.strChannelId)))
            pItem->setSelected(false);
        if (channel.nResult != 0 || channel.locks.empty()) {
            QString strReason;
            if (channel.nResult == RecordQueryResult::kNoLock)
                strReason = QCoreApplication::translate("QRecordTagCtrl", "No record Lock");
            else if (channel.nResult == RecordQueryResult::kLockQueryFailed)
                strReason = QCoreApplication::translate("QRecordTagCtrl", "Fail to query record lock");
            else
                strReason = QStringLiteral("%1: %2")
                                .arg(QCoreApplication::translate("QRecordTagCtrl", "Query error code"))
                                .arg(channel.nResult);
            ShowNotifyDlg(QRecordTagCtrl::ChannelFailureText(m_pDeviceInfo, channel.strChannelId, strReason));
            continue;
        }
        locks.insert(locks.end(), channel.locks.begin(), channel.locks.end());
    }
    m_pLockListDlg->SetLockList(locks);
    emit sgnLocksListed(int(locks.size()));
}

int QReocrdLockCtrl::SendLockOperation(const RecordLockOperation& operation)
{
    const int nSequence = m_playback.OperatorLockRecord(operation);
    if (nSequence < 1) {
        ShowNotifyDlg(LockResultText(operation.nOperatingType, false));
        return nSequence;
    }
    m_pending.Add(nSequence, operation);
    if (!m_pLockTimer->isActive())
        m_pLockTimer->start(1000);
    return nSequence;
}

void QReocrdLockCtrl::OnUnLockRecordForce()
{
    if (!m_bStarted)
        return;
    if (!MayOperateLocks(m_pClientInit)) {
        ShowNotifyDlg(LockPageTr("The lower level user can not operator to unlock record!"));
        return;
    }
    QStringList channels;
    for (QTreeWidgetItem* pItem : m_pChannels->selectedItems()) {
        const QString strChannel = QChannelListWnd::ChannelOf(pItem);
        if (!strChannel.isEmpty() && !QChannelListWnd::IsDeviceItem(pItem))
            channels.append(strChannel);
    }
    if (channels.isEmpty()) {
        ShowMessageBoxEx(this, tr("Please select one channel at least!"), 1);
        return;
    }
    if (channels.size() > kMaxForceChannels) {
        ShowMessageBoxEx(this, tr("Please select 10 channels at most!"), 1);
        return;
    }
    const std::string strNow =
        QNoDstDateTime::currentDateTime().toString(QLatin1String(kLockPageTimeFormat)).toStdString();
    for (const QString& strChannel : channels) {
        RecordLockOperation operation;
        RecordLockChannel channel;
        channel.strChannelId = strChannel.toStdString();
        operation.channels.push_back(channel);
        operation.strOperatorTime = strNow;
        operation.nRecordSource = kCenterSource;
        operation.nOperatingType = kForceUnlockRecord;
        SendLockOperation(operation);
    }
}

void QReocrdLockCtrl::OnGeneralJsonTransNotify(int nResult, int nSequence, IPlaybackListener* pListener)
{
    if (pListener == nullptr || pListener != static_cast<IPlaybackListener*>(m_pPlaybackListener))
        return;
    PendingLockOperation pending;
    if (!m_pending.Take(nSequence, &pending))
        return;
    QString strText = LockResultText(pending.operation.nOperatingType, nResult == 0);
    if (pending.operation.nOperatingType == kForceUnlockRecord && !pending.operation.channels.empty()) {
        const std::string& strChannelId = pending.operation.channels.front().strChannelId;
        std::string strChannel, strDevice;
        if (m_pDeviceInfo != nullptr)
            m_pDeviceInfo->GetChannelAndDeviceName(strChannelId.c_str(), strChannel, strDevice);
        if (nResult == 0)
            emit sgnForceUnlockChnl(strChannelId);
        if (!strChannel.empty())
            strText = (nResult == 0 ? tr("Force unlock of %1 succeeded") : tr("Force unlock of %1 failed"))
                          .arg(QString::fromStdString(strChannel));
    }
    ShowNotifyDlg(strText);
    if (m_pending.IsEmpty())
        m_pLockTimer->stop();
}

void QReocrdLockCtrl::OnLockRecTimeOut()
{
    const std::vector<PendingLockOperation> expired = m_pending.Tick();
    if (m_pending.IsEmpty())
        m_pLockTimer->stop();
    for (const PendingLockOperation& pending : expired)
        emit sgnShowNotifyDlg(LockTimeOutText(pending.operation.nOperatingType));
}

int QReocrdLockCtrl::OnLockRecordPlay(RecordLockItem lock, int nStreamType)
{
    bool bOk = false;
    const qlonglong nDbId =
        QString::fromUtf8(lock.szDBId, int(strnlen(lock.szDBId, sizeof lock.szDBId))).toLongLong(&bOk);
    if (!bOk || nDbId < 1)
        return -1;
    PlaybackSegment segment;
    segment.strChannelId =
        QString::fromUtf8(lock.szChannelId, int(strnlen(lock.szChannelId, sizeof lock.szChannelId)));
    const QString strFormat = QLatin1String(kLockPageTimeFormat);
    const QDateTime begin = QDateTime::fromString(QString::fromUtf8(lock.szBeginTime), strFormat);
    const QDateTime end = QDateTime::fromString(QString::fromUtf8(lock.szEndTime), strFormat);
    if (!begin.isValid() || !end.isValid() || end <= begin)
        return -1;
    segment.nBegin = begin.toSecsSinceEpoch();
    segment.nEnd = end.toSecsSinceEpoch();
    segment.nRecordSource = kCenterSource;
    segment.nStreamType = nStreamType;
    emit sgnPlaySegment(segment);
    return 0;
}

void QReocrdLockCtrl::ShowNotifyDlg(const QString& strText)
{
    if (strText.isEmpty())
        return;
    m_notices.append(strText);
    m_pNotifyDlg->AddNotifyText(strText);
    m_pNotifyDlg->show();
}

void QReocrdLockCtrl::showEvent(QShowEvent* pEvent)
{
    // The log-in's tree tells one listener of its changes; the page reads it again when shown.
    if (m_bStarted)
        m_pChannels->Reload();
    QWidget::showEvent(pEvent);
}

}  // namespace GXM

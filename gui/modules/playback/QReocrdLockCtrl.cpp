#include "gui/modules/playback/QReocrdLockCtrl.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IQuerySubsscriber.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/playwnd/QPlayBackListener.h"
#include "gui/common/query/QQueryBaseImp.h"
#include "gui/common/query/QQueryLockRecCondWnd.h"
#include "gui/modules/playback/QQueryMarkCtrls.h"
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

QReocrdLockCtrl::QReocrdLockCtrl(QWidget* pParent) : QRecordMarkPage(pParent)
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

    m_pLockPanel = new QQueryRecordLockCtrl(this);
    m_pLockPanel->setObjectName(QStringLiteral("m_pQueryRecordLockCtrl"));
    QVBoxLayout* pQueryLayout = AdoptPanel(m_pLockPanel);
    m_pLockCond = m_pLockPanel->LockCondWnd();
    m_pForce = new QPushButton(tr("ForceUnLock"), pQueryLayout->parentWidget());
    m_pForce->setObjectName(QStringLiteral("btnUnlockForce"));
    pQueryLayout->addWidget(m_pForce);
    connect(m_pForce, &QPushButton::clicked, this, &QReocrdLockCtrl::OnUnLockRecordForce);
    connect(m_pLockPanel, &QQueryRecordLockCtrl::sgnLockQueryResult, this, [this](RecordLockSetPtr pSet) {
        OnQueryRecordLockNotify(
            std::shared_ptr<const QueryRecLockSet_t>(pSet.data(), [pSet](const QueryRecLockSet_t*) {}));
    });
    // The tree's menu force-unlocks the ticked channels, as the button does.
    connect(m_pLockPanel, &QQueryRecordLockCtrl::sgnForceUnLockRecord, this,
            &QReocrdLockCtrl::OnUnLockRecordForce);

    setObjectName(QStringLiteral("QReocrdLockCtrl"));
    QString strSheet;
    if (ReadFileToString(QStringLiteral("skin/theme/QPlayBackCtrl/QReocrdLockCtrl.qss"), strSheet))
        setStyleSheet(strSheet);
    connect(this, &QReocrdLockCtrl::sgnShowNotifyDlg, this, &QReocrdLockCtrl::ShowNotifyDlg);
    m_pLockTimer = new QTimer(this);
    connect(m_pLockTimer, &QTimer::timeout, this, &QReocrdLockCtrl::OnLockRecTimeOut);
}

QReocrdLockCtrl::~QReocrdLockCtrl()
{
    Release();
}

int QReocrdLockCtrl::InitComponents(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo,
                                    CQueryComponent* pQuery, IOprLogHandleComponent* pOprLog,
                                    IPlaybackComponent* pPlayback, IClientInitComponent* pClientInit,
                                    IRenderComponent* pRender, QSnapPic* pSnap, CTreeMsgTransfer* pTreeWorker)
{
    if (m_bStarted)
        return 0;
    const int nResult = StartComponents(pEntity, pDeviceInfo, pQuery, pOprLog, pPlayback, pClientInit,
                                        pRender, pSnap, pTreeWorker);
    if (nResult != 0)
        return nResult;
    m_pPlaybackListener = new QPlayBackListener(this);
    m_pPlayback->AddListen(m_pPlaybackListener, false);
    connect(m_pPlaybackListener, &QPlayBackListener::SgnGeneralJsonNotify, this,
            &QReocrdLockCtrl::OnGeneralJsonTransNotify, Qt::QueuedConnection);
    m_pLockListDlg->SetComponents(m_pPlayback, pDeviceInfo, pClientInit, pOprLog);
    return 0;
}

int QReocrdLockCtrl::Release()
{
    CloseAllPopups();
    m_pending.Clear();
    m_pLockTimer->stop();
    if (m_bStarted) {
        StopQuery();
        m_pPlayback->DeleteListen(m_pPlaybackListener);
        m_pLockListDlg->ReleaseComponents();
    }
    ForgetComponents();
    delete m_pPlaybackListener;
    m_pPlaybackListener = nullptr;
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
    int nChannels = -1;
    const QMetaObject::Connection counted = connect(m_pLockPanel, &QQueryBaseCtrl::sgnBnSearchClicked, this,
                                                    [&nChannels](int n) { nChannels = n; });
    m_pLockPanel->OnBnClickedBtnSearch();
    disconnect(counted);
    return nChannels > 0 ? 0 : -1;
}

void QReocrdLockCtrl::OnQueryRecordLockNotify(std::shared_ptr<const QueryRecLockSet_t> set)
{
    if (!set || !m_bStarted)
        return;
    m_pLockListDlg->ClearTable();
    std::vector<RecordLockItem> locks;
    for (const QueryChannelResult& channel : set->channels) {
        UncheckChannel(channel.strChannelId);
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
    const int nSequence = m_pPlayback->OperatorLockRecord(operation);
    if (nSequence < 1) {
        // Nothing went out and no answer will follow: the operator is told
        // rather than left waiting for one.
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
    const std::vector<std::string> channels = PickedChannels();
    if (channels.empty()) {
        PageServicesOf(this).Tell(this, tr("Please select one channel at least!"));
        return;
    }
    if (channels.size() > size_t(kMaxForceChannels)) {
        PageServicesOf(this).Tell(this, tr("Please select 10 channels at most!"));
        return;
    }
    const std::string strNow =
        QNoDstDateTime::currentDateTime().toString(QLatin1String(kLockPageTimeFormat)).toStdString();
    for (const std::string& strChannel : channels) {
        RecordLockOperation operation;
        RecordLockChannel channel;
        channel.strChannelId = strChannel;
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
        // Sentences with the channel's name, where older texts were message keys.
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
    if (Popup(nDbId) != nullptr) {
        ShowNotify(tr("this item has open record!"));
        return -1;
    }
    emit sgnPlaySegment(segment);
    return OpenPopup(nDbId, segment);
}

void QReocrdLockCtrl::ShowNotifyDlg(const QString& strText)
{
    ShowNotify(strText);
}

}  // namespace GXM

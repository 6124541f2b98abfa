#include "gui/modules/playback/QRecordLockListDlg.h"

#include "client/components/IOprLogHandleComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IPlaybackComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QCheckBoxHeader.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/playwnd/QPlayBackListener.h"
#include "gui/modules/playback/QTableOperateWidget.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

#include <cstring>

namespace GXM {

namespace {
const int kLockListOprLogUnlock = 5;
const char* const kLockHeaders[QRecordLockListDlg::kColumns] = {
    QT_TRANSLATE_NOOP("GXM::QRecordLockListDlg", "No."),
    QT_TRANSLATE_NOOP("GXM::QRecordLockListDlg", "Name"),
    QT_TRANSLATE_NOOP("GXM::QRecordLockListDlg", "BeginTime"),
    QT_TRANSLATE_NOOP("GXM::QRecordLockListDlg", "EndTime"),
    QT_TRANSLATE_NOOP("GXM::QRecordLockListDlg", "RecSource"),
    QT_TRANSLATE_NOOP("GXM::QRecordLockListDlg", "Lock Time"),
    QT_TRANSLATE_NOOP("GXM::QRecordLockListDlg", "OperatorIP"),
    QT_TRANSLATE_NOOP("GXM::QRecordLockListDlg", "Lock Reason"),
    QT_TRANSLATE_NOOP("GXM::QRecordLockListDlg", "Operation")};

QString LockField(const char* pField, size_t nSize)
{
    return QString::fromUtf8(pField, int(strnlen(pField, nSize)));
}

std::string LockFieldStd(const char* pField, size_t nSize)
{
    return std::string(pField, strnlen(pField, nSize));
}

QString LockListTr(const char* pszText)
{
    return QCoreApplication::translate("QObject", pszText);
}

// The same span of the same channel: how an answer finds its row again after the table changed.
bool SameSpan(const RecordLockItem& entry, const RecordLockChannel& channel)
{
    return LockFieldStd(entry.szChannelId, sizeof entry.szChannelId) == channel.strChannelId &&
           LockFieldStd(entry.szBeginTime, sizeof entry.szBeginTime) == channel.strBeginTime &&
           LockFieldStd(entry.szEndTime, sizeof entry.szEndTime) == channel.strEndTime;
}
}  // namespace

QRecordLockListDlg::QRecordLockListDlg(QWidget* pParent) : QWidget(pParent)
{
    qRegisterMetaType<RecordLockItem>("GXM::RecordLockItem");
    qRegisterMetaType<std::string>("std::string");
    resize(820, 228);
    setWindowTitle(tr("QRecordLockListDlg"));
    m_pTable = new QTableView(this);
    m_pTable->setObjectName(QStringLiteral("LockListTableView"));
    m_pTable->setGeometry(10, 30, 801, 161);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pBatch = new QPushButton(tr("BatchUnLock"), this);
    m_pBatch->setObjectName(QStringLiteral("btnUnlockBatch"));
    m_pBatch->setGeometry(20, 200, 85, 23);
    connect(m_pBatch, &QPushButton::clicked, this, &QRecordLockListDlg::OnBtnUnLockBatch);
    setObjectName(QStringLiteral("QRecordLockListDlg"));
    QString strSheet;
    if (ReadFileToString(QStringLiteral("skin/theme/QPlayBackCtrl/QRecordLockListDlg.qss"), strSheet))
        setStyleSheet(strSheet);
    m_pLockTimer = new QTimer(this);
    connect(m_pLockTimer, &QTimer::timeout, this, &QRecordLockListDlg::OnLockRecTimeOut);
    // As wide as the translated text in the button's styled font.
    m_pBatch->ensurePolished();
    if (m_pBatch->sizeHint().width() > m_pBatch->width())
        m_pBatch->resize(m_pBatch->sizeHint().width(), m_pBatch->height());
}

QRecordLockListDlg::~QRecordLockListDlg()
{
    ReleaseComponents();
}

void QRecordLockListDlg::InitTable()
{
    if (m_pModel != nullptr)
        return;
    m_pCheckHeader = new QCheckBoxHeader(Qt::Horizontal, m_pTable);
    m_pTable->setHorizontalHeader(m_pCheckHeader);
    m_pCheckHeader->SetSectionChecked(0, false);
    connect(m_pCheckHeader, &QCheckBoxHeader::checkAllRows, this, &QRecordLockListDlg::OnSelectAllLockRows);
    m_pModel = new QStandardItemModel(0, kColumns, this);
    m_pTable->setModel(m_pModel);
    m_pCheckHeader->setDefaultAlignment(Qt::AlignCenter);
    m_pTable->setEditTriggers(QAbstractItemView::EditKeyPressed);
    const int widths[kColumns] = {75,
                                  80,
                                  100,
                                  100,
                                  m_pTable->fontMetrics().horizontalAdvance(tr(kLockHeaders[kSource])) + 10,
                                  100,
                                  75,
                                  std::max(75, m_pTable->width() - 700),
                                  80};
    for (int i = 0; i < kColumns; ++i)
        m_pTable->setColumnWidth(i, qMax<int>(widths[i], m_pTable->horizontalHeader()->sectionSizeHint(i)));
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setDefaultSectionSize(23);
    m_pCheckHeader->setStretchLastSection(true);
    m_pCheckHeader->setMinimumSectionSize(75);
    m_pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pTable->viewport()->installEventFilter(this);
    for (int i = 0; i < kColumns; ++i)
        m_pModel->setHeaderData(i, Qt::Horizontal, tr(kLockHeaders[i]), Qt::DisplayRole);
    m_pModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    // No column narrower than its translated title.
    for (int i = 0; i < kColumns; ++i)
        m_pTable->setColumnWidth(
            i, qMax(m_pTable->columnWidth(i), m_pTable->horizontalHeader()->sectionSizeHint(i)));
    connect(m_pModel, &QStandardItemModel::itemChanged, this, &QRecordLockListDlg::OnLockTableItemChanged);
    connect(m_pTable, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.row() >= 0)
            SetCurrentRow(index.row());
    });
    connect(this, &QRecordLockListDlg::sgnShowNotifyDlg, this, &QRecordLockListDlg::ShowNotifyDlg);
}

int QRecordLockListDlg::SetComponents(IPlaybackComponent* pPlayback, IDeviceInfoComponent* pDeviceInfo,
                                      IClientInitComponent* pClientInit, IOprLogHandleComponent* pOprLog)
{
    if (pPlayback == nullptr || pDeviceInfo == nullptr || pClientInit == nullptr || pOprLog == nullptr)
        return -1;
    m_pPlayback = pPlayback;
    m_pDeviceInfo = pDeviceInfo;
    m_pClientInit = pClientInit;
    m_pOprLog = pOprLog;
    m_pListener = new QPlayBackListener(this);
    m_pPlayback->AddListen(m_pListener, false);
    connect(m_pListener, &QPlayBackListener::SgnGeneralJsonNotify, this,
            &QRecordLockListDlg::OnGeneralJsonTransNotify, Qt::QueuedConnection);
    return 0;
}

void QRecordLockListDlg::ReleaseComponents()
{
    if (m_pListener != nullptr && m_pPlayback != nullptr)
        m_pPlayback->DeleteListen(m_pListener);
    delete m_pListener;
    m_pListener = nullptr;
    m_pPlayback = nullptr;
    m_pDeviceInfo = nullptr;
    m_pClientInit = nullptr;
    m_pOprLog = nullptr;
    m_pending.Clear();
    if (m_pLockTimer != nullptr)
        m_pLockTimer->stop();
}

void QRecordLockListDlg::SetButtonsEnabled(bool bEnabled)
{
    m_pBatch->setEnabled(bEnabled);
    m_pTable->setEnabled(bEnabled);
}

void QRecordLockListDlg::SetLockList(const std::vector<RecordLockItem>& locks)
{
    ClearTable();
    for (const RecordLockItem& lock : locks)
        AddLockRow(lock);
}

void QRecordLockListDlg::ClearTable()
{
    if (m_pModel != nullptr && m_pModel->rowCount() > 0)
        m_pModel->removeRows(0, m_pModel->rowCount());
    m_entries.clear();
    m_nCurRow = -1;
}

const RecordLockItem* QRecordLockListDlg::EntryOfRow(int nRow) const
{
    return nRow >= 0 && nRow < int(m_entries.size()) ? &m_entries[size_t(nRow)] : nullptr;
}

void QRecordLockListDlg::AddLockRow(const RecordLockItem& lock)
{
    if (m_pModel == nullptr || m_pDeviceInfo == nullptr)
        return;
    const int nRow = m_pModel->rowCount();
    auto* pNo = new QStandardItem;
    pNo->setCheckable(true);
    pNo->setCheckState(Qt::Unchecked);
    pNo->setData(nRow + 1, Qt::EditRole);
    QList<QStandardItem*> items{pNo};
    std::string strChannel, strDevice;
    m_pDeviceInfo->GetChannelAndDeviceName(lock.szChannelId, strChannel, strDevice);
    const QString texts[] = {QString::fromStdString(strChannel),
                             LockField(lock.szBeginTime, sizeof lock.szBeginTime),
                             LockField(lock.szEndTime, sizeof lock.szEndTime),
                             lock.nRecordSource == 2 ? tr("Device") : tr("Center"),
                             LockField(lock.szOperatorTime, sizeof lock.szOperatorTime),
                             LockField(lock.szOwnerIp, sizeof lock.szOwnerIp),
                             LockField(lock.szReason, sizeof lock.szReason),
                             QString()};
    for (const QString& strText : texts) {
        auto* pItem = new QStandardItem;
        pItem->setData(strText, Qt::EditRole);
        items.append(pItem);
    }
    m_entries.push_back(lock);
    m_pModel->insertRow(nRow, items);
}

bool QRecordLockListDlg::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched != m_pTable->viewport())
        return QWidget::eventFilter(pWatched, pEvent);
    if (m_pModel != nullptr && m_pTable->currentIndex().row() != m_nCurRow)
        SetCurrentRow(m_pTable->currentIndex().row());
    return false;
}

void QRecordLockListDlg::SetCurrentRow(int nRow)
{
    if (m_pModel == nullptr)
        return;
    if (m_nCurRow != -1 && m_nCurRow != nRow && m_pTable->indexWidget(m_pModel->index(m_nCurRow, kOperation)))
        m_pTable->setIndexWidget(m_pModel->index(m_nCurRow, kOperation), nullptr);
    m_nCurRow = nRow;
    if (nRow >= 0 && nRow < m_pModel->rowCount()) {
        if (m_pTable->currentIndex().row() != nRow)
            m_pTable->setCurrentIndex(m_pModel->index(nRow, kNo));
        if (m_pTable->indexWidget(m_pModel->index(nRow, kOperation)) == nullptr)
            ShowRowButtons(nRow);
    }
}

void QRecordLockListDlg::ShowRowButtons(int nRow)
{
    auto* pStrip = new QTableOperateWidget(this);
    auto* pPlay = new QPushButton(this);
    pPlay->setObjectName(QStringLiteral("playbackBtn"));
    pPlay->setFixedSize(16, 15);
    pPlay->setToolTip(tr("Play"));
    QTableOperateWidget::SetRowIcon(pPlay, "row-play");
    connect(pPlay, &QPushButton::clicked, this, [this] { PlayLockRecord(0); });
    auto* pUnlock = new QPushButton(this);
    pUnlock->setObjectName(QStringLiteral("UnlockBtn"));
    pUnlock->setFixedSize(16, 15);
    pUnlock->setToolTip(tr("Unlock"));
    QTableOperateWidget::SetRowIcon(pUnlock, "row-unlock");
    connect(pUnlock, &QPushButton::clicked, this, &QRecordLockListDlg::OnUnlockBtnClicked);
    pStrip->AddButton(pPlay);
    pStrip->AddButton(pUnlock);
    m_pTable->setIndexWidget(m_pModel->index(nRow, kOperation), pStrip);
}

void QRecordLockListDlg::PlayLockRecord(int nStreamType)
{
    if (m_pModel == nullptr || m_nCurRow < 0 || m_pModel->rowCount() == 0)
        return;
    if (const RecordLockItem* pEntry = EntryOfRow(m_nCurRow))
        emit sgnLockRecordPlay(*pEntry, nStreamType);
}

void QRecordLockListDlg::OnUnlockBtnClicked()
{
    if (m_pModel == nullptr || m_nCurRow < 0 || m_pModel->rowCount() == 0)
        return;
    if (!MayOperateLocks(m_pClientInit)) {
        ShowNotifyDlg(LockListTr("The lower level user can not operator to unlock record!"));
        return;
    }
    if (!PageServicesOf(this).Confirm(this, LockListTr("Are you sure operator to unlock record?")))
        return;
    SendUnlock(m_nCurRow);
}

void QRecordLockListDlg::SendUnlock(int nRow)
{
    const RecordLockItem* pEntry = EntryOfRow(nRow);
    if (pEntry == nullptr || m_pPlayback == nullptr)
        return;
    RecordLockOperation operation;
    RecordLockChannel channel;
    channel.strDBId = LockFieldStd(pEntry->szDBId, sizeof pEntry->szDBId);
    channel.strChannelId = LockFieldStd(pEntry->szChannelId, sizeof pEntry->szChannelId);
    channel.strBeginTime = LockFieldStd(pEntry->szBeginTime, sizeof pEntry->szBeginTime);
    channel.strEndTime = LockFieldStd(pEntry->szEndTime, sizeof pEntry->szEndTime);
    operation.channels.push_back(channel);
    operation.strOperatorTime =
        QNoDstDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
    operation.nRecordSource = pEntry->nRecordSource;
    operation.nOwnerId = uint32_t(pEntry->nOwnerId);
    operation.strOwnerIp = LockFieldStd(pEntry->szOwnerIp, sizeof pEntry->szOwnerIp);
    operation.strReason = LockFieldStd(pEntry->szReason, sizeof pEntry->szReason);
    operation.nOperatingType = kUnlockRecord;
    const int nSequence = m_pPlayback->OperatorLockRecord(operation);
    WriteOprLog(channel.strChannelId, LockListTr("Record UnLock"));
    if (nSequence <= 0) {
        // Nothing went out, so no answer will tell the operator.
        ShowNotifyDlg(LockResultText(kUnlockRecord, false));
        return;
    }
    m_pending.Add(nSequence, operation, nRow);
    if (!m_pLockTimer->isActive())
        m_pLockTimer->start(1000);
}

void QRecordLockListDlg::OnBtnUnLockBatch()
{
    if (m_pModel == nullptr)
        return;
    int nChecked = 0;
    for (int i = 0; i < m_pModel->rowCount(); ++i)
        if (m_pModel->item(i, kNo)->checkState() == Qt::Checked)
            ++nChecked;
    if (nChecked == 0) {
        PageServicesOf(this).Tell(this, tr("no Item is selected."));
        return;
    }
    if (nChecked > kMaxBatch) {
        PageServicesOf(this).Tell(this, tr("the max operatingItem isnot more than 30"));
        return;
    }
    if (!MayOperateLocks(m_pClientInit)) {
        ShowNotifyDlg(LockListTr("The lower level user can not operator to unlock record!"));
        return;
    }
    if (!PageServicesOf(this).Confirm(this, LockListTr("Are you sure operator to unlock record?")))
        return;
    for (int i = 0; i < m_pModel->rowCount(); ++i)
        if (m_pModel->item(i, kNo)->checkState() != Qt::Unchecked)
            SendUnlock(i);
}

int QRecordLockListDlg::WriteOprLog(const std::string& strChannelId, const QString& strText)
{
    if (m_pOprLog == nullptr || strChannelId.empty())
        return -7001;
    return m_pOprLog->UploadOprLog(kLockListOprLogUnlock,
                                   QNoDstDateTime::currentDateTime().toMSecsSinceEpoch(),
                                   strChannelId.c_str(), strText.toUtf8().constData(), -1);
}

void QRecordLockListDlg::OnGeneralJsonTransNotify(int nResult, int nSequence, IPlaybackListener* pListener)
{
    if (pListener == nullptr || pListener != static_cast<IPlaybackListener*>(m_pListener))
        return;
    PendingLockOperation pending;
    if (!m_pending.Take(nSequence, &pending))
        return;
    if (nResult == 0 && !pending.operation.channels.empty()) {
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (SameSpan(m_entries[i], pending.operation.channels.front())) {
                if (m_nCurRow == int(i))
                    m_nCurRow = -1;
                m_entries.erase(m_entries.begin() + long(i));
                m_pModel->removeRow(int(i));
                Renumber();
                break;
            }
    }
    ShowNotifyDlg(LockResultText(pending.operation.nOperatingType, nResult == 0));
    if (m_pending.IsEmpty())
        m_pLockTimer->stop();
}

void QRecordLockListDlg::OnLockRecTimeOut()
{
    const std::vector<PendingLockOperation> expired = m_pending.Tick();
    if (m_pending.IsEmpty())
        m_pLockTimer->stop();
    for (const PendingLockOperation& pending : expired)
        emit sgnShowNotifyDlg(LockTimeOutText(pending.operation.nOperatingType));
}

void QRecordLockListDlg::ShowNotifyDlg(const QString& strMsg)
{
    if (strMsg.isEmpty())
        return;
    m_strLastNotice = strMsg;
    PageServicesOf(this).Notify(strMsg);
}

void QRecordLockListDlg::Renumber()
{
    m_pModel->blockSignals(true);
    for (int i = 0; i < m_pModel->rowCount(); ++i)
        m_pModel->item(i, kNo)->setData(i + 1, Qt::EditRole);
    m_pModel->blockSignals(false);
    m_pTable->viewport()->update();
}

void QRecordLockListDlg::OnForceUnlockChnlNotify(std::string szChnlId)
{
    if (szChnlId.empty() || m_pModel == nullptr)
        return;
    for (int i = int(m_entries.size()) - 1; i >= 0; --i)
        if (LockFieldStd(m_entries[size_t(i)].szChannelId, sizeof m_entries[size_t(i)].szChannelId) ==
            szChnlId) {
            if (m_nCurRow == i)
                m_nCurRow = -1;
            m_entries.erase(m_entries.begin() + i);
            m_pModel->removeRow(i);
        }
    Renumber();
}

void QRecordLockListDlg::OnSelectAllLockRows(int, bool bChecked)
{
    if (m_pModel == nullptr)
        return;
    m_pModel->blockSignals(true);
    for (int i = 0; i < m_pModel->rowCount(); ++i)
        m_pModel->item(i, kNo)->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
    m_pModel->blockSignals(false);
    m_pTable->viewport()->update();
}

void QRecordLockListDlg::OnLockTableItemChanged(QStandardItem* pItem)
{
    if (pItem == nullptr || pItem->column() != kNo)
        return;
    const QModelIndexList selected = m_pTable->selectionModel()->selectedRows(kNo);
    bool bInSelection = false;
    for (const QModelIndex& index : selected)
        bInSelection = bInSelection || index.row() == pItem->row();
    if (bInSelection) {
        m_pModel->blockSignals(true);
        for (const QModelIndex& index : selected)
            m_pModel->itemFromIndex(index)->setCheckState(pItem->checkState());
        m_pModel->blockSignals(false);
    }
    bool bAll = pItem->checkState() == Qt::Checked;
    for (int i = 0; bAll && i < m_pModel->rowCount(); ++i)
        bAll = m_pModel->item(i, kNo)->checkState() != Qt::Unchecked;
    m_pCheckHeader->SetSectionChecked(0, bAll);
}

void QRecordLockListDlg::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    m_pTable->setGeometry(0, 35, width() - 10, height() - 40);
    m_pBatch->move(0, 5);
}

}  // namespace GXM

#include "gui/modules/playback/QRecordQueryPage.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/QCommonCtrl/QRecTypeComboBox.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/query/QQueryRecordImp.h"
#include "gui/modules/playback/QDownLoadMgrDlg.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace GXM {

namespace {
const char* const kListTimeFormat = "yyyy-MM-dd hh:mm:ss";

QString TimeText(int64_t nSeconds)
{
    return QNoDstDateTime::fromTime_t(uint32_t(nSeconds)).toString(kListTimeFormat);
}
}  // namespace

QRecordQueryPage::QRecordQueryPage(QWidget* pParent)
    : QRecordMarkPage(pParent),
      m_pRecords(new QQuerySubsscriber(this)),
      m_pRecordImp(new QQueryRecordImp(this))
{
    setObjectName(QStringLiteral("QQueryRecordCtrl"));
    setWindowTitle(tr("Record query"));
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(4);
    pLayout->setContentsMargins(2, 6, 4, 7);
    auto* pLeft = new QWidget(this);
    auto* pLeftLayout = new QVBoxLayout(pLeft);
    pLeftLayout->setContentsMargins(0, 0, 0, 0);
    m_pTable = new QTableWidget(0, kColumnCount, pLeft);
    m_pTable->setObjectName(QStringLiteral("tblRecords"));
    m_pTable->setHorizontalHeaderLabels(
        {tr("Channel"), tr("Begin time"), tr("End time"), tr("Record type"), tr("File")});
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->verticalHeader()->hide();
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    pLeftLayout->addWidget(m_pTable, 1);
    m_pStatus = new QLabel(pLeft);
    m_pStatus->setTextFormat(Qt::PlainText);
    pLeftLayout->addWidget(m_pStatus);
    pLayout->addWidget(pLeft, 1);

    QVBoxLayout* pStrip = BuildQueryStrip(QStringLiteral("m_pQueryRecordCtrl"));
    QWidget* pStripWidget = pStrip->parentWidget();
    m_pSource = new QComboBox(pStripWidget);
    m_pSource->addItem(tr("Device record"), 2);
    m_pSource->addItem(tr("Center record"), 3);
    m_pRecType = new QRecTypeComboBox(pStripWidget);
    m_pRecType->SetMode(m_pSource->currentData().toInt());
    // Above the search button, which the strip ends with.
    const int nAt = pStrip->indexOf(m_pSearch);
    pStrip->insertWidget(nAt, new QLabel(tr("Source"), pStripWidget));
    pStrip->insertWidget(nAt + 1, m_pSource);
    pStrip->insertWidget(nAt + 2, new QLabel(tr("Record type"), pStripWidget));
    pStrip->insertWidget(nAt + 3, m_pRecType);

    connect(m_pSource, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { m_pRecType->SetMode(m_pSource->currentData().toInt()); });
    connect(m_pSearch, &QPushButton::clicked, this, [this] { QueryRecords(); });
    // What the operator ticked is ticked again when the organisation is read anew.
    connect(m_pTree, &QDeviceTreeWnd::sgnItemCheck, this, [this] { m_ticked = PickedChannels(); });
    connect(m_pTree, &QDeviceTreeWnd::sgnReCreateTree, this, &QRecordQueryPage::KeepTicks);
    // The query component answers on its own thread: the copy comes queued.
    connect(m_pRecords, &QQuerySubsscriber::SgnQueryInfoNotify, this, &QRecordQueryPage::OnRecordSet,
            Qt::QueuedConnection);
}

QRecordQueryPage::~QRecordQueryPage()
{
    Release();
}

int QRecordQueryPage::InitComponents(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo,
                                     CQueryComponent* pQuery, IOprLogHandleComponent* pOprLog,
                                     IPlaybackComponent* pPlayback, IClientInitComponent* pClientInit,
                                     IRenderComponent* pRender, QSnapPic* pSnap,
                                     CTreeMsgTransfer* pTreeWorker)
{
    if (m_bStarted)
        return 0;
    const int nResult = StartComponents(pEntity, pDeviceInfo, pQuery, pOprLog, pPlayback, pClientInit,
                                        pRender, pSnap, pTreeWorker);
    if (nResult == 0)
        m_pRecordImp->SetQueryComponent(m_pQuery);
    return nResult;
}

int QRecordQueryPage::Release()
{
    if (m_bStarted)
        StopQuery();
    ForgetComponents();
    return 0;
}

int QRecordQueryPage::QueryRecords()
{
    if (!m_bStarted)
        return -1;
    const std::vector<std::string> channels = PickedChannels();
    m_ticked = channels;
    if (channels.empty()) {
        SetStatus(tr("Please select one channel at least!"));
        return -1;
    }
    if (channels.size() > size_t(kMaxChannels)) {
        SetStatus(tr("Please select %1 channels at most!").arg(kMaxChannels));
        return -1;
    }
    const int64_t nBegin = QNoDstDateTime(m_pBegin->dateTime()).toTime_t();
    const int64_t nEnd = QNoDstDateTime(m_pEnd->dateTime()).toTime_t();
    if (nEnd <= nBegin) {
        SetStatus(tr("endtime must bigger than begintime!"));
        return -1;
    }
    RecordQueryCondition condition;
    condition.channelIds = channels;
    condition.nSource = m_pSource->currentData().toInt();
    m_pRecType->GetRecordTypes(condition.recordTypes);
    if (condition.recordTypes.empty()) {
        SetStatus(tr("please choose record video type."));
        return -1;
    }
    condition.nRecordType = condition.recordTypes.empty() ? 0 : condition.recordTypes.front();
    condition.nBegin = nBegin;
    condition.nEnd = nEnd;
    condition.pSubscriber = m_pRecords;
    const int nResult = m_pRecordImp->Query(&condition);
    if (nResult != 0) {
        SetStatus(nResult == RecordQueryResult::kBusy ? tr("A query is running, please wait")
                                                      : tr("The record query failed"));
        return nResult;
    }
    m_pTable->setRowCount(0);
    SetStatus(tr("Querying..."));
    return 0;
}

void QRecordQueryPage::OnRecordSet(RecordFileSetPtr set)
{
    if (!set || !m_bStarted)
        return;
    struct Row {
        QString strChannel;
        RWSdk::RecordQueryItem item;
    };
    std::vector<Row> rows;
    QStringList failed;
    for (const QueryRecFileChannel& channel : set->channels) {
        std::string strName;
        std::string strDevice;
        if (m_pDeviceInfo != nullptr)
            m_pDeviceInfo->GetChannelAndDeviceName(channel.strChannelId.c_str(), strName, strDevice);
        const QString strChannel =
            strName.empty() ? QString::fromStdString(channel.strChannelId) : QString::fromStdString(strName);
        if (channel.nResult != 0 && channel.nResult != RecordQueryResult::kNoRecord) {
            failed << strChannel;
            continue;
        }
        for (const RWSdk::RecordQueryItem& item : channel.records)
            rows.push_back({strChannel, item});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.strChannel != b.strChannel ? a.strChannel < b.strChannel
                                            : a.item.nBeginTime < b.item.nBeginTime;
    });
    m_pTable->setRowCount(int(rows.size()));
    for (int n = 0; n < int(rows.size()); ++n) {
        const Row& row = rows[size_t(n)];
        const QString cells[kColumnCount] = {
            row.strChannel, TimeText(uint32_t(row.item.nBeginTime)), TimeText(uint32_t(row.item.nEndTime)),
            QDownLoadMgrDlg::RecordTypeName(row.item.nValue1), QString::fromLatin1(row.item.szFileName)};
        for (int c = 0; c < kColumnCount; ++c)
            m_pTable->setItem(n, c, new QTableWidgetItem(cells[c]));
    }
    m_pTable->resizeColumnsToContents();
    if (!failed.isEmpty())
        SetStatus(tr("The record query failed: %1").arg(failed.join(", ")));
    else
        SetStatus(rows.empty() ? tr("No records in this period") : tr("%1 records").arg(rows.size()));
    emit sgnRecordsListed(int(rows.size()));
}

void QRecordQueryPage::KeepTicks()
{
    for (const std::string& strId : m_ticked)
        m_pTree->SetItemCheckById(strId, true);
}

void QRecordQueryPage::SetStatus(const QString& strText)
{
    m_pStatus->setText(strText);
}

QString QRecordQueryPage::StatusText() const
{
    return m_pStatus->text();
}

}  // namespace GXM

#include "gui/modules/alarmcentre/QAlarmManageAlarmQueryDlg.h"

#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "gui/modules/alarmcentre/QAlarmTableModel.h"

namespace GXM {

namespace {
// A history holds every page the operator asked for; the table still has a bound.
constexpr int kHistoryRows = 100000;
}  // namespace

QAlarmManageAlarmQueryDlg::QAlarmManageAlarmQueryDlg(QWidget* pParent) : QWidget(pParent)
{
    auto* pLayout = new QVBoxLayout(this);
    auto* pBar = new QHBoxLayout;
    m_pChannel = new QLineEdit(this);
    m_pChannel->setPlaceholderText(tr("Channel"));
    m_pBegin = new QDateTimeEdit(QDateTime::currentDateTime().addDays(-1), this);
    m_pEnd = new QDateTimeEdit(QDateTime::currentDateTime().addSecs(3600), this);
    for (QDateTimeEdit* p : {m_pBegin, m_pEnd})
        p->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    m_pType = new QSpinBox(this);
    m_pType->setObjectName(QStringLiteral("QueryType"));
    m_pType->setRange(0, 9999);
    m_pType->setSpecialValueText(tr("All types"));
    m_pType->setToolTip(tr("The alarm type to look for; device alarms are types 201 to 299."));
    m_pQuery = new QPushButton(tr("Query"), this);
    m_pQuery->setObjectName(QStringLiteral("BtnQuery"));
    pBar->addWidget(new QLabel(tr("Channel"), this));
    pBar->addWidget(m_pChannel, 1);
    pBar->addWidget(new QLabel(tr("From"), this));
    pBar->addWidget(m_pBegin);
    pBar->addWidget(new QLabel(tr("To"), this));
    pBar->addWidget(m_pEnd);
    pBar->addWidget(new QLabel(tr("Type"), this));
    pBar->addWidget(m_pType);
    pBar->addWidget(m_pQuery);
    pLayout->addLayout(pBar);
    m_pModel = new QAlarmTableModel(kHistoryRows, this);
    m_pModel->SetNumberByLevel(false);
    m_pView = new QTableView(this);
    m_pView->setModel(m_pModel);
    // History records carry neither level nor scheme.
    m_pView->hideColumn(QAlarmTableModel::ColLevel);
    m_pView->hideColumn(QAlarmTableModel::ColScheme);
    m_pView->hideColumn(QAlarmTableModel::ColOperation);
    m_pView->setColumnWidth(QAlarmTableModel::ColSN, 60);
    m_pView->setColumnWidth(QAlarmTableModel::ColSource, 200);
    m_pView->setColumnWidth(QAlarmTableModel::ColType, 150);
    m_pView->setColumnWidth(QAlarmTableModel::ColTime, 150);
    m_pView->verticalHeader()->hide();
    m_pView->horizontalHeader()->setStretchLastSection(true);
    m_pView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pView->hideColumn(QAlarmTableModel::ColCheck);
    pLayout->addWidget(m_pView, 1);
    m_pStatus = new QLabel(tr("No records in this period"), this);
    m_pStatus->setObjectName(QStringLiteral("QueryStatus"));
    m_pStatus->setTextFormat(Qt::PlainText);
    pLayout->addWidget(m_pStatus);
    connect(m_pQuery, &QPushButton::clicked, this, &QAlarmManageAlarmQueryDlg::StartQuery);
}

void QAlarmManageAlarmQueryDlg::SetChannel(const QString& strChannelId)
{
    m_pChannel->setText(strChannelId);
}

void QAlarmManageAlarmQueryDlg::SetPeriod(const QDateTime& begin, const QDateTime& end)
{
    m_pBegin->setDateTime(begin);
    m_pEnd->setDateTime(end);
}

void QAlarmManageAlarmQueryDlg::SetAlarmType(int nAlarmType)
{
    m_pType->setValue(nAlarmType);
}

void QAlarmManageAlarmQueryDlg::StartQuery()
{
    const QString strChannel = m_pChannel->text().trimmed();
    if (strChannel.isEmpty()) {
        m_pStatus->setText(tr("Choose a channel first."));
        return;
    }
    if (m_pBegin->dateTime() >= m_pEnd->dateTime()) {
        m_pStatus->setText(tr("The start time must be before the end time."));
        return;
    }
    m_records.clear();
    m_pModel->Reset(m_records);
    m_pStatus->setText(tr("Querying..."));
    emit sgnQuery(strChannel, m_pBegin->dateTime().toSecsSinceEpoch(), m_pEnd->dateTime().toSecsSinceEpoch(),
                  m_pType->value(), 0, kPageSize);
}

void QAlarmManageAlarmQueryDlg::OnQueryResult(int nResult, const std::vector<AlarmInfoPtr>& records)
{
    if (nResult != 0) {
        m_pStatus->setText(
            tr("The query failed (error %1). Check the alarm server and try again.").arg(nResult));
        return;
    }
    for (const AlarmInfoPtr& a : records) {
        a->m_nSN = static_cast<int64_t>(m_records.size()) + 1;
        m_records.push_back(a);
    }
    m_pModel->AddAlarms(records);
    m_pStatus->setText(m_records.empty() ? tr("No records in this period")
                                         : tr("%1 records").arg(m_records.size()));
    // A full page means more may follow.
    if (static_cast<int>(records.size()) == kPageSize)
        emit sgnQuery(m_pChannel->text().trimmed(), m_pBegin->dateTime().toSecsSinceEpoch(),
                      m_pEnd->dateTime().toSecsSinceEpoch(), m_pType->value(),
                      static_cast<int>(m_records.size()), kPageSize);
}

void QAlarmManageAlarmQueryDlg::SetQueryEnabled(bool bEnable)
{
    m_pQuery->setEnabled(bEnable);
}

}  // namespace GXM

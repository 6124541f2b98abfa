#include "gui/modules/alarmcentre/QAlarmManageAlarmQueryDlg.h"

#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "gui/common/query/QQueryAlarmCtrl.h"
#include "gui/modules/alarmcentre/QAlarmTableModel.h"

namespace GXM {

namespace {
// A history holds every page the operator asked for; the table still has a bound.
constexpr int kHistoryRows = 100000;
}  // namespace

QAlarmManageAlarmQueryDlg::QAlarmManageAlarmQueryDlg(QWidget* pParent) : QWidget(pParent)
{
    auto* pRow = new QHBoxLayout(this);
    m_pPanel = new QQueryAlarmCtrl(this);
    m_pPanel->setFixedWidth(260);
    pRow->addWidget(m_pPanel);
    auto* pLayout = new QVBoxLayout;
    pRow->addLayout(pLayout, 1);
    // The page's period from before the panel: the last day and the next hour.
    SetPeriod(QDateTime::currentDateTime().addDays(-1), QDateTime::currentDateTime().addSecs(3600));
    m_pModel = new QAlarmTableModel(kHistoryRows, this);
    m_pModel->SetNumberByLevel(false);
    m_pView = new QTableView(this);
    m_pView->setModel(m_pModel);
    connect(m_pView, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (AlarmInfoPtr a = index.isValid() ? m_pModel->At(index.row()) : nullptr)
            emit sgnDbClickedAlarmInfo(a);
    });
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
    connect(m_pPanel, &QQueryAlarmCtrl::sgnSearchStarted, this, &QAlarmManageAlarmQueryDlg::OnQueryStarted);
    connect(m_pPanel, &QQueryAlarmCtrl::sgnSearchFinished, this, [this](int nResult, int) {
        if (nResult != 0)
            OnQueryResult(nResult, {});
    });
}

bool QAlarmManageAlarmQueryDlg::SetChannel(const QString& strChannelId)
{
    return m_pPanel->TickOnly(strChannelId);
}

void QAlarmManageAlarmQueryDlg::SetPeriod(const QDateTime& begin, const QDateTime& end)
{
    m_pPanel->BeginEdit()->setDateTime(begin);
    m_pPanel->EndEdit()->setDateTime(end);
}

void QAlarmManageAlarmQueryDlg::SetAlarmType(int nAlarmType)
{
    m_pPanel->SetAlarmType(nAlarmType);
}

QPushButton* QAlarmManageAlarmQueryDlg::QueryButton() const
{
    return m_pPanel->SearchButton();
}

void QAlarmManageAlarmQueryDlg::OnQueryStarted()
{
    m_records.clear();
    m_pModel->Reset(m_records);
    m_pStatus->setText(tr("Querying..."));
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
}

void QAlarmManageAlarmQueryDlg::SetQueryEnabled(bool bEnable)
{
    m_pPanel->SearchButton()->setEnabled(bEnable);
}

}  // namespace GXM

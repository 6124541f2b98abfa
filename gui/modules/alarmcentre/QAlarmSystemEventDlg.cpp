#include "gui/modules/alarmcentre/QAlarmSystemEventDlg.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "gui/modules/alarmcentre/QAlarmTableModel.h"

namespace GXM {

QAlarmSystemEventDlg::QAlarmSystemEventDlg(int nMaxCount, QWidget* pParent) : QWidget(pParent)
{
    auto* pLayout = new QVBoxLayout(this);
    m_pModel = new QAlarmTableModel(nMaxCount > 0 ? nMaxCount : 1000, this);
    m_pView = new QTableView(this);
    m_pView->setModel(m_pModel);
    m_pView->verticalHeader()->hide();
    m_pView->horizontalHeader()->setStretchLastSection(true);
    m_pView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c : {QAlarmTableModel::ColCheck, QAlarmTableModel::ColLevel, QAlarmTableModel::ColState,
                  QAlarmTableModel::ColScheme})
        m_pView->hideColumn(c);
    pLayout->addWidget(m_pView);
}

void QAlarmSystemEventDlg::AddEvents(const std::vector<AlarmInfoPtr>& events)
{
    if (events.empty())
        return;
    m_pModel->AddAlarms(events);
    emit sgnSystemAlarmCount(Count());
}

void QAlarmSystemEventDlg::SetTableEnabled(bool bEnable)
{
    m_pView->setEnabled(bEnable);
}

int QAlarmSystemEventDlg::Count() const
{
    return m_pModel->rowCount();
}

}  // namespace GXM

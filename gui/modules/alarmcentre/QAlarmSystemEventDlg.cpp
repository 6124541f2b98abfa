#include "gui/modules/alarmcentre/QAlarmSystemEventDlg.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "gui/modules/alarmcentre/QAlarmTableModel.h"

namespace GXM {

QAlarmSystemEventDlg::QAlarmSystemEventDlg(int nMaxCount, QWidget* pParent) : QWidget(pParent)
{
    auto* pLayout = new QVBoxLayout(this);
    m_pModel = new QAlarmTableModel(nMaxCount > 0 ? nMaxCount : 1000, this, QAlarmTableModel::EventColumns);
    m_pView = new QTableView(this);
    m_pView->setModel(m_pModel);
    m_pView->verticalHeader()->hide();
    m_pView->horizontalHeader()->setStretchLastSection(true);
    m_pView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    static const int kWidths[] = {85, 170, 170, 170};
    for (int c = 0; c < 4; ++c)
        m_pView->setColumnWidth(c, kWidths[c]);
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

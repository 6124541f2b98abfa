#pragma once

#include <QWidget>

#include <vector>

#include "gui/modules/alarmcentre/Alarm_Info.h"

class QLabel;
class QPushButton;
class QTableView;

namespace GXM {

class QAlarmTableModel;
class QQueryAlarmCtrl;

// The alarm history: channels ticked in the query panel's tree over a period,
// asked of the alarm server by the panel in pages; the rows gather here.
class QAlarmManageAlarmQueryDlg : public QWidget {
    Q_OBJECT
public:
    explicit QAlarmManageAlarmQueryDlg(QWidget* pParent = nullptr);

    // Leaves this channel the only one ticked; false while the tree does not hold it.
    bool SetChannel(const QString& strChannelId);
    void SetPeriod(const QDateTime& begin, const QDateTime& end);
    // 0 asks for every type.
    void SetAlarmType(int nAlarmType);
    // Empties the table for a new search.
    void OnQueryStarted();
    // One page of answers (records oldest first); nResult not 0 is a failure.
    void OnQueryResult(int nResult, const std::vector<AlarmInfoPtr>& records);
    void SetQueryEnabled(bool bEnable);
    QAlarmTableModel* Model() const { return m_pModel; }
    QQueryAlarmCtrl* Panel() const { return m_pPanel; }
    QPushButton* QueryButton() const;
    QTableView* View() const { return m_pView; }

signals:
    // A row was double-clicked: its alarm in full.
    void sgnDbClickedAlarmInfo(GXM::AlarmInfoPtr info);

private:
    QQueryAlarmCtrl* m_pPanel = nullptr;
    QLabel* m_pStatus = nullptr;
    QTableView* m_pView = nullptr;
    QAlarmTableModel* m_pModel = nullptr;
    std::vector<AlarmInfoPtr> m_records;
};

}  // namespace GXM

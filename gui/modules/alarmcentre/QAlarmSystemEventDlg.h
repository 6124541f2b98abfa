#pragma once

#include <QWidget>

#include "gui/modules/alarmcentre/Alarm_Info.h"

class QTableView;

namespace GXM {

class QAlarmTableModel;

// The platform's own events (servers going off line and back), newest first.
class QAlarmSystemEventDlg : public QWidget {
    Q_OBJECT
public:
    // A limit below 1 (a bad setting) means the default.
    explicit QAlarmSystemEventDlg(int nMaxCount, QWidget* pParent = nullptr);

    void AddEvents(const std::vector<AlarmInfoPtr>& events);
    void SetTableEnabled(bool bEnable);
    int Count() const;
    QAlarmTableModel* Model() const { return m_pModel; }

signals:
    void sgnSystemAlarmCount(int nCount);

private:
    QTableView* m_pView = nullptr;
    QAlarmTableModel* m_pModel = nullptr;
};

}  // namespace GXM

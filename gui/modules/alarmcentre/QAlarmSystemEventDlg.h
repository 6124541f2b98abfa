#pragma once

#include <QWidget>

#include "gui/modules/alarmcentre/Alarm_Info.h"

class QTableView;

namespace GXM {

class QAlarmTableModel;

// The platform's own events (server warnings, migrations, status changes,
// switch-overs), newest first, their texts in words.
class QAlarmSystemEventDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultMaxCount = 1000;
    // The row limit: 0 keeps no row (the count goes on); below 0 (a bad setting) the default.
    explicit QAlarmSystemEventDlg(int nMaxCount, QWidget* pParent = nullptr);

    // Counts each event, numbers it and rewrites its text for its kind.
    void AddEvents(const std::vector<AlarmInfoPtr>& events);
    void SetTableEnabled(bool bEnable);
    // Events since the page was made.
    int Count() const { return m_nCount; }
    int MaxCount() const { return m_nMaxCount; }
    QAlarmTableModel* Model() const { return m_pModel; }

    // The name of an event kind (1201 to 1209), empty for any other type.
    static QString EventName(int nType);
    // The event's information text as the operator reads it: its ","-separated
    // parts put into words for the kinds that carry them; other texts as they came.
    static QString EventText(int nType, const QString& strInfo);

signals:
    void sgnSystemAlarmCount(int nCount);

private:
    QTableView* m_pView = nullptr;
    QAlarmTableModel* m_pModel = nullptr;
    int m_nMaxCount = kDefaultMaxCount;
    int m_nCount = 0;
};

}  // namespace GXM

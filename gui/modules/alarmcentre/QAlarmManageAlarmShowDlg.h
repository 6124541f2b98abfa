#pragma once

#include <QWidget>

#include <deque>
#include <vector>

#include "gui/modules/alarmcentre/Alarm_Info.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace GXM {

class IDeviceInfoComponent;
class QAlarmManageAlarmDealWithDlgEx;
class QAlarmManageTableView;
class QAlarmTableModel;
class QCheckBoxHeader;

// The real-time alarms: an "All" tab and one tab per level, newest on top,
// with the counts, the pause box and the handling buttons.
class QAlarmManageAlarmShowDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLevelLimit = 1000;
    // The All tab holds what the five level tabs hold.
    static constexpr int kAllLimit = 5 * kLevelLimit;
    static constexpr int kPausedLimit = 100;

    explicit QAlarmManageAlarmShowDlg(QWidget* pParent = nullptr);

    // The table takes alarms while it has the device information; -1 for null
    // (the one held stays).
    int SetIDeviceInfoComponent(IDeviceInfoComponent* pDeviceInfo);
    void ResetIDeviceInfoComponent() { m_pDeviceInfo = nullptr; }
    // Alarms oldest first, none without the device information. Levels outside 1 to 5 are not taken; an alarm
    // without an id gets the number of alarms taken so far as its id. While
    // paused they wait (the newest kPausedLimit).
    void AddAlarms(const std::vector<AlarmInfoPtr>& alarms);
    void SetPauseRefresh(bool bPause);
    // The most alarms each level keeps (at least 1); the oldest past it leave with the
    // level's next alarm. 0.
    int SetMaxCount(int nCount);
    int MaxCount() const { return m_nMaxCount; }
    // A handling result for this alarm id; false when no row holds it.
    bool SetAlarmState(const std::string& strAlarmId, int nState, const QString& strText);
    void EnableOperate(bool bEnable);
    void SetDroppedCount(qint64 nDropped);

    int UnprocessedCount() const;
    int TotalCount() const;
    QAlarmTableModel* Model(int nTab) const { return m_models[nTab]; }
    QAlarmManageTableView* View(int nTab) const { return m_views[nTab]; }
    QCheckBoxHeader* Header(int nTab) const { return m_headers[nTab]; }
    QTabWidget* Tabs() const { return m_pTabs; }
    QRadioButton* LevelButton(int nTab) const { return m_pLevelBtns[nTab]; }
    QLabel* LevelBadge(int nTab) const { return m_pLevelNums[nTab]; }
    QAlarmManageAlarmDealWithDlgEx* DealWithDialog() const { return m_pDealWithDlg; }
    int Paused() const { return static_cast<int>(m_paused.size()); }
    // Alarms that reached the tabs since the start.
    qint64 Added() const { return m_nAdded; }

signals:
    // The ticked alarms (or the one whose process icon was clicked) with the chosen state and remark.
    void sgnDealWith(int nSender, int nState, std::vector<AlarmInfoPtr> alarms, QString strText);
    // After intake and after a handling: the All tab's unprocessed alarms and those held while paused.
    void sgnAlarmCountChanged(int nUnprocessed);
    // The number of alarms held while paused.
    void sgnUpdatePauseCount(int nHeld);
    void sgnDbClickedAlarmInfo(AlarmInfoPtr info);

protected:
    // The columns share the table's width as it changes.
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    // Accepted alarms into the tabs, or held while paused.
    void TakeAlarms(const std::vector<AlarmInfoPtr>& alarms);
    void OnDealClicked();
    void OnProcessClicked(int nTab, int nRow);
    void ShowTab(int nTab);
    void SetColumnWidths(QTableView* pView);
    void ShowDealWithDlg(int nSender, const AlarmInfoPtr& alarm);
    void OnDealWithChosen(int nSender, int nState, const QString& strText);
    void UpdateCounts();
    void SendCount();
    // The shown tab's ticks: the header's box, the selected count.
    void UpdateSelection();

    QTabWidget* m_pTabs = nullptr;
    QAlarmTableModel* m_models[6] = {};
    QAlarmManageTableView* m_views[6] = {};
    QCheckBoxHeader* m_headers[6] = {};
    bool m_bPause = false;
    QAlarmManageAlarmDealWithDlgEx* m_pDealWithDlg = nullptr;
    QRadioButton* m_pLevelBtns[6] = {};
    QLabel* m_pLevelNums[6] = {};
    QPushButton* m_pDeal = nullptr;
    QLabel* m_pCounts = nullptr;
    // The shown tab's unprocessed and processed counts.
    QLabel* m_pUnhandleNum = nullptr;
    QLabel* m_pHandleNum = nullptr;
    QLabel* m_pSelectNum = nullptr;
    std::deque<AlarmInfoPtr> m_paused;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    qint64 m_nSN[6] = {};
    // Alarms taken so far, held ones too.
    quint64 m_nSerial = 0;
    qint64 m_nDropped = 0;
    qint64 m_nAdded = 0;
    int m_nMaxCount = kLevelLimit;
};

}  // namespace GXM

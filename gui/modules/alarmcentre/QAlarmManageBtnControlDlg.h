#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QTabBar;

namespace GXM {

// The strip over the alarm centre's pages: a tab for the real-time list, the
// history and the system events, and on the real-time list the pause box
// with the count of alarms held meanwhile.
class QAlarmManageBtnControlDlg : public QWidget {
    Q_OBJECT
public:
    enum Tab { TabAlarmList, TabQueryList, TabSystemEventList, TabCount };

    explicit QAlarmManageBtnControlDlg(QWidget* pParent = nullptr);

    void SelectAlarmListTab();
    void SelectQueryListTab();
    void SelectSystemEventTab();
    // The device-state events have no tab of their own: the current tab stays.
    void SelectStateEventTab() {}

    QTabBar* Tabs() const { return m_pTabs; }
    QCheckBox* PauseBox() const { return m_pPause; }
    QLabel* PauseCount() const { return m_pPauseNum; }

signals:
    void sgnBtnAlarmListClicked();
    void sgnBtnQueryListClicked();
    void sgnBtnSystemEventListClicked();
    // No tab leads to the state events: nothing sends it.
    void sgnBtnStateEventListClicked();
    void sgnRefreshChanged(bool bPause);

public slots:
    // "99+" from 100.
    void OnUpdatePauseCount(int nCount);
    // The real-time list with its pause controls, the history without them.
    void OnBtnAlarmListClicked();
    void OnBtnQueryListClicked();
    // The pause box's new state: the counter back to "0", the state told.
    void OnChbPauseRefreshClicked(bool bPause);

private:
    void OnTabChanged(int nIndex);

    QTabBar* m_pTabs = nullptr;
    QCheckBox* m_pPause = nullptr;
    QLabel* m_pPauseNum = nullptr;
};

}  // namespace GXM

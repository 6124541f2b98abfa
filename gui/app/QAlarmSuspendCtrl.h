#pragma once

#include "gui/common/QBmpDialog.h"

class QLabel;
class QPushButton;

namespace GXM {

// The small floating alarm window over the main window's lower right corner:
// the counts of new alarms, system alarms and state alarms, each a button that
// opens its page of the alarm centre, and the alarm sound's switch.
class QAlarmSuspendCtrl : public QBmpDialog {
    Q_OBJECT
public:
    enum { kWidth = 232, kHeight = 112 };

    explicit QAlarmSuspendCtrl(QWidget* pParent = nullptr);

    int AlarmCount() const { return m_nAlarm; }
    int SystemAlarmCount() const { return m_nSystem; }
    int StateAlarmCount() const { return m_nState; }
    bool IsSoundOn() const { return m_bSound; }

signals:
    void sgnSendAlarmPopDlg();
    void sgnSendSystemAlarmPopDlg();
    void sgnSendStateAlarmPopDlg();
    void sgnSendVolumeClosed();

public slots:
    void OnChangeAlarmCount(int nCount);
    void OnChangeSystemAlarmCount(int nCount);
    void OnChangeStateAlarmCount(int nCount);
    void OnOpenSound();

private slots:
    void OnSoundClicked();

private:
    QPushButton* CountButton(const char* pszName, int nRow);
    void ShowCounts();

    QPushButton* m_pAlarm = nullptr;
    QPushButton* m_pSystem = nullptr;
    QPushButton* m_pState = nullptr;
    QPushButton* m_pSound = nullptr;
    QPushButton* m_pClose = nullptr;
    int m_nAlarm = 0;
    int m_nSystem = 0;
    int m_nState = 0;
    bool m_bSound = false;
};

}  // namespace GXM

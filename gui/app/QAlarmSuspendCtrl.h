#pragma once

#include <memory>

#include "gui/common/QBmpDialog.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace GXM {

class CHostUsage;

// The small floating alarm window over the main window's lower right corner:
// the host's CPU and network load, the counts of new alarms, system alarms and
// state alarms, each a button that opens its page of the alarm centre (the
// system alarms' blinking while new ones wait), and the alarm sound's switch.
class QAlarmSuspendCtrl : public QBmpDialog {
    Q_OBJECT
public:
    enum { kWidth = 232, kHeight = 106 };
    static constexpr int kUsageMs = 1000;
    static constexpr int kFlashMs = 500;

    explicit QAlarmSuspendCtrl(QWidget* pParent = nullptr);
    // The load figures from this sampler (a test's made-up host) from now on.
    QAlarmSuspendCtrl(std::unique_ptr<CHostUsage> usage, QWidget* pParent);
    ~QAlarmSuspendCtrl() override;

    // "99+" above 99.
    static QString CountText(int nCount);
    QProgressBar* CpuBar() const { return m_pCpu; }
    QProgressBar* NetBar() const { return m_pNet; }
    bool IsFlashing() const;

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
    // The sound was silenced elsewhere (the linkage window's own button).
    void OnSoundClosed();

private slots:
    void OnSoundClicked();

private:
    QPushButton* CountButton(const char* pszName, int nRow);
    void ShowCounts();
    void OnUpdateUsage();
    void OnFlash();
    void StopFlash();

    QPushButton* m_pAlarm = nullptr;
    QPushButton* m_pSystem = nullptr;
    QPushButton* m_pState = nullptr;
    QPushButton* m_pSound = nullptr;
    QPushButton* m_pClose = nullptr;
    QProgressBar* m_pCpu = nullptr;
    QProgressBar* m_pNet = nullptr;
    QTimer* m_pUsageTimer = nullptr;
    QTimer* m_pFlashTimer = nullptr;
    std::unique_ptr<CHostUsage> m_usage;
    // Which of the two looks the next flash tick shows.
    bool m_bFlashAlarm = true;
    int m_nAlarm = 0;
    int m_nSystem = 0;
    int m_nState = 0;
    bool m_bSound = false;
};

}  // namespace GXM

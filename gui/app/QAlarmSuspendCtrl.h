#pragma once

#include <memory>

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace GXM {

class CHostUsage;

// The small floating bar beside the main window: the host's CPU and network load,
// the counts of new alarms and system events (state events in a hidden group),
// each behind a button that opens its page of the alarm centre, the system
// events' button blinking while new ones wait, and the alarm sound's switch.
class QAlarmSuspendCtrl : public QDialog {
    Q_OBJECT
public:
    enum { kWidth = 281, kHeight = 57, kBgHeight = 38, kBgMinWidth = 30, kBgMaxWidth = 244 };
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
    QWidget* Bg() const { return m_pBg; }
    bool IsFlashing() const { return m_nFlashTimerId != 0; }
    // The two looks of the system events' button, the blinking's alarm look.
    QString NormalStyle() const { return m_strNormalStyle; }
    QString AlarmStyle() const { return m_strAlarmStyle; }

    int AlarmCount() const { return m_nAlarm; }
    int SystemAlarmCount() const { return m_nSystem; }
    int StateAlarmCount() const { return m_nState; }
    bool IsSoundOn() const;

signals:
    void sgnSendAlarmPopDlg();
    void sgnSendVolumeClosed();
    void sgnSendSystemAlarmPopDlg();
    void sgnSendStateAlarmPopDlg();

public slots:
    void OnBtnClickAlarm();
    void OnBtnClickSystemAlarm();
    void OnBtnClickVolum();
    void OnBtnClickClose();
    void OnUpdateCpuUsage();
    void StartFlash();
    void OnUpdateNetUsage();
    void OnOpenSound();
    // The sound was silenced elsewhere (the linkage window's own button).
    void OnSoundClosed();
    void OnChangeAlarmCount(int nCount);
    void OnChangeSystemAlarmCount(int nCount);
    void OnBtnClickStateAlarm();
    void OnChangeStateAlarmCount(int nCount);

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    void BuildForm();
    QWidget* CountGroup(const char* pszGroup, const char* pszButton, const char* pszLabel,
                        const char* pszIcon, QPushButton** ppButton, QLabel** ppLabel);
    QWidget* Line(const char* pszName);

    QWidget* m_pBg = nullptr;
    QPushButton* m_pAlarm = nullptr;
    QPushButton* m_pSystem = nullptr;
    QPushButton* m_pState = nullptr;
    QPushButton* m_pSound = nullptr;
    QPushButton* m_pClose = nullptr;
    QLabel* m_pAlarmCount = nullptr;
    QLabel* m_pSystemCount = nullptr;
    QLabel* m_pStateCount = nullptr;
    QWidget* m_pStateGroup = nullptr;
    QWidget* m_pStateGap = nullptr;
    QProgressBar* m_pCpu = nullptr;
    QProgressBar* m_pNet = nullptr;
    QTimer* m_pUsageTimer = nullptr;
    QTimer* m_pFlashTimer = nullptr;
    int m_nFlashTimerId = 0;
    QString m_strNormalStyle;
    QString m_strAlarmStyle;
    // Which of the two looks the next flash tick shows: false, the alarm look.
    bool m_bFlash = false;
    QPoint m_dragOrigin;
    std::unique_ptr<CHostUsage> m_usage;
    int m_nAlarm = 0;
    int m_nSystem = 0;
    int m_nState = 0;
};

}  // namespace GXM

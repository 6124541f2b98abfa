/*
 * Declares a bar that reports the user's actions by signals and takes state back through slots, so
 * it needs no pointer to the panes it controls. QAlarmLinkCtrl connects both sides. Split numbers
 * going either way are slider positions from 0 to 9, not cell counts.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace GXM {

class QSliderX;

// The linkage window's bottom bar: the split (buttons, and a slider that
// previews the layout under the mouse), the screen division lock, pausing
// the refresh, and the talk, alarm centre and open-video buttons.
class QAlarmLinkControlBtnDlg : public QWidget {
    Q_OBJECT
public:
    explicit QAlarmLinkControlBtnDlg(QWidget* pParent = nullptr);
    ~QAlarmLinkControlBtnDlg() override;

    void DisableSoundBtn();
    bool IsLockAlarm() const;
    void SetCtrlEnable(bool bEnable);

    // The accessors lend pointers: the widgets belong to the bar and live no longer than it does.
    QPushButton* SplitOneButton() const { return m_btnSplitOne; }
    QPushButton* SplitSixteenButton() const { return m_btnSplitSixteen; }
    QCheckBox* LockScreenBox() const { return m_btnLockScreen; }
    QSliderX* Slider() const { return m_SliderScreen; }
    QPushButton* SoundButton() const { return m_btnSound; }
    QCheckBox* LockAlarmBox() const { return m_chbLockAlarm; }
    QPushButton* TalkButton() const { return m_btnTalk; }
    QPushButton* AlarmManagerButton() const { return m_btnAlarmManager; }
    QPushButton* OpenVideoButton() const { return m_btnOpenVideo; }
    QLabel* SplitTip() const { return m_labelSplitTip; }
    // The preview of a slider position; false when none is shown.
    bool ShowSplitTip(int nValue);

signals:
    void sgnTalkBtnClicked();
    void sgnAlarmMgrBtnClicked();
    void sgnLinkVideoBtnClicked();
    // Can arrive twice for one click on a split button, so a receiver should accept a repeated
    // position.
    void sgnSetSplitNum(int nNum);
    void sgnLockScreenDivision(bool bLock);
    // bSelf is true when the user pressed the bar's own sound button.
    void sgnSendVolumeClosed(bool bSelf = false);

public slots:
    void OnBnClickedTalk();
    void OnBnClickedAlarmMgr();
    void OnBnClickedOpenLinkVideo();
    void OnBnClickedSplitOne();
    void OnBnClickedSplitSixteen();
    void OnBnClickedLockScreen();
    void OnSliderScreenChanged(int nValue);
    void OnSplitChangeNotify(int nPos);
    void OnUpdateTalkBtnText(QString strText, bool bEnable = true);
    void OnUpdateVideoBtnText(QString strText, bool bEnable = true);
    void OnSetLockScreenDivision(bool bLock);
    void OnBtnClickVolum();
    void OnOpenSound();

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    // Called once, by the constructor; a second call would create every widget again.
    void BuildForm();

    // Null until BuildForm has run, then children of the bar, freed by Qt.
    QPushButton* m_btnSplitOne = nullptr;
    QPushButton* m_btnSplitSixteen = nullptr;
    QCheckBox* m_btnLockScreen = nullptr;
    QSliderX* m_SliderScreen = nullptr;
    QPushButton* m_btnSound = nullptr;
    QCheckBox* m_chbLockAlarm = nullptr;
    QPushButton* m_btnTalk = nullptr;
    QPushButton* m_btnAlarmManager = nullptr;
    QPushButton* m_btnOpenVideo = nullptr;
    // Parentless, so the destructor deletes it.
    QLabel* m_labelSplitTip = nullptr;
};

}  // namespace GXM

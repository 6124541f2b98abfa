#pragma once

#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QSlider;

namespace GXM {

// The talk page's line icon on a button: the off picture while unchecked, the
// on picture (or the same) while checked, in the accent when checked means active.
void ApplyTalkIcon(QAbstractButton* pButton, const char* pszOff, const char* pszOn, bool bCheckedAccent,
                   int nSize);

// The talk page's audio bar: the microphone and speaker switches and volume
// sliders over the computer's mixer, and the big talk and broadcast buttons
// (one shown at a time, for the side shown). A line is switched off through
// its volume, not the mixer's mute switch; its slider position comes back
// when it is switched on again.
class QTalkMonitorBar : public QWidget {
    Q_OBJECT
public:
    explicit QTalkMonitorBar(QWidget* pParent = nullptr);

    // Reads both lines from the mixer: a muted line's box is unchecked and its slider disabled.
    void UpdateFromMixer();
    // Off also unchecks both big buttons.
    void SetBarEnabled(bool bEnabled);
    // Shows one of the big buttons and hides the other.
    void ShowTalkBtn();
    void ShowBroadcastBtn();
    // Sets a big button's check without its signal.
    void SetTalkChecked(bool bChecked);
    void SetBroadcastChecked(bool bChecked);

    QCheckBox* MicButton() const { return m_pMicBtn; }
    QCheckBox* SoundButton() const { return m_pSoundBtn; }
    QSlider* MicSlider() const { return m_pMicSlider; }
    QSlider* SoundSlider() const { return m_pSoundSlider; }
    QCheckBox* TalkButton() const { return m_pSoundTalkBtn; }
    QCheckBox* BroadcastButton() const { return m_pBCBtn; }

signals:
    void sgnBnClickedCheckStartTalk();
    void sgnBnClickedCheckStartBroadcast();

public slots:
    void OnBnClickedOpenMic();
    void OnBnClickedOpenAudio();
    void OnCaptureSldVolume(int nValue);
    void OnCaptureSldMic(int nValue);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // Switches one line on (its saved position back) or off (saved, then at 0).
    static void Switch(QCheckBox* pBox, QSlider* pSlider, int& nSaved, bool bMoveFirst);

    QCheckBox* m_pMicBtn = nullptr;
    QSlider* m_pMicSlider = nullptr;
    QCheckBox* m_pSoundBtn = nullptr;
    QSlider* m_pSoundSlider = nullptr;
    QCheckBox* m_pSoundTalkBtn = nullptr;
    QCheckBox* m_pBCBtn = nullptr;
    int m_nSavedSound = -1;
    int m_nSavedMic = -1;
};

}  // namespace GXM

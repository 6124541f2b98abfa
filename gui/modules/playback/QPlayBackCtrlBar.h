#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace GXM {

struct BaseWndInfo;
class QPopupSplitDlg;

// The 60-pixel strip under a playback grid: play, pause, stop, steps, reverse,
// sync, sound, speed, scale, full screen, split and downloads. It plays
// nothing: every control is a signal, and the owner pushes the selected
// window's state back with UpdateCtrlState.
class QPlayBackCtrlBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 60;
    // Slider positions 1 to 9 stand for 1/16x to 16x; 5 is 1x.
    static constexpr int kNormalSpeedPos = 5;

    explicit QPlayBackCtrlBar(QWidget* pParent = nullptr);

    // pInfo: the selected cell's record (playback grid, kind 1; local window,
    // kind 2) or null. -1 when the bar has no parent widget.
    int UpdateCtrlState(const BaseWndInfo* pInfo, bool bSync);
    void SetBackChecked(bool bChecked);
    void EnableBackBtn();
    void SetRefFinished(bool bFinished) { m_bRefFinished = bFinished; }
    void SetLocalMode(bool bLocal);
    bool IsLoopChecked() const;

    // Speed in 1/1024 of normal to slider position; anything outside 1..9 is 1.
    static int SpeedToSliderPos(int nSpeed);
    // The label of a slider position ("1/4x", "1x", "8x"); empty outside 1..9.
    static QString SliderPosText(int nPos);
    // The label of a speed in 1/1024 of normal.
    static QString SpeedText(int nSpeed);

    QCheckBox* SyncButton() const { return m_pSync; }
    QCheckBox* PlayButton() const { return m_pPlay; }
    QCheckBox* BackButton() const { return m_pBack; }
    QPushButton* StopButton() const { return m_pStop; }
    QPushButton* OneAheadButton() const { return m_pOneAhead; }
    QPushButton* OneBackButton() const { return m_pOneBack; }
    QPushButton* LoopButton() const { return m_pLoop; }
    QCheckBox* SilenceButton() const { return m_pSilence; }
    QSlider* SpeedSlider() const { return m_pSpeed; }
    QSlider* VolumeSlider() const { return m_pVolume; }
    QLabel* SpeedLabel() const { return m_pSpeedLabel; }
    QComboBox* ScaleCombo() const { return m_pScale; }
    QPushButton* FullScreenButton() const { return m_pFullScreen; }
    QPushButton* SplitButton() const { return m_pSplit; }
    QPushButton* DownloadButton() const { return m_pDownload; }
    QPushButton* DownloadMgrButton() const { return m_pDownloadMgr; }
    QPopupSplitDlg* SplitPicker() const { return m_pSplitPicker; }

signals:
    void sgnSyncBtnClicked();
    void sgnPlayBtnClicked();
    void sgnStopBtnClicked();
    void sgnSilenceBtnClicked(bool bOn);
    void sgnOneFrameAheadBtnClicked();
    void sgnOneFrameBackBtnClicked();
    void sgnDivFourBtnClicked();
    void sgnDivThirtySixBtnClicked();
    void sgnSpeedChanged(int nPos);
    void sgnSplitChanged(int nSplit);
    void sgnVolumeChanged(int nPos);
    void sgnFullScreenBtnClicked();
    void sgnScaleCurSelChanged(int nIndex);
    void sgnCustomSplitClicked();
    void sgnClickRecordList();
    void sgnShowDownloadByDlg();
    void sgnBackBtnClicked();

protected slots:
    void OnBnClickedSilence();
    void OnSpeedChanged(int nValue);

private slots:
    void sltScrenCutClicked();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void UpdatePlayState(int nState, int nPlayable, int nVolume, bool bSoundOn, int nSpeed, bool bSync,
                         bool bDownload, bool bBackPlaying, bool bBackAllowed);
    void SetVolumeQuietly(int nPos);

    bool m_bRefFinished = false;
    QCheckBox* m_pSync = nullptr;
    QPushButton* m_pOneBack = nullptr;
    QCheckBox* m_pPlay = nullptr;
    QCheckBox* m_pBack = nullptr;
    QPushButton* m_pStop = nullptr;
    QPushButton* m_pOneAhead = nullptr;
    QPushButton* m_pLoop = nullptr;
    QLabel* m_pSpeedLabel = nullptr;
    QSlider* m_pSpeed = nullptr;
    QCheckBox* m_pSilence = nullptr;
    QSlider* m_pVolume = nullptr;
    QComboBox* m_pScale = nullptr;
    QPushButton* m_pFullScreen = nullptr;
    QPushButton* m_pSplit = nullptr;
    QPushButton* m_pDownload = nullptr;
    QPushButton* m_pDownloadMgr = nullptr;
    QWidget* m_pDownloadGroup = nullptr;
    QWidget* m_pViewGroup = nullptr;
    QPopupSplitDlg* m_pSplitPicker = nullptr;
};

}  // namespace GXM

#pragma once

#include <QDateTime>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <utility>
#include <vector>

class QCheckBox;
class QPushButton;
class QTimer;

namespace GXM {

// A strip along the bottom of a live cell: a scale of the last seconds of
// live video and the pause, slow, fast and stop buttons of an instant
// playback. A double click on the scale asks to play back from there; while
// that plays the bar shows the played span and the position in it.
class QInstantPlaybackBar : public QWidget {
    Q_OBJECT
public:
    explicit QInstantPlaybackBar(QWidget* pParent = nullptr);
    ~QInstantPlaybackBar() override;

    void StartTimer();
    void SetBeginTime(const QDateTime& time);
    void SetEndTime(const QDateTime& time);
    void SetLength(int nSeconds);
    void SetWindow(int nSeconds);
    void SetProgress(float fProgress);
    void BeginPlayback();
    void EndPlayback();
    void SetButtonState(bool bPaused, bool bFastEnabled, bool bSlowEnabled, int nSeconds);
    void Redraw(bool bForce);

    int State() const { return m_nState; }
    int Length() const { return m_nLength; }
    int Window() const { return m_nWindow; }
    float Progress() const { return m_fProgress; }
    bool TimerActive() const;
    // The drawn scale, as the last redraw left it.
    const QImage& ScalePicture() const { return m_scale; }
    // The scale's labels: where each is drawn and what it reads.
    std::vector<std::pair<int, QString>> Labels() const;
    // The left edge of the part of the scale that can be played back.
    int AvailableLeft() const;
    QPushButton* StopButton() const { return m_pButton; }
    QCheckBox* PauseButton() const { return m_pBtnPause; }
    QPushButton* FastButton() const { return m_pBtnFast; }
    QPushButton* SlowButton() const { return m_pBtnSlow; }

signals:
    void sgnInstantPlayback(int nPercent);
    void sgnOnStopPlayback();
    void sgnOnPausePlayback();
    void sgnOnFastPlayback();
    void sgnOnSlowPlayback();
    void sgnPlaybackOver();

public slots:
    void onTimeOut();
    void OnPausePlayback();
    void OnPauseBtnStateChanged(int nState);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    // The scale's width: the buttons take the 80 pixels on the right.
    int ScaleWidth() const { return width() - 80; }
    qint64 ElapsedSeconds() const;
    void PlaceButtons();

    QPixmap m_progress;
    QImage m_scale;
    QPushButton* m_pButton = nullptr;
    QCheckBox* m_pBtnPause = nullptr;
    QPushButton* m_pBtnFast = nullptr;
    QPushButton* m_pBtnSlow = nullptr;
    QTimer* m_pTimer = nullptr;
    int m_nState = 0;
    bool m_bTimesSet = false;
    QDateTime m_beginTime;
    QDateTime m_endTime;
    int m_nLength = 15;
    float m_fProgress = 0;
    int m_nWindow = 0;
};

}  // namespace GXM

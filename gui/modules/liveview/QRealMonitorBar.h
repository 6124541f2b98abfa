#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace GXM {

class ITaskComponent;
class QRealMonitorCtrl;
class QSliderX;

// The bar under the live grid: the tour area (save as task, the tour combo,
// start/pause/resume, stop), the split area (4 and 16 windows, the split
// slider, custom split, picture scale, full screen, share video) and the TV
// wall. It never touches video: user actions become signals for the page, and
// it keeps the running and paused state of the tour that runs on its page.
class QRealMonitorBar : public QWidget {
    Q_OBJECT
public:
    // Windows of the slider positions 0 to 10.
    static const int kSplitCounts[11];
    // Slider position of a window count; -1 when no position has it.
    static int SplitPosOf(int nCount);

    explicit QRealMonitorBar(QWidget* pParent = nullptr);
    ~QRealMonitorBar() override;

    void SetOwner(QRealMonitorCtrl* pOwner) { m_pOwner = pOwner; }
    int SetTaskComponent(ITaskComponent* pTask);
    int ReloadTaskList();
    void OnTaskNotify(int nTaskId, int nKind);
    void OnProjNotify(const QString& strName, int nKind);
    void StopCurrentTask();
    // Moves the slider to the position of a window count (position 0 for unknown counts).
    void SetSplitNum(int nCount);
    // The windows of the slider position.
    int SplitNum() const;
    int GetSplitPos() const;
    void ConnectSplitSlider(bool bConnect);
    // Every control but full screen.
    void SetControlsEnabled(bool bEnabled);
    void HideTaskGroup();
    void HideTVWallGroup();
    void HideShareVideoButton();
    QRect GetSplitGroupRect() const;
    // The same in the bar's own coordinates.
    QRect SplitGroupRectInBar() const;
    void UpdateStartButton(bool bRunning, bool bPaused);

    bool TaskRunning() const { return m_bTaskRunning; }
    bool TaskPaused() const { return m_bTaskPaused; }
    bool PlanRunning() const { return m_bPlanRunning; }
    bool PlanPaused() const { return m_bPlanPaused; }
    QComboBox* TaskCombo() const { return m_pCombo; }
    QComboBox* ScaleCombo() const { return m_pCmbScale; }
    QSliderX* SplitSlider() const { return m_pSlider; }
    QLabel* SplitTip() const { return m_pTip; }
    QPushButton* StartButton() const { return m_pBtnStart; }
    QPushButton* StopButton() const { return m_pBtnStop; }
    QPushButton* SaveTaskButton() const { return m_pBtnSaveTask; }
    QPushButton* CustomButton() const { return m_pBtnCustom; }
    QPushButton* TVWallButton() const { return m_pBtnTVWall; }
    QToolButton* FourButton() const { return m_pBtnFour; }
    QToolButton* SixteenButton() const { return m_pBtnSixteen; }
    QToolButton* FullScreenButton() const { return m_pBtnFullScreen; }
    QToolButton* ShareVideoButton() const { return m_pBtnShare; }
    QGroupBox* TaskGroup() const { return m_pGroupStart; }
    QGroupBox* SplitGroup() const { return m_pGroupSlip; }
    QGroupBox* TVWallGroup() const { return m_pGroupTV; }

signals:
    void sgnOnCurrentTaskChanged(int);
    void sgnOnCurrentProjChanged(QString);
    void sgnDoFullScreen();
    void sgnOnSplitValueChanged(int);
    void sgnOnCurrentIndexChanged(int);
    void sgnShareVideo();
    void sgnCustomSplit();
    void sgnRealPlaySliderChange();
    void sgnBtnTVWallClicked();
    void sgnBtnSaveTaskClicked();

public slots:
    void OnSplitValueChanged(int nPos);
    void OnFourSpliteClicked();
    void OnMaxSpliteClicked();
    void OnCurrentTaskChanged(int nIndex);
    void OnCustomSplitClicked();
    void OnStopVideoTask();
    void OnStartVideoTask();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void BuildForm();
    // False (and the message) when the plan holds no task any more.
    bool PlanHasTasks(const QString& strName, bool bTell);
    int FindTask(int nTaskId) const;
    int FindPlan(const QString& strName) const;
    void SelectIndex(int nIndex);
    int SliderPosAt(int x) const;

    ITaskComponent* m_pTask = nullptr;
    bool m_bTaskRunning = false;
    bool m_bTaskPaused = false;
    bool m_bPlanRunning = false;
    bool m_bPlanPaused = false;
    QLabel* m_pTip = nullptr;
    QRealMonitorCtrl* m_pOwner = nullptr;
    int m_nLastIndex = -1;
    bool m_bSliderConnected = false;

    QGroupBox* m_pGroupBk = nullptr;
    QGroupBox* m_pGroupStart = nullptr;
    QGroupBox* m_pGroupSlip = nullptr;
    QGroupBox* m_pGroupTV = nullptr;
    QPushButton* m_pBtnSaveTask = nullptr;
    QComboBox* m_pCombo = nullptr;
    QPushButton* m_pBtnStart = nullptr;
    QPushButton* m_pBtnStop = nullptr;
    QToolButton* m_pBtnFour = nullptr;
    QSliderX* m_pSlider = nullptr;
    QToolButton* m_pBtnSixteen = nullptr;
    QPushButton* m_pBtnCustom = nullptr;
    QComboBox* m_pCmbScale = nullptr;
    QToolButton* m_pBtnFullScreen = nullptr;
    QToolButton* m_pBtnShare = nullptr;
    QPushButton* m_pBtnTVWall = nullptr;
};

}  // namespace GXM

#pragma once

#include "client/media/IDBHandler.h"
#include "client/media/LocalResRecords.h"

#include <map>

#include "client/media/Render.h"
#include "gui/common/IModuleComponent.h"
#include "gui/modules/playback/QPlayBackBaseDlg.h"

#include <QPointer>

class QAbstractButton;
class QLabel;
class QListView;
class QModelIndex;
class QPushButton;
class QSlider;
class QStringListModel;
class QTimer;

namespace GXM {

class IIvsDrawComponent;
class IRenderComponent;
class QLocalPlayBackWnd;
class QPlayBackCtrlBar;

namespace LocalPlayBackCtrlResult {
// The render component does not start.
constexpr int kNoRender = -7001;
}  // namespace LocalPlayBackCtrlResult

// The local-file playback page: the local-file window beside the
// recording's information and the files played, under them the play slider
// and the playback control bar in its local form (play, pause and resume,
// single steps, speed, sound, reverse, loop, stop), and a file chooser. The
// window plays through the render component it is handed, or one of its own.
class QLocalPlayBackCtrl : public QPlayBackBaseDlg, public IModuleComponent {
    Q_OBJECT
public:
    explicit QLocalPlayBackCtrl(QWidget* pParent = nullptr);
    ~QLocalPlayBackCtrl() override;

    // The render component the window plays through and the rules' drawer, before Init; 0.
    int SetComponents(IRenderComponent* pRender, IIvsDrawComponent* pIvsDraw);
    // Starts playing through the render component handed, or, when none was, through one of the page's
    // own, so that a page made alone still plays. LocalPlayBackCtrlResult::kNoRender when that does not
    // start.
    int Init();
    void SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw);
    int UnInit();

    // The page's parts, made and laid out once by InitWindowSize (the constructor runs it).
    void InitWidgets(int nBarHeight, int nProgressHeight) override;
    int InitLayout() override;
    // The record of the window's cell; -1 for an index outside 0 to 64 or without the window.
    int GetWndInfo(int nIndex, BaseWndInfo* pInfo) override;

    // Stops what plays and plays the file; -1 for an empty path or a file the player refuses.
    int PlayFile(const QString& strPath);
    // Play after a stop, pause while playing, resume while paused or stepping.
    int PlayOrPause();
    int Stop();
    int StepForward();
    int StepBackward();
    int SwitchSound();
    // Forward or backward; -1 until the player has indexed the file.
    int SwitchDirection();

    // A recording of the local resources: shown in the information panel, played by PlayOrPause.
    int SetPlayRecord(const RecordInfo& record);
    // The record of a recording file: its row of the local recordings when
    // the database holds one, else the bare file with the provider its
    // extension names (2 ".hav", 1 ".zav", 0 other). pDB may be null.
    static RecordInfo RecordOfFile(const QString& strPath, IDBHandler* pDB);
    // Plays a recording of the local resources: its record set, then the file.
    int PlayRecordFile(const QString& strPath, IDBHandler* pDB);
    // Stops the playback before a file the page has shown is deleted.
    void OnRecordFileDeleted(const QString& strPath);
    // The player's speed of a speed level 1 to 9 (5 is normal); 1024 for any other level.
    static int SpeedFromLevel(int nLevel);
    // The end of a file, from the position of a tick and the one before.
    bool IsPlayEnd(float fPos);

    QLocalPlayBackWnd* Window() const { return m_pWnd; }
    QSlider* PlaySlider() const { return m_pSlider; }
    QSlider* VolumeSlider() const;
    // The bar's speed levels 1 to 9 (5 is normal).
    QSlider* SpeedSlider() const;
    QPlayBackCtrlBar* CtrlBar() const { return m_pBar; }
    // The render component the window plays through; null before Init.
    IRenderComponent* RenderComponent() { return m_bRendering ? m_pRender : nullptr; }
    QListView* PlayedList() const { return m_pList; }
    QStringListModel* PlayedFiles() const { return m_pListModel; }
    QLabel* ChannelLabel() const { return m_pChnlName; }
    QLabel* DeviceLabel() const { return m_pDevName; }
    QLabel* TimeLabel() const { return m_pRecTime; }
    QTimer* PlayTimer() const { return m_pPlayTimer; }
    // A control by its name: BTN_OPEN, BTN_CLOSE, BTN_PLAY, BTN_STOP, BTN_STEP,
    // BTN_STEP_BACK, BTN_SOUND, BTN_BACK, BTN_LOOP; null for any other.
    QAbstractButton* Button(const char* pszObjectName) const;
    QString StatusText() const;

    int Release() override;
    int Disable() override { return 0; }
    int Enable() override { return 0; }
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int HandleText(const QString&) override { return 0; }

public slots:
    void OnOpenClicked();
    // The play timer's tick: the slider follows the player; the end stops or loops.
    void OnTimeout();
    void OnListDbClicked(const QModelIndex& index);
    void OnPlaySliderRelease();
    // A speed level of the bar, 1 to 9.
    void OnSpeedChanged(int nLevel);
    // A click on the cell: the player's sound is made to match the cell's.
    void OnClickWnd(int nWnd, int nX, int nY);
    // Stops and hides the page (a window of its own).
    void OnBnClickedClose();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    // A window of its own is dragged and resized as the skinned dialog it is.
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    // Escape closes the page as its close button does.
    void reject() override;
    // The close button is there when the page is a window of its own.
    void showEvent(QShowEvent* pEvent) override;

private slots:
    void OnPlayFinish();
    void OnRefFinishNotify();
    // A volume level 0 to 5, for the cell while it plays.
    void OnVolumeChanged(int nLevel);
    void OnTimeCheckVoice();

private:
    QWidget* BuildSidePanel();
    void UpdateState();
    void ShowRecordInfo(const QString& strPath);
    void SelectListRow(const QString& strPath);
    void SetSliderQuietly(int nValue);
    void StopPlay();
    void StartPlayTimer();
    void ShowVolume(int nVolume);
    void SliderToStep(bool bMove);

    // Started by Init when no render component was handed.
    Render m_ownRender;
    bool m_bOwnRender = false;
    bool m_bRendering = false;
    IIvsDrawComponent* m_pIvsDraw = nullptr;
    QLocalPlayBackWnd* m_pWnd = nullptr;
    QPlayBackCtrlBar* m_pBar = nullptr;
    QPushButton* m_pOpen = nullptr;
    QPushButton* m_pClose = nullptr;
    QLabel* m_pStatus = nullptr;
    QSlider* m_pSlider = nullptr;
    QListView* m_pList = nullptr;
    QStringListModel* m_pListModel = nullptr;
    QLabel* m_pChnlName = nullptr;
    QLabel* m_pDevName = nullptr;
    QLabel* m_pRecTime = nullptr;
    QTimer* m_pPlayTimer = nullptr;
    QTimer* m_pVoiceTimer = nullptr;
    bool m_bEndReached = false;
    bool m_bPausedByUser = false;
    float m_fLastPos = 2.0f;
    // The player has indexed the current file, so it can play backwards.
    bool m_bRefFinished = false;
    bool m_bBackward = false;
    // A backward loop reopened the file and goes on from its end when the player has read it.
    bool m_bLoopFromEnd = false;
    // The records shown, by their full path.
    std::map<QString, RecordInfo> m_records;
};

}  // namespace GXM

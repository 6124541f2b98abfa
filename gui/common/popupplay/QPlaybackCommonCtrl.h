#pragma once

#include "client/media/QueryTypes.h"
#include "gui/common/QBmpDialog.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/popupplay/EMapOpenRecord.h"
#include "gui/common/popupplay/QPopupQuerySubscriber.h"

#include <QList>
#include <QRect>
#include <QVector>

#include <cstdint>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QSlider;
class QTimer;
class QToolButton;

namespace GXM {

class CQueryImp;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IPlaybackComponent;
class IPlaybackListener;
class IRenderComponent;
class QPlayBackListener;
class QComPlaybackBtn;
class QPlaybackProgressBar;
class QSnapPic;
class QTimePlayBackWnd;

// A small popup that plays a channel's recordings over a span: a playback
// grid, a time bar of the records found, play, pause, stop, single frame,
// speed, sound and volume, a title with the channel's name and a close button.
// Its opener either sends one query for many windows and hands each its
// channel's result, or lets the window query itself.
class QPlaybackCommonCtrl : public QBmpDialog {
    Q_OBJECT
public:
    // The size of the windows of several cells built on this one.
    static constexpr int kWidth = 511;
    static constexpr int kHeight = 397;
    // A popup of one channel.
    static constexpr int kSingleWidth = 302;
    static constexpr int kSingleHeight = 340;
    static constexpr int kMaxCells = 4;
    // Speed in 1/1024 of normal; the speed slider's normal place; the sound slider's top.
    static constexpr int kNormalSpeed = 1024;
    static constexpr int kNormalPosition = 5;
    static constexpr int kSliderSteps = 5;

    QPlaybackCommonCtrl(qint64 nWndId, int x, int y, QWidget* pParent = nullptr);
    ~QPlaybackCommonCtrl() override;

    // -1 when the device information, playback, render or operation log
    // component is missing; the query may be null when the opener queries
    // for the window.
    int Init(IDeviceInfoComponent* pInfo, IPlaybackComponent* pPlayback, IRenderComponent* pRender,
             CQueryImp* pQuery, IOprLogHandleComponent* pOprLog);
    // Keeps the request and gives its query condition, answered to this window.
    QueryRecordParam FillQueryParam(const EMapOpenRecord& request);
    // Queries the request's span itself; -1 before Init, without a query or for a request without a
    // channel or span, else 0 whatever the query's fate (a query not sent says why in the cell).
    // While another batch is pending the operator is asked whether to cancel it and query anew.
    int StartQuery(const EMapOpenRecord& request);
    // A result set whose channel results go to cells 0, 1... in order.
    virtual void OnQueryInfoNotify(GXM::PopupRecordSetPtr pSet);
    void ShowQuerying(int nCell, const QString& strChannelId);
    // A line in a cell instead of its picture: why it does not play.
    // The cell's title; a cell keeps its records for a later play when bKeepRecords is set (the device
    // and server events stop a cell without taking its query's result).
    void ShowCellText(int nCell, const QString& strText, bool bKeepRecords = false);
    void StopWnd(int nCell);
    void StopAllWnd();
    // Stops every cell, drops the centre series handed to the playback
    // component and lets go of the components.
    void StopPlay();

    // Where the cell bar's snapshots go; without one the snapshot button does nothing.
    void SetSnapshot(QSnapPic* pSnap);
    // The cell bar's buttons: each selects the active cell first, then 0 switches
    // its sound, 1 takes its snapshot (the service's answer; -3 for a stopped
    // cell, -4 without its device).
    int OnBtnClickedPlayCtrl(int nButton);
    // Device and server events the opener passes on: the cells they concern
    // stop and say why. A device gone offline stops only device recordings.
    int OnDeviceDelete(const char* pszDeviceId);
    int OnDeviceOffline(const char* pszDeviceId);
    int OnCmsOffline();
    // A double click on the time bar plays the selected cell from that time
    // when a record of its query holds it.
    int OnDbClickedProgressBar(QPlaybackProgressBar* pBar, const QNoDstDateTime& time);
    // The grid on the whole primary screen, or back in the window.
    virtual void SetVideoFullScreen(bool bFullScreen);
    virtual bool IsVideoFullScreen() const;
    QComPlaybackBtn* PlaybackBar() const { return m_pBar; }

    qint64 WndId() const { return m_nWndId; }
    const EMapOpenRecord& Request() const { return m_request; }
    QString Title() const;
    QTimePlayBackWnd* Grid() const { return m_pGrid; }
    QPlaybackProgressBar* ProgressBar() const { return m_pProgress; }
    QToolButton* CloseButton() const { return m_pClose; }
    QToolButton* PlayButton() const { return m_pPlay; }
    QToolButton* PauseButton() const { return m_pPause; }
    QToolButton* StopButton() const { return m_pStop; }
    QToolButton* FrameButton() const { return m_pFrame; }
    QSlider* SpeedSlider() const { return m_pSpeed; }
    // Shown while the selected cell's sound is on (a click closes it), and while it is off.
    QToolButton* OpenAudioButton() const { return m_pOpenAudio; }
    QToolButton* CloseAudioButton() const { return m_pCloseAudio; }
    QSlider* VolumeSlider() const { return m_pVolume; }
    QLabel* SpeedLabel() const { return m_pSpeedText; }
    // The line shown in a cell: its channel, or why it does not play.
    QString CellText(int nCell) const;
    // The cells the play controls act on.
    int ActiveCells() const { return m_nActiveCells; }
    bool IsPlaying(int nCell) const;
    // The time bar follows the playing cells once a second.
    bool ProgressTimerRunning() const { return m_nTimerId != 0; }
    // The control row follows the cell when it is the selected one: buttons by
    // its play state, its speed and its sound. -2 for a cell out of range.
    int UpdateCtrlState(int nCell);
    // A click in a cell: it is selected and its own sound is heard or not.
    void OnClickPlaybackWnd(int nCell);
    // The grid's selected cell; 0 when none is.
    int SelectedCell() const;
    // Speed in 1/1024 of normal for a speed slider position (1 to 9, 5 normal).
    static int SpeedFromSlider(int nPosition);
    static int SliderFromSpeed(int nSpeed);
    static QString SpeedText(int nSpeed);
    // The position a press at x on a slider of that width and range jumps to.
    static int SpeedPositionAt(int x, int nWidth, int nMin, int nMax);
    static int SoundPositionAt(int x, int nWidth, int nMax);
    // The cell's sound turned over: 1 opened, 2 closed, 0 refused, -1 for a cell out of range.
    int SwitchSound(int nCell);
    // The cell's volume at a slider position (0 to 5): the grid's answer while it plays,
    // else -2 for a negative position, -1 for a cell out of range, 0.
    int SetVolume(int nCell, int nPosition);
    // The slider position of a cell volume (0 to 65535).
    static int SoundPositionOf(int nVolume);
    // The first cell of that playback session gets its speed asked again and,
    // when the grid kept its sound from the last stop, its sound back: the port
    // opens it with its stream. -1 when no cell has the session.
    int RestorePlayState(int nSession);
    // The line a cell shows for a failed query, and for a stream that failed.
    static QString QueryErrorText(int nCode);
    static QString PlaybackErrorText(int nCode);
    // The query line of a code that has its own words; empty for any other.
    static QString KnownQueryErrorText(int nCode);
    // The type a record is drawn as on the time bar: types above 9 as alarms.
    static int DrawnType(int nType);
    // The time bar's picture of a record type, relative to the program folder;
    // empty for a type the bar does not draw.
    static QString RecordTypePicture(int nType);
    // The part of a record drawn on the time bar: the record clipped to the
    // query's span; false when nothing of it is drawn.
    static bool DrawnSpan(int64_t nBegin, int64_t nEnd, int64_t nQueryBegin, int64_t nQueryEnd,
                          int64_t& nFrom, int64_t& nTo);

signals:
    // The operator closed the window; its opener deletes it.
    void SgnClosePlayback(int nWndId);

public slots:
    // Stops the cells that play through that render port.
    void OnStopPlayback(int nPort);
    // The snapshot service's answer to a snapshot of this window, in the toast.
    void OnSavePicResult(bool bSucceeded);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    // A left double click on the window (not on its grid) fills the primary screen's available area;
    // another puts it back home.
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void timerEvent(QTimerEvent* pEvent) override;
    // A close by the window system does what the close button does.
    void closeEvent(QCloseEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    QGridLayout* MainLayout() const { return m_pMainLayout; }
    QHBoxLayout* ControlRow() const { return m_pControls; }
    QLabel* TitleLabel() const { return m_pTitle; }
    void SetActiveCells(int nCount) { m_nActiveCells = nCount; }
    IDeviceInfoComponent* DeviceInfo() const { return m_pInfo; }
    CQueryImp* Query() const { return m_pQuery; }
    QPopupQuerySubscriber* Subscriber() const { return m_pSubscriber; }
    void SetRequest(const EMapOpenRecord& request) { m_request = request; }
    QString ChannelName(const QString& strChannelId) const;
    // The channel's name in the title, cut to the label's width with the whole name as its tip;
    // nothing changes when the name cannot be read.
    void ShowTitle(const QString& strChannelId);
    // StartQuery's sending: the query's answer (-1 as StartQuery), shown nowhere; a busy batch the
    // operator chose to keep sets *pDeclined.
    int SendQuery(const EMapOpenRecord& request, bool* pDeclined = nullptr);
    // A query of this window's subscriber is on its way.
    void SetQueryPending(bool bPending) { m_bQueryPending = bPending; }
    // Off: a busy query component is answered to the caller without a question.
    void SetAskWhenBusy(bool bAsk) { m_bAskWhenBusy = bAsk; }
    QSize m_homeSize;
    QPoint m_homePos;
    bool m_bMaximised = false;

private:
    // Play and pause alike turn each active cell over.
    void OnPlayOrPause();
    // A stopped cell starts, a playing one pauses, a paused or stepped one goes on; the grid's answer,
    // -1 for a cell out of range.
    int PlayOrPause(int nCell);
    void OnStop();
    // The stop button's stop: the time bar keeps its records and the timer runs on.
    int StopWndAndClear(int nCell);
    // Every cell stopped, the components let go and the opener told, once.
    void Close();
    void OnFrame();
    void OnSpeed(int nPosition);
    void OnVolume(int nLevel);
    // The playback component's notices of this window's streams.
    void OnStreamRunState(int nError, int nType, int nPlaybackId, int nSession);
    void OnCenterNextFilePlay(int nPlaybackId, int nSession, qint64 nBegin, IPlaybackListener* pOwner);
    // The cell started: it says so until its stream answers.
    void ShowRequesting(int nCell);
    // The buttons, the speed and the sound of the row from the selected cell.
    void RefreshControls();
    void StartTick();
    void StopTickIfIdle();
    // The centre series this window handed in go: nothing else plays or downloads them.
    void DropSeries();
    // A cell the new results leave out: no channel, no records, no text.
    void EmptyCell(int nCell);

    struct CellState {
        int64_t nBegin = 0;
        int64_t nEnd = 0;
        int64_t nQueryBegin = 0;
        int64_t nQueryEnd = 0;
        QString strText;
        bool bHasRecords = false;
        // Started, and its stream has not answered yet.
        bool bRequesting = false;
        // Its stream's first pictures have not come yet.
        bool bAwaitFirstData = false;
    };

    qint64 m_nWndId;
    QTimePlayBackWnd* m_pGrid = nullptr;
    QPlaybackProgressBar* m_pProgress = nullptr;
    QGridLayout* m_pMainLayout = nullptr;
    QHBoxLayout* m_pControls = nullptr;
    QLabel* m_pTitle = nullptr;
    QToolButton* m_pClose = nullptr;
    QToolButton* m_pPlay = nullptr;
    QToolButton* m_pPause = nullptr;
    QToolButton* m_pStop = nullptr;
    QToolButton* m_pFrame = nullptr;
    QSlider* m_pSpeed = nullptr;
    QToolButton* m_pOpenAudio = nullptr;
    QToolButton* m_pCloseAudio = nullptr;
    QSlider* m_pVolume = nullptr;
    QLabel* m_pSpeedText = nullptr;
    QComPlaybackBtn* m_pBar = nullptr;
    QSnapPic* m_pSnap = nullptr;
    // Snapshots asked for here whose answer has not come yet.
    int m_nSnapsPending = 0;
    QRect m_gridHome;
    EMapOpenRecord m_request;
    IDeviceInfoComponent* m_pInfo = nullptr;
    IPlaybackComponent* m_pPlayback = nullptr;
    IRenderComponent* m_pRender = nullptr;
    CQueryImp* m_pQuery = nullptr;
    QPlayBackListener* m_pListener = nullptr;
    QPopupQuerySubscriber* m_pSubscriber = nullptr;
    qint64 m_nFileId = 0;
    int m_nTimerId = 0;
    int m_nActiveCells = 1;
    int m_nClickedCell = 0;
    bool m_bQueryPending = false;
    bool m_bAskWhenBusy = true;
    bool m_bClosed = false;
    QVector<CellState> m_cells;
    // Query ids of the centre series handed to the playback component.
    QList<int> m_seriesIds;
};

}  // namespace GXM

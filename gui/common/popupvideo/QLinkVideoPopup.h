#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "gui/common/CellTalk.h"
#include "gui/common/QBmpDialog.h"
#include "gui/common/listeners/AlarmLinkVideoInfo.h"
#include "gui/common/listeners/QLocalRecord.h"
#include "gui/common/popupvideo/LinkVideoSplit.h"
#include "gui/common/ptz/IPtzCellSource.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace RWSdk {
class IRWSDKEntity;
}  // namespace RWSdk

namespace GXM {

class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IPtzComponent;
class IRealStreamComponent;
class IRecordAccessComponent;
class IRenderComponent;
class ITalkStreamComponent;
class QCellVideoSurface;
class QLinkCellBtnMgr;
class QLocalRecord;
class QNotifyDlg;
class QPtzCtrl;
class QRealStreamListener;
class QSnapPic;

// The window a monitoring page opens over itself for the cameras linked to
// one of its sources (a zone, a door, a sensor): a title, a grid of live
// cells divided for the number of cameras, the table of the cameras and a
// side column for the page's own controls. The grid takes the smallest split of
// 1, 4, 6, 8, 9, 13, 16, 20, 25, 36 or 64 cells that holds the ids given. The
// selected cell can be steered (PTZ), photographed, recorded to a local file
// and talked to.
// This is the linked-video window of the alarm-host, door and environment
// pages, and behaves as QLinkVideoWnd does: that window lives with the live
// view, a module no other module may include, so the window they own is this
// shared one. It reports what opens and closes (sgnUpdateLinkVideoInfo,
// sgnCloseLinkVideo, sgnOpenVideoResult), keeps its cells and their recordings
// through a loss of the central server (CloseVideos, ReopenVideos) and closes
// the cells of a deleted camera. Its components come through
// SetVideoComponents and the setters below rather than one Init, and the
// environment's linked window derives from it. What it offers beyond that
// window serves the owners' pages: the snapshot, record and talk tools, the
// shared PTZ panel (with its lock and presets) in place of a panel of its own,
// and the notes of refused, offline and failed cells.
class QLinkVideoPopup : public QBmpDialog, public IPtzCellSource {
    Q_OBJECT
public:
    static constexpr int kCells = link_split::kMaxCells;

    explicit QLinkVideoPopup(QWidget* pParent = nullptr);
    ~QLinkVideoPopup() override;

    // The components the cells play through; without them nothing opens.
    int SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender,
                           IDeviceInfoComponent* pInfo);
    bool CanPlay() const { return m_pStream && m_pRender; }

    // Drops what the window showed, divides the grid for all the ids given
    // (at most kCells) and opens camera i in cell i; an id the device data does
    // not know leaves its cell empty. A camera whose stream was asked for gets
    // its row in the table. The result of the last camera asked for (0 when its
    // stream was asked for, -1 when refused or failed), -1 when no id was a camera.
    int OpenLinkVideo(const std::vector<std::string>& cameras);
    // The central server is lost: the cells let their streams go but keep their cameras, rows and
    // split, and a cell's recording runs on in the background.
    int CloseVideos();
    // The server is back: every cell closed by CloseVideos plays its camera again, on the stream it had.
    int ReopenVideos();
    // Whether a cell waits, closed by CloseVideos, to be reopened.
    bool IsCellKept(int nCell) const;
    // Closes every camera's cell (each told by sgnCloseLinkVideo) and its recording, empties the
    // table and keeps the split, its cells empty.
    int CloseAllCells();
    // Closes the videos and forgets the components (page release).
    void CloseAll();
    // A camera was deleted (kind 1): each cell showing it stops its recording and closes, its row
    // staying without a window number. 0 for another kind; -1 for no id or after CloseAll.
    int OnVideoDevChange(const char* pszCameraId, int nKind);
    // A device's status changed (kind 1): at status 0 or 2 its cells say "Device is offline" and let
    // their streams go; at 1 its offline cells and those whose stream failed play again;
    // another status changes nothing. -1 without device information.
    int OnDevStatusChange(const char* pszDeviceId, int nKind);
    bool IsCellOffline(int nCell) const;
    // The rights changed: every cell with a camera closes and opens again, so a failed one is
    // tried again; a camera the user may no longer view keeps its cell, which says so.
    // -1 without device information.
    int OnGrantChange();
    bool IsCellRefused(int nCell) const;
    void SetTitleText(const QString& strText);
    QString TitleText() const;
    // One cell over the whole grid, or back to the split (a double click on a cell); -1 out of range.
    int SwitchEnlarged(int nCell);
    int EnlargedCell() const { return m_nEnlarged; }
    // Fills the screen, or back to the window's own size.
    void SwitchMaximised();
    bool IsMaximised() const { return m_bMaximised; }
    void AddUserWidget(QWidget* pWidget);

    // The tools of the selected cell; a tool whose component is missing stays disabled.
    void SetPtzComponent(IPtzComponent* pPtz, IOprLogHandleComponent* pOprLog = nullptr);
    int SetTalkComponent(ITalkStreamComponent* pTalk, RWSdk::IRWSDKEntity* pEntity);
    // The snapshot service takes its pictures from the cells' ports of the render given above.
    int SetSnapPicture(QSnapPic* pSnap);
    int SetRecordAccessComponent(IRecordAccessComponent* pRecord);
    // Where local recordings go; -1 for an empty text.
    int SetRecordPath(const QString& strPath);
    QString RecordPath() const { return m_strRecordPath; }
    // Whether the PTZ button is offered.
    void SetPtzButtonShown(bool bShown);

    // The local settings the window's cells play by, as the client's pages keep them.
    struct PlaySettings {
        bool bAutoAdapt = true;
        int nStreamType = 0;  // 1 main, 2 assist, 3 third; others are taken as main
        bool bMultiCast = false;
        int nConnectType = 1;  // 1 TCP, 0 UDP
        int nDelayTime = 0;    // milliseconds, for play mode 4
        int nPlayMode = 0;     // 1 quality, 2 smooth, 3 balanced, 4 user defined
        bool bShowFps = false;
        bool bShowErrorInfo = true;
        int nRecordMaxSeconds = 0;
    };
    const PlaySettings& Settings() const { return m_play; }
    bool PtzButtonShown() const { return m_bPtzShown; }
    // Taken at the next opening: a split above 9 cells asks for the assist stream.
    void SetAutoAdapt(bool bOn) { m_play.bAutoAdapt = bOn; }
    // The playing cells change to the stream at once, auto-adapt or not (the next opening
    // chooses by auto-adapt): each closes as a closed cell does and opens again in its cell.
    // Asking for a stream the unit lacks says so; an opening drops to the main stream silently.
    void SetStreamType(int nType);
    // Taken at the next opening.
    int SetMultiCast(bool bOn) { return m_play.bMultiCast = bOn, 0; }
    // The transport of the streams the live-stream component opens next.
    void SetConnectType(int nType);
    // Applied at once to the cells that play in the user-defined mode.
    void SetDelayTime(int nTime);
    // Taken at the next opening.
    void SetPlayMode(int nMode) { m_play.nPlayMode = nMode; }
    // Whether the playing cells tell their stream, frame rate and picture size.
    void SetShowFps(bool bOn);
    // Whether the cells say why they play nothing.
    void SetShowErrorInfo(bool bOn);
    // The recording component ends a local recording that reaches it.
    void SetRecordMaxTime(int nSeconds);
    // The stream a cell plays (0 for none) and its delay level (0 quality .. 3 user defined).
    int CellStreamType(int nCell) const;
    int CellDelayLevel(int nCell) const;
    // What a cell says of itself: its note (why it plays nothing) and its stream line, empty when hidden.
    QString CellNote(int nCell) const;
    QString CellInfo(int nCell) const;

    // The cell the tools work on; -1 for one that is out of range.
    int SelectCell(int nCell);
    int SelectedCell() const { return m_nSelected; }
    // 0 when asked, -1 when the selected cell plays nothing or the tool is missing.
    int Snapshot();
    int SwitchRecord();
    int SwitchTalk();
    bool IsRecording(int nCell) const;
    bool IsTalking() const { return m_talk.IsOn(); }
    // The last thing the window told the operator (in its toast), and how many it told.
    QString NoticeText() const { return m_strNotice; }
    int NoticeCount() const { return m_nNotices; }
    QNotifyDlg* Toast() const { return m_pToast; }
    // The cell whose sound plays (a click on a playing cell opens it), -1 for none.
    int SoundCell() const { return m_nSoundCell; }
    QPtzCtrl* PtzPanel() const { return m_pPtzPanel; }
    QToolButton* ToolButton(const char* pszName) const;

    bool PtzCellInfo(int nCell, QString* pChannelId, int* pVideoState, int* pRecordKind) const override;
    bool PtzCellRect(int nCell, QRect* pRect) const override;

    QStringList Channels() const;
    // The cells of the current split, empty ones included.
    int CellCount() const { return m_cells.size(); }
    int FrameCount(int nCell) const;
    QWidget* Cell(int nCell) const;
    // The table of the cameras opened, a row each: its number, its cell's number (blank once the
    // cell is closed: the row stays), its id (hidden) and its name.
    enum CameraColumn { ColNo, ColWndNo, ColCameraId, ColCameraName, CameraColumns };
    QTableView* CameraTable() const { return m_pTable; }
    // The camera names the table shows, in row order.
    QStringList CameraList() const;
    // The row the table marks (that of the selected cell's camera), -1 for none.
    int MarkedRow() const;
    // The strip over the cell the mouse rests on, while that cell plays or opens; its close
    // button closes the cell's video and blanks its camera's window number.
    QLinkCellBtnMgr* CellBar() const { return m_pCellBar; }
    // The cell the strip lies over, -1 while it is hidden.
    int CellBarCell() const;
    // Whether the mouse has come onto a cell and the strip waits for it to rest there.
    bool CellBarWaiting() const;
    // The cell the mouse is on (or on its strip), -1 for none.
    int HoveredCell() const { return m_nHovered; }

signals:
    // Declared for the owners' close handling; the window hides itself and never emits it.
    void SgnCloseRealPlay(int nId);
    // A cell that showed a camera was closed by the window.
    void sgnCloseLinkVideo(QString strChannel);
    // A stream result arrived for a session none of the cells holds.
    void sgnOpenVideoResult();
    // A camera was opened in a cell (window number 0-based, opened 1), or its stream came.
    void sgnUpdateLinkVideoInfo(const char* strCameraId, GXM::AlarmLinkVideoInfo& videoInfo);

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private slots:
    void OnGetStreamResult(int nResult, long nSession, long nKey);
    void OnCellBarClicked(int nButton);

private:
    struct CellState {
        QWidget* pWidget = nullptr;
        QCellVideoSurface* pSurface = nullptr;
        QString strChannel;
        int nSession = 0;
        int nPort = 0;
        bool bBound = false;
        int nRecord = 0;  // the recording's stream session
        bool bOffline = false;
        bool bRefused = false;  // no view right on the camera
        bool bFailed = false;   // its stream did not open
        bool bKept = false;     // closed at a server loss, to be reopened
        int nKeptType = 0;      // the stream it played then
        int nStreamType = 0;    // the stream asked for
        int nDelayLevel = 2;
        QLabel* pOffline = nullptr;  // the cell's note: offline, no right or failed
        QLabel* pInfo = nullptr;     // stream, frame rate and size
    };
    // The stream the settings choose for a camera opened now.
    int StreamTypeFor(const QString& strChannel);
    // nWanted where the camera's unit offers it, else the main stream (said when bTell).
    int OfferedType(const QString& strChannel, int nWanted, bool bTell);
    // A press on a cell: selects it, opens its sound and shows the PTZ panel by the right.
    void ClickCell(int nCell);
    void OpenCellSound(int nCell);
    void CloseCellSound();
    // The PTZ panel of the selected cell, its button following it.
    void ShowPtzPanel(bool bShow);
    bool MaySteer(const QString& strChannel) const;
    int StreamCountOf(const QString& strChannel) const;
    void UpdateInfo();
    void ShowSelectedRow();
    void AddCameraRow(const QString& strChannel, int nCell);
    void ReportOpened(const QString& strChannel, int nCell);
    // The row of a closed cell keeps its camera and loses its cell's number.
    void BlankWndNo(int nCell);
    // Closes a cell that shows a camera and leaves it empty; its row stays. -1 for none.
    int CloseLinkCell(int nCell);
    void OnCellHover(int nCell, bool bEntered);
    // Shows the strip over the cell the mouse rests on when that cell has a stream, else hides it.
    void ShowCellBar();
    void HideCellBar();
    bool CellBarFits(int nCell) const;
    void PlaceCellBar();
    void SetUpCameraTable();
    // nType 0 chooses the stream by the settings.
    void PlayCell(CellState& cell, int nType = 0);
    bool MayView(const QString& strChannel) const;
    void ShowNote(CellState& cell);
    // bKeepRecord leaves the cell's recording running (in the background).
    void CloseCell(CellState& cell, bool bKeepRecord = false);
    void Divide(int nCount);
    QString CameraName(const std::string& strId) const;
    void BuildTools(QVBoxLayout* pColumn, QVBoxLayout* pSide);
    void UpdateTools();
    void StopTalk();
    // The window's words for its talk's refusals and its recordings' results.
    static CellTalkTexts TalkTexts();
    static LocalRecordTexts RecordTexts();
    void Notify(const QString& strText);

    IRealStreamComponent* m_pStream = nullptr;
    IRenderComponent* m_pRender = nullptr;
    IDeviceInfoComponent* m_pInfo = nullptr;
    QRealStreamListener* m_pListener = nullptr;
    int m_nKey;
    QLabel* m_pTitle = nullptr;
    QPushButton* m_pClose = nullptr;
    QPushButton* m_pMax = nullptr;
    bool m_bMaximised = false;
    QWidget* m_pGridArea = nullptr;
    QGridLayout* m_pGrid = nullptr;
    QTableView* m_pTable = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QVBoxLayout* m_pUser = nullptr;
    QList<CellState> m_cells;
    int m_nSelected = 0;
    int m_nEnlarged = -1;  // the cell shown over the whole grid, -1 for the split

    IPtzComponent* m_pPtz = nullptr;
    QPtzCtrl* m_pPtzPanel = nullptr;
    bool m_bPtzShown = true;
    PlaySettings m_play;
    QSnapPic* m_pSnap = nullptr;
    QLocalRecord* m_pRecorder = nullptr;
    QString m_strRecordPath;
    IRecordAccessComponent* m_pRecordAccess = nullptr;
    bool m_bConnectTypeSet = false;  // the live-stream component keeps its own until told
    QTimer* m_pInfoTimer = nullptr;
    ITalkStreamComponent* m_pTalk = nullptr;
    CCellTalk m_talk;
    QNotifyDlg* m_pToast = nullptr;  // made at the first notice
    QString m_strNotice;
    int m_nNotices = 0;
    int m_nSoundCell = -1;
    QList<QToolButton*> m_tools;
    QLinkCellBtnMgr* m_pCellBar = nullptr;
    QTimer* m_pCellBarTimer = nullptr;
    int m_nHovered = -1;  // the cell the mouse is on, -1 for none
};

}  // namespace GXM

#pragma once

#include <QLabel>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <string>

#include "gui/common/CellTalk.h"
#include "gui/common/listeners/QLocalRecord.h"

class QCheckBox;
class QPushButton;
class QSizeGrip;
class QSlider;
class QTimer;
class QToolButton;

namespace RWSdk {
class IRWSDKEntity;
}  // namespace RWSdk

namespace GXM {

class IDeviceInfoComponent;
class IIvsDrawComponent;
class IRecordAccessComponent;
class ITalkStreamComponent;
class QLocalRecord;
class QRealPlayBtnMgr;
class QSnapPic;
class IOprLogHandleComponent;
class IPtzComponent;
class IRealStreamComponent;
class IRenderComponent;
class QCellVideoSurface;
class QRealStreamListener;

// A small live window over a page: a title bar with the camera's name and a
// close button, and up to four cells that play the channels it was given
// through the live-stream and render components. A bar over the selected
// cell switches its sound, takes a snapshot, talks to its device and records
// it locally. As a popup it can be resized from its corner, down to its
// minimum size.
class QRealPlayWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 333;
    static constexpr int kHeight = 336;
    static constexpr int kMinWidth = 288;
    static constexpr int kMinHeight = 315;
    static constexpr int kCells = 4;
    // The cells' grid of a popup is never smaller than this.
    static constexpr int kGridMinWidth = 281;
    static constexpr int kGridMinHeight = 220;

    QRealPlayWnd(qint64 nWndId, IRealStreamComponent* pStream, IRenderComponent* pRender,
                 IDeviceInfoComponent* pInfo, QWidget* pParent = nullptr);
    ~QRealPlayWnd() override;

    qint64 WndId() const { return m_nWndId; }
    // The popup's own place: it goes there now, and a second double click brings it back there
    // with its first size.
    void SetHomePoint(const QPoint& at);
    // The preset the popup's camera goes to whenever its stream starts (again); 0: none.
    void SetPrePoint(int nPoint, const QString& strName);
    int PrePoint() const { return m_nPrePoint; }
    // Opens the channels into the cells in order (the first four) on one
    // stream (1 main, 2 sub, 3 third); 0, or -1 when none could be requested.
    int OpenVideo(const QStringList& channels, int nStream = 1);
    // Opens one channel into a cell (-1: the selected one) on a stream, its picture drawn for the
    // device value of its maker; with the check, a channel the user may not view says so in the
    // cell and opens nothing. 0, or -1 when not requested.
    int OpenVideo(const QString& strChannel, int nStream, int nDeviceValue, int nCell, bool bCheckRight);
    // The device value the cell's channel was opened for (1 for a cell opened without one).
    int CellDeviceValue(int nCell) const;
    // Marks every cell showing the channel as steerable (or not); a marked channel stays marked
    // for the cells that open it later. 0 when a cell showed it, else -1.
    int SetChannelPtzEnabled(bool bOn, int nReserved, const QString& strChannel);
    bool IsCellPtzEnabled(int nCell) const;
    bool IsChannelPtzEnabled(const QString& strChannel) const { return m_ptzChannels.contains(strChannel); }
    // The stream the cells were last opened on.
    int StreamType() const { return m_nStream; }
    // Cells opened from now on ask for multicast streams, which come unframed.
    int SetMultiCast(bool bOn) { return m_bMultiCast = bOn, 0; }
    bool IsMultiCast() const { return m_bMultiCast; }
    // Opens one channel into the selected cell as the map asks for it: a channel whose device is
    // unknown or off line says so in cell 0 and opens nothing (-1).
    int OpenChannel(const QString& strChannel);
    // Closes the cells' streams and ports; the window stays.
    void CloseVideo();
    // Clears a cell and shows the text in it (empty: nothing shown).
    void ClearWnd(int nCell, const QString& strText);
    QString CellNote(int nCell) const;
    // The platform is lost: the cells stop and say so; back, they play their channels again.
    void OnCmsOffline();
    void OnCmsOnline();
    // A device's status changed (kind 1): off line, its cells stop and say so, keeping their
    // channels; back on line, they play them again.
    void OnDevStatusChange(int nKind, const QString& strDeviceId);
    // A device changed (kind 2): a multicast cell of it whose channel's multicast address or port
    // moved is opened again.
    void OnDeviceChange(const QString& strDeviceId, int nKind);
    // The rights changed: the cells' channels open again with their rights checked.
    void OnRightChange();
    // The cameras linked to a channel, in one cell for fewer than two, else in four (the first
    // four), each drawn for its device's maker and right-checked; the title names the channel.
    // The last camera's result; -1 when one has no device record (the later ones are not opened).
    int OpenLinkVideo(const QString& strSource, const QStringList& cameras);
    // The intelligent-video overlay: cells of the devices that carry it draw their rules and alarms.
    int SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw);
    // An intelligent-video alarm drawn in every cell showing the channel (at most the length
    // given of the bytes); the number of cells it went to.
    int DrawIvsAlarm(const QString& strChannel, int nType, const QByteArray& data, int nLength);
    bool IsCellIvsAttached(int nCell) const;
    // The channel whose linked cameras the window shows, or empty.
    QString LinkSource() const { return m_strLinkSource; }
    // Opens the channel in one cell (closing what it played); 0, or -1 when not requested.
    int OpenCell(int nCell, const QString& strChannel, int nDeviceValue = 1);
    void CloseCell(int nCell);
    bool CellHasVideo(int nCell) const;
    // The channel the cell plays, or empty.
    QString CellChannel(int nCell) const;
    // The first shown cell without a channel, or -1.
    int FreeCell() const;
    // Shows only the first cells (1 to 4); the others are closed and hidden.
    void SetShownCells(int nCells);
    int ShownCells() const { return m_nShownCells; }
    // On: the close button closes the selected cell's video only, and the window stays.
    void SetCloseSelectedOnly(bool bOn) { m_bCloseSelectedOnly = bOn; }
    QStringList Channels() const;
    bool HasChannel(const QString& strChannel) const;
    // Pictures the cell has drawn so far.
    int FrameCount(int nCell) const;
    // The live session the cell plays, 0 for none.
    int CellSession(int nCell) const
    {
        return nCell >= 0 && nCell < m_cells.size() ? m_cells[nCell].nSession : 0;
    }
    QWidget* Cell(int nCell) const;
    // The cells' grid; as a popup, a double click in a cell or Escape in the grid takes it to the
    // whole primary screen and back into the window.
    QWidget* Grid() const { return m_pGrid; }
    bool IsGridFullScreen() const;
    void SetGridFullScreen(bool bFullScreen);
    // The title as shown (elided to the row), and its tip: the full name, only when it was cut.
    QString Title() const { return m_pTitle->text(); }
    QString TitleTip() const { return m_pTitle->toolTip(); }
    QPushButton* CloseButton() const { return m_pClose; }

    // The tools of the bar; a tool whose component is missing does nothing.
    int SetTalkComponent(ITalkStreamComponent* pTalk, RWSdk::IRWSDKEntity* pEntity);
    // The snapshot service may serve other windows too: only this window's answers are shown here.
    int SetSnapPicture(QSnapPic* pSnap);
    int SetRecordAccessComponent(IRecordAccessComponent* pRecord);
    // Where local recordings go; -1 for an empty text.
    int SetRecordPath(const QString& strPath);
    QString RecordPath() const { return m_strRecordPath; }
    QRealPlayBtnMgr* BtnMgr() const { return m_pBtnMgr; }
    // The bar's actions on a cell (-1: the selected one): 0 when done or
    // refused with a notice, -1 when the cell plays nothing or the tool is missing.
    int SwitchSound(int nCell = -1);
    // Opens the cell's sound, another cell's closing; nothing while a talk or broadcast has the
    // sound. 0 when the cell's sound is open.
    int OpenSound(int nCell);
    int CapturePicture(int nCell = -1);
    int SwitchTalk(int nCell = -1);
    int ToggleRecord(int nCell = -1);
    bool IsSoundOpen(int nCell) const;
    bool IsTalking(int nCell) const;
    bool IsRecording(int nCell) const;
    // The last thing the tools told the operator.
    QString NoticeText() const { return m_strNotice; }

    // The PTZ component the panel steers through; the log may stay null.
    void SetPtzComponent(IPtzComponent* pPtz, IOprLogHandleComponent* pOprLog = nullptr);
    QWidget* PtzPanel() const { return m_pPtzPanel; }
    QToolButton* PtzButton(const char* pszName) const;
    QSlider* StepSlider() const { return m_pSliderStep; }
    QLabel* StepTip() const { return m_pStepTip; }
    QCheckBox* Position3D() const { return m_pChx3DSit; }
    QCheckBox* MouseSim() const { return m_pChxMouseSim; }
    bool PtzTimerActive() const { return m_nPtzTimerId != 0; }
    int SelectedCell() const { return m_nSelected; }
    // The PTZ site of a point (or the middle of a box) in a cell of the size:
    // x and y in 1/16384 of the size from its centre.
    static QPoint SitePoint(const QSize& cell, int x, int y);
    // The zoom of a box dragged over a cell; negative when dragged leftwards, 0 for an empty box.
    static int SiteZoom(const QSize& cell, int x1, int y1, int x2, int y2);
    // The slider value a press at x gives, a half rounding down.
    static int StepAt(int x, int nWidth, int nMaximum);

signals:
    // The user closed the window; its opener frees it.
    void SgnCloseRealPlay(qint64 nWndId);
    // A right click on a cell, at the screen point.
    void SgnCellContextMenu(int nCell, QPoint globalPos);
    // A key for the map page (38 up, 40 down).
    void SgnSendMessToMap(int nKey);
    // Mouse simulation in a cell set the camera's step.
    void sgnPtzDirectStep(int nCell, int nStep);

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    // Up and Down go to the map page; Escape leaves the window open.
    void keyPressEvent(QKeyEvent* pEvent) override;
    // A left double click on the window (not on a cell) fills the primary screen's available area;
    // another puts it back at its home point with its first size.
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    // A hidden window takes its full-screen grid back.
    void hideEvent(QHideEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    // Any close (the close button, close() or the window manager) ends the video and tells the owner.
    void closeEvent(QCloseEvent* pEvent) override;

private slots:
    // The close button: the selected cell's video only, or the whole window.
    void OnClose();
    void OnGetStreamResult(int nResult, long nSession, long nKey);
    void OnBtnClickedRealPlay(int nButton);
    void OnShowCapturePicResult(const QString& strText);
    void OnBtnPtzPressed();
    void OnBtnPtzReleased();
    void OnPtzTimeout();
    void OnPtzStepStretch(int nValue);
    // A step set on the video shows on the slider (the cell is not used).
    void OnSetStepSlider(int nCell, int nStep);
    void On3DSitStateChanged(int nState);
    void OnMouseSimChanged(int nState);

private:
    // The title names the channel, elided, its full name in the tip.
    void ShowTitleOf(const QString& strChannel);
    // The full title cut to the label's width as it is now.
    void ElideTitle();
    void BuildPtzPanel(QLayout* pLayout);
    void EnablePtz(bool bEnable);
    bool HasPtzRight(const QString& strChannel) const;
    // Mouse simulation in a cell: true when the event steered the camera.
    bool MouseSimEvent(int nCell, QEvent* pEvent);
    void MouseSimSteer(int nCell, const QPoint& at, bool bMove);
    void PadCommand(QObject* pSender, bool bStop);
    void WritePtzLog(const QString& strChannel, const QString& strText);
    int OnWndRangeSelect(int nCell, int x1, int y1, int x2, int y2);
    int OnWndVideoClick(int nCell, int x, int y);
    void SelectCell(int nCell);
    // Keys in the grid: Up and Down go to the map page, Escape switches the full screen.
    bool GridKeyPress(QKeyEvent* pEvent);
    void AttachIvs(int nCell);
    int ToolCell(int nCell) const;
    void PlaceBtnMgr();
    void PlaceSizeGrip();
    void StopTalk();
    // The window's words for its talk's refusals and its recordings' results.
    static CellTalkTexts TalkTexts();
    static LocalRecordTexts RecordTexts();

    struct CellState {
        QWidget* pWidget = nullptr;
        QCellVideoSurface* pSurface = nullptr;
        QLabel* pNote = nullptr;
        QString strChannel;
        int nSession = 0;
        int nPort = 0;
        bool bBound = false;
        int nRecord = 0;       // the local recording's stream session
        int nDeviceValue = 1;  // how the render draws the channel's stream
        bool bPtz = false;     // marked steerable by the window's owner
        bool bIvs = false;     // the port is attached to the intelligent-video overlay
        std::string strMcIp;   // the multicast address and port the cell was opened with
        int nMcPort = 0;
    };

    qint64 m_nWndId;
    IRealStreamComponent* m_pStream;
    IRenderComponent* m_pRender;
    IDeviceInfoComponent* m_pInfo;
    QRealStreamListener* m_pListener = nullptr;
    int m_nKey;
    int m_nStream = 1;
    bool m_bMultiCast = false;
    QLabel* m_pTitle = nullptr;
    QString m_strTitle;
    QPushButton* m_pClose = nullptr;
    QWidget* m_pGrid = nullptr;
    QList<CellState> m_cells;
    // The channel of the last opening request.
    QString m_strReqChannel;
    IIvsDrawComponent* m_pIvsDraw = nullptr;
    QString m_strLinkSource;

    IPtzComponent* m_pPtz = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    QWidget* m_pPtzPanel = nullptr;
    QList<QToolButton*> m_ptzButtons;
    QSlider* m_pSliderStep = nullptr;
    QLabel* m_pStepTip = nullptr;
    QCheckBox* m_pChx3DSit = nullptr;
    QCheckBox* m_pChxMouseSim = nullptr;
    QTimer* m_pPtzTimer = nullptr;
    int m_nStep = 4;
    int m_nPtzTimerId = 0;
    int m_nPtzOpKind = 0;
    int m_nPtzOpParam = 0;
    bool m_bApertureStop = false;
    int m_nSelected = 0;
    int m_nShownCells = kCells;
    bool m_bCloseSelectedOnly = false;
    bool m_bMaximized = false;
    QPoint m_homePos;
    bool m_bHomeSet = false;
    QSizeGrip* m_pSizeGrip = nullptr;
    int m_nPrePoint = 0;
    QString m_strPrePointName;
    QPoint m_pressAt;
    int m_nPressCell = -1;
    // Mouse simulation: the cell a held button steers, its last direction (1 to 8) and speed; the
    // wheel's last zoom, stopped by its timer.
    int m_nSimCell = -1;
    int m_nSimDirection = 0;
    int m_nSimSpeed = 0;
    int m_nWheelZoom = 0;
    QString m_strWheelChannel;
    QTimer* m_pWheelTimer = nullptr;

    QRealPlayBtnMgr* m_pBtnMgr = nullptr;
    QString m_strNotice;
    QSnapPic* m_pSnap = nullptr;
    int m_nSnapsPending = 0;
    QLocalRecord* m_pRecorder = nullptr;
    QString m_strRecordPath;
    ITalkStreamComponent* m_pTalk = nullptr;
    CCellTalk m_talk;
    int m_nTalkCell = -1;
    // The channels the cells played when the platform was lost.
    QStringList m_offlineChannels;
    QList<int> m_offlineDeviceValues;
    // The channels marked steerable.
    QSet<QString> m_ptzChannels;
};

}  // namespace GXM

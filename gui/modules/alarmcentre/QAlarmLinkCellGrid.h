#pragma once

#include <QMenu>
#include <QString>
#include <QVector>
#include <QWidget>

#include <string>

#include "gui/common/CellTalk.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QMenu;
class QPushButton;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IDeviceInfoComponent;
class IRealStreamComponent;
class IRenderComponent;
class QCellVideoSurface;
class QRealStreamListener;
class QTalkStreamListener;
class ITalkStreamComponent;
class IIvsDrawComponent;
class IOprLogHandleComponent;

// What a cell of the linkage grid plays.
struct LinkCellInfo {
    QString strChannel;
    int nSession = 0;
    int nPort = 0;
    bool bBound = false;
    // 0 none, 1 requested, 3 playing, 4 failed.
    int nVideoState = 0;
    int nStreamType = 1;
    int nNumber = 0;
    bool bLock = false;
    bool bSound = false;
    // The operator talks to this cell's device.
    bool bTalk = false;
    // The intelligent-video overlays of the cell: 1 shown.
    int nIvsRuleShow = 1;
    int nIvsObjShow = 1;
    bool bIvsAttached = false;
    // Closed while its device was off line; opened again when it is back.
    bool bReconnect = false;
    // The grid's option when the cell was opened: its stream comes by multicast.
    bool bGridOption = false;
};

// The linkage window's grid of up to 36 live cells (split into 1, 4, 6, 8, 9,
// 13, 16, 20, 25 or 36) with a lock flag per cell and a small bar over the
// cell under the mouse: lock, sound and share. Cells never swap their videos.
class QAlarmLinkCellGrid;

// The floating button bar of the cell under the pointer: lock, talk, audio,
// share, each a picture button of 20 by 18 acting on that cell of its grid.
// A plain widget rather than the common bar base, whose owner is a live-view
// grid; this grid is the window's own (a module may not include another's).
class QAlarmLinkCtrlBtnMgr : public QWidget {
    Q_OBJECT
public:
    explicit QAlarmLinkCtrlBtnMgr(QAlarmLinkCellGrid* pGrid);
    // Makes the four buttons in their order: 0.
    int CreateBtns();
    // The checks from the hovered cell's record: 0; -1 without a cell or buttons.
    int UpdateBtnState();
    int LoadBtnStyle() { return 0; }
    // Talk and sound enabled as given (as not given while the cell's video is requested).
    int SetBtnEnable(bool bEnable);
    int SetBtnRequesting(bool bRequesting);
    QCheckBox* LockBox() const { return m_pLock; }
    QCheckBox* TalkBox() const { return m_pTalk; }
    QCheckBox* VoiceBox() const { return m_pVoice; }
    QPushButton* ShareButton() const { return m_pShare; }

signals:
    void sgnAlarmSendChannelID(QString strChannelId, int nStreamType, int nVideoState);

public slots:
    void OnBtnLock();
    void OnBtnTalk();
    void OnBtnSendAlarm();
    void OnBtnVoice();

private:
    QAlarmLinkCellGrid* m_pGrid;
    QCheckBox* m_pLock = nullptr;
    QCheckBox* m_pTalk = nullptr;
    QCheckBox* m_pVoice = nullptr;
    QPushButton* m_pShare = nullptr;
};

// The right-click menu of a linkage cell.
class QAlarmLinkRMMenu : public QMenu {
    Q_OBJECT
public:
    explicit QAlarmLinkRMMenu(QWidget* pParent = nullptr);
    // "IVS Cover" with its rule (21) and object (22) entries; the second value is not used.
    void SetMenuState(bool bPlaying, int, bool bIvsAvailable, bool bRuleShown, bool bObjShown);
    // The skin's sheet of the menu, when it has one.
    void LoadMenuStyle();
};

class QWndRClickAction;

class QAlarmLinkCellGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCells = 36;
    static constexpr int kVideoComplete = 3;

    explicit QAlarmLinkCellGrid(QWidget* pParent = nullptr);
    ~QAlarmLinkCellGrid() override;

    void SetComponents(IRealStreamComponent* pStream, IRenderComponent* pRender, IDeviceInfoComponent* pInfo);
    // Each video the grid opens is written to the operation log; a null component is ignored.
    void SetOprLogComponent(IOprLogHandleComponent* pOprLog);
    // Opens the channel in cell n; with a request stream other than 0 the
    // operator's right is checked first. 0, -1 when nothing was requested.
    int OpenVideo(const QString& strChannel, int nStreamType, int nNumber, int n, int nRequestStream);
    void CloseVideoByWnd(int n);
    void CloseAllVideo();
    // Closes the device's cells: mode 0 off line (they come back with OpenVideoEx), 1 removed.
    void CloseVideoByDevice(const QString& strDeviceId, int nMode);
    void OpenVideoEx(const QString& strDeviceId);
    // Opens every playing cell again on its own stream, asking for the request
    // stream given (other than 0: with the right check).
    void ReOpenPlayingVideo(int nRequestStream);
    void UnInit();
    // The talk goes through the SDK's sender of captured sound; 0, -1 without one.
    int SetTalkComponent(ITalkStreamComponent* pTalk, RWSdk::IRWSDKEntity* pEntity);
    // Selects cell n (-1: the cell under the bar) and starts or stops the talk
    // to its device; failures are told in a message box. 0, -1 when refused.
    int SelectAndOpenSound(int n);
    bool IsTalking() const { return m_nTalkCell >= 0; }
    int TalkCell() const { return m_nTalkCell; }
    void StopTalk();
    // Overlays of intelligent-video devices' rules and objects on their cells.
    int SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw);
    // The channel's device draws rules and objects on its pictures.
    bool IsSpecialDevChannel(const QString& strChannel) const;
    // Toggle the overlay of cell n (-1: the selected one) when it plays: 0, -1 otherwise.
    int SetIvsRule(int n);
    int SetIvsObj(int n);
    // Fills the cell menu: "IVS Cover" with its rule (21) and object (22) entries.
    static void SetMenuState(QMenu* pMenu, bool bPlaying, bool bIvsAvailable, bool bRuleShown,
                             bool bObjShown);
    // The menu of cell n as a right click shows it.
    void FillCellMenu(int n, QMenu* pMenu) const;
    // Runs a chosen entry's command; 0 for none or another.
    int ExecMenuAction(int nCommand);
    static constexpr int kCmdIvsRule = 21;
    static constexpr int kCmdIvsObj = 22;
    // A right click on a cell runs this action's menu. A given action is kept
    // while the grid has none; without one the grid makes its own linkage menu.
    void InstallRClickAction(QWndRClickAction* pAction = nullptr);
    QWndRClickAction* RClickAction() const { return m_pRClickAction; }

    // Shows this many cells (one of the ten layouts), focusing cell 0.
    // The shell's multicast setting: the cells opened from now on take their streams by it.
    void SetGridOption(bool bOption) { m_bGridOption = bOption; }
    bool GridOption() const { return m_bGridOption; }
    int SetSplitNum(int nCount);
    int SplitNum() const { return m_nSplit; }
    void SelectWnd(int n);
    int SelectedWnd() const { return m_nSelected; }
    const LinkCellInfo* GetWndInfo(int n) const;
    int SetWndLock(int n, bool bLock);
    // Flips the lock of the cell the bar is over: 0, -1 without one.
    int SwitchHoverWndLock();
    int HoverWnd() const { return m_nHover; }
    void SetHoverWnd(int n);
    int SwitchSound(int n);
    // Applies cell n's sound flag: set, its sound plays and every other cell's
    // stops; cleared, the sound that plays stops; during a talk the flag is
    // cleared instead. -1 for a cell outside the grid.
    int OpenSound(int n);
    QWidget* Cell(int n) const;
    QString CellNotice(int n) const;
    int FrameCount(int n) const;
    QWidget* CellBar() const { return m_pBar; }
    QAlarmLinkCtrlBtnMgr* BtnMgr() const { return m_pBar; }
    // A talk component is set, so a cell's talk can start.
    bool CanTalk() const { return m_pTalk != nullptr; }

    // The position 0..9 of a cell count, or -1.
    static int PositionOfCount(int nCount);
    static int CountOfPosition(int nPos);
    // Where the cells of a layout lie in an area of this size.
    static QVector<QRect> CellRects(int nCount, const QSize& size);

signals:
    void sgnRealStreamResult(QString strCameraId, int nResult, long nSessionId, long nCallbackState);
    // A playing stream's run state changed, or its first frame came.
    void sgnOnStreamRunState(int nResult, long nSessionId, long nCallbackState);
    void sgnRealMonitorFirstStream(int nResult, long nSessionId, long nCallbackState);
    void sgnWndClick(int nWndIndex, int nPointX, int nPointY);
    // A cell was right-clicked at this point of the cell.
    void sgnRClick(int nWndIndex, int nPointX, int nPointY);
    void sgnLockStateChanged(int nWndIndex, bool bLock);
    void sgnAlarmSendChannelID(QString strChannelId, int nStreamType, int nVideoState);
    // Talk reports name the device talked to.
    void sgnStartTalkResult(int nResult, QString strDeviceId);
    void sgnStopTalkResult(int nResult, QString strDeviceId);
    void sgnTalkStreamException(int nResult, QString strDeviceId);

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    // The grid's words for its talk's refusals.
    static CellTalkTexts TalkTexts();
    void OnGetStreamResult(int nResult, long nSession, long nKey);
    void Layout();
    void SetNotice(int n, const QString& strText);
    void ReleaseCell(int n);
    void UpdateBar();
    void ShowCellMenu(int n, const QPoint& at);
    QWndRClickAction* m_pRClickAction = nullptr;
    void AttachIvs(int n);

    struct Cell_t {
        QWidget* pWidget = nullptr;
        QCellVideoSurface* pSurface = nullptr;
        QLabel* pNotice = nullptr;
        LinkCellInfo info;
    };

    IRealStreamComponent* m_pStream = nullptr;
    IRenderComponent* m_pRender = nullptr;
    IDeviceInfoComponent* m_pInfo = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    QRealStreamListener* m_pListener = nullptr;
    int m_nKey;
    bool m_bGridOption = false;
    QVector<Cell_t> m_cells;
    QGridLayout* m_pGrid = nullptr;
    int m_nSplit = 1;
    int m_nSelected = 0;
    int m_nHover = -1;
    QAlarmLinkCtrlBtnMgr* m_pBar = nullptr;
    ITalkStreamComponent* m_pTalk = nullptr;
    QTalkStreamListener* m_pTalkListener = nullptr;
    CCellTalk m_talk;
    int m_nTalkCell = -1;
    IIvsDrawComponent* m_pIvsDraw = nullptr;
};

}  // namespace GXM

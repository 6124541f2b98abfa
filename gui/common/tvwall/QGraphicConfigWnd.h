#pragma once

#include "client/components/TVMatrixRecords.h"
#include "gui/common/tvwall/MatrixTaskDraft.h"
#include "gui/common/tvwall/WallPictureMode.h"

#include <QMap>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

class QMimeData;

#include <list>
#include <string>
#include <vector>

namespace GXM {

class IDeviceInfoComponent;
class IPtzComponent;
class ITVMatrixTaskComponent;
class QCommonScreenDlg;

// One window placed by a layout pattern: its cell and span in a grid.
struct TVWallGridPlace {
    int nRows = 1;
    int nColumns = 1;
    int nRow = 0;
    int nColumn = 0;
    int nSpan = 1;
};
// Where window i of n goes: a grid of rows × columns, or for 1 × 1 the
// patterns of n (one big window for 6 and 8, else the nearest square grid).
TVWallGridPlace TVWallWindowPlace(int nIndex, int nCount, int nRows, int nColumns);
// The same in pixels within the rectangle (edges inclusive).
QRectF TVWallWindowRect(const QRect& area, int nIndex, int nCount, int nRows, int nColumns);
// A wall-relative rectangle (percent) on a reference area, edges inclusive.
QRect TVWallRelativeToPixel(const QSize& area, float fLeft, float fTop, float fWidth, float fHeight);
// The picture of one TV wall: a screen widget per screen at its place, the
// current screen and window, the window sources of the task being edited and
// the window operations, sent to the wall at once while online.
class QGraphicConfigWnd : public QWidget, public IMatrixChannelFacts {
    Q_OBJECT
public:
    explicit QGraphicConfigWnd(QWidget* pParent = nullptr, WallPictureMode mode = WallPictureMode::EditTasks);
    ~QGraphicConfigWnd() override;

    int InitComponents(ITVMatrixTaskComponent* pTask, IDeviceInfoComponent* pDeviceInfo, IPtzComponent* pPtz);
    void ClearComponents();
    void SetMode(WallPictureMode mode) { m_mode = mode; }
    WallPictureMode GetMode() const { return m_mode; }
    void SetTVWallId(int nId) { m_nTVWallId = nId; }
    int GetTVWallId() const { return m_nTVWallId; }
    void SetOnlineMode(bool bOnline);
    bool IsOnlineMode() const { return m_bOnline; }
    int LoadTVWall();
    void ResetWall();
    QCommonScreenDlg* GetOrCreateScreenDlg();
    QCommonScreenDlg* FindScreenDlg(int nScreenId) const;
    int GetScreenDlgCount() const { return m_nScreenDlgCount; }
    const TVWallScreenMap& Screens() const { return m_screens; }
    int GetScreenMaxOpenWnd(int nScreenId) const;
    int GetScreenMaxSplit(int nScreenId) const;
    int GetScreenSplitNum(int nScreenId = -1) const;
    int GetCurScreenAndWnd(int& nScreenId, int& nWndIndex) const;
    int GetCurScreenNo() const { return m_nCurScreenNo; }
    QString GetCurWndKey() const { return QString::fromStdString(m_draft.Current()); }
    int GetCurScreenDecoderId(QString& strId) const;
    int GetCurWndName(QString& strKey, QString& strName) const;
    int CheckScreenHasDecoder(int nScreenId) const;
    bool IsSplitScreen(int nScreenId) const;
    bool GetWndFrameState(int nScreenId, int nWndIndex) const;
    struct CheckedScreen {
        int nScreenId;
        int nWnd;
        int nDevType;
        bool bCombined;
    };
    void GetCheckedScreens(std::list<CheckedScreen>& list) const;
    void NotifyCurScreenClick();
    void SelectScreenWnd(int nScreenId, int nWndIndex);
    void SelectFirstBoundScreen();
    int SelectScreenAtPoint(const QPoint& point);
    void SetScreensOperateState(int nState);
    // A device-tree item dropped on the picture outside any cell (a gap, a title,
    // a border): reported like a cell's drop; false for other data or out of edit mode.
    bool HandleTreeDrop(const QMimeData* pMime);
    void SetAllCheckState(bool bChecked);
    void SetAllStartState(bool bChecked);

    // The task being edited; the editor changes its steps through it.
    MatrixTaskDraft& Draft() { return m_draft; }
    const MatrixTaskDraft& Draft() const { return m_draft; }
    // What the organisation tells of a channel bound to a window of that screen.
    MatrixChannelFacts Facts(const std::string& strChannel, int nScreenId) const override;

    // Window sources of the task being edited.
    int LoadTask(int nTaskId);
    int SaveTaskToComponent();
    void ClearTaskData();
    void ClearWndSources(int nScreenId, int nWndIndex);
    // Online, the current window's start box goes back once a step came or went.
    void CurWndStepsAddedOrRemoved();
    void UpdateWndSourceCount(int nScreenId, int nWndIndex);
    void RefreshCurWndSourceCount();
    int CheckBindChannel(const std::string& strDevId, int nDevType) const;
    // The component's result: the sequence number of the record, -1 when nothing was sent.
    int SendWndToWall(int nScreenId, int nWndIndex);
    void SetStayTimeBatch(int nStayTime, bool& bTouched, bool bAll);
    int SetStreamTypeBatch(int nStreamType, bool& bTouched, bool bAll);
    int RemoveChnlFromTaskWnd(const char* pszDevId);
    int ChannelModify(const char* pszDevId);
    // A source left the window of that key: its count shown again, the steps reloaded.
    int RemoveSingleChnlFromTaskWnd(const std::string& strKey);
    void SortDevice(MatrixWndSourceMap& sources);

    // Window operations.
    void SetPendingGrid(int nRows, int nColumns)
    {
        m_nPendingRows = nRows;
        m_nPendingColumns = nColumns;
    }
    int CreateNewWindow(int nCount, int nScreenId, bool bMovable);
    void OpenDefaultWindow(QCommonScreenDlg* pScreen, bool bSend);
    void OpenDefaultWindows();
    LayoutEdit SetScreenSplit(int nCount, int nScreenId);
    int AddFrame(bool bFrame);
    void SetTaskStartState(bool bStart, bool bAll);
    void OnDecoderStatusChange(const QString& strDecoderId, bool bStatus, bool bOnline);
    void ToggleScreenPower(int nScreenId);
    void SwitchAllScreens(int nState);
    // What a live operation sends; -1 when not online or without component.
    int SendOper(int nCode, int nScreenId, int nWndIndex, int nValue);
    int SendOperRect(int nCode, int nScreenId, int nWndIndex, float l, float t, float w, float h);

signals:
    void SgnReloadCurWndConfig();
    void SgnUpdateDivision(int nSplit);
    void SgnAcceptDropEvent(void* pFirst, void* pSecond);
    void SgnOnScreenClick(int nDevType, bool bCombined);
    void SgnClearSingleScreen(int nScreenId);
    void sgnOnTaskStartOrStop(bool bStart, int nWallId, int nScreenId, int nWndIndex);
    void sgnOpenWndChange();
    void sgnLockBtnChange(bool bLocked);

public slots:
    void OnSelectScreen(int nScreenId, int nWndIndex);
    void OnChildWndClose(int nScreenId, int nWndIndex);
    void OnWndSizeChanged(int nScreenId, int nWndIndex);
    void OnWndZOrderChanged(int nScreenId, int nWndIndex);
    void OnClearSingleScreen(int nScreenId, bool bAsk);
    void OnChildWndOpen_4(int nScreenId, int nWndIndex, int nCount);
    void OnSplitScreenMaxChanged(int nScreenId, int nCell, bool bMaximised);
    void OnTaskStartOrStop(int nScreenId, int nWndIndex, bool bStart);
    void OnChildWndSound(int nScreenId, int nWndIndex, bool bOn);
    void OnCheckDialogLockClick(bool bLocked);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    bool ChannelStillViewable(const std::string& strChannelId) const;
    static std::string Key(int nScreenId, int nWndIndex);
    static bool SplitKey(const std::string& strKey, int& nScreenId, int& nWndIndex);
    QCommonScreenDlg* CurScreenDlg() const;
    // A window the draft opens, shown at the index it gives; -1 when none opened.
    int OpenWnd(QCommonScreenDlg* pDlg, bool bRect, float& l, float& t, float& w, float& h, bool bMovable,
                WndOrigin origin = WndOrigin::Operator);
    int OpenWindowCount(int nScreenId) const;
    int MaxWindows(int nScreenId) const;
    void ShowLevels(int nScreenId);
    bool WndTakesPart(const std::string& strKey, bool bAll) const;
    void SendWindows(const std::vector<std::string>& keys);
    void PlaceScreens();
    void ShowMaxOpenMessage(int nMax);
    QString DecoderDeviceId(const std::string& strDecoder) const;

    bool m_bOnline = false;
    WallPictureMode m_mode = WallPictureMode::EditTasks;
    int m_nTVWallId = -1;
    int m_nCurScreenNo = 0;
    int m_nScreenDlgCount = 0;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    ITVMatrixTaskComponent* m_pTask = nullptr;
    IPtzComponent* m_pPtz = nullptr;
    TVWallScreenMap m_screens;
    MatrixTaskDraft m_draft;
    QMap<int, QCommonScreenDlg*> m_screenDlgs;
    int m_nPendingRows = 1;
    int m_nPendingColumns = 1;
    // The editor's lock: windows opened meanwhile may be dragged while it is on.
    bool m_bLocked = false;
};

}  // namespace GXM

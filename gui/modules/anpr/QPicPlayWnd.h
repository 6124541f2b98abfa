#pragma once

#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <map>
#include <string>

#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/modules/anpr/QANPRListener.h"

#include <QMimeData>

namespace GXM {

class IANPRMonitorComponent;
class IDeviceInfoComponent;
class IPicAccessComponent;
class QANPRPicPlayMenu;
class QANPRPicPlayMenuCmd;
class QPicViewWnd;

// One window of the grid: the bay it shows, its state, and the latest car. The grid draws its own
// windows in place of the split-window cells (their pictures, texts and marks are its own), and
// takes the cells' look from the split window's settings.
class QBayPicWnd : public QWidget {
    Q_OBJECT
public:
    // Refused: the open call was refused; OffLine: the device was off line at the open. Both
    // leave the window without bay (only the bay tried is kept, to reopen it with its device).
    // Failed: the open was answered with a refusal, the bay had no right, or its stream broke.
    enum State { Free, Requesting, Showing, Failed, Refused, OffLine };
    explicit QBayPicWnd(int nIndex, QWidget* pParent = nullptr);

    int Index() const { return m_nIndex; }
    State GetState() const { return m_state; }
    // Whether a bay is bound to the window (requesting, showing or failed with its monitor).
    bool IsBound() const { return m_state == Requesting || m_state == Showing || m_state == Failed; }
    // Whether the window's last open was refused (call or answer): the mark moves with a drag and
    // outlives a car and closing the bay by its id, until the window is closed.
    bool IsMarked() const { return m_bMarked; }
    const QString& ChannelId() const { return m_strChannelId; }
    const QString& BayName() const { return m_strBayName; }
    int Sequence() const { return m_nSequence; }
    QString StateText() const { return m_strText; }
    QImageNotifyPtr Car() const { return m_car; }

    void SetBay(const QString& strChannelId, const QString& strName, int nSequence);
    void SetState(State state, const QString& strText);
    void SetCar(const QImageNotifyPtr& car);
    // Stops drawing the latest car, which stays kept: the background under the window's texts
    // until shown again.
    void ResetPicture();
    // Takes away what the window draws, the background picture too; its text stays.
    void ClearPictures();
    void ShowPicture();
    // A refused window giving its mark away gives up the bay it tried too.
    void SetMarked(bool bMarked);
    // The latest car is drawn again in place of any text.
    void DrawCarAgain();
    // The car the window draws: none once a state or text took the window, until the next car
    // or a redraw.
    QImageNotifyPtr DrawnCar() const;
    bool IsPictureShown() const { return m_bPictureShown; }
    void Clear();
    void SetCurrent(bool bCurrent);
    // Trades bay, state, text, car and failure mark with the other window.
    void SwapWith(QBayPicWnd& other);
    // The drag of a window onto another names the grid and the window.
    static constexpr const char* kWndMimeFormat = "application/x-kva-anpr-window";
    // The pictures' aspect: 0 fills the window; 1..8 are 1:1, 4:3, 3:4, 5:4, 4:5, 16:9, 9:16 and 64:9.
    void SetScale(int nScale);
    int Scale() const { return m_nScale; }
    static QRect ScaledRect(const QRect& area, int nScale);
    // The split window's cell look: the background colour, and the picture drawn centred at its
    // natural size where the window was reset or closed and draws no car since (a text set, a
    // clear or a car of more than nine pictures leaves only the colour); the text colour; the selected
    // window's frame in the focus frame's colour, the others' in the grid's.
    void SetLook(const QSmartWnd::Look& look);

signals:
    void sgnPressed(int nIndex);
    // The release of a button other than the right one, without a drag.
    void sgnClicked(int nIndex, int x, int y);
    void sgnDoubleClicked(int nIndex);
    void sgnContextMenu(int nIndex, const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;

private:
    const int m_nIndex;
    State m_state = Free;
    QString m_strChannelId;
    QString m_strBayName;
    QString m_strText;
    int m_nSequence = 0;
    bool m_bCurrent = false;
    int m_nScale = 0;
    QColor m_bgColor{24, 26, 30};
    QPixmap m_bgPixmap;
    QColor m_textColor{Qt::white};
    QColor m_frameColor{70, 70, 70};
    QColor m_currentFrameColor{0, 150, 255};
    QImageNotifyPtr m_car;
    bool m_bPictureShown = true;
    // The cell's background picture is drawn: by a reset or a close, gone with a text or a clear.
    bool m_bBackdrop = true;
    bool m_bCarDrawn = false;
    bool m_bMarked = false;
    QPoint m_pressPos;
    bool m_bDragged = false;
};

// The bay picture grid: windows in a square split, each monitoring one bay
// through the ANPR component.
class QPicPlayWnd : public QWidget {
    Q_OBJECT
public:
    enum { kBayRight = 0x2000, kMaxWindows = 36 };
    // Why a bay did not open.
    enum OpenResult {
        Opened = 0,
        NoFreeWindow = -1,
        NoRight = -2,
        Offline = -3,
        StartFailed = -4,
        Unknown = -5,
        AlreadyOpened = -6
    };

    explicit QPicPlayWnd(QWidget* pParent = nullptr);
    ~QPicPlayWnd() override;

    // -1 without the ANPR component; else keeps the three and gives the component the grid's
    // adapter, which is told only what the component tells listeners of -1.
    int SetComponents(IANPRMonitorComponent* pMonitor, IDeviceInfoComponent* pInfo,
                      IPicAccessComponent* pPicAccess);
    // Closes every bay and takes the adapter back from the component; the detail dialog hides.
    void Uninit();
    // The adapter through which the component's calls reach the grid.
    QANPRListener* Listener() const { return m_pListener; }
    // The window counts of the split layouts, small to large.
    static constexpr int kSplitCounts[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36};
    static bool IsSplitCount(int nCount);
    // One of the layouts' counts; -1 and no change for any other.
    int SetSplit(int nCount);
    // The windows shown; windows past them are hidden but keep the bays bound to them. This is the
    // grid's window count (GetWndCount), of the shown windows only, never of those made: selecting
    // and finding a free window stay below it, so neither lands on a hidden window.
    int WindowCount() const { return m_nCount; }
    // Shown and hidden windows, every one made so far (none is deleted): Window() answers every
    // index below this.
    int HeldWindowCount() const { return m_windows.size(); }
    QBayPicWnd* Window(int nIndex) const;
    QBayPicWnd* FindBay(const QString& strChannelId) const;
    // The window of this monitor of the component; null for none.
    QBayPicWnd* WindowOfMonitor(int nSequence) const { return BySequence(nSequence); }

    // In the current window when free, else the first free one.
    int OpenBay(const QString& strChannelId);
    // The aspect of every window's pictures (see QBayPicWnd::SetScale).
    void SetWndScale(int nScale);
    // In the selected window, whose bay, if any, is closed first; the selection then moves on
    // to the next free window. A bay shown already is refused with a message box.
    int OpenBayInSelected(const QString& strChannelId);
    // The first free window from nStart on, else from window 0; -1 when every window is bound.
    int FindFreeWnd(int nStart) const;
    // In this window, shown or hidden, whose bay, if any, is closed first.
    int OpenBayInWnd(int nIndex, const QString& strChannelId);
    // Whether the window, shown or hidden, holds a bay.
    bool IsWndBound(int nIndex) const;
    // The window holding a bay; null for a free one or no window.
    QBayPicWnd* GetWndInfo(int nIndex) const;
    // The bay of the window; empty (false) for a free one.
    std::string GetWndBayId(int nIndex) const;
    bool GetWndBayId(int nIndex, std::string& strBayId) const;
    // The car last shown under this number of the component's pool, with its bay's name.
    QImageNotifyPtr GetCarInfo(int nPoolIndex) const;
    // Draws the window's background in place of its pictures and text; -1 for no window.
    int ResetWndPic(int nIndex);
    // Selects the shown window under the screen point; -1 when none is there.
    int SelectWndAtPoint(int x, int y);
    // Stops one monitor of the component; its answer.
    int CloseMonitor(int nSequence);
    // The bays shown now close and are kept to open again in their windows.
    int SaveAndCloseAllBays();
    // A device removed (1) or changed (2): its bays' windows close, saying so or kept to reopen.
    int OnDeviceChanged(const char* pszId, int nType);
    // A device's status (type 1): on line its kept bays reopen; off line they close and are kept,
    // the operator told once; -1 when it showed no bay.
    int OnDeviceStatusChanged(const char* pszId, int nType, int nValue);
    // The names the page's callers use for the window count, the split and a bay's window.
    // The grid is its windows' container: its geometry is theirs.
    void SetGridGeometry(const QRect& rect) { setGeometry(rect); }
    int GetWndCount() const { return WindowCount(); }
    int SetSplitNum(int nCount) { return SetSplit(nCount); }
    int GetWndByBayId(const std::string& strBayId) const;
    // Keeps a bay to open again in this window; a newer one for the window replaces an older.
    void AddReopenBay(int nIndex, const QString& strBayId);
    // The kept bays open again in their windows.
    int ReopenBays();
    // The kept bays of this device open again in their windows; how many were kept.
    int ReopenBaysOfDevice(const std::string& strDeviceId);
    // Emits sgnDevGrantChg: every bay opens again under the user's new rights.
    int NotifyDevGrantChanged();
    // Windows, shown or hidden, and their bays.
    struct WndBayItem {
        int nWnd = -1;
        QString strBayId;
    };
    QVector<WndBayItem> BoundBays() const;
    static bool IsBayOfDevice(const QString& strBayId, const std::string& strDeviceId);
    // A line of text in a window, e.g. why it closed.
    void SetWndText(int nIndex, const QString& strText);
    void CloseWnd(int nIndex);
    // Closes every window showing the bay; a failure mark stays.
    void CloseBayById(const QString& strChannelId);
    void CloseAllBays();
    void SetPause(bool bPause);
    static QString ResultText(int nResult);
    // "Open device Failed" with its reason.
    static QString FailureText(const QString& strReason);
    // The reason of a refused open answer by its error code.
    static QString MonitorResultText(int nError);
    // Whether the device's status (or its record's, when the status cannot be read) is on line.
    static bool IsDeviceOnline(IDeviceInfoComponent* pInfo, const std::string& strDevId);

    // -1 when no window is selected.
    int GetSelectedWnd() const;
    void SelectWnd(int nIndex);
    // 1: the small monitor's single window, whose menu has no close-all and no share submenu.
    void SetShowMode(int nMode) { m_nShowMode = nMode; }
    int ShowMode() const { return m_nShowMode; }
    void SetFullScreenFlag(bool bFullScreen) { m_bFullScreen = bFullScreen; }
    bool IsFullScreen() const { return m_bFullScreen; }
    // The page the menu's full-screen items go to.
    void SetModule(QObject* pModule);
    // Rows for saved pictures go to the local picture database through this; none: files only.
    void SetPicAccess(IPicAccessComponent* pPicAccess) { m_pPicAccess = pPicAccess; }

    // Empty: the user's picture folder (KVAClient/ in Pictures), never the
    // program's, which is only read. The folder is made when missing.
    void SetPicturePath(const QString& strPath);
    const QString& PicturePath() const { return m_strPicturePath; }
    static bool MakeDir(const QString& strPath, bool bCreate);
    // The selected window's latest car's pictures as files, each with its database row.
    void SavePicture();
    void ShareCurrentVideo();
    void ShareAllVideo();
    void ShowNotify(const QString& strText);
    // The last result reported, and how many were.
    const QString& LastNotice() const { return m_strLastNotice; }
    int NoticeCount() const { return m_nNotices; }
    // The name a picture of the car is saved under, in the picture folder.
    static QString SavedFileName(qint64 nCaptureTime, int nIndex);

    // The one detail dialog of the grid's cars: made hidden, without parent, and reused.
    QPicViewWnd* PicView() const { return m_pPicView; }

    // The menu of a right click on the window; created at the first one.
    QANPRPicPlayMenu* Menu() const { return m_pMenu; }
    QANPRPicPlayMenuCmd* MenuCmd() const { return m_pMenuCmd; }
    void BuildMenuFor(int nIndex);
    // The detail dialog of the window's latest vehicle: -1 for no window, -2 for a window
    // without bay, 0 (and nothing shown) while it waits for its first vehicle.
    int OnLDblClick(int nIndex);
    // A window dragged onto another: their bays trade places, the dropped-on one selected.
    void OnWndSwitched(int nFrom, int nTo);

signals:
    // A car shown by one of the windows, in arrival order, by its pool number (GetCarInfo).
    void sgnUpdateList(int nPoolIndex);
    // Every key pressed on the grid.
    void sgnKeyPressed(QKeyEvent* pEvent);
    // A car for the window of this monitor.
    void sgnUpdateWndPic(int nPoolIndex, int nSequence, GXM::QImageNotifyPtr car);
    void sgnClearWnd(int nIndex);
    // A tree item dropped on a window, now the selected one: the tree's window and the item,
    // as addresses for the receiver to check, never to follow unchecked.
    void sgnTreeItemDrag(void* pTreeWnd, void* pItem);
    // The window's latest car is drawn again.
    void sgnSetWndPic(int nIndex);
    void sgnWndScaleChanged(int nScale);
    // The operator clicked this window at this point of it.
    void sgnWndClicked(int nIndex, int x, int y);
    void sgnDevGrantChg();
    // Bays to share with other users.
    void sgnOpenANPRUserNotifyDlg(QStringList bayIds);
    // A kept bay opened again.
    void sgnNotifyChangeFlushState();
    // A car shown by one of the windows, in arrival order.
    void sgnCarShown(GXM::QImageNotifyPtr car, const QString& strBayName);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void paintEvent(QPaintEvent*) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    // The shown window under a point of the grid; -1 for none.
    int ShownWndAt(const QPoint& pos) const;

private slots:
    void OnGetANPRMonitorResult(int nResult, long nSequence, long nValue);
    void OnANPRMonitorRtpState(int nResult, long nSequence, long nValue);
    void OnPushANPRDataToCtrl(GXM::QImageNotifyPtr car);
    void UpdateWndPics(int nPoolIndex, int nSequence, GXM::QImageNotifyPtr car);
    void OnPCSClose(int nResult);
    // The grid has nothing to do on these: a close answer, the PCS log-in, and the
    // alarm, wanted-car and e-map notices (the last three on the component's thread).
    int OnCloseANPRMonitorResult(int, long, long) { return 0; }
    int OnPCSLogin(int) { return 0; }
    int OnRwalarmNotify(void*) { return 0; }
    int OnWantedNotify(void*) { return 0; }
    int OnGetEmapIpAddress(void*, int) { return 0; }
    void OnWndContextMenu(int nIndex, const QPoint& globalPos);
    void OnClick(int nIndex, int x, int y);
    void ClearWnd(int nIndex);
    void ReUpdateWndPic(int nIndex);
    void OnWndScaleChanged(int nScale);
    void OnDevGrantChanged();

private:
    QBayPicWnd* BySequence(int nSequence) const;
    int OpenBayIn(QBayPicWnd* pWnd, const QString& strChannelId);
    // 1 when the bay's channel may be monitored in the window; else why not (Unknown for no bay
    // channel, Offline, NoRight), the window then bound without monitor and saying so.
    int CheckBayRight(QBayPicWnd* pWnd, const QString& strChannelId, QString& strName);
    // Keeps the car under its pool number, in place of the one kept there before.
    void KeepCarInfo(const QImageNotifyPtr& car);
    // Lays the car's pictures out in the window by their count; nothing for a negative window.
    void ShowWndPics(int nIndex, const QImageNotifyPtr& car);
    void Relayout();
    void ReopenBay(const WndBayItem& item);
    // Whether the device of the bay's channel reads as on line (1).
    bool IsBayDeviceOnline(const QString& strBayId) const;

    IANPRMonitorComponent* m_pMonitor = nullptr;
    IDeviceInfoComponent* m_pInfo = nullptr;
    QANPRListener* m_pListener = nullptr;
    bool m_bListening = false;
    IPicAccessComponent* m_pPicAccess = nullptr;
    QVector<QBayPicWnd*> m_windows;
    // The split window's look, from its settings: the cells' and the gaps' between them.
    QSmartWnd::Look m_look;
    int m_nCount = 0;
    int m_nCurrent = 0;
    int m_nScale = 0;
    int m_nShowMode = 0;
    bool m_bFullScreen = false;
    QString m_strPicturePath;
    bool m_bDefaultFolder = false;
    QString m_strLastNotice;
    int m_nNotices = 0;
    QANPRPicPlayMenuCmd* m_pMenuCmd = nullptr;
    QANPRPicPlayMenu* m_pMenu = nullptr;
    QPicViewWnd* m_pPicView = nullptr;
    // The latest cars by their pool number; the number wraps, so they are few.
    QMap<int, QImageNotifyPtr> m_cars;
    QVector<WndBayItem> m_reopen;
};

}  // namespace GXM

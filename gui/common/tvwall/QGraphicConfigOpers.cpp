// Window operations on the wall's screens: layouts, opening, splitting,
// clearing, frames, start marks, decoder states, power, and the live records
// sent to the wall while online.
#include "gui/common/IPageServices.h"
#include "gui/common/tvwall/QGraphicConfigWnd.h"

#include "client/components/ITVMatrixTaskComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/QCommon.h"
#include "gui/common/tvwall/QCommonScreenDlg.h"
#include "gui/common/tvwall/TVWallAbilityCfg.h"
#include "wbl/log/DPrintLog.h"

#include <cmath>
#include <cstring>

namespace GXM {

namespace {
const char kLogMod[] = "TVWall";

// What AddScreenFrame takes.
struct TVWallAddFrame {
    char decoderId[32] = {};
    int tvWallId = 0;
    int screenId = 0;
    int wndIndex = 0;
    int output = 0;
    int combined = 0;
    int frame = 0;
};

// A screen's drawing area below its title bar, in its own coordinates.
QRect DrawArea(const QCommonScreenDlg* pDlg)
{
    // Both corner points belong to the rectangle. A screen of 402 by 302 pixels gives corners (1,
    // 21) and (400, 300), an area 400 wide and 280 high.
    return QRect(QPoint(1, 21), QPoint(pDlg->width() - 2, pDlg->height() - 2));
}
}  // namespace

// Finds the grid and the cell of window nIndex. A grid of 1 by 1 stands for no grid given and has
// one worked out from nCount; any other grid is taken as it is, with each side raised to at least
// 1 so that the divisions below cannot be by zero.
TVWallGridPlace TVWallWindowPlace(int nIndex, int nCount, int nRows, int nColumns)
{
    TVWallGridPlace p;
    if (!(nRows == 1 && nColumns == 1)) {
        p.nRows = qMax(1, nRows);
        p.nColumns = qMax(1, nColumns);
    } else if (nCount == 6 || nCount == 8) {
        // Six and eight windows get one large window at the top left and small ones along the
        // right and bottom edges: a 3 by 3 grid with a 2 by 2 window for six, a 4 by 4 grid with a
        // 3 by 3 window for eight.
        const int g = nCount == 6 ? 3 : 4;
        p.nRows = p.nColumns = g;
        if (nIndex == 0) {
            p.nSpan = g - 1;
        } else if (nIndex < g) {
            // With six windows, 1 and 2 go down the last column in rows 0 and 1, and 3 to 5 fill
            // the bottom row from column 0 to 2.
            p.nRow = nIndex - 1;
            p.nColumn = g - 1;
        } else if (nIndex < nCount) {
            p.nRow = g - 1;
            p.nColumn = nIndex - g;
        }
        return p;
    } else {
        // Columns are the root rounded up and rows the root rounded to the nearest number, which
        // leaves a cell for each window. Five windows have a root of about 2.24 and get 3 columns
        // by 2 rows; seven have about 2.65 and get 3 by 3.
        const double r = std::sqrt(double(qMax(1, nCount)));
        p.nColumns = int(std::ceil(r));
        p.nRows = int(r + 0.5);
    }
    // Indexes run along a row first. The remainder wraps an index past the last cell back to the
    // top: in a given 2 by 2 grid, index 4 lands on row 0, column 0 again.
    p.nRow = (nIndex / p.nColumns) % p.nRows;
    p.nColumn = nIndex % p.nColumns;
    return p;
}

// Turns the cell into coordinates and leaves them fractional, so that neighbours meet without gaps
// from rounding. In an area 400 wide with 3 columns a column is about 133.33 wide, and a window
// that spans 2 of them about 266.67.
QRectF TVWallWindowRect(const QRect& area, int nIndex, int nCount, int nRows, int nColumns)
{
    const TVWallGridPlace p = TVWallWindowPlace(nIndex, nCount, nRows, nColumns);
    const double cw = double(area.right() - area.left() + 1) / p.nColumns;
    const double ch = double(area.bottom() - area.top() + 1) / p.nRows;
    return QRectF(p.nColumn * cw + area.left(), p.nRow * ch + area.top(), p.nSpan * cw, p.nSpan * ch);
}

// Sends a command with one number as its argument. Offline, or without the task component, it
// returns -1 and sends nothing; the handlers below ignore that, so an edit stays in the draft and
// on the screen all the same.
int QGraphicConfigWnd::SendOper(int nCode, int nScreenId, int nWndIndex, int nValue)
{
    if (!m_bOnline || m_pTask == nullptr)
        return -1;
    MatrixSendRequest request;
    request.type = nCode;
    request.tvWallId = m_nTVWallId;
    request.screenId = nScreenId;
    request.wndIndex = nWndIndex;
    request.arg.value = nValue;
    return m_pTask->SendTaskToMatrix(&request);
}

int QGraphicConfigWnd::SendOperRect(int nCode, int nScreenId, int nWndIndex, float l, float t, float w,
                                    float h)
{
    if (!m_bOnline || m_pTask == nullptr)
        return -1;
    MatrixSendRequest request;
    request.type = nCode;
    request.tvWallId = m_nTVWallId;
    request.screenId = nScreenId;
    request.wndIndex = nWndIndex;
    // Only the left and top edges are held at 0 or above, and only in the request; the values kept
    // by the caller do not change.
    request.arg.rect[0] = l < 0 ? 0 : l;
    request.arg.rect[1] = t < 0 ? 0 : t;
    request.arg.rect[2] = w;
    request.arg.rect[3] = h;
    return m_pTask->SendTaskToMatrix(&request);
}

// Opens a window in the widget and in the draft under one index, and returns that index or -1. The
// four references also carry the result: callers send l, t, w and h to the wall after the call, so
// they must pass variables they go on using.
int QGraphicConfigWnd::OpenWnd(QCommonScreenDlg* pDlg, bool bRect, float& l, float& t, float& w, float& h,
                               bool bMovable, WndOrigin origin)
{
    // Only a screen that opens windows and has one free: the draft is left as it was.
    const int nScreenId = pDlg->GetScreenId();
    // The index comes from the draft, and the widget has to return the same one. Otherwise the
    // keys built from screen and window would point to different windows in the two.
    const int nIndex = m_draft.FreeWindowIndex(nScreenId);
    if (nIndex < 0 || pDlg->OpenChildWnd(nIndex, bRect, l, t, w, h, bMovable) != nIndex)
        return -1;
    // The draft takes the window where the screen placed it, at the same free index.
    m_draft.OpenWindow(nScreenId, WndPlace{l, t, w, h}, origin);
    ShowLevels(nScreenId);
    return nIndex;
}

// Counts real windows only: a screen that shows split cells, or has no layout, gives 0.
int QGraphicConfigWnd::OpenWindowCount(int nScreenId) const
{
    const BandOprTaskInfo* pLayout = m_draft.Layout(nScreenId);
    return pLayout != nullptr && m_draft.ShowsWindows(nScreenId) ? int(pLayout->windows.size()) : 0;
}

int QGraphicConfigWnd::MaxWindows(int nScreenId) const
{
    auto it = m_screens.find(nScreenId);
    return it == m_screens.end() ? 0 : it->second.maxWindows;
}

void QGraphicConfigWnd::ShowLevels(int nScreenId)
{
    QCommonScreenDlg* pDlg = FindScreenDlg(nScreenId);
    const BandOprTaskInfo* pLayout = m_draft.Layout(nScreenId);
    if (pDlg != nullptr && pLayout != nullptr)
        pDlg->ShowLevels(*pLayout);
}

// Opens nCount windows on a screen. The result is -2 without a widget, -1 when the draft reports a
// negative number of free windows, and the screen's window limit when a single window is asked for
// and none is free. It is 0 otherwise, also for a screen without a record or when some windows
// failed to open.
int QGraphicConfigWnd::CreateNewWindow(int nCount, int nScreenId, bool bMovable)
{
    QCommonScreenDlg* pDlg = FindScreenDlg(nScreenId);
    if (pDlg == nullptr)
        return -2;
    if (m_screens.find(nScreenId) == m_screens.end())
        return 0;
    const int nFree = m_draft.FreeWindows(nScreenId);
    if (nFree < 0)
        return -1;
    // Only a single window is refused for lack of room. A request for several clears the screen
    // first, so the windows open now do not count against it.
    if (nFree == 0 && nCount == 1)
        return MaxWindows(nScreenId);
    if (nCount > 1) {
        // Without the question the clearing opens no default window either, which would take a
        // place in the new layout. It also sets the current screen to 0, so the number is put back
        // right after.
        OnClearSingleScreen(nScreenId, false);
        m_nCurScreenNo = nScreenId;
    }
    // Has to be read after the clearing above; before it, the old windows would be counted and the
    // layout skipped.
    const bool bNoWnd = OpenWindowCount(nScreenId) == 0;
    // Sources bound to split cells must go before the first window opens, since cells and windows
    // share the same keys of screen and index.
    if (!m_draft.ShowsWindows(nScreenId))
        ClearWndSources(nScreenId, -1);
    const bool bLayout = bNoWnd && nCount > 1;
    const int nRows = m_nPendingRows;
    const int nColumns = m_nPendingColumns;
    // The requested grid holds for one call. Back at 1 by 1, the next call works out its grid from
    // the number of windows.
    m_nPendingRows = m_nPendingColumns = 1;
    const QRect area = DrawArea(pDlg);
    for (int i = 0; i < nCount; ++i) {
        float l = 0, t = 0, w = 0, h = 0;
        if (bLayout) {
            const QRectF r = TVWallWindowRect(area, i, nCount, nRows, nColumns);
            l = float(r.x());
            t = float(r.y());
            w = float(r.width());
            h = float(r.height());
            WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_INFO, "nIndex=%d fLef=%f fTop=%f fWidth=%f fHeight=%f", i,
                    double(l), double(t), double(w), double(h));
        }
        const int nWnd = OpenWnd(pDlg, bLayout, l, t, w, h, bMovable);
        // A window that could not be opened is passed over and the rest are still tried, each in
        // the cell of its own number.
        if (nWnd < 0)
            continue;
        UpdateWndSourceCount(nScreenId, nWnd);
        // Sent with the rectangle OpenWnd handed back, which for a single window replaces the
        // zeros passed in.
        SendOperRect(4, nScreenId, nWnd, l, t, w, h);
    }
    OnSelectScreen(nScreenId, 0);
    return 0;
}

// Divides a window into nCount windows inside its own rectangle. The first part reuses the window
// itself, so a division into 4 needs only 3 free windows.
void QGraphicConfigWnd::OnChildWndOpen_4(int nScreenId, int nWndIndex, int nCount)
{
    QCommonScreenDlg* pDlg = FindScreenDlg(nScreenId);
    if (pDlg == nullptr || m_screens.find(nScreenId) == m_screens.end())
        return;
    if (m_draft.FreeWindows(nScreenId) < nCount - 1) {
        ShowMaxOpenMessage(MaxWindows(nScreenId));
        return;
    }
    // This has to be a copy and not a reference into the draft: the fallback below closes the
    // window before the steps are put back.
    const std::vector<MatrixWndSource> copied = m_draft.Steps(Key(nScreenId, nWndIndex));
    if (!m_draft.ShowsWindows(nScreenId))
        ClearWndSources(m_nCurScreenNo, -1);
    // Shifts the rectangle by the position of the screen, so that it is relative to the screen's
    // own corner, as DrawArea is.
    const QRect pixel = pDlg->GetChildWndPixelRect(nWndIndex).translated(-pDlg->pos());
    const bool bMovable = pDlg->IsChildWndMovable(nWndIndex);
    for (int i = 0; i < nCount; ++i) {
        const QRectF r = TVWallWindowRect(pixel, i, nCount, 1, 1);
        float l = float(r.x()), t = float(r.y()), w = float(r.width()), h = float(r.height());
        WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_INFO, "nIndex=%d fLef=%f fTop=%f fWidth=%f fHeight=%f", i,
                double(l), double(t), double(w), double(h));
        int nOpened = -1;
        if (i == 0) {
            // A window that can be moved keeps its index, and with it the steps stored under its
            // key, so there is nothing to reopen or restore.
            if (pDlg->MoveChildWnd(nWndIndex, true, l, t, w, h))
                continue;
            pDlg->CloseChildWnd(nWndIndex);
            nOpened = OpenWnd(pDlg, true, l, t, w, h, bMovable);
            if (nOpened >= 0) {
                SendOperRect(4, nScreenId, nOpened, l, t, w, h);
                // The steps go back only under the old index. They are sent after the open
                // command, so the wall has the window before its sources arrive.
                if (nOpened == nWndIndex) {
                    m_draft.AppendSteps(Key(nScreenId, nOpened), copied);
                    SendWndToWall(nScreenId, nOpened);
                }
            }
        } else {
            nOpened = OpenWnd(pDlg, true, l, t, w, h, bMovable);
            if (nOpened >= 0)
                SendOperRect(4, nScreenId, nOpened, l, t, w, h);
        }
        if (nOpened >= 0)
            UpdateWndSourceCount(nScreenId, nOpened);
    }
    OnSelectScreen(nScreenId, 0);
}

// Opens one window over the whole drawing area and marks it in the draft as a default one. With
// bSend false the wall is not told of the window.
void QGraphicConfigWnd::OpenDefaultWindow(QCommonScreenDlg* pDlg, bool bSend)
{
    if (pDlg == nullptr)
        return;
    const int nScreenId = pDlg->GetScreenId();
    if (m_draft.FreeWindows(nScreenId) <= 0) {
        ShowMaxOpenMessage(MaxWindows(nScreenId));
        return;
    }
    if (!m_draft.ShowsWindows(nScreenId))
        ClearWndSources(nScreenId, -1);
    // One window in a 1 by 1 grid takes the whole area.
    const QRectF r = TVWallWindowRect(DrawArea(pDlg), 0, 1, 1, 1);
    float l = float(r.x()), t = float(r.y()), w = float(r.width()), h = float(r.height());
    const int nWnd = OpenWnd(pDlg, true, l, t, w, h, m_bLocked, WndOrigin::Default);
    if (nWnd >= 0) {
        UpdateWndSourceCount(nScreenId, nWnd);
        if (bSend)
            SendOperRect(4, nScreenId, nWnd, l, t, w, h);
    }
    OnSelectScreen(nScreenId, 0);
}

// Gives a window to the screens whose ability is to open windows and leaves out the others.
// Nothing is sent for them.
void QGraphicConfigWnd::OpenDefaultWindows()
{
    for (const auto& entry : m_screens) {
        QCommonScreenDlg* pDlg = FindScreenDlg(entry.first);
        if (pDlg != nullptr && GetScreenWndAbility(entry.second.channelType, entry.second.combined) ==
                                   TVWallAbilityCfg::kOpenWindows)
            OpenDefaultWindow(pDlg, false);
    }
}

// Puts a screen into split cells. The draft decides first, and its answer is returned even when
// the widget then fails to take the split.
LayoutEdit QGraphicConfigWnd::SetScreenSplit(int nCount, int nScreenId)
{
    QCommonScreenDlg* pDlg = FindScreenDlg(nScreenId);
    if (pDlg == nullptr || m_screens.find(nScreenId) == m_screens.end())
        return LayoutEdit::NoScreen;
    // Must be read before SetSplit, after which the draft may no longer show windows and their
    // sources would stay behind under the cells' keys.
    const bool bWindows = m_draft.ShowsWindows(nScreenId);
    // A count the grid has no cells for changes nothing, the windows stay.
    const LayoutEdit edit = m_draft.SetSplit(nScreenId, nCount);
    // An unchanged split goes on as well, so the widget and its counts are set again from the
    // draft.
    if (edit != LayoutEdit::Changed && edit != LayoutEdit::Unchanged)
        return edit;
    if (bWindows)
        ClearWndSources(nScreenId, -1);
    // Taken from the draft and not from nCount, so the widget shows as many cells as the layout
    // holds.
    const int nCells = m_draft.Layout(nScreenId)->windowCount;
    if (pDlg->SetSplitNum(nCells) != 0)
        return edit;
    for (int i = 0; i < nCells; ++i)
        UpdateWndSourceCount(nScreenId, i);
    return edit;
}

// Sends a maximised cell as command 14, and its return as command 3 with the number of cells to go
// back to. Only the current screen may do this; others are logged and dropped.
void QGraphicConfigWnd::OnSplitScreenMaxChanged(int nScreenId, int nCell, bool bMaximised)
{
    if (nScreenId != m_nCurScreenNo) {
        WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_ERROR,
                "OnSplitScreenMaxChanged:nScreenId[%d] != m_nCurScreenNo[%d]", nScreenId, m_nCurScreenNo);
        return;
    }
    if (bMaximised)
        SendOper(14, nScreenId, nCell, 1);
    else
        SendOper(3, nScreenId, 0, GetScreenSplitNum(nScreenId));
}

// The draft is changed first, so ShowLevels already draws the layout without the window. The index
// must not be negative: ClearWndSources would then empty the whole screen.
void QGraphicConfigWnd::OnChildWndClose(int nScreenId, int nWndIndex)
{
    m_draft.CloseWindow(nScreenId, nWndIndex);
    ShowLevels(nScreenId);
    ClearWndSources(nScreenId, nWndIndex);
    SendOper(5, nScreenId, nWndIndex, 0);
    emit sgnOpenWndChange();
}

// Reads the new rectangle from the widget, so the draft and the wall get the same numbers. If the
// widget has none for this index, neither is touched.
void QGraphicConfigWnd::OnWndSizeChanged(int nScreenId, int nWndIndex)
{
    QCommonScreenDlg* pDlg = FindScreenDlg(nScreenId);
    float l = 0, t = 0, w = 0, h = 0;
    if (pDlg == nullptr || pDlg->GetChildWndRect(nWndIndex, l, t, w, h) != 0)
        return;
    m_draft.PlaceWindow(nScreenId, nWndIndex, WndPlace{l, t, w, h});
    SendOperRect(6, nScreenId, nWndIndex, l, t, w, h);
}

void QGraphicConfigWnd::OnWndZOrderChanged(int nScreenId, int nWndIndex)
{
    m_draft.RaiseWindow(nScreenId, nWndIndex);
    ShowLevels(nScreenId);
    SendOper(7, nScreenId, nWndIndex, 0);
}

void QGraphicConfigWnd::OnChildWndSound(int nScreenId, int nWndIndex, bool bOn)
{
    m_draft.SetSound(nScreenId, nWndIndex, bOn);
    SendOper(18, nScreenId, nWndIndex, bOn ? 1 : 0);
    // The window's sound is kept with the task's layout: a change of it.
    emit sgnOpenWndChange();
}

// Switches the frame on the current screen. It returns -1 if that screen is not visible, 0 if the
// change stays local because there is no current window, connection or record, and otherwise the
// result of the task component.
int QGraphicConfigWnd::AddFrame(bool bFrame)
{
    QCommonScreenDlg* pDlg = CurScreenDlg();
    if (pDlg == nullptr || !pDlg->isVisible())
        return -1;
    const int nWnd = m_draft.CurrentWindow(m_nCurScreenNo);
    pDlg->SetFrameFlag(bFrame);
    if (nWnd >= 0)
        m_draft.SetFrame(m_nCurScreenNo, nWnd, bFrame);
    auto it = m_screens.find(m_nCurScreenNo);
    if (nWnd < 0 || !m_bOnline || m_pTask == nullptr || it == m_screens.end())
        return 0;
    TVWallAddFrame frame;
    // Copies at most 31 characters. The array starts as zeros, so the last byte stays zero and
    // ends a longer id that is cut off.
    std::strncpy(frame.decoderId, it->second.decoderChannelId.c_str(), sizeof frame.decoderId - 1);
    frame.tvWallId = m_nTVWallId;
    frame.screenId = m_nCurScreenNo;
    frame.wndIndex = nWnd;
    // A combined screen is named by its own id here, a plain one by its output index.
    frame.output = it->second.combined ? m_nCurScreenNo : it->second.outputIndex;
    frame.combined = it->second.combined ? 1 : 0;
    frame.frame = bFrame ? 1 : 0;
    return m_pTask->AddScreenFrame(&frame);
}

// With bAll a single signal goes out for the wall, with -1 for its last two arguments, before the
// screens are updated. Without it only the screens are told.
void QGraphicConfigWnd::SetTaskStartState(bool bStart, bool bAll)
{
    if (bAll)
        emit sgnOnTaskStartOrStop(bStart, m_nTVWallId, -1, -1);
    for (int i = 0; i < m_nScreenDlgCount; ++i)
        m_screenDlgs.value(i)->SetStartState(bStart, !bAll, bAll);
}

// Runs through all screens without stopping at a match, as one decoder can feed several. The id
// may be that of the device or the full channel id kept in the record.
void QGraphicConfigWnd::OnDecoderStatusChange(const QString& strDecoderId, bool bStatus, bool bOnline)
{
    if (m_pDeviceInfo == nullptr || strDecoderId.isEmpty())
        return;
    for (auto& entry : m_screens) {
        TVWallScreen& s = entry.second;
        if (DecoderDeviceId(s.decoderChannelId) != strDecoderId &&
            QString::fromStdString(s.decoderChannelId) != strDecoderId)
            continue;
        // Compared before the record is overwritten, or a change could never be seen.
        const bool bChanged = (s.online != 0) != bOnline;
        s.enabled = bStatus ? 1 : 0;
        s.online = bOnline ? 1 : 0;
        if (m_mode == WallPictureMode::EditTasks) {
            if (!s.combined) {
                DecChannelInfo output;
                const std::string strDev = DecoderDeviceId(s.decoderChannelId).toStdString();
                // The split limit is read anew for plain screens only. A failed lookup or a limit
                // of 0 or less keeps the old value.
                if (m_pDeviceInfo->GetChannelInfoByUnit(strDev.c_str(), 2, s.unit, s.outputIndex, output) ==
                    0)
                    s.maxSplit = output.m_nMaxSplitScreen > 0 ? output.m_nMaxSplitScreen : s.maxSplit;
            }
            // The draft and the component both get the limit, also when the screen has no widget,
            // because the widget is looked up only after this.
            m_draft.SetMaxSplit(entry.first, s.maxSplit);
            if (m_pTask != nullptr)
                m_pTask->SetScreenState(entry.first, 0, s.enabled, s.online, s.maxSplit);
        }
        QCommonScreenDlg* pDlg = FindScreenDlg(entry.first);
        if (pDlg == nullptr)
            continue;
        // The widget always takes the flags; it is drawn anew from the record only on a
        // new online state, which resets its cells.
        pDlg->SetDecoderState(s.enabled != 0, s.online != 0);
        if (!bChanged)
            continue;
        pDlg->SetScreenInfo(s);
        if (m_mode == WallPictureMode::SwitchScreens) {
            if (s.combined)
                pDlg->UpdateOnlineState();
            pDlg->ResetCellTexts();
        } else {
            // Goes over the indexes a screen can have, not just those in use, since drawing the
            // record anew resets the cells.
            const int nLast = m_draft.ShowsWindows(entry.first) ? s.maxWindows : s.maxSplit;
            for (int i = 0; i < nLast; ++i)
                UpdateWndSourceCount(entry.first, i);
        }
    }
}

// Acts on the first visible screen with this id whose power state is 1 or 2; in other states
// nothing happens. The command goes straight to the component and does not depend on the online
// flag.
void QGraphicConfigWnd::ToggleScreenPower(int nScreenId)
{
    if (m_pTask == nullptr)
        return;
    for (int i = 0; i < m_nScreenDlgCount; ++i) {
        QCommonScreenDlg* pDlg = m_screenDlgs.value(i);
        const int nState = pDlg->GetPowerState();
        if (pDlg->GetScreenId() != nScreenId || !pDlg->isVisible() || (nState != 1 && nState != 2))
            continue;
        pDlg->TogglePowerState();
        auto it = m_screens.find(nScreenId);
        const std::string strDecoder = it == m_screens.end() ? std::string() : it->second.decoderChannelId;
        // The state is read again after the toggle, so the command carries the new one: 1 for
        // state 1, 0 for the rest.
        m_pTask->ControlScreenPower(strDecoder.c_str(), nScreenId, pDlg->GetPowerState() == 1 ? 1 : 0,
                                    m_nTVWallId);
        return;
    }
}

// Sets visible screens in state 1 or 2 to nState, whatever each had before. A screen without a
// record is still commanded, with an empty decoder id.
void QGraphicConfigWnd::SwitchAllScreens(int nState)
{
    if (m_pTask == nullptr)
        return;
    for (int i = 0; i < m_nScreenDlgCount; ++i) {
        QCommonScreenDlg* pDlg = m_screenDlgs.value(i);
        const int nOld = pDlg->GetPowerState();
        if (!pDlg->isVisible() || (nOld != 1 && nOld != 2))
            continue;
        pDlg->SetPowerState(nState);
        auto it = m_screens.find(pDlg->GetScreenId());
        const std::string strDecoder = it == m_screens.end() ? std::string() : it->second.decoderChannelId;
        m_pTask->ControlScreenPower(strDecoder.c_str(), pDlg->GetScreenId(), nState == 1 ? 1 : 0,
                                    m_nTVWallId);
    }
}

// Clears a screen's bindings and its widget. bAsk does two things: it asks the user first, and
// afterwards it gives a screen that opens windows a fresh default window, which is also sent to
// the wall.
void QGraphicConfigWnd::OnClearSingleScreen(int nScreenId, bool bAsk)
{
    if (bAsk &&
        !PageServicesOf(this).Confirm(this, tr("Are you sure to clear the information of this screen?")))
        return;
    m_draft.ClearScreen(nScreenId, true);
    // The screen's cells lose their focus with it.
    if (m_draft.CurrentWindow(nScreenId) >= 0)
        m_draft.SetCurrent(std::string());
    // Emitted after the draft is cleared, and also for a screen that has no record or widget.
    emit SgnClearSingleScreen(nScreenId);
    auto it = m_screens.find(nScreenId);
    QCommonScreenDlg* pDlg = FindScreenDlg(nScreenId);
    if (it == m_screens.end() || pDlg == nullptr)
        return;
    pDlg->ClearScreen(QString::fromStdString(it->second.decoderChannelId));
    // No screen is current after this. Callers that go on working with the screen must select it
    // again, as CreateNewWindow does.
    m_nCurScreenNo = 0;
    if (bAsk &&
        GetScreenWndAbility(it->second.channelType, it->second.combined) == TVWallAbilityCfg::kOpenWindows)
        OpenDefaultWindow(pDlg, true);
}

}  // namespace GXM

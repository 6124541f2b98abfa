// The window display of a screen: windows opened at free places, their
// stacking, selection, layout records and placing on resize.
#include "gui/common/tvwall/QCommonScreenDlg.h"

#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/tvwall/QCommonTitleDlg.h"
#include "gui/common/tvwall/QTVWallOpenWndDlg.h"

#include <QResizeEvent>

#include <algorithm>

namespace GXM {

namespace {

// The drawing area starts one pixel in from the left and 21 down, below the title bar. These
// offsets belong with DrawWidth and DrawHeight, which take 2 and 22 pixels off the widget, leaving
// one pixel free at the right and bottom. Change them together.
const int kAreaLeft = 1;
const int kAreaTop = 21;

// The windows in ascending stacking level (index order among equals).
QList<QTVWallOpenWndDlg*> ByLevel(const QMap<int, QTVWallOpenWndDlg*>& wnds)
{
    QList<QTVWallOpenWndDlg*> list = wnds.values();
    // QMap hands out its values by ascending index, and the stable sort keeps that order for
    // windows of the same level.
    std::stable_sort(list.begin(), list.end(), [](QTVWallOpenWndDlg* a, QTVWallOpenWndDlg* b) {
        return a->GetLevel() < b->GetLevel();
    });
    return list;
}

}  // namespace

// The place for a window opened or moved without a rectangle: the top left of the drawing area, at
// half the widget's size in whole pixels. A widget of 401 x 322 gives 200 x 161 at (1, 21).
void QCommonScreenDlg::DefaultChildRect(float& x, float& y, float& w, float& h) const
{
    x = kAreaLeft;
    y = kAreaTop;
    w = width() / 2;
    h = height() / 2;
}

// To be called once for each new window, as a second call would run every slot twice. Most signals
// end in a slot here, while the drop and open-window notices pass straight on as this screen's own
// signals. The last connection runs the other way and carries the lock state to the window.
void QCommonScreenDlg::ConnectChildWnd(QTVWallOpenWndDlg* pWnd)
{
    connect(pWnd, &QTVWallOpenWndDlg::sgnWndSizeChanged, this, &QCommonScreenDlg::OnWndSizeChanged);
    connect(pWnd, &QTVWallOpenWndDlg::sgnChildWndClose, this, &QCommonScreenDlg::OnChildWndClose);
    connect(pWnd, &QTVWallOpenWndDlg::sgnWndZOrderChanged, this, &QCommonScreenDlg::OnWndZOrderChanged);
    connect(pWnd, &QTVWallOpenWndDlg::sgnWndSelect, this, &QCommonScreenDlg::OnWndSelect);
    connect(pWnd, &QTVWallOpenWndDlg::sgnAcceptDropEvent, this, &QCommonScreenDlg::sgnAcceptDropEvent);
    connect(pWnd, &QTVWallOpenWndDlg::sgnChildWndFull, this, &QCommonScreenDlg::OnChildWndFull);
    connect(pWnd, &QTVWallOpenWndDlg::sgnChildWndOpen_4, this, &QCommonScreenDlg::OnChildWndOpen_4);
    connect(pWnd, &QTVWallOpenWndDlg::sgnOpenTitleSelect, this, &QCommonScreenDlg::OnOpenTitleCheckState);
    connect(pWnd, &QTVWallOpenWndDlg::sgnOpenTitileStart, this,
            &QCommonScreenDlg::OnOpenTitleStartCheckState);
    connect(pWnd, &QTVWallOpenWndDlg::sgnChildWndSound, this, &QCommonScreenDlg::OnChildWndSound);
    connect(pWnd, &QTVWallOpenWndDlg::sgnOpenWndChange, this, &QCommonScreenDlg::sgnOpenWndChange);
    connect(this, &QCommonScreenDlg::sgnLockBtnChange, pWnd, &QTVWallOpenWndDlg::OnCheckDialogLockClick);
}

void QCommonScreenDlg::DeleteChildWnds()
{
    // The map is emptied before the windows are hidden, so code reached from here finds no window
    // that is on its way out. No sgnChildWndClose is emitted for them.
    const QMap<int, QTVWallOpenWndDlg*> wnds = m_openWnds;
    m_openWnds.clear();
    for (QTVWallOpenWndDlg* pWnd : wnds) {
        pWnd->hide();
        // Later: the window may be the sender of the signal that got us here.
        pWnd->deleteLater();
    }
}

// The rectangle goes in as pixels, used only when bRect is set, and always comes back as
// percentages if a window was opened. If the screen cannot open windows, nothing changes and the
// current window's index is returned.
int QCommonScreenDlg::OpenChildWnd(int nIndex, bool bRect, float& fLeft, float& fTop, float& fWidth,
                                   float& fHeight, bool bMovable)
{
    // A split screen keeps its cells: hiding them would leave it blank.
    if (!m_bOpenAbility)
        return m_nCurWnd;
    // With m_nMaxOpenWnd at 4, the indexes 0 to 3 are accepted, each for one window at a time.
    if (nIndex < 0 || nIndex >= m_nMaxOpenWnd || m_openWnds.contains(nIndex))
        return -1;
    if (m_pGrid != nullptr)
        m_pGrid->hide();
    auto* pWnd = new QTVWallOpenWndDlg(this);
    pWnd->SetMovable(bMovable);
    pWnd->Init(m_nScreenId, nIndex);
    float x = fLeft, y = fTop, w = fWidth, h = fHeight;
    if (!bRect)
        DefaultChildRect(x, y, w, h);
    pWnd->SetPixelRect(x, y, w, h);
    // The percentages must follow the pixels here, because resizeEvent places the window from them
    // alone.
    pWnd->UpdateRelativeRect();
    pWnd->show();
    m_openWnds.insert(nIndex, pWnd);
    m_nCurWnd = m_nTopWnd = nIndex;
    // Connected only after placing and showing, so signals the window sends during its set-up do
    // not reach this screen's slots.
    ConnectChildWnd(pWnd);
    pWnd->GetRelativeRect(fLeft, fTop, fWidth, fHeight);
    bool bSelVisible = false;
    if (m_pTitle != nullptr) {
        bSelVisible = m_pTitle->IsSelCheckVisible();
        m_pTitle->SetStartCheck(false);
        m_pTitle->SetSelCheck(false);
    }
    pWnd->SetSelCheckVisible(bSelVisible);
    m_bWndDisplay = true;
    return nIndex;
}

// Takes the same path as a close from the window itself, so sgnChildWndClose goes out here too.
void QCommonScreenDlg::CloseChildWnd(int nWndIndex)
{
    OnChildWndClose(m_nScreenId, nWndIndex);
}

void QCommonScreenDlg::OnChildWndClose(int nScreenId, int nWndIndex)
{
    // take() gives null for an unknown index, so a repeated close ends here without a second
    // signal. The window has left the map before the signal goes out, and receivers already see
    // the lower count. m_nCurWnd may still name the closed window; GetCurWnd then returns -1.
    QTVWallOpenWndDlg* pWnd = m_openWnds.take(nWndIndex);
    if (pWnd == nullptr)
        return;
    pWnd->hide();
    pWnd->deleteLater();
    emit sgnChildWndClose(nScreenId, nWndIndex);
}

void QCommonScreenDlg::OnWndZOrderChanged(int nScreenId, int nWndIndex)
{
    // A raise of the window already on top is not reported again, unless ForgetRaisedWnd has reset
    // m_nTopWnd to -1.
    if (nWndIndex == m_nTopWnd)
        return;
    m_nTopWnd = nWndIndex;
    // The draft gives the levels back through ShowLevels.
    emit sgnWndZOrderChanged(nScreenId, nWndIndex);
}

int QCommonScreenDlg::GetCurWnd() const
{
    if (m_pGrid == nullptr)
        return -1;
    // A visible grid means the cells are shown, and its focus decides. isHidden is used because,
    // unlike isVisible, it does not depend on whether the parent widgets are on screen.
    if (!m_pGrid->isHidden())
        return m_pGrid->GetFocusWnd();
    const QTVWallOpenWndDlg* pWnd = ChildWnd(m_nCurWnd);
    return pWnd != nullptr && !pWnd->isHidden() ? m_nCurWnd : -1;
}

int QCommonScreenDlg::SetCurWnd(int nIndex)
{
    // The grid focuses only a cell it has: a window's index or a cell past the split focuses none.
    if (m_pGrid != nullptr)
        m_pGrid->SetFocusWnd(!m_bWndDisplay && nIndex < m_pGrid->GetSplitNum() ? nIndex : -1);
    if (m_bWndDisplay) {
        m_nCurWnd = nIndex;
        // Focus cell 0 marks the chosen window and -1 clears the others. An index without a window
        // clears them all.
        for (QTVWallOpenWndDlg* pWnd : m_openWnds)
            pWnd->SetFocusCell(pWnd->GetWndIndex() == nIndex ? 0 : -1);
    }
    update();
    return 0;
}

// Returns 0 when something is selected and -1 otherwise. In cell display the point does not choose
// a cell: the focused one is focused again if the point lies in this widget.
int QCommonScreenDlg::SelectWndAtPoint(const QPoint& point)
{
    if (m_pGrid == nullptr)
        return -1;
    if (!m_bWndDisplay) {
        const int nFocus = m_pGrid->GetFocusWnd();
        if (nFocus < 0 || !rect().contains(point))
            return -1;
        m_pGrid->SetFocusWnd(nFocus);
        return 0;
    }
    int nBest = -1;
    for (QTVWallOpenWndDlg* pWnd : m_openWnds) {
        // The highest level under the point wins. If windows 0, 1 and 2 have levels 2, 1 and 3,
        // window 0 is taken, 1 is skipped and 2 replaces it, so m_nCurWnd ends as 2.
        if (pWnd->isHidden() || !pWnd->geometry().contains(point) || pWnd->GetLevel() <= nBest)
            continue;
        nBest = pWnd->GetLevel();
        pWnd->SetFocusCell(0);
        m_nCurWnd = pWnd->GetWndIndex();
    }
    return nBest >= 0 ? 0 : -1;
}

// Grows a window to the outer edges of the member screens under its top left and bottom right
// corners. With two members side by side on a drawing area 400 wide, they span 1 to 201 and 201 to
// 401; a window from 101 to 301 touches both and becomes 1 to 401.
void QCommonScreenDlg::OnChildWndFull(int nScreenId, int nWndIndex)
{
    Q_UNUSED(nScreenId);
    QTVWallOpenWndDlg* pWnd = ChildWnd(nWndIndex);
    if (pWnd == nullptr)
        return;
    float x, y, w, h;
    pWnd->GetPixelRect(x, y, w, h);
    const double wl = x + kAreaLeft, wt = y + kAreaTop, wr = x + w, wb = y + h + kAreaTop;
    const double cw = DrawWidth();
    const double ch = DrawHeight();
    bool bMin = false, bMax = false;
    double minL = 0, minT = 0, maxR = 0, maxB = 0;
    for (const QRectF& sub : m_subRects) {
        const double l = kAreaLeft + cw * sub.left() * 0.01;
        const double t = kAreaTop + ch * sub.top() * 0.01;
        const double r = l + cw * sub.width() * 0.01;
        const double b = t + ch * sub.height() * 0.01;
        const auto contains = [&](double px, double py) { return px >= l && px <= r && py >= t && py <= b; };
        // The corner is probed one pixel inside the window, so a window that starts on a shared
        // border counts for the member it lies on, not the neighbour that ends there. bMin is set
        // last, as it tells whether minL and minT already hold a value.
        if (!(r == wl || b == wt) && contains(wl + 1, wt + 1)) {
            minL = bMin ? qMin(minL, l) : l;
            minT = bMin ? qMin(minT, t) : t;
            bMin = true;
        }
        if (!(l == wr || t == wb) && contains(wr - 1, wb - 1)) {
            maxR = bMax ? qMax(maxR, r) : r;
            maxB = bMax ? qMax(maxB, b) : b;
            bMax = true;
        }
    }
    // A corner over no member screen: the window keeps its place.
    if (!bMin || !bMax)
        return;
    pWnd->SetPixelRect(float(minL), float(minT), float(maxR - minL), float(maxB - minT));
    pWnd->UpdateRelativeRect();
    emit sgnWndSizeChanged(m_nScreenId, m_nCurWnd);
}

bool QCommonScreenDlg::MoveChildWnd(int nWndIndex, bool bRect, float x, float y, float w, float h)
{
    QTVWallOpenWndDlg* pWnd = ChildWnd(nWndIndex);
    if (pWnd == nullptr)
        return false;
    // Placing runs silently and the change is reported once at the end. The former blocking state
    // is put back before EmitSizeChanged, since Qt drops signals sent while blocked.
    const bool bBlocked = pWnd->blockSignals(true);
    if (!bRect)
        DefaultChildRect(x, y, w, h);
    pWnd->SetPixelRect(x, y, w, h);
    pWnd->UpdateRelativeRect();
    pWnd->blockSignals(bBlocked);
    pWnd->EmitSizeChanged();
    return true;
}

// Gives percentages of the drawing area; on -1 the four outputs are left untouched.
int QCommonScreenDlg::GetChildWndRect(int nWndIndex, float& fLeft, float& fTop, float& fWidth,
                                      float& fHeight) const
{
    const QTVWallOpenWndDlg* pWnd = ChildWnd(nWndIndex);
    if (pWnd == nullptr)
        return -1;
    pWnd->GetRelativeRect(fLeft, fTop, fWidth, fHeight);
    return 0;
}

QRect QCommonScreenDlg::GetChildWndPixelRect(int nWndIndex, const QRect& unchanged) const
{
    const QTVWallOpenWndDlg* pWnd = ChildWnd(nWndIndex);
    if (pWnd == nullptr)
        return unchanged;
    float x, y, w, h;
    pWnd->GetPixelRect(x, y, w, h);
    // The result is in the coordinates of this screen's parent, with fractions cut off, so it can
    // be compared across screens.
    const QPoint topLeft = mapToParent(QPoint(int(x + kAreaLeft), int(y + kAreaTop)));
    return QRect(topLeft, QSize(int(w), int(h)));
}

bool QCommonScreenDlg::IsChildWndMovable(int nWndIndex) const
{
    const QTVWallOpenWndDlg* pWnd = ChildWnd(nWndIndex);
    return pWnd != nullptr && pWnd->IsMovable();
}

bool QCommonScreenDlg::IsChildWndSelChecked(int nWndIndex) const
{
    const QTVWallOpenWndDlg* pWnd = ChildWnd(nWndIndex);
    return pWnd != nullptr && pWnd->IsSelChecked();
}

// Mode 0 shows cells and drops every window; other modes show windows and hide the grid. Without a
// grid nothing is done and -1 is returned.
int QCommonScreenDlg::SetLayout(const BandOprTaskInfo& layout)
{
    if (m_pGrid == nullptr)
        return -1;
    if (layout.mode == 0) {
        DeleteChildWnds();
        m_pGrid->SetSplitNum(layout.windowCount, true);
        m_pGrid->ClearWndAlarmFrames();
        for (const auto& cell : layout.windows)
            if (cell.first < layout.windowCount)
                m_pGrid->SetWndAlarmFrame(cell.first, cell.second.isHighLight == 1);
        m_pGrid->show();
        m_bWndDisplay = false;
        return 0;
    }
    // Windows the layout does not hold are closed (for a cells layout, all of them):
    // kept, they would stay on top of the loaded ones after a reload.
    for (int nIndex : m_openWnds.keys()) {
        if (layout.windows.count(nIndex) != 0)
            continue;
        QTVWallOpenWndDlg* pGone = m_openWnds.take(nIndex);
        pGone->hide();
        pGone->deleteLater();
    }
    // Where the form puts the grid, whether or not it was laid out yet.
    const QPoint origin(kAreaLeft, kAreaTop);
    const float cw = DrawWidth();
    const float ch = DrawHeight();
    for (const auto& item : layout.windows) {
        const TVWallTaskWndInfo& info = item.second;
        QTVWallOpenWndDlg* pWnd = ChildWnd(item.first);
        if (pWnd == nullptr) {
            pWnd = new QTVWallOpenWndDlg(this);
            pWnd->Init(m_nScreenId, item.first);
            m_openWnds.insert(item.first, pWnd);
            ConnectChildWnd(pWnd);
        }
        // Loading a layout is not an edit, so the window must not report its new place, frame or
        // sound.
        const bool bBlocked = pWnd->blockSignals(true);
        pWnd->SetRelativeRect(info.left, info.top, info.width, info.height);
        // On a widget of 402 x 322 the area is 400 x 300, so a window at 50% left and 50% top
        // lands at (201, 171).
        pWnd->SetPixelRect(info.left * cw / 100 + origin.x(), info.top * ch / 100 + origin.y(),
                           info.width * cw / 100, info.height * ch / 100);
        pWnd->SetFrameFlag(info.isHighLight == 1);
        pWnd->SetSoundCheck(info.isOpenAudio == 1);
        pWnd->blockSignals(bBlocked);
        pWnd->show();
    }
    // Levels come first because ByLevel sorts by them. Raising in ascending order then leaves the
    // highest window on top, and it is noted as the one raised last.
    ShowLevels(layout);
    QTVWallOpenWndDlg* pTop = nullptr;
    for (QTVWallOpenWndDlg* pWnd : ByLevel(m_openWnds)) {
        pWnd->raise();
        pTop = pWnd;
    }
    if (pTop != nullptr)
        m_nTopWnd = pTop->GetWndIndex();
    m_pGrid->hide();
    m_bWndDisplay = true;
    return 0;
}

// Windows missing from the layout keep their level, and entries without an open window are
// ignored.
void QCommonScreenDlg::ShowLevels(const BandOprTaskInfo& layout)
{
    for (QTVWallOpenWndDlg* pWnd : m_openWnds) {
        const auto it = layout.windows.find(pWnd->GetWndIndex());
        if (it != layout.windows.end())
            pWnd->SetLevel(it->second.zorder);
    }
}

void QCommonScreenDlg::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    const int cw = DrawWidth();
    const int ch = DrawHeight();
    for (QTVWallOpenWndDlg* pWnd : ByLevel(m_openWnds)) {
        float l, t, w, h;
        // Each resize starts from the stored percentages, not from the last pixels, so rounding
        // does not add up.
        pWnd->GetRelativeRect(l, t, w, h);
        const int nLeft = kAreaLeft + int(l * cw / 100);
        const int nTop = kAreaTop + int(t * ch / 100);
        const int nRight = int(nLeft + w * cw / 100);
        const int nBottom = int(nTop + h * ch / 100);
        // Placed again with the screen, not picked: no selection and no raise go out.
        const bool bBlocked = pWnd->blockSignals(true);
        // Both edge pixels count: 50% of a 400 pixel area from the left edge runs from 1 to 201,
        // which is 201 pixels wide.
        pWnd->SetPixelRect(nLeft, nTop, nRight - nLeft + 1, nBottom - nTop + 1);
        pWnd->blockSignals(bBlocked);
    }
}

}  // namespace GXM

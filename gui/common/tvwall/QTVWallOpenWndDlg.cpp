/*
 * Shows one window on a TV-wall screen and turns title commands, grid clicks and edge drags into
 * geometry changes and signals. The place exists in three forms: the widget's geometry in parent
 * pixels, the float rectangle measured from the drawing area's origin, and the percentages in
 * m_rel. TakeGeometry and Drag carry pixel changes into the floats, and UpdateRelativeRect derives
 * the percentages from them, so it has to run before a signal whose slots read the new
 * percentages. Init creates the grid and title; until then the calls that need them do nothing or
 * answer false.
 */
#include "gui/common/tvwall/QTVWallOpenWndDlg.h"

#include "gui/common/smartwnd/QSmartWnd.h"

#include <QCursor>
#include <QDebug>
#include <QMouseEvent>

namespace GXM {

namespace {

// The screen's drawing area leaves a 1-pixel border and its 21-pixel title.
const int kAreaLeft = 1;
// Screen pixel (1, 21) is point (0, 0) of the drawing area; the two constants convert between both
// systems.
const int kAreaTop = 21;
// Depth in pixels of the strips along the edges, and side of the corner squares, where a press
// resizes.
const int kZone = 10;
// Resize refuses a rectangle below these limits instead of trimming it.
const int kMinWidth = 20;
const int kMinHeight = 40;

}  // namespace

QTVWallOpenWndDlg::QTVWallOpenWndDlg(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QTVWallOpenWndDlg");
    setWindowTitle(tr("QTVWallOpenWndDlg"));
    // Without tracking, Qt sends moves only while a button is held, and mouseMoveEvent could not
    // choose the zone and cursor before the press.
    setMouseTracking(true);
}

// May be called again to give the window another identity: the ids and the title text are
// replaced, while the children and their connections are made once, so no signal arrives twice.
void QTVWallOpenWndDlg::Init(int nScreenId, int nWndIndex)
{
    m_nScreenId = nScreenId;
    m_nWndIndex = nWndIndex;
    if (m_pGrid == nullptr) {
        m_pGrid = new QSmartWnd(this);
        m_pGrid->SetSplitNum(1, true);
        m_pGrid->SetFocusWnd(-1);
        m_pGrid->SetWndOption(false);
        connect(m_pGrid, &QSmartWnd::sngLBtnDownClick, this, &QTVWallOpenWndDlg::OnLBtnDownClick);
        connect(m_pGrid, &QSmartWnd::sgnClick, this, &QTVWallOpenWndDlg::OnLBtnReleseClick);
        connect(m_pGrid, &QSmartWnd::sgnEnterEvent, this, &QTVWallOpenWndDlg::OnMouseEnter);
        connect(m_pGrid, &QSmartWnd::sgnLeaveEvent, this, &QTVWallOpenWndDlg::OnMouseLeave);
        // Signal joined to signal: the grid's two pointers go out as they came, without the screen
        // id or window index.
        connect(m_pGrid, &QSmartWnd::sgnAcceptDropEvent, this, &QTVWallOpenWndDlg::sgnAcceptDropEvent);
        connect(m_pGrid, &QSmartWnd::sgnDBClick, this, &QTVWallOpenWndDlg::OnLDBCilck);
        m_pGrid->SetWndMouseTracking(true);
        m_pGrid->SetWndDragEnabled(false);
        m_pGrid->show();
    }
    if (m_pTitle == nullptr) {
        m_pTitle = new QOpenWndTitleDlg(this);
        connect(m_pTitle, &QOpenWndTitleDlg::OperatorTitleWnd, this, &QTVWallOpenWndDlg::OnOperateTitleWnd);
    }
    SetTitleText(DefaultTitle(nWndIndex));
    m_pTitle->show();
    // The title takes rows 1 to 19 and the grid starts at row 20. At a height of 150 the grid is
    // 129 high and ends at row 148, leaving the last row free. resizeEvent repeats the same
    // numbers, so change both together.
    m_pTitle->setGeometry(1, 1, width() - 2, 19);
    m_titleRect = m_pTitle->geometry();
    m_pGrid->setGeometry(2, 20, width() - 2, height() - 21);
}

// The index counts from 0 and the caption from 1: index 0 is shown as "Window1" when untranslated.
QString QTVWallOpenWndDlg::DefaultTitle(int nWndIndex)
{
    return tr("Window") + QString::number(nWndIndex + 1);
}

// The floats keep the fraction that the widget loses: x = 101.6 puts the widget at 101 and m_fX at
// 100.6. The percentages stay as they were until UpdateRelativeRect runs.
void QTVWallOpenWndDlg::SetPixelRect(float x, float y, float w, float h)
{
    m_fX = x - kAreaLeft;
    m_fY = y - kAreaTop;
    m_fW = w;
    m_fH = h;
    setGeometry(int(x), int(y), int(w), int(h));
}

void QTVWallOpenWndDlg::GetPixelRect(float& x, float& y, float& w, float& h) const
{
    x = m_fX;
    y = m_fY;
    w = m_fW;
    h = m_fH;
}

// One border pixel goes on each side: a parent 802 wide leaves 800.
int QTVWallOpenWndDlg::DrawWidth() const
{
    return parentWidget() != nullptr ? parentWidget()->width() - 2 : 0;
}

// The 21 rows above and one border row below are taken off: a parent 622 high leaves 600.
int QTVWallOpenWndDlg::DrawHeight() const
{
    return parentWidget() != nullptr ? parentWidget()->height() - 22 : 0;
}

// Fits the floats into the drawing area, then turns them into percentages; the widget itself is
// not moved. In an area 800 wide, m_fX = 600 with m_fW = 300 would end at 900, so the width is cut
// to 200 and the result is 75 and 25 percent.
void QTVWallOpenWndDlg::UpdateRelativeRect()
{
    const float cw = DrawWidth();
    const float ch = DrawHeight();
    // The start is bounded before the size is cut, because the cut is measured from it. qMax keeps
    // the upper bound from falling below 0 when the parent is smaller than its borders.
    m_fX = qBound(0.0f, m_fX, qMax(cw, 0.0f));
    if (m_fX + m_fW > cw)
        m_fW = cw - m_fX;
    m_fY = qBound(0.0f, m_fY, qMax(ch, 0.0f));
    if (m_fY + m_fH > ch)
        m_fH = ch - m_fY;
    // A screen without drawing area has no place to measure against.
    if (cw <= 0 || ch <= 0) {
        m_rel[0] = m_rel[1] = m_rel[2] = m_rel[3] = 0;
        return;
    }
    const QPoint pos = geometry().topLeft() - QPoint(kAreaLeft, kAreaTop);
    // A widget standing exactly on the edge reports 0, even if its float still holds a fraction of
    // a pixel.
    m_rel[0] = pos.x() == 0 ? 0 : m_fX * 100 / cw;
    m_rel[1] = pos.y() == 0 ? 0 : m_fY * 100 / ch;
    m_rel[2] = m_fW * 100 / cw;
    m_rel[3] = m_fH * 100 / ch;
}

// Trims only the returned copy so that start plus size stays within 100: a left of 80 with a width
// of 30 comes back as 80 and 20.
void QTVWallOpenWndDlg::GetRelativeRect(float& fLeft, float& fTop, float& fWidth, float& fHeight) const
{
    fLeft = qMax(0.0f, m_rel[0]);
    fTop = qMax(0.0f, m_rel[1]);
    fWidth = m_rel[2];
    fHeight = m_rel[3];
    if (fTop + fHeight > 100)
        fHeight = 100 - fTop;
    if (fLeft + fWidth > 100)
        fWidth = 100 - fLeft;
}

// Stores the percentages alone. Neither the widget nor the floats follow, and the next
// UpdateRelativeRect replaces these values.
void QTVWallOpenWndDlg::SetRelativeRect(float fLeft, float fTop, float fWidth, float fHeight)
{
    m_rel[0] = fLeft;
    m_rel[1] = fTop;
    m_rel[2] = fWidth;
    m_rel[3] = fHeight;
}

// The text is kept even without a title bar, so GetTitleText answers before Init too.
void QTVWallOpenWndDlg::SetTitleText(const QString& strText)
{
    m_strTitle = strText;
    if (m_pTitle != nullptr)
        m_pTitle->SetTitleText(strText);
}

void QTVWallOpenWndDlg::SetVideoText(int nCell, int nCount, bool bOnline)
{
    if (m_pGrid == nullptr)
        return;
    // Going offline changes only the text; the cell keeps the colour of its last online state.
    if (!bOnline) {
        m_pGrid->SetWndTitle(nCell, tr("Device is offline"));
        return;
    }
    if (nCount > 0) {
        m_pGrid->SetWndBgColor(nCell, m_boundColor);
        // "%d" is plain text swapped for the number, not a printf format, so a translation has to
        // keep it.
        m_pGrid->SetWndTitle(nCell, tr("%d video binded").replace("%d", QString::number(nCount)));
    } else {
        m_pGrid->SetWndBgColor(nCell, m_emptyColor);
        m_pGrid->SetWndTitle(nCell, tr("No video binded"));
    }
}

void QTVWallOpenWndDlg::SetFocusCell(int nCell)
{
    if (m_pGrid != nullptr)
        m_pGrid->SetFocusWnd(nCell);
    update();
}

void QTVWallOpenWndDlg::SetFrameFlag(bool bFlag)
{
    if (m_pGrid != nullptr)
        m_pGrid->SetWndAlarmFrame(0, bFlag);
}

// The check states live in the title bar alone; this class holds no copy for the setters and
// getters from here to IsSoundChecked.
void QTVWallOpenWndDlg::SetSelCheck(bool bChecked)
{
    if (m_pTitle != nullptr)
        m_pTitle->SetSelCheck(bChecked);
}

bool QTVWallOpenWndDlg::IsSelChecked() const
{
    return m_pTitle != nullptr && m_pTitle->IsSelChecked();
}

void QTVWallOpenWndDlg::SetSelCheckVisible(bool bVisible)
{
    if (m_pTitle != nullptr)
        m_pTitle->SetSelCheckVisible(bVisible);
}

void QTVWallOpenWndDlg::SetStartCheck(bool bChecked)
{
    if (m_pTitle != nullptr)
        m_pTitle->SetStartCheck(bChecked);
}

bool QTVWallOpenWndDlg::IsStartChecked() const
{
    return m_pTitle != nullptr && m_pTitle->IsStartChecked();
}

void QTVWallOpenWndDlg::SetSoundCheck(bool bChecked)
{
    if (m_pTitle != nullptr)
        m_pTitle->SetSoundCheck(bChecked);
}

bool QTVWallOpenWndDlg::IsSoundChecked() const
{
    return m_pTitle != nullptr && m_pTitle->IsSoundChecked();
}

// SetPixelRect and SetRelativeRect do not send this signal, so a caller that wants it after them
// asks for it here.
void QTVWallOpenWndDlg::EmitSizeChanged()
{
    emit sgnWndSizeChanged(m_nScreenId, m_nWndIndex);
}

void QTVWallOpenWndDlg::TakeGeometry(const QRect& rect)
{
    // Read before setGeometry, which would make every difference zero. Adding differences keeps
    // fractions: moving the widget from 101 to 111 takes m_fX from 100.6 to 110.6.
    const QRect old = geometry();
    m_fX += rect.x() - old.x();
    m_fY += rect.y() - old.y();
    m_fW += rect.width() - old.width();
    m_fH += rect.height() - old.height();
    setGeometry(rect);
}

void QTVWallOpenWndDlg::ToggleMaximised()
{
    const int cw = DrawWidth();
    const int ch = DrawHeight();
    if (!m_bMaximised) {
        // Saved first, because UpdateRelativeRect below overwrites m_rel with those of the full
        // area.
        std::copy(m_rel, m_rel + 4, m_saved);
        TakeGeometry(QRect(kAreaLeft, kAreaTop, cw, ch));
        UpdateRelativeRect();
        raise();
        emit sgnWndSelect(m_nScreenId, m_nWndIndex);
        emit sgnWndZOrderChanged(m_nScreenId, m_nWndIndex);
    } else {
        // The corners come from the saved percentages and the present area, so a screen resized
        // meanwhile is respected. With an area of 800 by 600 and 25, 10, 50, 40 saved, they are
        // (201, 81) and (601, 321).
        const int nLeft = kAreaLeft + int(m_saved[0] * cw / 100);
        const int nTop = kAreaTop + int(m_saved[1] * ch / 100);
        const int nRight = int(nLeft + m_saved[2] * cw / 100);
        const int nBottom = int(nTop + m_saved[3] * ch / 100);
        TakeGeometry(QRect(QPoint(nLeft, nTop), QPoint(nRight, nBottom)));
        // Copied back instead of recomputed, so truncation to whole pixels does not creep into the
        // percentages with each toggle.
        std::copy(m_saved, m_saved + 4, m_rel);
    }
    // Flipped before the size signal, whose slots thus see the new state; slots reached through
    // resizeEvent during TakeGeometry still see the old one.
    m_bMaximised = !m_bMaximised;
    emit sgnWndSizeChanged(m_nScreenId, m_nWndIndex);
    if (m_pTitle != nullptr)
        m_pTitle->SetMaxState(m_bMaximised);
}

void QTVWallOpenWndDlg::OnOperateTitleWnd(TVMatrix_Child_Wnd op)
{
    const int s = m_nScreenId;
    const int i = m_nWndIndex;
    // Cases that break also report sgnOpenWndChange at the end. Close, Start, Select and Sound
    // return before it.
    switch (op) {
        case TVMatrix_Child_Max:
            ToggleMaximised();
            break;
        case TVMatrix_Child_Close:
            // The screen deletes the window: nothing of it may be touched after this.
            emit sgnChildWndClose(s, i);
            return;
        case TVMatrix_Child_TitleRelease:
            emit sgnWndSelect(s, i);
            emit sgnWndZOrderChanged(s, i);
            // Has to precede the size signal, so that its slots read the percentages of the place
            // where the window was dropped.
            UpdateRelativeRect();
            emit sgnWndSizeChanged(s, i);
            break;
        // The window keeps its own geometry here; full display is left to whoever receives the
        // signals.
        case TVMatrix_Child_Full:
            emit sgnWndSelect(s, i);
            emit sgnChildWndFull(s, i);
            emit sgnWndZOrderChanged(s, i);
            emit sgnWndSizeChanged(s, i);
            break;
        case TVMatrix_Child_Open4:
            emit sgnWndSelect(s, i);
            emit sgnChildWndOpen_4(s, i, 4);
            break;
        case TVMatrix_Child_Start:
            emit sgnOpenTitileStart(IsStartChecked(), i);
            return;
        case TVMatrix_Child_Select:
            emit sgnOpenTitleSelect(IsSelChecked());
            return;
        case TVMatrix_Child_Sound:
            emit sgnChildWndSound(IsSoundChecked(), i);
            return;
    }
    emit sgnOpenWndChange();
}

void QTVWallOpenWndDlg::OnMouseEnter(int n)
{
    Q_UNUSED(n);
}

void QTVWallOpenWndDlg::OnMouseLeave(int n)
{
    Q_UNUSED(n);
}

// A press in the grid selects the window and arms a drag; the grid's coordinates are not used.
void QTVWallOpenWndDlg::OnLBtnDownClick(int n, int x, int y)
{
    Q_UNUSED(n);
    Q_UNUSED(x);
    Q_UNUSED(y);
    emit sgnWndSelect(m_nScreenId, m_nWndIndex);
    emit sgnWndZOrderChanged(m_nScreenId, m_nWndIndex);
    m_bDragging = true;
    m_bDragPending = true;
    raise();
}

void QTVWallOpenWndDlg::OnLDBCilck(int n, int x, int y, int nShowMode)
{
    Q_UNUSED(n);
    Q_UNUSED(x);
    Q_UNUSED(y);
    Q_UNUSED(nShowMode);
    // Takes the same path as the title's maximise command, so a second double click restores the
    // window.
    OnOperateTitleWnd(TVMatrix_Child_Max);
}

void QTVWallOpenWndDlg::OnLBtnReleseClick(int n, int x, int y)
{
    Q_UNUSED(n);
    Q_UNUSED(x);
    Q_UNUSED(y);
    emit sgnWndSelect(m_nScreenId, m_nWndIndex);
    emit sgnWndZOrderChanged(m_nScreenId, m_nWndIndex);
    UpdateRelativeRect();
    emit sgnWndSizeChanged(m_nScreenId, m_nWndIndex);
    emit sgnOpenWndChange();
    m_bDragging = false;
    m_bDragPending = false;
    // Clearing the flag keeps mouseReleaseEvent from announcing the same resize once more.
    if (m_bResized) {
        m_bResized = false;
        emit sgnWndSizeChanged(m_nScreenId, m_nWndIndex);
    }
}

void QTVWallOpenWndDlg::OnCheckDialogLockClick(bool bLocked)
{
    m_bMovable = bLocked;
}

void QTVWallOpenWndDlg::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    // Qt may deliver a resize before Init has made the children.
    if (m_pGrid == nullptr || m_pTitle == nullptr)
        return;
    const int w = width();
    const int h = height();
    m_pTitle->setGeometry(1, 1, w - 2, 19);
    m_titleRect = m_pTitle->geometry();
    m_pGrid->setGeometry(2, 20, w - 2, h - 21);
    // Every resize of an initialised window, by mouse or by code, selects and raises it. A slot
    // that resizes the window again would re-enter this method.
    emit sgnWndSelect(m_nScreenId, m_nWndIndex);
    emit sgnWndZOrderChanged(m_nScreenId, m_nWndIndex);
    raise();
}

// Returns 0 for no zone, 1 top, 2 bottom, 3 left, 4 right, 5 bottom right, 6 top right, 7 bottom
// left and 8 top left. SetCursorOfZone and Resize rely on the same numbers. A maximised window has
// no zones and so cannot be resized.
int QTVWallOpenWndDlg::ZoneAt(const QPoint& point) const
{
    if (m_bMaximised)
        return 0;
    const int w = width();
    const int h = height();
    QPoint p = point;
    // A point past both far edges is outside the widget, so the cursor's real position is used
    // instead.
    if (p.x() > w - 1 && p.y() > h - 1)
        p = mapFromGlobal(QCursor::pos());
    struct ZoneRect {
        int nZone;
        QRect rect;
    };
    // QRect includes both corner points. At 200 by 150 the bottom-right square covers 190 to 199
    // by 140 to 149, and the top strip runs from x 10 to 189, leaving the corners to their own
    // entries.
    const ZoneRect zones[] = {
        {5, QRect(QPoint(w - kZone, h - kZone), QPoint(w - 1, h - 1))},
        {1, QRect(QPoint(kZone, 0), QPoint(w - kZone - 1, kZone - 1))},
        {2, QRect(QPoint(kZone, h - kZone), QPoint(w - kZone - 1, h - 1))},
        {3, QRect(QPoint(0, kZone), QPoint(kZone - 1, h - kZone - 1))},
        {4, QRect(QPoint(w - kZone, kZone), QPoint(w - 1, h - kZone - 1))},
        {6, QRect(QPoint(w - kZone, 0), QPoint(w - 1, kZone - 1))},
        {7, QRect(QPoint(0, h - kZone), QPoint(kZone - 1, h - 1))},
        {8, QRect(QPoint(0, 0), QPoint(kZone - 1, kZone - 1))},
    };
    for (const ZoneRect& zone : zones) {
        if (zone.rect.contains(p))
            return zone.nZone;
    }
    return 0;
}

void QTVWallOpenWndDlg::SetCursorOfZone(int nZone)
{
    // Indexed by zone number: opposite corners share a diagonal, 5 with 8 and 6 with 7.
    static const Qt::CursorShape shapes[] = {Qt::ArrowCursor,     Qt::SizeVerCursor,   Qt::SizeVerCursor,
                                             Qt::SizeHorCursor,   Qt::SizeHorCursor,   Qt::SizeFDiagCursor,
                                             Qt::SizeBDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor};
    setCursor(shapes[qBound(0, nZone, 8)]);
}

void QTVWallOpenWndDlg::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton && m_titleRect.contains(pEvent->pos())) {
        m_bDragging = true;
        m_bDragPending = false;
        // Global cursor minus a position in the parent: the parent's origin is part of the offset
        // and cancels out in Drag. With the window at (101, 121) and the cursor at (500, 400) the
        // offset is (399, 279); a cursor at (510, 400) then gives (111, 121).
        m_dragOffset = pEvent->globalPos() - geometry().topLeft();
        raise();
        qDebug("frameGeometry:%d, %d\r\n", geometry().x(), geometry().y());
        qDebug("globalPos:%d, %d\r\n", pEvent->globalPos().x(), pEvent->globalPos().y());
    }
    pEvent->accept();
}

// Puts the edge or corner of the current zone at the cursor, after bounding the cursor to the
// parent; the opposite side stays where it is.
void QTVWallOpenWndDlg::Resize(const QPoint& parentPos)
{
    const int pw = parentWidget() != nullptr ? parentWidget()->width() : width();
    const int ph = parentWidget() != nullptr ? parentWidget()->height() : height();
    const int x = qBound(kAreaLeft, parentPos.x(), qMax(kAreaLeft, pw - 1));
    const int y = qBound(kAreaTop, parentPos.y(), qMax(kAreaTop, ph - 1));
    QRect r = geometry();
    switch (m_nZone) {
        case 1:
            r.setTop(y);
            break;
        case 2:
            r.setBottom(y);
            break;
        case 3:
            r.setLeft(x);
            break;
        case 4:
            r.setRight(x);
            break;
        case 5:
            r.setBottomRight(QPoint(x, y));
            break;
        case 6:
            r.setTopRight(QPoint(x, y));
            break;
        case 7:
            r.setBottomLeft(QPoint(x, y));
            break;
        case 8:
            r.setTopLeft(QPoint(x, y));
            break;
        default:
            return;
    }
    // Drops the whole step, so the window stays at its last valid size. An edge pulled across the
    // opposite one gives a negative size and ends here too.
    if (r.width() < kMinWidth || r.height() < kMinHeight)
        return;
    TakeGeometry(r);
    // The size signal waits for the release, while sgnOpenWndChange goes out at each step.
    m_bResized = true;
    UpdateRelativeRect();
    emit sgnOpenWndChange();
}

void QTVWallOpenWndDlg::Drag(const QPoint& globalPos)
{
    const int pw = parentWidget() != nullptr ? parentWidget()->width() : width();
    const int ph = parentWidget() != nullptr ? parentWidget()->height() : height();
    QPoint topLeft = globalPos - m_dragOffset;
    topLeft.setX(qMax(kAreaLeft, topLeft.x()));
    topLeft.setY(qMax(kAreaTop, topLeft.y()));
    // The upper limit comes last and wins if the window does not fit. With a parent 802 wide and a
    // window 200 wide, x ends at 601 and the right edge at pixel 800, inside the border.
    topLeft.setX(qMin(pw - 1 - width(), topLeft.x()));
    topLeft.setY(qMin(ph - 1 - height(), topLeft.y()));
    // Has to happen before move(), while x() and y() still give the old position.
    m_fX += topLeft.x() - x();
    m_fY += topLeft.y() - y();
    move(topLeft);
    UpdateRelativeRect();
}

void QTVWallOpenWndDlg::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (!(pEvent->buttons() & Qt::LeftButton)) {
        m_nZone = ZoneAt(pEvent->pos());
        SetCursorOfZone(m_nZone);
        return;
    }
    // The zone was fixed by the last move without a button, so a resize goes on when the cursor
    // leaves the strip. It comes before the movable check, which governs dragging only.
    if (m_nZone != 0) {
        // Parent coordinates are used because the window's own origin shifts when its left or top
        // edge moves.
        Resize(mapToParent(pEvent->pos()));
        pEvent->accept();
        return;
    }
    if (!m_bDragging || !m_bMovable)
        return;
    // The first move after a press in the grid only records the offset; the window follows from
    // the next one.
    if (m_bDragPending) {
        m_bDragPending = false;
        m_dragOffset = pEvent->globalPos() - geometry().topLeft();
        return;
    }
    Drag(pEvent->globalPos());
    pEvent->accept();
}

void QTVWallOpenWndDlg::mouseReleaseEvent(QMouseEvent* pEvent)
{
    m_bDragging = false;
    m_bDragPending = false;
    // Only a resize is announced here; a plain move ends without the size signal.
    if (m_bResized) {
        m_bResized = false;
        emit sgnWndSizeChanged(m_nScreenId, m_nWndIndex);
    }
    pEvent->accept();
}

}  // namespace GXM

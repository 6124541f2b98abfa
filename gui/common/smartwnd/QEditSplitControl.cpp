/*
 * Draws and edits a grid whose cells are joined into rectangular windows. m_entries holds the
 * cells row by row and is the real state; BuildLines derives from it the unit segments that are
 * hit-tested, highlighted and painted. A mouse move finds the segment under the pointer and
 * prepares a merge or a cut, a press applies it, and a further press without a move swaps m_backup
 * back in. Adding or removing a row or column rewrites the cells, rebuilds the segments and emits
 * sgnSplitCountChanged, after which a listener can read the result with GetLayout.
 */
#include "gui/common/smartwnd/QEditSplitControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace GXM {

// Mouse tracking delivers move events with no button held, which the hover highlight needs. The
// single entry matches the initial 1 x 1 grid, so m_entries holds rows x columns cells from the
// start.
QEditSplitControl::QEditSplitControl(QWidget* pParent) : QWidget(pParent)
{
    setAttribute(Qt::WA_MouseTracking, true);
    m_entries.append({true, 0, 0, 0, 1, 1});
}

// Emits no sgnSplitCountChanged, so a caller that shows the count has to update it itself.
void QEditSplitControl::SetLayout(const TaskWndScheme& scheme)
{
    for (int i = 0; i <= 8; ++i)
        m_rowPos[i] = m_colPos[i] = 0;
    const int nRows = qBound(1, int(scheme.rows), int(TaskWndScheme::kMaxSide));
    const int nCols = qBound(1, int(scheme.cols), int(TaskWndScheme::kMaxSide));
    m_entries.clear();
    if (scheme.rows == nRows && scheme.cols == nCols) {
        for (int i = 0; i < nRows * nCols; ++i)
            m_entries.append(scheme.entries[i]);
        m_nRows = nRows;
        m_nCols = nCols;
    } else {
        // A layout outside 1..8 (or an empty one) is shown as a single window.
        const TaskWndScheme single = TaskWndScheme::Uniform(1, 1);
        m_entries.append(single.entries[0]);
        m_nRows = 1;
        m_nCols = 1;
    }
    // The backup and highlights belong to the previous layout; kept, a press could bring back its
    // cells in a grid of another size.
    m_backup.clear();
    m_highlighted.clear();
    m_bMergePending = m_bCutPending = false;
    BuildLines();
    update();
}

void QEditSplitControl::GetLayout(TaskWndScheme& scheme) const
{
    if (m_entries.size() < m_nRows * m_nCols)
        return;
    scheme.Clear();
    scheme.rows = m_nRows;
    scheme.cols = m_nCols;
    for (int i = 0; i < m_nRows * m_nCols; ++i)
        scheme.entries[i] = m_entries.at(i);
    scheme.count = WindowCount();
}

// A window has one enabled cell, its top left. A 3 x 3 grid with one 2 x 2 window has 9 - 3 = 6
// windows.
int QEditSplitControl::WindowCount() const
{
    int nCount = 0;
    for (const auto& e : m_entries)
        nCount += e.enable ? 1 : 0;
    return nCount;
}

// Follows the cell's combine index to the window's top-left cell and returns its rectangle. A cell
// out of range gives an empty rectangle, and a combine index out of range falls back to the cell
// itself.
QEditSplitControl::GridRect QEditSplitControl::WindowOf(int nCell) const
{
    if (nCell < 0 || nCell >= m_entries.size())
        return GridRect();
    int nCombine = m_entries.at(nCell).combine;
    if (nCombine < 0 || nCombine >= m_entries.size())
        nCombine = nCell;
    const WndSplitEntry& e = m_entries.at(nCombine);
    return {e.x1, e.y1, e.x2, e.y2};
}

// Rectangles are given in grid lines, so x2 and y2 are the lines after the last cell. For a window
// {0, 0, 2, 1}, the vertical segment at x = 2 is on the edge and the one at x = 1 is an inner
// line.
bool QEditSplitControl::OnEdge(const SplitSegment& s, const GridRect& r)
{
    if (s.bVertical)
        return (s.x1 == r.x1 || s.x1 == r.x2) && s.y1 >= r.y1 && s.y2 <= r.y2;
    return (s.y1 == r.y1 || s.y1 == r.y2) && s.x1 >= r.x1 && s.x2 <= r.x2;
}

// Segments on the rectangle's own edge count as inside; CollectMerge filters them out itself.
bool QEditSplitControl::Inside(const SplitSegment& s, const GridRect& r)
{
    return s.x1 >= r.x1 && s.x2 <= r.x2 && s.y1 >= r.y1 && s.y2 <= r.y2;
}

void QEditSplitControl::BuildLines()
{
    const double H = height();
    const double W = width();
    // Adding 0.5 rounds to the nearest pixel: three rows in a height of 100 give lines at 0, 33,
    // 67 and 100.
    for (int i = 0; i <= m_nRows; ++i)
        m_rowPos[i] = int(H / m_nRows * i + 0.5);
    for (int j = 0; j <= m_nCols; ++j)
        m_colPos[j] = int(W / m_nCols * j + 0.5);
    m_segments.clear();
    // The outer frame gets no segments. A grid of 2 rows and 3 columns has 3 horizontal and 4
    // vertical ones.
    for (int i = 1; i < m_nRows; ++i) {
        for (int j = 0; j < m_nCols; ++j) {
            SplitSegment s;
            s.x1 = j, s.y1 = i, s.x2 = j + 1, s.y2 = i;
            // Looking at the cell below is enough: a line between two windows is an edge of both,
            // and a line within one window is an edge of neither.
            const GridRect w = WindowOf(i * m_nCols + j);
            s.bBorder = OnEdge(s, w);
            m_segments.append(s);
        }
    }
    for (int i = 1; i < m_nCols; ++i) {
        for (int e = 0; e < m_nRows; ++e) {
            SplitSegment s;
            s.bVertical = true;
            s.x1 = i, s.y1 = e, s.x2 = i, s.y2 = e + 1;
            const GridRect w = WindowOf(e * m_nCols + i);
            s.bBorder = OnEdge(s, w);
            m_segments.append(s);
        }
    }
}

// Finds the segment within 5 pixels of the point, using the line positions of the last BuildLines.
// Horizontal lines are tried first, so they win near a crossing. Only the geometry is filled in;
// the caller looks up whether it is a border.
bool QEditSplitControl::HitSegment(int x, int y, SplitSegment& segment) const
{
    for (int i = 1; i < m_nRows; ++i) {
        if (qAbs(y - m_rowPos[i]) > 5)
            continue;
        for (int j = 1; j <= m_nCols; ++j) {
            if (m_colPos[j - 1] <= x && x <= m_colPos[j]) {
                segment = SplitSegment();
                segment.x1 = j - 1, segment.y1 = i, segment.x2 = j, segment.y2 = i;
                return true;
            }
        }
    }
    for (int i = 1; i < m_nCols; ++i) {
        if (qAbs(x - m_colPos[i]) > 5)
            continue;
        for (int j = 1; j <= m_nRows; ++j) {
            if (m_rowPos[j - 1] <= y && y <= m_rowPos[j]) {
                segment = SplitSegment();
                segment.bVertical = true;
                segment.x1 = i, segment.y1 = j - 1, segment.x2 = i, segment.y2 = j;
                return true;
            }
        }
    }
    return false;
}

// The pointer refers into m_segments and is valid only until BuildLines refills it.
QEditSplitControl::SplitSegment* QEditSplitControl::FindSegment(const SplitSegment& segment)
{
    for (auto& s : m_segments) {
        if (s.bVertical == segment.bVertical && s.x1 == segment.x1 && s.y1 == segment.y1 &&
            s.x2 == segment.x2 && s.y2 == segment.y2)
            return &s;
    }
    return nullptr;
}

bool QEditSplitControl::WindowsBeside(const SplitSegment& segment, GridRect& first, GridRect& second) const
{
    if (!segment.bBorder) {
        const int nCell = segment.x1 + segment.y1 * m_nCols;
        first = WindowOf(nCell);
        second = WindowOf(segment.bVertical ? nCell - 1 : nCell - m_nCols);
        return true;
    }
    // Only enabled cells are tested, so a window is counted once however many cells it covers.
    int nFound = 0;
    for (const auto& e : m_entries) {
        if (!e.enable)
            continue;
        const GridRect r{e.x1, e.y1, e.x2, e.y2};
        if (!OnEdge(segment, r))
            continue;
        (nFound == 0 ? first : second) = r;
        if (++nFound == 2)
            return true;
    }
    return false;
}

void QEditSplitControl::ClearHighlights()
{
    for (auto& s : m_segments)
        s.bHighlight = false;
    m_highlighted.clear();
}

// Widens m_selection until it cuts through no window, because a merge must end in a full
// rectangle. Take {0,0,2,1} and {2,0,3,1} above {0,1,1,2} and {1,1,3,2}: merging the two left
// windows starts with {0,0,2,2}, the border inside it pulls in {1,1,3,2}, and the selection
// becomes {0,0,3,2}. It only grows and the grid bounds it, so the loop ends.
void QEditSplitControl::CollectMerge()
{
    for (;;) {
        QVector<SplitSegment> collected;
        for (const auto& s : m_segments) {
            if (!s.bBorder || !Inside(s, m_selection))
                continue;
            const bool bOuter = s.bVertical ? (s.x1 == m_selection.x1 || s.x1 == m_selection.x2)
                                            : (s.y1 == m_selection.y1 || s.y1 == m_selection.y2);
            if (!bOuter)
                collected.append(s);
        }
        GridRect widened = m_selection;
        for (const auto& s : collected) {
            GridRect a, b;
            if (!WindowsBeside(s, a, b))
                continue;
            for (const GridRect& r : {a, b}) {
                widened.x1 = qMin(widened.x1, r.x1);
                widened.y1 = qMin(widened.y1, r.y1);
                widened.x2 = qMax(widened.x2, r.x2);
                widened.y2 = qMax(widened.y2, r.y2);
            }
        }
        // Nothing was added in this round, so the collected borders are exactly the lines the
        // merge will remove.
        if (widened == m_selection) {
            for (const auto& s : collected) {
                if (SplitSegment* p = FindSegment(s))
                    p->bHighlight = true;
                // QRect built from two points keeps both corners as given, so mousePressEvent gets
                // the same coordinates back from right() and bottom().
                m_highlighted.append(QRect(QPoint(s.x1, s.y1), QPoint(s.x2, s.y2)));
            }
            return;
        }
        m_selection = widened;
    }
}

void QEditSplitControl::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_bThumbnail)
        return;
    // A move drops the highlights of the last press as well, and with them the chance to undo it
    // by pressing again.
    ClearHighlights();
    m_bMergePending = m_bCutPending = false;
    SplitSegment hit;
    if (!HitSegment(pEvent->pos().x(), pEvent->pos().y(), hit)) {
        update();
        return;
    }
    const SplitSegment* pStored = FindSegment(hit);
    hit.bBorder = pStored != nullptr && pStored->bBorder;
    GridRect a, b;
    if (!WindowsBeside(hit, a, b)) {
        update();
        return;
    }
    if (hit.bBorder) {
        m_selection = {qMin(a.x1, b.x1), qMin(a.y1, b.y1), qMax(a.x2, b.x2), qMax(a.y2, b.y2)};
        CollectMerge();
        m_bMergePending = true;
    } else {
        // An inner line has the same window on both sides, so a and b are equal. A window {0, 0,
        // 3, 2} hit at x = 1 becomes {0, 0, 1, 2} and {1, 0, 3, 2}, with one cut segment for each
        // of its two rows.
        const GridRect w = a;
        QVector<SplitSegment> cut;
        m_bVerticalCut = hit.bVertical;
        if (hit.bVertical) {
            const int x = hit.x1;
            m_part1 = {w.x1, w.y1, x, w.y2};
            m_part2 = {x, w.y1, w.x2, w.y2};
            for (int r = w.y1; r < w.y2; ++r) {
                SplitSegment s;
                s.bVertical = true;
                s.x1 = x, s.y1 = r, s.x2 = x, s.y2 = r + 1;
                cut.append(s);
            }
        } else {
            const int y = hit.y1;
            m_part1 = {w.x1, w.y1, w.x2, y};
            m_part2 = {w.x1, y, w.x2, w.y2};
            for (int c = w.x1; c < w.x2; ++c) {
                SplitSegment s;
                s.x1 = c, s.y1 = y, s.x2 = c + 1, s.y2 = y;
                cut.append(s);
            }
        }
        for (const auto& s : cut) {
            if (SplitSegment* p = FindSegment(s))
                p->bHighlight = true;
            m_highlighted.append(QRect(QPoint(s.x1, s.y1), QPoint(s.x2, s.y2)));
        }
        m_bCutPending = true;
    }
    update();
}

// Makes the cells of rect one window: they share its rectangle and the index of its top-left cell,
// which alone stays enabled. With 4 columns, {1, 0, 3, 2} points cells 1, 2, 5 and 6 to cell 1.
void QEditSplitControl::ApplyWindow(const GridRect& rect)
{
    const int nTopLeft = rect.y1 * m_nCols + rect.x1;
    for (int r = rect.y1; r < rect.y2; ++r) {
        for (int c = rect.x1; c < rect.x2; ++c) {
            const int i = r * m_nCols + c;
            if (i < 0 || i >= m_entries.size())
                continue;
            WndSplitEntry& e = m_entries[i];
            e.combine = nTopLeft;
            e.x1 = rect.x1, e.y1 = rect.y1, e.x2 = rect.x2, e.y2 = rect.y2;
            e.enable = i == nTopLeft;
        }
    }
}

void QEditSplitControl::mousePressEvent(QMouseEvent*)
{
    if (m_bThumbnail)
        return;
    // Updates just the highlighted segments, so no BuildLines is needed after a merge or cut.
    // m_highlighted is left filled, which lets the next press find the same lines for the undo.
    const auto setFlags = [this](bool bBorder, bool bInvert) {
        for (const QRect& r : m_highlighted) {
            SplitSegment key;
            key.bVertical = r.left() == r.right();
            key.x1 = r.left(), key.y1 = r.top(), key.x2 = r.right(), key.y2 = r.bottom();
            if (SplitSegment* p = FindSegment(key)) {
                p->bBorder = bInvert ? !p->bBorder : bBorder;
                p->bHighlight = false;
            }
        }
    };
    if (m_bMergePending) {
        // The copy must be taken before ApplyWindow overwrites the cells.
        m_backup = m_entries;
        ApplyWindow(m_selection);
        setFlags(false, false);
        m_bMergePending = false;
        update();
        emit sgnSplitCountChanged(WindowCount());
    } else if (m_bCutPending) {
        m_backup = m_entries;
        ApplyWindow(m_part1);
        ApplyWindow(m_part2);
        setFlags(true, false);
        m_bCutPending = false;
        emit sgnSplitCountChanged(WindowCount());
        update();
    } else if (!m_highlighted.isEmpty() && !m_backup.isEmpty()) {
        // The swap leaves the undone state in m_backup, so one more press applies it again; the
        // border flags are inverted to match.
        std::swap(m_entries, m_backup);
        setFlags(false, true);
        emit sgnSplitCountChanged(WindowCount());
        update();
    }
}

void QEditSplitControl::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (m_bThumbnail)
        emit sgnThumbnailClicked();
    QWidget::mouseReleaseEvent(pEvent);
}

// Restores shared combine indexes after AddCol and RemoveCol have set each cell's to its own
// index. Cells with equal rectangles form one window, and the earliest of them is its top-left
// cell, whose index the later ones take over.
void QEditSplitControl::RejoinCombines()
{
    for (int i = 0; i < m_entries.size(); ++i) {
        WndSplitEntry& later = m_entries[i];
        for (int j = 0; j < i; ++j) {
            const WndSplitEntry& earlier = m_entries.at(j);
            if (earlier.x1 == later.x1 && earlier.y1 == later.y1 && earlier.x2 == later.x2 &&
                earlier.y2 == later.y2) {
                later.combine = earlier.combine;
                break;
            }
        }
    }
}

void QEditSplitControl::AddRow()
{
    if (m_nRows >= TaskWndScheme::kMaxSide)
        return;
    // Cells are stored row by row, so appending leaves the existing indexes valid. The new cells
    // are windows of their own, and m_nRows must still be the old count while they are built.
    for (int j = 0; j < m_nCols; ++j)
        m_entries.append({true, m_nRows * m_nCols + j, j, m_nRows, j + 1, m_nRows + 1});
    ++m_nRows;
    BuildLines();
    emit sgnSplitCountChanged(WindowCount());
    update();
}

void QEditSplitControl::RemoveRow()
{
    if (m_nRows <= 1)
        return;
    // Windows that start in the last row vanish with it. Those that reach into it keep their
    // top-left cell and are shortened below: with 3 rows, {0, 1, 2, 3} becomes {0, 1, 2, 2}.
    m_entries.resize((m_nRows - 1) * m_nCols);
    --m_nRows;
    for (auto& e : m_entries)
        if (e.y2 > m_nRows)
            e.y2 = m_nRows;
    BuildLines();
    emit sgnSplitCountChanged(WindowCount());
    update();
}

void QEditSplitControl::AddCol()
{
    if (m_nCols >= TaskWndScheme::kMaxSide)
        return;
    const QVector<WndSplitEntry> old = m_entries;
    ++m_nCols;
    m_entries.resize(m_nRows * m_nCols);
    for (int i = m_nRows * m_nCols - 1; i >= 0; --i) {
        if ((i + 1) % m_nCols == 0) {
            m_entries[i] = {true, i, m_nCols - 1, i / m_nCols, m_nCols, i / m_nCols + 1};
        } else {
            // Each earlier row has gained one cell, so i / m_nCols is the shift back to the old
            // index. From 2 to 3 columns, new cell 4 (row 1, column 1) reads old cell 4 - 1 = 3.
            m_entries[i] = old.at(i - i / m_nCols);
            m_entries[i].combine = i;
        }
    }
    RejoinCombines();
    BuildLines();
    emit sgnSplitCountChanged(WindowCount());
    update();
}

void QEditSplitControl::RemoveCol()
{
    if (m_nCols <= 1)
        return;
    const QVector<WndSplitEntry> old = m_entries;
    const int nNewCols = m_nCols - 1;
    m_entries.resize(m_nRows * nNewCols);
    for (int i = 0; i < m_nRows * nNewCols; ++i) {
        // Skips the dropped last cell of each earlier row. From 3 to 2 columns, new cell 2 (row 1,
        // column 0) reads old cell 2 + 1 = 3.
        m_entries[i] = old.at(i + i / nNewCols);
        m_entries[i].combine = i;
    }
    m_nCols = nNewCols;
    for (auto& e : m_entries)
        if (e.x2 > m_nCols)
            e.x2 = m_nCols;
    RejoinCombines();
    BuildLines();
    // Sent after the cells and lines agree again, because a listener may call GetLayout at once.
    emit sgnSplitCountChanged(WindowCount());
    update();
}

void QEditSplitControl::sltFirstShowEvent()
{
    BuildLines();
    update();
}

void QEditSplitControl::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    if (m_bFirstShow) {
        m_bFirstShow = false;
        // Recomputes the pixel positions half a second after the first show, from the size the
        // widget has by then. Passing this as the context cancels the call if the widget is
        // destroyed earlier.
        QTimer::singleShot(500, this, &QEditSplitControl::sltFirstShowEvent);
    }
}

void QEditSplitControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor background = m_bThumbnail ? m_fillColor : QColor(56, 62, 74);
    painter.setPen(background);
    painter.setBrush(background);
    // The outline adds a pixel to the right and bottom, hence the reduced rectangle.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const double fx = double(width()) / m_nCols;
    const double fy = double(height()) / m_nRows;
    const auto px = [fx](int x) { return int(x * fx + 0.5); };
    const auto py = [fy](int y) { return int(y * fy + 0.5); };
    for (const auto& s : m_segments) {
        QPen pen;
        if (s.bBorder) {
            pen.setStyle(Qt::SolidLine);
            if (m_bThumbnail) {
                pen.setWidth(1);
                pen.setColor(m_lineColor);
            } else {
                pen.setWidth(2);
                // A highlighted border turns red for a merge, while a highlighted inner line below
                // turns green for a cut.
                pen.setColor(s.bHighlight ? QColor(250, 0, 0) : QColor(164, 199, 70));
            }
        } else {
            // A thumbnail shows only the borders between windows.
            if (m_bThumbnail)
                continue;
            pen.setStyle(Qt::DashLine);
            pen.setWidth(s.bHighlight ? 2 : 1);
            pen.setColor(s.bHighlight ? QColor(0, 250, 0) : QColor(88, 111, 27));
        }
        painter.setPen(pen);
        painter.drawLine(px(s.x1), py(s.y1), px(s.x2), py(s.y2));
    }
}

}  // namespace GXM

/*
 * Keeps video cells in a table keyed by grid position and arranges them by a preset or custom
 * split. A new split runs CreateWnds, which makes missing cells and hides surplus ones, then
 * RelayoutWnds, which takes each place from CellRect; the focus and alarm frames use the same
 * rectangles and so match the cells. Show mode 1 is the whole grid, mode 0 a single cell over the
 * full area. Cells report mouse actions to on_child_active, which updates focus, mode and bars and
 * emits the grid's own signals. The overlay has to stay above the cells.
 */
#include "gui/common/smartwnd/QSmartWnd.h"

#include "gui/common/QAppPaths.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/smartwnd/CWndSplitStore.h"
#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/smartwnd/QSmartWndOverlay.h"
#include "gui/common/smartwnd/QSmartWndVideo.h"

#include "wbl/doc/pugi.h"

#include <QCursor>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace GXM {

namespace {
// A cell's place on a raster of nCols by nRows units; nSpan applies to both directions, so a large
// cell covers as many columns as rows.
struct CellPlace {
    int nCols;
    int nRows;
    int nCol;
    int nRow;
    int nSpan;
};

CellPlace PresetPlace(int nCount, int n)
{
    CellPlace place{1, 1, 0, 0, 1};
    switch (nCount) {
        // Cell 0 covers 2 by 2 units, cells 1 and 2 go down the right column and cells 3 to 5 fill
        // the bottom row.
        case 6:
            place.nCols = place.nRows = 3;
            if (n == 0)
                place.nSpan = 2;
            else if (n == 1 || n == 2)
                place.nCol = 2, place.nRow = n - 1;
            else if (n >= 3 && n <= 5)
                place.nCol = n - 3, place.nRow = 2;
            return place;
        // The same pattern on 4 by 4 units: a 3 by 3 block, three cells on its right and four
        // along the bottom.
        case 8:
            place.nCols = place.nRows = 4;
            if (n == 0)
                place.nSpan = 3;
            else if (n >= 1 && n <= 3)
                place.nCol = 3, place.nRow = n - 1;
            else if (n >= 4 && n <= 7)
                place.nCol = n - 4, place.nRow = 3;
            return place;
        case 13: {
            place.nCols = place.nRows = 4;
            // Each entry is column, row and span. Cell 5 is the 2 by 2 block in the middle and the
            // other twelve surround it.
            static const int kPlaces[13][3] = {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}, {0, 1, 1},
                                               {1, 1, 2}, {3, 1, 1}, {0, 2, 1}, {3, 2, 1}, {0, 3, 1},
                                               {1, 3, 1}, {2, 3, 1}, {3, 3, 1}};
            if (n >= 0 && n < 13)
                place.nCol = kPlaces[n][0], place.nRow = kPlaces[n][1], place.nSpan = kPlaces[n][2];
            return place;
        }
        // Cells 0 and 1 are two 3 by 3 blocks that fill the top half; the rest run through rows 3
        // to 5. Cell 2 gets column 6 % 6 = 0 and row 6 / 6 + 2 = 3, cell 19 gets column 23 % 6 = 5
        // and row 23 / 6 + 2 = 5.
        case 20:
            place.nCols = place.nRows = 6;
            if (n == 0)
                place.nSpan = 3;
            else if (n == 1)
                place.nCol = 3, place.nSpan = 3;
            else if (n >= 2)
                place.nCol = (n + 4) % 6, place.nRow = (n + 4) / 6 + 2;
            return place;
        default:
            break;
    }
    // Other counts get a near-square raster. Rounding the rows and rounding up the columns always
    // leaves room for every cell: a count of 10 has root 3.16 and gives 3 rows of 4. The lower
    // limit of 1 keeps the divisors valid for a count of 0.
    const double fRoot = std::sqrt(double(nCount));
    place.nRows = qMax(1, int(fRoot + 0.5));
    place.nCols = qMax(1, int(std::ceil(fRoot)));
    place.nCol = n % place.nCols;
    place.nRow = (n / place.nCols) % place.nRows;
    return place;
}

// Reads hexadecimal RRGGBB text: FF8000 gives red 255, green 128 and blue 0. Bits above the lowest
// 24 are dropped and alpha is always 255. An invalid colour signals text that does not parse, a
// leading # included.
QColor HexColor(const char* pszText)
{
    if (pszText == nullptr || *pszText == '\0')
        return QColor();
    bool bOk = false;
    const uint nValue = QString::fromLatin1(pszText).trimmed().toUInt(&bOk, 16);
    if (!bOk)
        return QColor();
    return QColor((nValue >> 16) & 0xff, (nValue >> 8) & 0xff, nValue & 0xff, 255);
}
}  // namespace

QSmartWnd::QSmartWnd(QWidget* pParent) : QWidget(pParent)
{
    // Registered both with and without the namespace, because queued connections look a type up by
    // the name written in the signal or slot.
    qRegisterMetaType<GXM::SmartWnd_ActiveType>("GXM::SmartWnd_ActiveType");
    qRegisterMetaType<GXM::SmartWnd_ActiveType>("SmartWnd_ActiveType");
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_MouseTracking, true);
    const Look look = ConfigLook();
    m_bgColor = look.frameBg;
    m_frameColor = look.frameLine;
    m_cellBgColor = look.cellBg;
    m_cellTextColor = look.cellText;
    m_cellPixmap = look.cellPixmap;
    m_custom.count = -1;
    m_pOverlay = new QSmartWndOverlay(this);
    m_pOverlay->setGeometry(rect());
    CWndSplitStore::Instance().Load(
        QFile::encodeName(QAppPaths::DataFile(QStringLiteral("WndSplit.xml"))).constData());
}

QSmartWnd::~QSmartWnd() = default;

// Starts from the palette and lets the configuration file replace single values. If the file does
// not load, or has no such section, the defaults stay, since a null pugi node simply has no
// children.
QSmartWnd::Look QSmartWnd::ConfigLook()
{
    // The program's palette: gaps in the border colour, the focus in the accent.
    Look look{QSkinPalette::Color(QSkinPalette::Border), QSkinPalette::Color(QSkinPalette::Accent),
              QSkinPalette::Color(QSkinPalette::VideoBackground), QSkinPalette::Color(QSkinPalette::Text),
              QPixmap()};
    wbl::pugi::xml_document doc;
    const QByteArray path = QFile::encodeName(QAppPaths::ConfigFile(QStringLiteral("Config.xml")));
    if (!doc.load_file(path.constData()))
        return look;
    wbl::pugi::xml_node section = doc.child("SmartWnd");
    for (wbl::pugi::xml_node child = section.first_child(); child; child = child.next_sibling()) {
        // Comments and other nodes that are not elements are passed over.
        if (child.type() != wbl::pugi::node_element)
            continue;
        const std::string strName = child.name();
        const char* pszText = child.child_value();
        // The settings store writes every element; an empty one or a colour that does not read
        // keeps the default.
        if (*pszText == '\0')
            continue;
        // Tried on every element, the picture path included, which is why each colour branch tests
        // isValid and the pixmap branch does not.
        const QColor color = HexColor(pszText);
        if (strName == "FrameBgClr" && color.isValid())
            look.frameBg = color;
        else if (strName == "FrameLineClr" && color.isValid())
            look.frameLine = color;
        else if (strName == "VideoBgClr" && color.isValid())
            look.cellBg = color;
        else if (strName == "VideoTextClr" && color.isValid())
            look.cellText = color;
        else if (strName == "VideoBgPixmap")
            look.cellPixmap.load(QAppPaths::ProgramFile(QString::fromUtf8(pszText)));
    }
    return look;
}

bool QSmartWnd::IsPresetCount(int nCount)
{
    static const int kCounts[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 64, 100};
    for (int nPreset : kCounts)
        if (nPreset == nCount)
            return true;
    return false;
}

// Returns 0 if the count is already in place and -1 if it is not a preset. m_bForce lets an
// unchanged count through once; it is cleared only after the preset check, so a refused count
// leaves it pending.
int QSmartWnd::SetSplitNum(int nCount, bool bRelayout)
{
    if (nCount == m_nSplitCount && !m_bForce)
        return 0;
    if (!IsPresetCount(nCount))
        return -1;
    m_bForce = false;
    m_nSplitCount = nCount;
    CreateWnds();
    if (bRelayout)
        RelayoutWnds(rect(), -1);
    return 0;
}

// Unlike SetSplitNum, this takes counts that are not presets and rebuilds even when the count is
// unchanged.
int QSmartWnd::ForceSplitNum(int nCount, bool bRelayout)
{
    // The cells are held in 64-entry tables: a custom count stays within them.
    if (nCount < 0 || nCount > 100)
        return -1;
    m_bForce = false;
    m_nSplitCount = nCount;
    CreateWnds();
    if (bRelayout)
        RelayoutWnds(rect(), -1);
    return 0;
}

// Fills m_customMap, which leads from cell number to scheme entry. Slot 0 is entry 0, and each
// further slot takes the next enabled entry after the one before it: with entries 0, 2 and 3
// enabled and a count of 3, the map is 0, 2, 3. Nothing moves until the next relayout.
void QSmartWnd::SetCustomSplit(const TaskWndScheme& scheme)
{
    m_bCustom = true;
    m_custom = scheme;
    for (int& nSlot : m_customMap)
        nSlot = 0;
    // Entries past rows * cols do not belong to the scheme, and the upper limit keeps the search
    // inside the entries table.
    const int nUsed = qMin(m_custom.rows * m_custom.cols, int(TaskWndScheme::kMaxEntries));
    for (int s = 1; s < m_custom.count && s < TaskWndScheme::kMaxEntries; ++s) {
        for (int e = m_customMap[s - 1] + 1; e < nUsed; ++e) {
            if (m_custom.entries[e].enable) {
                m_customMap[s] = e;
                break;
            }
        }
    }
}

int QSmartWnd::SetShowMode(int nMode)
{
    if (nMode != 0 && nMode != 1)
        return -1;
    if (nMode == m_nShowMode)
        return 0;
    m_nShowMode = nMode;
    RelayoutWnds(rect(), -1);
    // Redraws the frame of the focused cell; without a focus the index is -1 and ActivateWnd
    // returns at once.
    if (nMode == 1)
        ActivateWnd(m_nFocus);
    RepaintAll();
    return 0;
}

// Without a focused cell the result is -1 and *pMode is left untouched.
int QSmartWnd::GetShowMode(int* pMode) const
{
    if (m_nFocus == -1)
        return -1;
    if (pMode != nullptr)
        *pMode = m_nShowMode;
    return m_nShowMode;
}

// on_child_active tests the bit with value 2, which lets a double click switch between one cell
// and the whole grid.
int QSmartWnd::SetDBClickMode(int nFlags)
{
    m_nDBClickFlags = nFlags;
    return 0;
}

// Gives the outer rectangle of a cell, including the one-pixel ring that RelayoutWnds leaves free
// for the frames. With 4 cells on 800 by 600, the units are 400 by 300 and cell 3 sits in column
// 1, row 1, so it runs from (400, 300) to (799, 599).
QRect QSmartWnd::CellRect(int n, const QRect& gridRect) const
{
    if (n == -1)
        return QRect(0, 0, 0, 0).adjusted(0, 0, -1, -1);
    // In single mode each index except -1 gets the full area, because only one cell is shown.
    if (m_nShowMode == 0 || m_nSplitCount == 0)
        return gridRect;
    const int left = gridRect.left();
    const int top = gridRect.top();
    const int right = gridRect.right();
    const int bottom = gridRect.bottom();
    if (m_bCustom) {
        if (m_custom.rows <= 0 || m_custom.cols <= 0 || n < 0 || n >= TaskWndScheme::kMaxEntries)
            return QRect(QPoint(0, 0), QPoint(-1, -1));
        const int cw = (right - left) / m_custom.cols;
        const int ch = (bottom - top) / m_custom.rows;
        // Integer division leaves a rest, and half of it goes in front to centre the scheme: a
        // span of 1003 with 4 columns gives units of 250 and an offset of 1.
        const int offx = (right - m_custom.cols * cw - left) / 2;
        const int offy = (bottom - m_custom.rows * ch - top) / 2;
        // The entry's coordinates act as raster lines, not column numbers: x1 = 1 and x2 = 3 with
        // units of 250 span 500 pixels.
        const WndSplitEntry& e = m_custom.entries[m_customMap[n]];
        return QRect(QPoint(left + cw * e.x1 + offx, top + ch * e.y1 + offy),
                     QPoint(left + cw * e.x2 + offx, top + ch * e.y2 + offy));
    }
    const CellPlace place = PresetPlace(m_nSplitCount, n);
    // Rounding down can leave a few pixels at the right and bottom that show the background: 800
    // over 3 columns gives 266 each and 2 left over.
    const int w = (right - left + 1) / place.nCols;
    const int h = (bottom - top + 1) / place.nRows;
    const int l = left + w * place.nCol;
    const int t = top + h * place.nRow;
    return QRect(QPoint(l, t), QPoint(l + w * place.nSpan - 1, t + h * place.nSpan - 1));
}

void QSmartWnd::CreateWnds()
{
    // A new split while a cell has the focus returns to the whole grid, since the single view
    // would hide the change.
    if (m_nFocus >= 0 && m_nFocus < m_cells.size() && m_nShowMode != 1)
        m_nShowMode = 1;
    // Surplus cells are hidden and not deleted, so a later, larger split finds them again with
    // their connections and settings.
    if (m_cells.size() >= m_nSplitCount) {
        for (int j = m_nSplitCount; j < m_cells.size(); ++j)
            m_cells.value(j)->hide();
    } else {
        for (int j = 0; j < m_nSplitCount; ++j) {
            if (m_cells.contains(j))
                continue;
            QSmartPlayMgr* pCell = new QSmartPlayMgr(this, j);
            pCell->SetDefaultPixmap(m_cellPixmap);
            pCell->SetTextColor(m_cellTextColor);
            pCell->SetBgColor(m_cellBgColor);
            m_cells.insert(j, pCell);
            connect(pCell, &QSmartPlayMgr::sgnChildActive, this, &QSmartWnd::on_child_active);
        }
    }
    // A new child widget is placed on top of its siblings, so the overlay has to be raised again
    // after cells are made.
    m_pOverlay->raise();
    RepaintAll();
}

// Places the cells for the current show mode. In single mode n names the cell to show and -1
// stands for the focused one; in grid mode n has no effect.
void QSmartWnd::RelayoutWnds(const QRect& gridRect, int n)
{
    QRect last(QPoint(0, 0), QPoint(-1, -1));
    if (m_nShowMode == 1) {
        for (int i = 0; i < m_nSplitCount; ++i) {
            QSmartPlayMgr* pCell = m_cells.value(i);
            if (pCell == nullptr)
                continue;
            last = CellRect(i, gridRect);
            // The cell widget is one pixel smaller on each side, which leaves the ring for the gap
            // and the focus frame.
            const QRect r = last.adjusted(1, 1, -1, -1);
            pCell->setGeometry(r);
            pCell->show();
        }
        for (auto it = m_cells.begin(); it != m_cells.end(); ++it) {
            if (it.key() >= m_nSplitCount) {
                it.value()->hide();
                // Shrinking a hidden cell means that showing it later changes its size again, and
                // its resizeEvent then lays out the surfaces with the current scale mode.
                it.value()->resize(1, 1);
            }
        }
    } else {
        const int nShown = n == -1 ? m_nFocus : n;
        for (auto it = m_cells.begin(); it != m_cells.end(); ++it) {
            if (it.key() == nShown) {
                last = gridRect;
                it.value()->setGeometry(gridRect.adjusted(1, 1, -1, -1));
                it.value()->show();
            } else {
                it.value()->hide();
                it.value()->resize(1, 1);
            }
        }
    }
    Repaint(QRegion(last));
    m_pOverlay->raise();
    emit sgnWndReSize();
}

// Updates just the ring around cell n; an index outside the split, such as -1, repaints
// everything.
void QSmartWnd::RepaintFrame(int n)
{
    QRegion region;
    if (GetWndFrameRegion(n, &region) == 0)
        Repaint(region);
    else
        RepaintAll();
}

// Moves the focus in grid mode only. Both the old and the new frame are repainted, one to erase it
// and one to draw it. The signal is sent only for a real change and after m_nFocus is set, so a
// slot already reads the new focus.
void QSmartWnd::ActivateWnd(int n)
{
    if (n < 0 || n >= m_nSplitCount || n >= m_cells.size())
        return;
    if (n != m_nFocus && m_nFocus != -1)
        RepaintFrame(m_nFocus);
    if (m_nShowMode == 1) {
        if (n != m_nFocus) {
            const int nOld = m_nFocus;
            m_nFocus = n;
            emit sgnScreenFoucsChanged(nOld, n);
        }
        RepaintFrame(n);
    }
}

// Differs from ActivateWnd in that it sends no focus signal and takes -1 to clear the focus. In
// single mode the focus stays as it is, and the result is still 0.
int QSmartWnd::SetFocusWnd(int n)
{
    if (m_nShowMode == 1) {
        if (m_nFocus != -1)
            RepaintFrame(m_nFocus);
        m_nFocus = n;
        RepaintFrame(n);
    }
    return 0;
}

QSmartPlayMgr* QSmartWnd::Cell(int n) const
{
    return IsCreated(n) ? m_cells.value(n) : nullptr;
}

int QSmartWnd::GetFocusWndInfo(int* pIndex, QWidget** ppSurface) const
{
    if (m_nFocus == -1)
        return -1;
    if (pIndex != nullptr)
        *pIndex = m_nFocus;
    if (ppSurface != nullptr)
        *ppSurface = GetWndHwnd(m_nFocus);
    return 0;
}

// The main surface changes when an inset is shown or closed, so callers should ask again
// afterwards instead of keeping the pointer.
QWidget* QSmartWnd::GetWndHwnd(int n) const
{
    QSmartPlayMgr* pCell = Cell(n);
    return pCell != nullptr ? pCell->MainSurface() : nullptr;
}

QWidget* QSmartWnd::GetSubWndHwnd(int n) const
{
    QSmartPlayMgr* pCell = Cell(n);
    return pCell != nullptr ? pCell->SubSurface() : nullptr;
}

// Returns -1 for an index out of range and -2 for a position without a cell. The rectangle is in
// the cell's own coordinates and starts at (0, 0); only the position tells where the cell lies in
// the grid.
int QSmartWnd::GetWndGeometry(int n, QRect* pRect, QPoint* pPos) const
{
    if (n < 0 || n >= m_nSplitCount || n >= m_cells.size())
        return -1;
    QSmartPlayMgr* pCell = m_cells.value(n);
    if (pCell == nullptr)
        return -2;
    if (pRect != nullptr)
        *pRect = pCell->rect();
    if (pPos != nullptr)
        *pPos = pCell->pos();
    return 0;
}

// Combining the rectangle with a copy one pixel smaller on each side by exclusive or leaves just
// the one-pixel ring.
int QSmartWnd::GetWndFrameRegion(int n, QRegion* pRegion) const
{
    if (n < 0 || n >= m_nSplitCount || pRegion == nullptr)
        return -1;
    const QRect r = CellRect(n, rect());
    *pRegion = QRegion(r).xored(QRegion(r.adjusted(1, 1, -1, -1)));
    return 0;
}

void QSmartWnd::ShowFocusFrame(bool bShow)
{
    m_bFocusFrame = bShow;
    RepaintAll();
}

// Exchanges place, visibility, index and table entry of two cells, so each takes its surfaces and
// settings along. Index and table entry have to change together, because reports use the one and
// lookups the other. Focus and alarm flags stay with the position.
void QSmartWnd::SwapWnd(int a, int b)
{
    if (!IsCreated(a) || !IsCreated(b) || a == b)
        return;
    QSmartPlayMgr* pA = m_cells.value(a);
    QSmartPlayMgr* pB = m_cells.value(b);
    const QRect geometryA = pA->geometry();
    pA->setGeometry(pB->geometry());
    pB->setGeometry(geometryA);
    // Kept before the first cell changes, because the second one needs the old state.
    const bool bVisibleA = pA->isVisible();
    pA->setVisible(pB->isVisible());
    pB->setVisible(bVisibleA);
    pA->SetIndex(b);
    pB->SetIndex(a);
    m_cells[a] = pB;
    m_cells[b] = pA;
}

void QSmartWnd::ShowSubWnd(int n)
{
    if (QSmartPlayMgr* pCell = Cell(n))
        pCell->ShowSubWnd();
}

void QSmartWnd::RestoreWnd(int n)
{
    if (QSmartPlayMgr* pCell = Cell(n))
        pCell->RestoreWnd();
}

void QSmartWnd::EmitClick(int n, int x, int y)
{
    emit sgnClick(n, x, y);
}

int QSmartWnd::SetWndTitle(int n, const QString& strTitle)
{
    QSmartPlayMgr* pCell = Cell(n);
    if (pCell == nullptr)
        return -1;
    pCell->SetText(strTitle);
    return 0;
}

// A lone 0xFFFF character, which is not valid text, tells a missing cell from an empty title.
QString QSmartWnd::GetWndTitle(int n) const
{
    QSmartPlayMgr* pCell = Cell(n);
    return pCell != nullptr ? pCell->GetText() : QString(QChar(0xFFFF));
}

int QSmartWnd::SetWndTextColor(int n, const QColor& color)
{
    QSmartPlayMgr* pCell = Cell(n);
    if (pCell == nullptr)
        return -1;
    pCell->SetTextColor(color);
    return 0;
}

int QSmartWnd::SetWndFont(int n, const QFont& font)
{
    QSmartPlayMgr* pCell = Cell(n);
    if (pCell == nullptr)
        return -1;
    pCell->SetTextFont(font);
    return 0;
}

int QSmartWnd::SetWndTextSize(int n, int nSize)
{
    QSmartPlayMgr* pCell = Cell(n);
    if (pCell == nullptr)
        return -1;
    pCell->SetTextSize(nSize);
    return 0;
}

int QSmartWnd::SetWndBgColor(int n, const QColor& color)
{
    QSmartPlayMgr* pCell = Cell(n);
    if (pCell == nullptr)
        return -1;
    pCell->SetBgColor(color);
    return 0;
}

int QSmartWnd::SetWndPixmap(int n, const QPixmap& pixmap, const QRectF& rel, const int& nMode)
{
    QSmartPlayMgr* pCell = Cell(n);
    if (pCell == nullptr)
        return -1;
    pCell->AddPixmapItem(pixmap, rel, nMode);
    return 0;
}

int QSmartWnd::ClearWndInfo(int n, bool bRepaint)
{
    QSmartPlayMgr* pCell = Cell(n);
    if (pCell == nullptr)
        return -1;
    pCell->ClearPixmapItems(bRepaint);
    return 0;
}

int QSmartWnd::SetWndUpdatesEnabled(int n, bool bEnabled)
{
    QSmartPlayMgr* pCell = Cell(n);
    if (pCell == nullptr)
        return -1;
    pCell->SetSurfaceUpdatesEnabled(bEnabled);
    return 0;
}

// A mode of -1 applies the grid's own. Any other mode is not stored, so the cell's next resize
// returns it to the grid's mode.
int QSmartWnd::SetOneWndScale(int n, int nMode)
{
    QSmartPlayMgr* pCell = Cell(n);
    if (pCell == nullptr)
        return -1;
    pCell->SetWndScale(nMode == -1 ? m_nScaleMode : nMode);
    return 0;
}

int QSmartWnd::SetWndRangeSelect(int n, bool bOn)
{
    // The limit is the number of cells in the table, not the split, so cells hidden by a smaller
    // split can be set as well.
    if (n < 0 || n >= m_cells.size())
        return -1;
    if (QSmartPlayMgr* pCell = m_cells.value(n))
        pCell->SetWndRangeSelect(bOn);
    return 0;
}

int QSmartWnd::SetWndMousePtz(int n, bool bOn)
{
    if (n < 0 || n >= m_cells.size())
        return -1;
    if (QSmartPlayMgr* pCell = m_cells.value(n))
        pCell->SetWndMousePtz(bOn);
    return 0;
}

int QSmartWnd::SetWndQuarterSelect(int n, bool bOn)
{
    if (n < 0 || n >= m_cells.size())
        return -1;
    if (QSmartPlayMgr* pCell = m_cells.value(n))
        pCell->SetWndQuarterSelect(bOn);
    return 0;
}

int QSmartWnd::SetWndScale(int nMode)
{
    if (nMode != m_nScaleMode) {
        // Stored as well as applied, because cells ask the grid for the mode whenever they are
        // resized.
        m_nScaleMode = nMode;
        for (QSmartPlayMgr* pCell : m_cells)
            pCell->SetWndScale(nMode);
    }
    return 0;
}

int QSmartWnd::SetBgColor(const QColor& color)
{
    m_bgColor = color;
    // update() has no effect while updates are disabled, so they are switched on first.
    setUpdatesEnabled(true);
    update();
    return 0;
}

void QSmartWnd::SetWndAlarmFrame(int n, bool bOn)
{
    if (n < 0 || n >= m_nSplitCount || n >= kAlarmFrames)
        return;
    m_alarm[n] = bOn;
    RepaintAll();
}

void QSmartWnd::ClearWndAlarmFrames()
{
    for (bool& bAlarm : m_alarm)
        bAlarm = false;
    RepaintAll();
}

// Reaches just the cells that exist now; a cell created later starts with tracking on.
void QSmartWnd::SetWndMouseTracking(bool bOn)
{
    for (QSmartPlayMgr* pCell : m_cells)
        pCell->setAttribute(Qt::WA_MouseTracking, bOn);
}

// Reaches just the cells that exist now; a cell created later starts with dragging enabled.
void QSmartWnd::SetWndDragEnabled(bool bOn)
{
    for (QSmartPlayMgr* pCell : m_cells)
        pCell->SetWndDragEnabled(bOn);
}

// Making the bar a child hands its lifetime to the grid, which deletes it with its other children.
// It stays hidden here, and PlaceBars sets only its size and position.
int QSmartWnd::SetTopBarWnd(QWidget* pBar)
{
    if (pBar == nullptr)
        return -1;
    pBar->setParent(this);
    pBar->hide();
    m_pTopBar = pBar;
    return 0;
}

int QSmartWnd::SetBottomBarWnd(QWidget* pBar)
{
    if (pBar == nullptr)
        return -1;
    pBar->setParent(this);
    pBar->hide();
    m_pBottomBar = pBar;
    return 0;
}

int QSmartWnd::SetWndOption(bool bOption)
{
    m_bOption = bOption;
    return 0;
}

// Lines the bars up with the top and bottom edge of cell n and leaves them hidden; on_child_active
// emits sgnEnterEvent right after, when a listener can show them. For a cell at y 300 with height
// 300, a bottom bar of 30 goes to 300 + 300 - 30 = 570.
void QSmartWnd::PlaceBars(int n)
{
    QSmartPlayMgr* pCell = Cell(n);
    if (pCell == nullptr)
        return;
    const QRect cellRect = pCell->rect();
    const QPoint p = pCell->pos();
    if (m_pTopBar != nullptr) {
        m_pTopBar->hide();
        m_pTopBar->resize(cellRect.width(), m_pTopBar->height());
        m_pTopBar->move(p);
    }
    if (m_pBottomBar != nullptr) {
        m_pBottomBar->hide();
        const int hb = m_pBottomBar->height();
        m_pBottomBar->resize(cellRect.width(), hb);
        m_pBottomBar->move(p.x(), p.y() + cellRect.height() - hb);
    }
}

void QSmartWnd::on_child_active(GXM::QSmartPlayMgr* pCell, GXM::SmartWnd_ActiveType type, QVariant payload)
{
    if (pCell == nullptr)
        return;
    const int n = pCell->GetIndex();
    // Converted once for all codes: a payload of another type gives (0, 0), and just the codes
    // that carry a point use it.
    const QPoint point = payload.toPoint();
    switch (type) {
        case SmartWnd_Active:
            if (m_nShowMode == 1)
                ActivateWnd(n);
            break;
        case SmartWnd_Click:
            emit sgnClick(n, point.x(), point.y());
            break;
        case SmartWnd_DBClick:
            if (m_nDBClickFlags & 2) {
                if (m_nShowMode == 0) {
                    m_nShowMode = 1;
                    // The mode is set before this call and before ActivateWnd, because both act on
                    // it and the focus moves in grid mode only.
                    RelayoutWnds(rect(), n);
                    ActivateWnd(n);
                } else {
                    m_nShowMode = 0;
                    // Shows the focused cell, which is normally the one clicked, since the press
                    // that began the double click has already activated it.
                    RelayoutWnds(rect(), -1);
                }
                update();
            }
            emit sgnDBClick(n, point.x(), point.y(), m_nShowMode);
            // The cell may have changed place and size under a resting pointer, so the bars are
            // set and the enter signal is sent again.
            PlaceBars(n);
            m_nHover = n;
            emit sgnEnterEvent(n);
            break;
        case SmartWnd_RClick:
            emit sgnRClick(n, point.x(), point.y());
            break;
        case SmartWnd_Enter:
            PlaceBars(n);
            m_nHover = n;
            emit sgnEnterEvent(n);
            break;
        case SmartWnd_Leave:
            emit sgnLeaveEvent(n);
            break;
        case SmartWnd_TreeDrop: {
            const QList<QByteArray> parts = payload.toByteArray().split(',');
            if (parts.size() == 2) {
                ActivateWnd(n);
                emit sgnAcceptDropEvent(
                    reinterpret_cast<void*>(quintptr(parts.at(0).trimmed().toULongLong())),
                    reinterpret_cast<void*>(quintptr(parts.at(1).trimmed().toULongLong())));
            }
            break;
        }
        // Carries the dragged index in x. The cells are not moved here; a listener decides, for
        // example by calling SwapWnd.
        case SmartWnd_ChangeOrder:
            if (m_bOrderChange)
                emit sgnChangeWndOrder(point.x(), n);
            break;
        case SmartWnd_Wheel:
            emit sgnOnMouseWheel(n, payload.toInt());
            break;
        case SmartWnd_RangeSelect: {
            const QRect r = payload.toRect();
            // The focus moves first, so a slot that handles the range already finds this cell
            // focused in grid mode.
            ActivateWnd(n);
            emit sgnRangeSelect(n, r.left(), r.top(), r.right(), r.bottom());
            break;
        }
        case SmartWnd_MouseMove:
            emit sgnOnMouseMove(n, 0, 0);
            break;
        case SmartWnd_LBtnDown:
            emit sngLBtnDownClick(n, point.x(), point.y());
            break;
        // For these reports the point holds the direction in x and the speed in y, not a position.
        // The last signal argument is 1 for a press and 2 for a release.
        case SmartWnd_SimPtzPress:
            emit sgnMouseSimPtzPress(n, point.x(), point.y(), 1);
            break;
        case SmartWnd_SimPtzRelease:
            emit sgnMouseSimPtzPress(n, point.x(), point.y(), 2);
            break;
        case SmartWnd_SimPtzWheel:
            emit sgnMouseSimPtzWheel(n, payload.toInt());
            break;
    }
}

// The cells cover all but their rings and the rounding rest, so this fill shows as the lines
// between them.
void QSmartWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(m_bgColor);
    painter.setBrush(m_bgColor);
    painter.drawRect(rect());
}

void QSmartWnd::PaintFrames(QPainter& painter) const
{
    if (m_bFocusFrame && m_nFocus != -1) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(m_frameColor, 1));
        const QRect r = CellRect(m_nFocus, rect());
        // With a pen one pixel wide, drawRect reaches one pixel past the right and bottom of its
        // rectangle; the adjustment brings the line back onto the cell's outermost pixels.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < m_nSplitCount && i < kAlarmFrames; ++i) {
        if (!m_alarm[i])
            continue;
        painter.setPen(QPen(QColor(0xed, 0x1c, 0x24), 5));
        const QRect r = CellRect(i, rect());
        // A pen of 5 covers 2 pixels on each side of its line. Insets of 2 at the left and top,
        // and of 3 at the right and bottom to allow for the extra pixel of drawRect, keep the
        // frame inside the cell.
        painter.drawRect(QRect(QPoint(r.left() + 2, r.top() + 2), QPoint(r.right() - 3, r.bottom() - 3)));
    }
}

// The overlay is a widget of its own above the grid, so both need the update for a frame to appear
// or vanish.
void QSmartWnd::Repaint(const QRegion& region)
{
    update(region);
    m_pOverlay->update(region);
}

void QSmartWnd::RepaintAll()
{
    update();
    m_pOverlay->update();
}

void QSmartWnd::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    m_pOverlay->setGeometry(rect());
    RelayoutWnds(rect(), -1);
    if (m_pTopBar != nullptr) {
        // The cells have just been moved, so the top bar follows the one hovered last.
        if (QSmartPlayMgr* pHover = Cell(m_nHover)) {
            m_pTopBar->resize(pHover->width(), m_pTopBar->height());
            m_pTopBar->move(pHover->pos());
        }
    }
    emit sgnWndReSize();
}

// Signals when the pointer is in the bottom 50 pixels or the right 10; in the corner both go out.
// It also runs for moves over a cell, since the cell's handler ends in the base class version,
// which passes the event to the parent.
void QSmartWnd::mouseMoveEvent(QMouseEvent* pEvent)
{
    QWidget::mouseMoveEvent(pEvent);
    const QPoint p = mapFromGlobal(QCursor::pos());
    if (QRect(QPoint(0, height() - 50), QPoint(width() - 1, height() - 1)).contains(p))
        emit sgnShowPlaybackToolbar();
    if (QRect(QPoint(width() - 10, 0), QPoint(width() - 1, height() - 1)).contains(p))
        emit sgnShowDeviceTree();
}

// Clears bars left from an earlier visit; the enter report of the cell under the pointer then
// places them anew.
void QSmartWnd::enterEvent(QEvent* pEvent)
{
    QWidget::enterEvent(pEvent);
    if (m_pTopBar != nullptr)
        m_pTopBar->hide();
    if (m_pBottomBar != nullptr)
        m_pBottomBar->hide();
}

// Qt sends no leave event when the pointer goes from the grid to one of its children, so this
// means it has left the grid altogether.
void QSmartWnd::leaveEvent(QEvent* pEvent)
{
    QWidget::leaveEvent(pEvent);
    if (m_pTopBar != nullptr)
        m_pTopBar->hide();
    if (m_pBottomBar != nullptr)
        m_pBottomBar->hide();
}

}  // namespace GXM

/*
 * Lets a frameless dialog be dragged and resized with the mouse and cuts its window shape from a
 * picture. Moves without a pressed button find the border zone under the pointer and store it. A
 * left press uses that stored result to start either a resize or a drag, later moves apply it, and
 * a release ends both. Each size change refits the background child and the window mask.
 */
#include "gui/common/QBmpDialog.h"

#include "gui/common/QAppPaths.h"
#include "gui/common/QNinePatch.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace {
// Serves both as the reach of the grab zone along the borders and as the strip of the dialog that
// a drag leaves on the work area.
const int kBorder = 5;
}

QBmpDialog::QBmpDialog(QWidget* pParent) : QDialog(pParent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setMinimumSize(100, 100);
    m_pBackground = new QWidget(this);
    m_pBackground->setObjectName(QStringLiteral("bg"));
    m_pBackground->setAttribute(Qt::WA_StyledBackground, true);
    m_pBackground->show();
    m_framePicture.load(GXM::QAppPaths::ProgramFile(QStringLiteral("skin/theme/public/popup/bg.png")));
    // Without tracking, moves arrive only while a button is held, and the border under the pointer
    // would be unknown at the press. The background covers the whole dialog, so it needs tracking
    // too.
    setMouseTracking(true);
    m_pBackground->setMouseTracking(true);
}

QBmpDialog::~QBmpDialog()
{
    m_pBackground->deleteLater();
}

// The primary screen's area, whichever screen the dialog is on; a fixed area stands in when there
// is no screen.
QRect QBmpDialog::WorkArea()
{
    QScreen* pScreen = QGuiApplication::primaryScreen();
    return pScreen != nullptr ? pScreen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Zones are 0 left, 1 right, 2 top, 3 bottom, 4 top left, 5 top right, 6 bottom left, 7 bottom
// right and -1 inside. Corners are tested first, since a corner point also meets the tests of two
// edges. Each zone is six pixels deep: for a width of 200, x 0 to 5 and 194 to 199.
// ResizedGeometry() and the cursor table depend on this numbering.
int QBmpDialog::BorderZone(const QPoint& pos) const
{
    const bool bLeft = pos.x() <= kBorder;
    const bool bRight = pos.x() >= width() - 6;
    const bool bTop = pos.y() <= kBorder;
    const bool bBottom = pos.y() >= height() - 6;
    if (bTop && bLeft)
        return 4;
    if (bTop && bRight)
        return 5;
    if (bBottom && bLeft)
        return 6;
    if (bBottom && bRight)
        return 7;
    if (bLeft)
        return 0;
    if (bRight)
        return 1;
    if (bTop)
        return 2;
    if (bBottom)
        return 3;
    return -1;
}

// The dialog may leave the area except for a narrow strip. On an area from x 0 to 1919, a dialog
// 400 wide can go from x -395, with 5 columns still showing, to x 1914.
QPoint QBmpDialog::ClampedMove(const QPoint& wanted) const
{
    const QRect area = WorkArea();
    const int x = qBound(area.left() - width() + kBorder, wanted.x(), area.right() - kBorder);
    const int y = qBound(area.top() - height() + kBorder, wanted.y(), area.bottom() - kBorder);
    return QPoint(x, y);
}

QRect QBmpDialog::ResizedGeometry(int nZone, const QPoint& globalPoint) const
{
    const QRect area = WorkArea();
    const int px = qBound(area.left() + kBorder, globalPoint.x(), area.right() - kBorder);
    const int py = qBound(area.top() + kBorder, globalPoint.y(), area.bottom() - kBorder);
    const QRect g = geometry();
    int left = g.left();
    int top = g.top();
    // QRect::right() is one less than this; with ends one past the last pixel, right - left is the
    // width itself.
    int right = g.left() + g.width();  // one past the last column
    int bottom = g.top() + g.height();
    const bool bLeft = nZone == 0 || nZone == 4 || nZone == 6;
    const bool bRight = nZone == 1 || nZone == 5 || nZone == 7;
    const bool bTop = nZone == 2 || nZone == 4 || nZone == 5;
    const bool bBottom = nZone == 3 || nZone == 6 || nZone == 7;
    if (bLeft) {
        if (right - px <= m_nMinWidth)
            right = left + m_nMinWidth;
        else
            left = px;
    }
    // With left at 100 and a minimum of 100, a pointer at x 300 gives a width of 200, and one at x
    // 150 stops at 200, a width of 100.
    if (bRight)
        right = qMax(px, left + m_nMinWidth);
    if (bTop) {
        if (bottom - py <= m_nMinHeight)
            bottom = top + m_nMinHeight;
        else
            top = py;
    }
    if (bBottom)
        bottom = qMax(py, top + m_nMinHeight);
    return QRect(left, top, qMax(right - left, 100), qMax(bottom - top, 100));
}

void QBmpDialog::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
        return;
    m_pressPos = pos();
    m_pressPoint = pEvent->globalPos();
    // Keeps the pointer at the same spot within the dialog, so the first move doesn't make it
    // jump.
    m_dragOffset = m_pressPoint - m_pressPos;
    if (m_bResizable && m_bOnBorder) {
        m_bResizing = true;
        m_bDragging = false;
    } else {
        m_bDragging = true;
    }
}

void QBmpDialog::mouseReleaseEvent(QMouseEvent*)
{
    m_bDragging = false;
    m_bResizing = false;
}

// While resizing, the stored zone is left alone, so the grabbed edge stays the same wherever the
// pointer goes. A dialog that can't be resized returns before the zone test and keeps its cursor.
void QBmpDialog::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_bDragging && m_bMovable) {
        move(ClampedMove(pEvent->globalPos() - m_dragOffset));
        return;
    }
    if (!m_bResizable)
        return;
    if (m_bResizing) {
        setGeometry(ResizedGeometry(m_nBorderZone, pEvent->globalPos()));
        return;
    }
    m_nBorderZone = BorderZone(pEvent->pos());
    // Indexed by zone, so the order must match BorderZone(): opposite corners, 4 with 7 and 5 with
    // 6, share a diagonal.
    static const Qt::CursorShape kCursors[] = {Qt::SizeHorCursor,   Qt::SizeHorCursor,   Qt::SizeVerCursor,
                                               Qt::SizeVerCursor,   Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,
                                               Qt::SizeBDiagCursor, Qt::SizeFDiagCursor};
    m_bOnBorder = m_nBorderZone >= 0;
    setCursor(m_bOnBorder ? kCursors[m_nBorderZone] : Qt::ArrowCursor);
}

void QBmpDialog::resizeEvent(QResizeEvent* pEvent)
{
    QDialog::resizeEvent(pEvent);
    m_pBackground->setGeometry(0, 0, width(), height());
    if (m_framePicture.isNull())
        return;
    const QPixmap fitted = GXM::QNinePatch::Fit(
        m_framePicture, size(), QPoint(m_framePicture.width() / 2, m_framePicture.height() / 2));
    // A picture without transparency has no mask; the old one must then be cleared, or the window
    // would keep the shape of its former size.
    const QBitmap mask = fitted.mask();
    if (mask.isNull())
        clearMask();
    else
        setMask(mask);
}

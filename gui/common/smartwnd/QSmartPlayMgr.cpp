/*
 * Turns mouse, wheel and drag events on one grid cell into activity codes, which the grid receives
 * through sgnChildActive. Positions are first mapped from the cell to the main surface, because
 * that surface may be letterboxed inside the cell. PTZ steering happens in the event filter on the
 * surface, while range selection, quarter marking and cell drags run in the cell's own press, move
 * and release handlers. The press has to come first, as it stores the start point that the other
 * two compare with. One rubber band and one quarter marker serve all cells.
 */
#include "gui/common/smartwnd/QSmartPlayMgr.h"

#include "gui/common/QAppPaths.h"
#include "gui/common/smartwnd/QSelRegion.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/smartwnd/QSmartWndVideo.h"

#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

#include <cmath>
#include <cstdlib>

namespace GXM {

namespace {
// QPointer becomes null by itself when a marker is destroyed, so the handlers test isNull before
// they touch it, and the next cell to be constructed makes a new one.
QPointer<QSelRegion> s_pRubberBand;
QPointer<QSelRegion> s_pQuarterMarker;

// Limits a point to the surface's valid pixels: at 320 by 240, the point (400, -5) becomes (319,
// 0).
QPoint Clamp(const QPoint& p, const QWidget* pSurface)
{
    return QPoint(qBound(0, p.x(), pSurface->width() - 1), qBound(0, p.y(), pSurface->height() - 1));
}
}  // namespace

// The cell filters events of both surfaces because ShowSubWnd and RestoreWnd exchange their roles;
// eventFilter then picks whichever one is m_pMain at that moment.
QSmartPlayMgr::QSmartPlayMgr(QSmartWnd* pGrid, int nIndex) : QWidget(pGrid), m_pGrid(pGrid), m_nIndex(nIndex)
{
    setAcceptDrops(true);
    setAttribute(Qt::WA_MouseTracking, true);
    m_pMain = new QSmartWndVideo(this);
    m_pMain->setAttribute(Qt::WA_MouseTracking, true);
    m_pMain->installEventFilter(this);
    m_pSub = new QSmartWndVideo(this);
    m_pSub->setAttribute(Qt::WA_MouseTracking, true);
    m_pSub->installEventFilter(this);
    m_pSub->hide();
    // The first cell creates the markers as its own children; later cells find them set and share
    // them.
    if (s_pRubberBand.isNull()) {
        s_pRubberBand = new QSelRegion(this);
        s_pRubberBand->hide();
    }
    if (s_pQuarterMarker.isNull()) {
        s_pQuarterMarker = new QSelRegion(this);
        s_pQuarterMarker->hide();
    }
}

// A QWidget deletes its children, so a marker still parented here has to be detached before the
// base destructor runs. The band may also hang under the grid, because a press in range mode moves
// it there.
QSmartPlayMgr::~QSmartPlayMgr()
{
    // The shared markers outlive every cell.
    if (!s_pRubberBand.isNull() && s_pRubberBand->parentWidget() != nullptr &&
        (s_pRubberBand->parentWidget() == this || s_pRubberBand->parentWidget() == m_pGrid))
        s_pRubberBand->setParent(nullptr);
    if (!s_pQuarterMarker.isNull() && s_pQuarterMarker->parentWidget() == this)
        s_pQuarterMarker->setParent(nullptr);
}

QSelRegion* QSmartPlayMgr::RubberBand()
{
    return s_pRubberBand.data();
}

QSelRegion* QSmartPlayMgr::QuarterMarker()
{
    return s_pQuarterMarker.data();
}

QWidget* QSmartPlayMgr::MainSurface() const
{
    return m_pMain;
}

QWidget* QSmartPlayMgr::SubSurface() const
{
    return m_pSub;
}

// The cell passes itself instead of a number, so the grid reads GetIndex at the time of the report
// and gets the right position even after a swap.
void QSmartPlayMgr::Report(SmartWnd_ActiveType type, const QVariant& payload)
{
    emit sgnChildActive(this, type, payload);
}

int QSmartPlayMgr::GridScaleMode() const
{
    return m_pGrid != nullptr ? m_pGrid->GetWndScale() : 0;
}

void QSmartPlayMgr::SetDefaultPixmap(const QPixmap& pixmap)
{
    if (m_pMain != nullptr)
        m_pMain->SetDefaultPixmap(pixmap);
}

void QSmartPlayMgr::SetTextColor(const QColor& color)
{
    if (m_pMain != nullptr)
        m_pMain->SetTextColor(color);
}

void QSmartPlayMgr::SetBgColor(const QColor& color)
{
    if (m_pMain != nullptr)
        m_pMain->SetBgColor(color);
}

void QSmartPlayMgr::AddPixmapItem(const QPixmap& pixmap, const QRectF& rel, const int& nMode)
{
    if (m_pMain != nullptr)
        m_pMain->AddPixmapItem(pixmap, rel, nMode);
}

void QSmartPlayMgr::ClearPixmapItems(bool bRepaint)
{
    if (m_pMain != nullptr)
        m_pMain->ClearPixmapItems(bRepaint);
}

void QSmartPlayMgr::SetText(const QString& strText)
{
    if (m_pMain != nullptr)
        m_pMain->SetText(strText);
}

QString QSmartPlayMgr::GetText() const
{
    return m_pMain != nullptr ? m_pMain->GetText() : QString();
}

void QSmartPlayMgr::SetTextFont(const QFont& font)
{
    if (m_pMain != nullptr)
        m_pMain->SetTextFont(font);
}

void QSmartPlayMgr::SetTextSize(int nSize)
{
    if (m_pMain != nullptr)
        m_pMain->SetTextSize(nSize);
}

void QSmartPlayMgr::SetSurfaceUpdatesEnabled(bool bEnabled)
{
    if (m_pMain != nullptr)
        m_pMain->setUpdatesEnabled(bEnabled);
}

void QSmartPlayMgr::SetWndRangeSelect(bool bOn)
{
    m_bRangeSelect = bOn;
    if (!bOn && !s_pRubberBand.isNull())
        s_pRubberBand->hide();
}

void QSmartPlayMgr::SetWndMousePtz(bool bOn)
{
    m_bMousePtz = bOn;
}

void QSmartPlayMgr::SetWndQuarterSelect(bool bOn)
{
    m_bQuarter = bOn;
    if (!bOn && !s_pQuarterMarker.isNull()) {
        s_pQuarterMarker->setGeometry(0, 0, -1, -1);
        s_pQuarterMarker->hide();
    }
}

// Fits the largest rectangle of the chosen ratio into the cell and centres it; a mode outside 1 to
// 8 fills the cell. Mode 2 (4:3) in a 1600 by 900 cell would need a height of 3 * 1600 / 4 = 1200,
// which is too tall, so the width becomes 4 * 900 / 3 = 1200 and the surface starts at x 200.
void QSmartPlayMgr::SetWndScale(int nMode)
{
    static const int kRatios[][2] = {{1, 1}, {4, 3}, {3, 4}, {5, 4}, {4, 5}, {16, 9}, {9, 16}, {64, 9}};
    const int W = width();
    const int H = height();
    int d = W;
    int c = H;
    if (nMode >= 1 && nMode <= 8) {
        const int f = kRatios[nMode - 1][0];
        const int e = kRatios[nMode - 1][1];
        // Multiplying before dividing keeps the integer result close: 9 * 500 / 16 gives 281,
        // while 500 / 16 * 9 would give 279.
        const int g = e * W / f;
        if (H < g) {
            d = f * H / e;
            c = H;
        } else {
            d = W;
            c = g;
        }
    }
    const QPoint at((W - d) / 2, (H - c) / 2);
    m_pMain->setGeometry(QRect(at, QSize(d, c)));
    // The inset shares the top-left corner of the main surface, not of the cell, and takes a third
    // of each side: 1200 by 900 gives 400 by 300.
    m_pSub->setGeometry(QRect(at, QSize(d / 3, c / 3)));
}

// The old main surface is raised last so that, once the pointers are swapped, it lies above the
// new main surface as the inset. The scaling has to follow the swap, since it sizes each surface
// by its new role.
void QSmartPlayMgr::ShowSubWnd()
{
    m_pSub->raise();
    m_pMain->raise();
    m_pSub->show();
    std::swap(m_pMain, m_pSub);
    SetWndScale(GridScaleMode());
}

// Undoes ShowSubWnd and must be paired with it: called alone, it would make the hidden surface the
// main one and hide the surface in view.
void QSmartPlayMgr::RestoreWnd()
{
    std::swap(m_pMain, m_pSub);
    m_pSub->hide();
    SetWndScale(GridScaleMode());
}

// Screen y grows downward, so a negative dy means up. The plane is cut into eight sectors of 45
// degrees centred on the axes and diagonals. With dx 100 and dy -30, 100 * 0.414 is more than 30,
// so the result is 4; with dy -60 it is 7.
int QSmartPlayMgr::PtzDirection(int dx, int dy)
{
    const double kPi = 3.1415926;
    const double t1 = std::tan(kPi / 8);
    const double t2 = std::tan(3 * kPi / 8);
    if (dx == 0) {
        if (dy > 0)
            return 2;
        if (dy < 0)
            return 1;
        // The exact centre also yields a direction, so the result is always in 1 to 8 and a dead
        // zone is the caller's job, as in eventFilter.
        return 3;
    }
    if (dy == 0)
        return dx > 0 ? 4 : 3;
    const double a = std::abs(dx);
    const double b = std::abs(dy);
    if (a * t1 > b)
        return dx > 0 ? 4 : 3;
    if (b <= a * t2) {
        if (dx < 0)
            return dy < 0 ? 5 : 6;
        return dy < 0 ? 7 : 8;
    }
    return dy < 0 ? 1 : 2;
}

// Speed is 1 plus the whole steps from the centre, capped at 8. Left and right use the horizontal
// distance, all other directions the vertical one. With a step of 20, a dy of 70 gives 70 / 20 + 1
// = 4, and from 140 on the result stays 8.
int QSmartPlayMgr::PtzSpeed(int nDirection, int dx, int dy, int nStepX, int nStepY)
{
    if (nDirection < 1 || nDirection > 8)
        return 0;
    // A surface below 16 pixels has a step of 0: count every pixel as a step.
    const int nStep = (nDirection == 3 || nDirection == 4) ? qMax(1, nStepX) : qMax(1, nStepY);
    const int nDistance = (nDirection == 3 || nDirection == 4) ? std::abs(dx) : std::abs(dy);
    return qMin(8, nDistance / nStep + 1);
}

QString QSmartPlayMgr::PtzCursorPath(int nDirection)
{
    static const char* kNames[] = {"mouse_up",     "mouse_down",     "mouse_left",    "mouse_right",
                                   "mouse_leftup", "mouse_leftdown", "mouse_rightup", "mouse_rightdown"};
    if (nDirection < 1 || nDirection > 8)
        return QString();
    return QAppPaths::ProgramFile(
        QStringLiteral("skin/theme/cur/%1.png").arg(QLatin1String(kNames[nDirection - 1])));
}

// A picture that does not load leaves a plain cross. The hot spot of -1, -1 makes Qt use the
// centre of the picture.
void QSmartPlayMgr::SetPtzCursor(int nDirection)
{
    const QPixmap picture(PtzCursorPath(nDirection));
    if (picture.isNull())
        setCursor(Qt::CrossCursor);
    else
        setCursor(QCursor(picture, -1, -1));
}

// Measures the pointer from the centre of the main surface and refreshes the steps, direction and
// speed that eventFilter reads right after. At 640 by 480 the steps are 320 / 8 = 40 and 240 / 8 =
// 30, so the point (500, 240) gives dx 180, direction 4 and speed 180 / 40 + 1 = 5.
void QSmartPlayMgr::PtzFromPoint(const QPoint& surfacePos, int& dx, int& dy)
{
    // While a button is held, Qt keeps sending moves from outside the surface, so the position is
    // clamped before measuring; the cursor test further down uses the unclamped one to notice that
    // the pointer has left.
    const QPoint p = Clamp(surfacePos, m_pMain);
    m_nHalfWidth = m_pMain->width() / 2;
    m_nHalfHeight = m_pMain->height() / 2;
    dx = p.x() - m_nHalfWidth;
    dy = p.y() - m_nHalfHeight;
    m_nStepX = m_nHalfWidth / 8;
    m_nStepY = m_nHalfHeight / 8;
    m_nLastDirection = PtzDirection(dx, dy);
    if (m_pMain->geometry().contains(m_pMain->mapTo(this, surfacePos)))
        SetPtzCursor(m_nLastDirection);
    else
        setCursor(Qt::ArrowCursor);
    m_nLastSpeed = PtzSpeed(m_nLastDirection, dx, dy, m_nStepX, m_nStepY);
}

void QSmartPlayMgr::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        m_bLeftPressed = true;
    // Range mode keeps the start point in main surface coordinates, the other branch in cell
    // coordinates. The move and release handlers test the same conditions so that they compare
    // points of the same kind.
    if (m_bRangeSelect && !m_pSub->isVisible()) {
        const QPoint p = m_pMain->mapFrom(this, pEvent->pos());
        m_nX1 = p.x();
        m_nY1 = p.y();
        if (!s_pRubberBand.isNull()) {
            // With the ToolTip flag the band becomes a window of its own, so its geometry is in
            // screen coordinates; that is why mouseMoveEvent places it with mapToGlobal.
            s_pRubberBand->setParent(m_pGrid, Qt::ToolTip);
            s_pRubberBand->hide();
        }
    } else {
        m_nX1 = pEvent->pos().x();
        m_nY1 = pEvent->pos().y();
    }
    // Sent before the activation report, so receivers hear of the button press while the previous
    // focus still stands.
    if (pEvent->button() == Qt::LeftButton)
        Report(SmartWnd_LBtnDown, m_pMain->mapFrom(this, pEvent->pos()));
    Report(SmartWnd_Active, 0);
}

void QSmartPlayMgr::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_bRangeSelect && m_bLeftPressed && !m_pSub->isVisible()) {
        QPoint p = m_pMain->mapFrom(this, pEvent->pos());
        // Outside the surface, or still on the start pixel, the band stays as it is; this return
        // also skips the move report below.
        if (!m_pMain->rect().contains(p) || p == QPoint(m_nX1, m_nY1))
            return;
        p = Clamp(p, m_pMain);
        m_nX2 = p.x();
        m_nY2 = p.y();
        if (!s_pRubberBand.isNull()) {
            // Taking the smaller coordinates lets the selection be dragged in any direction from
            // the start point.
            const QPoint topLeft(qMin(m_nX1, m_nX2), qMin(m_nY1, m_nY2));
            s_pRubberBand->setGeometry(
                QRect(m_pMain->mapToGlobal(topLeft),
                      QSize(std::abs(m_nX2 - m_nX1 + 1), std::abs(m_nY2 - m_nY1 + 1))));
            if (s_pRubberBand->isHidden())
                s_pRubberBand->show();
        }
    } else if (pEvent->buttons() & Qt::LeftButton) {
        m_nX2 = pEvent->pos().x();
        m_nY2 = pEvent->pos().y();
        // A drag is left to start only if PTZ mouse mode is off, since steering also works by
        // moving with the button held. The payload is the cell index as decimal text, which the
        // target's dropEvent parses.
        if (SmartWndDragStarts(QPoint(m_nX1, m_nY1), QPoint(m_nX2, m_nY2)) && !m_bMousePtz &&
            m_bDragEnabled) {
            QDrag* pDrag = new QDrag(this);
            QMimeData* pMime = new QMimeData;
            pMime->setData(QLatin1String(SmartWndDragFormat()),
                           QStringLiteral("%1").arg(m_nIndex).toLatin1());
            pDrag->setMimeData(pMime);
            // exec returns only when the drag has ended, so the move report below follows the
            // drop.
            pDrag->exec(Qt::MoveAction);
        }
    }
    Report(SmartWnd_MouseMove, 0);
    if (!m_pMain->geometry().contains(pEvent->pos()))
        setCursor(Qt::ArrowCursor);
    QWidget::mouseMoveEvent(pEvent);
}

void QSmartPlayMgr::mouseReleaseEvent(QMouseEvent* pEvent)
{
    m_bLeftPressed = false;
    QPoint p = m_pMain->mapFrom(this, pEvent->pos());
    // A right button release is finished here and never touches the band or the quarter marker.
    if (pEvent->button() == Qt::RightButton) {
        Report(SmartWnd_RClick, p);
        return;
    }
    if (!m_bRangeSelect || m_pSub->isVisible()) {
        Report(SmartWnd_Click, p);
    } else {
        if (!m_pMain->rect().contains(p))
            return;
        p = Clamp(p, m_pMain);
        m_nX2 = p.x();
        m_nY2 = p.y();
        // Back on the start pixel counts as a click. Otherwise the rectangle keeps the direction
        // of the drag: from (50, 50) to (10, 20) it has left 50 and right 10, so receivers must
        // expect reversed corners.
        if (p == QPoint(m_nX1, m_nY1))
            Report(SmartWnd_Click, p);
        else
            Report(SmartWnd_RangeSelect, QRect(QPoint(m_nX1, m_nY1), QPoint(m_nX2, m_nY2)));
        if (!s_pRubberBand.isNull())
            s_pRubberBand->hide();
    }
    if (s_pQuarterMarker.isNull())
        return;
    // Picks the quarter under the pointer. At 640 by 480 a release at (500, 100) lies right of 320
    // and above 240, so the corners become (319, 0) and (639, 240).
    if (m_bQuarter && m_pMain->rect().contains(p)) {
        const int w = m_pMain->width();
        const int h = m_pMain->height();
        const int hw = w / 2;
        const int hh = h / 2;
        const int x = p.x();
        const int y = p.y();
        if (x > 0 && x < hw && y > 0 && y < hh) {
            m_nQx1 = 0, m_nQy1 = 0, m_nQx2 = hw, m_nQy2 = hh;
        } else if (x > 0 && x < hw && y >= hh && y < h) {
            m_nQx1 = 0, m_nQy1 = hh, m_nQx2 = hw, m_nQy2 = h - 1;
        } else if (x >= hw && x < w && y > 0 && y < hh) {
            m_nQx1 = hw - 1, m_nQy1 = 0, m_nQx2 = w - 1, m_nQy2 = hh;
        } else if (x >= hw && x < w && y >= hh && y < h) {
            m_nQx1 = hw - 1, m_nQy1 = hh, m_nQx2 = w - 1, m_nQy2 = h - 1;
        }
        const QPoint at = m_pMain->mapTo(this, QPoint(m_nQx1, m_nQy1));
        s_pQuarterMarker->setGeometry(
            QRect(at, QSize(std::abs(m_nQx2 - m_nQx1 + 1), std::abs(m_nQy2 - m_nQy1 + 1))));
        if (s_pQuarterMarker->isHidden()) {
            s_pQuarterMarker->show();
            s_pQuarterMarker->raise();
        }
        return;
    }
    // A release outside the surface, or with quarter mode off, takes the marker away.
    if (s_pQuarterMarker->isVisible()) {
        s_pQuarterMarker->setGeometry(0, 0, -1, -1);
        s_pQuarterMarker->hide();
    }
}

void QSmartPlayMgr::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
        return;
    // A point in the margin left of or above the surface maps to negative coordinates, which are
    // raised to 0.
    QPoint p = m_pMain->mapFrom(this, pEvent->pos());
    p.setX(qMax(0, p.x()));
    p.setY(qMax(0, p.y()));
    Report(SmartWnd_DBClick, p);
    if (m_bQuarter && !s_pQuarterMarker.isNull() && s_pQuarterMarker->isVisible())
        s_pQuarterMarker->hide();
}

void QSmartPlayMgr::enterEvent(QEvent* pEvent)
{
    Report(SmartWnd_Enter, 0);
    QWidget::enterEvent(pEvent);
}

void QSmartPlayMgr::leaveEvent(QEvent* pEvent)
{
    // Clears the flag so that a button let go elsewhere does not leave a selection or steering
    // active when the pointer returns.
    m_bLeftPressed = false;
    Report(SmartWnd_Leave, 0);
    QWidget::leaveEvent(pEvent);
}

void QSmartPlayMgr::wheelEvent(QWheelEvent* pEvent)
{
    // One notch of a usual wheel is 120 units, so this counts whole notches, signed by direction;
    // smaller deltas give 0.
    const int nSteps = pEvent->angleDelta().y() / 120;
    Report(m_bMousePtz && !m_pSub->isVisible() ? SmartWnd_SimPtzWheel : SmartWnd_Wheel, nSteps);
    QWidget::wheelEvent(pEvent);
}

void QSmartPlayMgr::dragEnterEvent(QDragEnterEvent* pEvent)
{
    const QMimeData* pMime = pEvent->mimeData();
    const bool bKnown = pMime != nullptr && (pMime->hasFormat(QLatin1String(SmartWndDragFormat())) ||
                                             pMime->hasFormat(QLatin1String(TreeWndDragFormat())));
    // Refusing its own drags keeps a cell from being dropped onto itself.
    if (bKnown && pEvent->source() != this)
        pEvent->acceptProposedAction();
    else
        pEvent->ignore();
}

void QSmartPlayMgr::dropEvent(QDropEvent* pEvent)
{
    // Only drags started in this process: payloads from elsewhere are never read.
    if (pEvent->source() == nullptr) {
        pEvent->ignore();
        return;
    }
    const QMimeData* pMime = pEvent->mimeData();
    const bool bCell = pMime->hasFormat(QLatin1String(SmartWndDragFormat()));
    const bool bTree = pMime->hasFormat(QLatin1String(TreeWndDragFormat()));
    if (!bCell && !bTree) {
        pEvent->ignore();
        return;
    }
    // The source's class decides how the payload is read. Cell 3 dropped on cell 5 reports the
    // point (3, 5): dragged index first, target second. Text that is not a number reports nothing.
    if (pEvent->source()->inherits("GXM::QSmartPlayMgr")) {
        bool bOk = false;
        const int nDragged =
            QString::fromLatin1(pMime->data(QLatin1String(SmartWndDragFormat()))).toInt(&bOk, 10);
        if (bOk)
            Report(SmartWnd_ChangeOrder, QPoint(nDragged, m_nIndex));
    } else if (bTree) {
        Report(SmartWnd_TreeDrop, pMime->data(QLatin1String(TreeWndDragFormat())));
    }
    pEvent->acceptProposedAction();
}

void QSmartPlayMgr::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    // No layout manages the two surfaces, so they have to be placed again after every change of
    // size.
    SetWndScale(GridScaleMode());
}

// Steers PTZ from the mouse on the main surface. Returning false passes the event on, so the
// surface still gets it. Steering rests while the inset is shown.
bool QSmartPlayMgr::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched != m_pMain)
        return QWidget::eventFilter(pWatched, pEvent);
    const QEvent::Type type = pEvent->type();
    if (type == QEvent::MouseMove) {
        if (!m_bMousePtz || m_pSub->isVisible()) {
            setCursor(Qt::ArrowCursor);
            return false;
        }
        const QPoint pos = static_cast<QMouseEvent*>(pEvent)->pos();
        int dx = 0;
        int dy = 0;
        PtzFromPoint(pos, dx, dy);
        // Dead zone: within one step of the centre on both axes nothing is reported. At 640 by 480
        // that is 40 pixels sideways and 30 up or down.
        if (std::abs(dx) <= m_nStepX && std::abs(dy) <= m_nStepY)
            return false;
        // Dragging inside the surface repeats the press report with the new direction and speed;
        // once the pointer is outside, a release is reported instead.
        if (m_bLeftPressed) {
            const bool bInside = m_pMain->rect().contains(pos);
            Report(bInside ? SmartWnd_SimPtzPress : SmartWnd_SimPtzRelease,
                   QPoint(m_nLastDirection, m_nLastSpeed));
        }
        return false;
    }
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) && m_bMousePtz &&
        !m_pSub->isVisible()) {
        int dx = 0;
        int dy = 0;
        PtzFromPoint(static_cast<QMouseEvent*>(pEvent)->pos(), dx, dy);
        Report(type == QEvent::MouseButtonPress ? SmartWnd_SimPtzPress : SmartWnd_SimPtzRelease,
               QPoint(m_nLastDirection, m_nLastSpeed));
    }
    return false;
}

}  // namespace GXM

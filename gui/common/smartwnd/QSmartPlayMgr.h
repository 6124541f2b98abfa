/*
 * Declares a grid cell with two interchangeable video surfaces and the state of the mouse gesture
 * in progress. The grid switches modes through the setters and learns of mouse actions through
 * sgnChildActive. Text, colours and pictures go to whichever surface is the main one at the time
 * of the call.
 */
#pragma once

#include "gui/common/smartwnd/SmartWndTypes.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <QVariant>
#include <QWidget>

namespace GXM {

class QSelRegion;
class QSmartWnd;
class QSmartWndVideo;

// One cell of the split-screen grid: a main video surface and an inset, and
// every mouse action on them reported to the grid as an activity code.
class QSmartPlayMgr : public QWidget {
    Q_OBJECT
public:
    QSmartPlayMgr(QSmartWnd* pGrid, int nIndex);
    ~QSmartPlayMgr() override;

    int GetIndex() const { return m_nIndex; }
    // Must change together with the cell's key in the grid's table, as SwapWnd does, because the
    // grid reports actions under this number.
    void SetIndex(int nIndex) { m_nIndex = nIndex; }
    // The surfaces the player draws into (the main one, the inset).
    QWidget* MainSurface() const;
    QWidget* SubSurface() const;
    QSmartWndVideo* MainVideo() const { return m_pMain; }

    void SetDefaultPixmap(const QPixmap& pixmap);
    void SetTextColor(const QColor& color);
    void SetBgColor(const QColor& color);
    void AddPixmapItem(const QPixmap& pixmap, const QRectF& rel, const int& nMode);
    void ClearPixmapItems(bool bRepaint);
    void SetText(const QString& strText);
    QString GetText() const;
    void SetTextFont(const QFont& font);
    void SetTextSize(int nSize);
    void SetSurfaceUpdatesEnabled(bool bEnabled);

    void SetWndRangeSelect(bool bOn);
    void SetWndMousePtz(bool bOn);
    void SetWndQuarterSelect(bool bOn);
    void SetWndDragEnabled(bool bOn) { m_bDragEnabled = bOn; }
    bool IsDragEnabled() const { return m_bDragEnabled; }
    void SetWndScale(int nMode);
    // Exchanges the two surfaces until RestoreWnd, so a pointer taken earlier from MainSurface
    // then refers to the inset.
    void ShowSubWnd();
    void RestoreWnd();

    // Mouse PTZ: direction 1 up, 2 down, 3 left, 4 right, 5 left-up, 6 left-down, 7 right-up, 8 right-down.
    static int PtzDirection(int dx, int dy);
    static int PtzSpeed(int nDirection, int dx, int dy, int nStepX, int nStepY);
    static QString PtzCursorPath(int nDirection);
    // Direction and speed of the latest PTZ mouse event; both are 0 until the first one.
    int LastDirection() const { return m_nLastDirection; }
    int LastSpeed() const { return m_nLastSpeed; }
    // The shared rubber band and quarter marker (null before the first cell).
    static QSelRegion* RubberBand();
    static QSelRegion* QuarterMarker();

signals:
    // The payload's type depends on the code: a point for clicks, a rectangle for a range, an
    // integer for the wheel, a byte array for a tree drop.
    void sgnChildActive(GXM::QSmartPlayMgr* pCell, GXM::SmartWnd_ActiveType type,
                        QVariant payload = QVariant());

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void Report(SmartWnd_ActiveType type, const QVariant& payload = QVariant(0));
    int GridScaleMode() const;
    void PtzFromPoint(const QPoint& surfacePos, int& dx, int& dy);
    void SetPtzCursor(int nDirection);

    QSmartWnd* m_pGrid = nullptr;
    QSmartWndVideo* m_pMain = nullptr;
    // Start and latest point of the gesture, in main surface coordinates during range selection
    // and in cell coordinates otherwise.
    int m_nX1 = 0, m_nY1 = 0, m_nX2 = -1, m_nY2 = -1;
    bool m_bRangeSelect = false;
    int m_nIndex = 0;
    bool m_bMousePtz = false;
    int m_nHalfWidth = 0, m_nHalfHeight = 0;
    int m_nLastDirection = 0, m_nLastSpeed = 0;
    // An eighth of the half width and half height; serves both as the unit of speed and as the
    // dead zone.
    int m_nStepX = 0, m_nStepY = 0;
    // Set by a left press and cleared by any release or when the pointer leaves the cell.
    bool m_bLeftPressed = false;
    bool m_bDragEnabled = true;
    QSmartWndVideo* m_pSub = nullptr;
    bool m_bQuarter = false;
    // Corners of the quarter marked last, in main surface coordinates.
    int m_nQx1 = 0, m_nQy1 = 0, m_nQx2 = -1, m_nQy2 = -1;
};

}  // namespace GXM

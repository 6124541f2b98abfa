#pragma once

#include <QDialog>
#include <QPixmap>

// The base of the frameless popup dialogs: a full-size child "bg" that the
// style sheets paint, a window shape cut from the frame picture, dragging with
// the window kept on the work area and optional resizing by the borders.
class QBmpDialog : public QDialog {
    Q_OBJECT
public:
    explicit QBmpDialog(QWidget* pParent = nullptr);
    ~QBmpDialog() override;

    void SetResizable(bool bResizable) { m_bResizable = bResizable; }
    QWidget* Background() const { return m_pBackground; }
    int BorderZone(const QPoint& pos) const;

    // Clamped like a drag to the corner (x, y).
    QPoint ClampedMove(const QPoint& wanted) const;
    // The geometry that resizing the zone towards the global point gives.
    QRect ResizedGeometry(int nZone, const QPoint& globalPoint) const;

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

    static QRect WorkArea();

    QWidget* m_pBackground = nullptr;
    QPixmap m_framePicture;
    QPoint m_pressPos;
    QPoint m_pressPoint;
    QPoint m_dragOffset;
    bool m_bDragging = false;
    bool m_bResizing = false;
    bool m_bOnBorder = false;
    int m_nBorderZone = 0;
    bool m_bResizable = false;
    bool m_bMovable = true;
    int m_nMinWidth = 100;
    int m_nMinHeight = 100;
};

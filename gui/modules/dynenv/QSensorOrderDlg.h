#pragma once

// The dialog in which the operator rearranges the type pies: one tile per
// type, dragged onto another to trade places.
#include <QDialog>
#include <QPixmap>
#include <QPoint>

class QGridLayout;

namespace GXM {

class QSensorOrderItem : public QWidget {
    Q_OBJECT
public:
    QSensorOrderItem(QWidget* pParent, int type);
    int GetType() const { return m_type; }
    static const char* MimeType() { return "QSensorOrderItem"; }

signals:
    // The dragged tile first, then the tile it was dropped on.
    void sgnDrop(QWidget* pMoved, QWidget* pTarget);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    int m_type;
    QPixmap m_pixmap;
    QPixmap m_pixmapHover;
    bool m_hover = false;
};

class QSensorOrderDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTiles = 6;
    // pOrder holds kTiles sensor types; it is written only on Save.
    QSensorOrderDlg(QWidget* pParent, int* pOrder, int nCount);
    // The tiles as the operator sees them, left to right.
    QList<QSensorOrderItem*> Tiles() const;

public slots:
    void OnOkClicked();
    void OnSwapSensorWidget(QWidget* pMoved, QWidget* pTarget);

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    int* m_orderOut;
    QPoint m_dragPos;
    QWidget* m_pHandle = nullptr;
    QGridLayout* m_pGrid = nullptr;
};

}  // namespace GXM

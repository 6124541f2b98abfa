#pragma once

#include <QWidget>

namespace GXM {

class QSmartWnd;

// Lies over the cells of a grid and draws its focus and alarm frames on top
// of them; mouse events pass through to the cells.
class QSmartWndOverlay : public QWidget {
    Q_OBJECT
public:
    explicit QSmartWndOverlay(QSmartWnd* pGrid);

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QSmartWnd* m_pGrid;
};

}  // namespace GXM

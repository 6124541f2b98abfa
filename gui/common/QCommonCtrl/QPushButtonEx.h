#pragma once

#include <QPoint>
#include <QPushButton>

namespace GXM {

// A push button that also reports the left press, every release, double clicks, moves
// and its resizes (so that what is drawn around it can follow).
class QPushButtonEx : public QPushButton {
    Q_OBJECT
public:
    explicit QPushButtonEx(QWidget* pParent = nullptr);

signals:
    void sgnHideHoverTime();
    void sgnDoubleClicked(QPoint& pos);
    void sgnBtnRelease();
    void sgnLBtnClick();
    void sgnSizeChanged();

protected:
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
};

}  // namespace GXM

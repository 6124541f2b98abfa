#pragma once

#include <QPoint>
#include <QPushButton>

namespace GXM {

// A push button that also reports the left press, every release, double clicks and moves.
class QPushButtonEx : public QPushButton {
    Q_OBJECT
public:
    explicit QPushButtonEx(QWidget* pParent = nullptr);

signals:
    void sgnHideHoverTime();
    void sgnDoubleClicked(QPoint& pos);
    void sgnBtnRelease();
    void sgnLBtnClick();

protected:
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
};

}  // namespace GXM

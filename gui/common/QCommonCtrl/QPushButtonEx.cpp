/*
 * Forwards a button's mouse and resize events as signals and still hands each event to
 * QPushButton, so normal clicking keeps working.
 */
#include "gui/common/QCommonCtrl/QPushButtonEx.h"

#include <QMouseEvent>

namespace GXM {

QPushButtonEx::QPushButtonEx(QWidget* pParent) : QPushButton(pParent)
{
    // Without tracking, moves would arrive just while a button is held.
    setMouseTracking(true);
}

void QPushButtonEx::mouseMoveEvent(QMouseEvent* pEvent)
{
    emit sgnHideHoverTime();
    QPushButton::mouseMoveEvent(pEvent);
}

void QPushButtonEx::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    QPoint pos = pEvent->pos();
    emit sgnDoubleClicked(pos);
    QPushButton::mouseDoubleClickEvent(pEvent);
}

void QPushButtonEx::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        emit sgnLBtnClick();
    QPushButton::mousePressEvent(pEvent);
}

void QPushButtonEx::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // The base runs first, so clicked() has already gone out when sgnBtnRelease does.
    QPushButton::mouseReleaseEvent(pEvent);
    emit sgnBtnRelease();
}

void QPushButtonEx::resizeEvent(QResizeEvent* pEvent)
{
    QPushButton::resizeEvent(pEvent);
    emit sgnSizeChanged();
}

}  // namespace GXM

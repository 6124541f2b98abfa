/*
 * Turns each resize event of the button into a signal.
 */
#include "gui/modules/alarmhost/QPushButtonEx.h"

QPushButtonEx::QPushButtonEx(QWidget* pParent) : QPushButton(pParent) {}

void QPushButtonEx::resizeEvent(QResizeEvent*)
{
    emit sgnSizeChanged();
}

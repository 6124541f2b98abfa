/*
 * Draws a radio button with a centred number: the base class paints first, the number goes over
 * it, and a repaint is asked for when setNum brings a different value.
 */
#include "gui/modules/dynenv/QNumRadioButton.h"

#include <QPainter>

namespace GXM {

QNumRadioButton::QNumRadioButton(QWidget* pParent) : QRadioButton(pParent) {}

void QNumRadioButton::setNum(int n)
{
    if (n == m_nNum)
        return;
    m_nNum = n;
    update();
}

bool QNumRadioButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void QNumRadioButton::paintEvent(QPaintEvent* pEvent)
{
    QRadioButton::paintEvent(pEvent);
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, QString::number(m_nNum));
}

}  // namespace GXM
